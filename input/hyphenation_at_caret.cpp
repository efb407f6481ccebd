#include "input/hyphenation_at_caret.h"

#include <string_view>

#include "text/mltext.h"

namespace pexira {
namespace {

// The typing-time rule's own lists (they differ from the glyph classes the
// whole-document pass uses: "Ã" and "þ" are here, and the letters stop at 239).
constexpr std::u16string_view kPreBase = u"st{";
constexpr std::u16string_view kPostBase = u"mnopqruvwxyz þzT¬³ÀÂÄâÃ";

bool isLetter(char16_t c) {
    const int code = codeOfChar(c);
    return code > 64 && code < 240;
}

// The caret must be past the 6th character for the pair to be judged.
constexpr std::size_t kMinCaret = 7;

}  // namespace

bool typingBreakAllowed(char16_t before, char16_t after) {
    return isLetter(before) && isLetter(after) && kPostBase.find(after) == std::u16string_view::npos &&
           kPreBase.find(before) == std::u16string_view::npos;
}

bool HyphenateAtCaret(Editor& editor) {
    const std::size_t caret = editor.selectionStart();
    const std::size_t selected = editor.selectionLength();
    if (caret < kMinCaret) return false;
    const std::u16string pair = editor.textRange(caret - 5, 2);
    if (pair.size() != 2 || !typingBreakAllowed(pair[0], pair[1])) return false;
    const CharFormat format = editor.formatAt(caret - 5);
    if (!isMalayalamFont(format.fontName)) return false;
    editor.replaceRange(caret - 4, 0, RichText::plain(std::u16string(1, kHyphenationMark), format));
    editor.setSelection(caret + 1, selected);
    return true;
}

bool HyphenateFindText(std::u16string& text, std::size_t& caret) {
    if (caret < kMinCaret || caret > text.size()) return false;
    if (!typingBreakAllowed(text[caret - 5], text[caret - 4])) return false;
    text.insert(caret - 4, 1, kHyphenationMark);
    ++caret;
    return true;
}

}  // namespace pexira
