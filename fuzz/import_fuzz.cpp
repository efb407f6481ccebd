// Fuzz target of the paste-from members. Any input, pasted by every built
// member as the clipboard's 8-bit text into a document that already holds
// Malayalam and English text, and by ML-TTKarthika also as rich text, must
// convert without crashing, leave the busy state, keep the English text
// that was there and put the caret at the end.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "import/members.h"
#include "import/paste_from.h"
#include "richtext/memory_editor.h"

namespace {

using namespace pexira;

void fail(const char* what) {
    std::fputs(what, stderr);
    std::fputc('\n', stderr);
    std::abort();
}

const CharFormat kMl{u"ML-Pexira", 12};
const CharFormat kEnglish{u"Times New Roman", 10};

void paste(const import::Member& member, const import::ClipboardContent& content) {
    RichText doc = RichText::plain(u"\u00E5t|", kMl);
    doc.append(u"tkv|", kEnglish);
    MemoryEditor editor(BaseFont{u"ML-Pexira", 12});
    editor.setRichText(doc);
    editor.setSelection(1, 1);
    SilentProgress progress;
    if (!import::pasteFrom(editor, member, content, import::PasteOptions{kMl, false, u"Times New Roman"}, progress)) {
        fail("a member that goes on stopped");
    }
    if (progress.busy()) fail("the busy state was not left");
    if (editor.selectionStart() != editor.length() || editor.selectionLength() != 0) fail("the caret is not at the end");
    const std::u16string& text = editor.document().text();
    if (!text.ends_with(u"tkv|") || editor.document().formatAt(text.size() - 1) != kEnglish) {
        fail("English text of the document was rewritten");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const import::Codes codes = import::codesOfBytes(bytes);
    import::ClipboardContent plain;
    for (char16_t code : codes) plain.eightBitText += charOfCode(std::uint8_t(code));
    // The Unicode route: every two bytes one UTF-16 code unit, lone surrogates and NULs included.
    for (std::size_t i = 0; i + 1 < size; i += 2) plain.unicodeText += char16_t(data[i] | (data[i + 1] << 8));
    for (const import::Member& member : import::members()) {
        if (!member.available()) continue;
        paste(member, plain);
        if (member.route == import::Route::RichText) paste(member, import::ClipboardContent{{}, std::string(bytes)});
    }
    return 0;
}
