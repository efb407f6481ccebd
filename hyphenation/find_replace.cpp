#include "hyphenation/find_replace.h"

#include "input/hyphenation_at_caret.h"
#include "richtext/search.h"

namespace pexira {

bool FindReplace::find(Editor& editor, std::u16string& searchText, std::size_t& caret, bool wholeWord) {
    HyphenateFindText(searchText, caret);
    const SearchOptions options{wholeWord, /*matchCase=*/true, /*acrossMarks=*/true};
    const TextMatch match = findMatch(editor.richText(), searchText, std::size_t(lastMatch_ + 1), options);
    lastMatch_ = match.position;
    replaceEnabled_ = match.found();
    if (match.found()) editor.setSelection(std::size_t(match.position), match.length);
    return match.found();
}

bool FindReplace::replaceSelection(Editor& editor, std::u16string_view replacement) {
    if (editor.selectionLength() == 0 && replacement.empty()) return false;
    UndoStep step(editor);
    editor.setSelectedText(replacement);
    return true;
}

std::size_t FindReplace::replaceAll(Editor& editor, std::u16string_view find, std::u16string_view replacement) {
    const SearchOptions options{/*wholeWord=*/false, /*matchCase=*/true, /*acrossMarks=*/true};
    ReplaceResult result = replaceAllText(editor.richText(), find, replacement, options);
    if (result.count > 0) {
        UndoStep step(editor);
        editor.replaceRange(0, editor.length(), result.text);
    }
    return result.count;
}

}  // namespace pexira
