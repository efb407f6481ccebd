#include "cli/import_formats.h"

#include <cstdio>
#include <optional>

#include "cli/terminal_progress.h"
#include "import/members.h"
#include "import/paste_from.h"
#include "richtext/memory_editor.h"
#include "richtext/rtf.h"
#include "text/utf8.h"

namespace pexira::cli {
namespace {

// Unicode clipboard text from UTF-8 input: a leading byte-order mark skipped,
// the text ending at its first NUL (the rest is reported as not converted).
std::u16string unicodeInput(std::string_view bytes) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());
    std::optional<std::u16string> text = decodeUtf8(bytes);
    if (!text) throw InputError("the input is not valid UTF-8");
    const std::size_t nul = text->find(u'\0');
    if (nul != std::u16string::npos) {
        std::fprintf(stderr, "pexira-cli: the input ends at its first NUL character; the %zu characters after it were not converted\n",
                     text->size() - nul - 1);
        text->resize(nul);
    }
    return std::move(*text);
}

// The document an empty editor whose font is the Malayalam font holds after
// the member has pasted `bytes`: the clipboard's 8-bit text, its Unicode text
// as UTF-8 for the members that read that, or for the members that read it,
// its rich text when the bytes are RTF.
template <int Entry>
RichText readPasted(std::string_view bytes, const ConvertOptions& options, Progress& progress) {
    const import::Member& member = *import::memberOfEntry(Entry);
    import::ClipboardContent content;
    if (member.route == import::Route::RichText && looksLikeRtf(bytes)) {
        content.richText = std::string(bytes);
    } else if (member.route == import::Route::Unicode) {
        content.unicodeText = unicodeInput(bytes);
    } else {
        const import::Codes codes = import::codesOfBytes(bytes);
        content.eightBitText.reserve(codes.size());
        for (char16_t code : codes) content.eightBitText += charOfCode(std::uint8_t(code));
    }
    const CharFormat& ml = options.malayalam;
    MemoryEditor editor(BaseFont{ml.fontName, ml.pointSize, ml.bold, ml.italic});
    const import::PasteOptions paste{ml, true, options.english.fontName};
    if (!import::pasteFrom(editor, member, content, paste, progress)) throw Cancelled();
    return editor.document();
}

constexpr const char* kUnicodeInput = " (Unicode text as UTF-8)";
constexpr const char* kRehyphenated = ", then rehyphenated";

template <int Entry>
Format formatOf(const char* more = "") {
    const import::Member& member = *import::memberOfEntry(Entry);
    return Format{member.cliName, "Paste from " + member.title() + more, readPasted<Entry>, nullptr};
}

}  // namespace

std::vector<Format> importFormats() {
    return {
        formatOf<6>(),  formatOf<7>(),  formatOf<8>(),  formatOf<9>(),  formatOf<10>(), formatOf<11>(),
        formatOf<12>(), formatOf<13>(), formatOf<14>(), formatOf<15>(), formatOf<16>(), formatOf<17>(),
        formatOf<18>(), formatOf<19>(), formatOf<20>(), formatOf<21>(), formatOf<22>(),
        formatOf<23>(kRehyphenated), formatOf<24>(kRehyphenated), formatOf<25>(), formatOf<26>(),
        formatOf<27>(), formatOf<28>(), formatOf<29>(kUnicodeInput), formatOf<30>(kUnicodeInput),
        formatOf<31>(kUnicodeInput), formatOf<32>(), formatOf<33>(kUnicodeInput), formatOf<34>(kUnicodeInput),
        formatOf<35>(" (8-bit text, or RTF when the input starts with {\\rtf)"), formatOf<36>(kUnicodeInput),
        formatOf<37>(), formatOf<38>(kUnicodeInput), formatOf<39>(kUnicodeInput), formatOf<40>(),
        formatOf<41>(kUnicodeInput), formatOf<42>(kUnicodeInput),
    };
}

}  // namespace pexira::cli
