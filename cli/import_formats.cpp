#include "cli/import_formats.h"

#include <cstdio>
#include <optional>

#include "cli/terminal_progress.h"
#include "import/members.h"
#include "import/paste_from.h"
#include "richtext/memory_editor.h"
#include "richtext/rtf.h"
#include "text/mltext.h"
#include "text/utf8.h"

namespace pexira::cli {
namespace {

// Unicode clipboard text from UTF-8 input: a leading byte-order mark skipped,
// the text ending at its first NUL (the rest is reported as not converted).
std::u16string unicodeInput(std::string_view bytes) {
    std::optional<std::u16string> text = decodeUtf8SkippingBom(bytes);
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
RichText readPasted(const import::Member& member, std::string_view bytes, const ConvertOptions& options,
                    Progress& progress) {
    import::ClipboardContent content;
    if (member.route == import::Route::RichText && looksLikeRtf(bytes)) {
        content.richText = std::string(bytes);
    } else if (member.route == import::Route::Unicode) {
        content.unicodeText = unicodeInput(bytes);
    } else {
        // The clipboard's 8-bit text holds no NULs.
        content.eightBitText = textOfBytes(bytes);
        if (bytes.find('\0') != std::string_view::npos) std::erase(content.eightBitText, u'\0');
    }
    const CharFormat& ml = options.malayalam;
    MemoryEditor editor(BaseFont{ml.fontName, ml.pointSize, ml.bold, ml.italic});
    const import::PasteOptions paste{ml, true, options.english.fontName};
    if (!import::pasteFrom(editor, member, content, paste, progress)) throw Cancelled();
    return editor.document();
}

// What the format's description adds about its input and its result.
std::string inputNote(const import::Member& member) {
    std::string note;
    if (member.route == import::Route::Unicode) note += " (Unicode text as UTF-8)";
    if (member.route == import::Route::RichText) note += " (8-bit text, or RTF when the input starts with {\\rtf)";
    if (member.rehyphenates) note += ", then rehyphenated";
    return note;
}

}  // namespace

// One format a member of the registry that has a pexira-cli name, in menu order.
std::vector<Format> importFormats() {
    std::vector<Format> formats;
    for (const import::Member& member : import::members()) {
        if (member.cliName.empty()) continue;
        const auto read = [&member](std::string_view bytes, const ConvertOptions& options, Progress& progress) {
            return readPasted(member, bytes, options, progress);
        };
        formats.push_back(Format{member.cliName, "Paste from " + member.title() + inputNote(member), read, nullptr});
    }
    return formats;
}

}  // namespace pexira::cli
