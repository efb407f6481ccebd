// Fuzz target of the Panchami file reader: any bytes, read alone and put in
// the middle of a document with Malayalam and English text, must convert
// and rehyphenate without crashing, within a bound on the text's growth, and
// leave the document's own text around them.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "publishing/panchami_import.h"

namespace {

using namespace pexira;
using namespace pexira::publishing;

void fail(const char* what) {
    std::fputs(what, stderr);
    std::fputc('\n', stderr);
    std::abort();
}

const CharFormat kMl{u"ML-Pexira", 12};
const CharFormat kEnglish{u"Times New Roman", 12};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PanchamiFonts fonts{kMl, kEnglish};
    SilentProgress progress;
    const std::optional<RichText> text = ImportPanchami(bytes, fonts, progress);
    if (!text) fail("the reader stopped without a cancel");
    // A code gives at most two glyph codes, a line end one break.
    if (text->size() > 2 * size + 2) fail("the reader grew the text beyond its bound");

    RichText document = RichText::plain(u"\u00E5t", kMl);
    document.append(u"tkv|", kEnglish);
    const std::optional<RichText> inserted = insertPanchami(document, 1, 1, bytes, fonts, progress);
    if (!inserted) fail("the import stopped without a cancel");
    if (progress.busy()) fail("the busy state was not left");
    const std::u16string& all = inserted->text();
    if (all.size() > 2 * (text->size() + 6) || all.front() != u'\u00E5' || !all.ends_with(u"tkv|") ||
        inserted->formatAt(all.size() - 1) != kEnglish) {
        fail("the text around the import was changed");
    }
    return 0;
}
