// Fuzz target of the Unicode conversions. Any input, read as escaped UTF-8,
// as UTF-8 and as ML-TT bytes, must convert without crashing, and every
// result must keep the shape the conversions promise.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "text/mltext.h"
#include "text/utf8.h"
#include "unicode/ml_to_unicode.h"
#include "unicode/unicode_page.h"
#include "unicode/unicode_to_ml.h"

namespace {

void fail(const char* what) {
    std::fputs(what, stderr);
    std::fputc('\n', stderr);
    std::abort();
}

std::u16string toUnicode(const pexira::RichText& document) {
    pexira::RichText tidied = document;
    pexira::tidyViramas(tidied);
    pexira::SilentProgress progress;
    const std::optional<std::u16string> text = pexira::convertMlToUnicode(tidied, 0, 0, {}, progress);
    if (!text || !text->ends_with(u"\r\n")) fail("the Unicode text does not end with CR LF");
    if (progress.busy()) fail("the busy state was not left");
    return *text;
}

void fromUnicode(std::u16string_view text) {
    pexira::SilentProgress progress;
    const pexira::UnicodeToMlResult r = pexira::convertUnicodeToMl(text, {}, progress);
    if (r.cancelled || !r.text.text().starts_with(u"\r\n")) fail("the glyphs do not begin with a line break");
    const std::u16string back = toUnicode(r.text);
    const std::string page = pexira::unicodeHtmlPage(back, u"F");
    if (!pexira::decodeUtf8(page)) fail("the page is not UTF-8");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const std::optional<std::u16string> decoded = pexira::decodeUtf8Text(pexira::textOfBytes(bytes))) {
        fromUnicode(*decoded);
    }
    if (const std::optional<std::u16string> text = pexira::decodeUtf8(bytes)) fromUnicode(*text);
    toUnicode(pexira::RichText::plain(pexira::textOfBytes(bytes), pexira::CharFormat{u"ML-Pexira", 12.0}));
    return 0;
}
