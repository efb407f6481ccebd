#include "cli/import_formats.h"

#include "cli/terminal_progress.h"
#include "import/members.h"
#include "import/paste_from.h"
#include "richtext/memory_editor.h"
#include "richtext/rtf.h"

namespace pexira::cli {
namespace {

// The document an empty editor whose font is the Malayalam font holds after
// the member has pasted `bytes`, the clipboard's 8-bit text (or, for the
// members that read it, its rich text when the bytes are RTF).
template <int Entry>
RichText readPasted(std::string_view bytes, const ConvertOptions& options, Progress& progress) {
    const import::Member& member = *import::memberOfEntry(Entry);
    import::ClipboardContent content;
    if (member.route == import::Route::RichText && looksLikeRtf(bytes)) {
        content.richText = std::string(bytes);
    } else {
        const import::Codes codes = import::codesOfBytes(bytes);
        content.eightBitText.reserve(codes.size());
        for (char16_t code : codes) content.eightBitText += charOfCode(std::uint8_t(code));
    }
    const CharFormat& ml = options.malayalam;
    MemoryEditor editor(BaseFont{ml.fontName, ml.pointSize, ml.bold, ml.italic});
    if (!import::pasteFrom(editor, member, content, import::PasteOptions{ml, true}, progress)) throw Cancelled();
    return editor.document();
}

template <int Entry>
Format formatOf(const char* more = "") {
    const import::Member& member = *import::memberOfEntry(Entry);
    return Format{member.cliName, "Paste from " + member.title() + more, readPasted<Entry>, nullptr};
}

}  // namespace

std::vector<Format> importFormats() {
    return {
        formatOf<6>(),  formatOf<7>(),  formatOf<8>(),  formatOf<9>(),  formatOf<10>(), formatOf<11>(),
        formatOf<12>(), formatOf<13>(), formatOf<15>(), formatOf<16>(), formatOf<18>(), formatOf<20>(),
        formatOf<21>(), formatOf<22>(), formatOf<26>(), formatOf<27>(), formatOf<28>(), formatOf<32>(),
        formatOf<35>(" (8-bit text, or RTF when the input starts with {\\rtf)"), formatOf<37>(),
    };
}

}  // namespace pexira::cli
