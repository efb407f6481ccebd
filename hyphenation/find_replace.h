// Find and replace on an editor: the commands behind the Find & Replace
// dialog and the state it keeps between them.
//
// Searching is always case-sensitive (glyph codes have no case: "a" is MA and
// "A" the vowel A) and ignores hyphenation marks, those the search text gets
// before each Find and those in the document's Malayalam words alike, so that
// a word is found however it was hyphenated; a match selects the document's
// text with the marks inside it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "richtext/editor.h"

namespace pexira {

class FindReplace {
public:
    // "&Find". First gives the search text at most one mark by the
    // typing-time rule (HyphenateFindText at `caret`, which it moves past an
    // inserted mark), then searches the editor from the last match + 1 (from
    // the top at first and after a miss). A match is selected and becomes the
    // last match, and Replace is enabled; a miss sets the last match to -1 and
    // disables Replace. Returns whether a match was found.
    bool find(Editor& editor, std::u16string& searchText, std::size_t& caret, bool wholeWord);

    // "&Replace", once the user has said Yes: the editor's selection (the last
    // match, or whatever has been selected since) becomes `replacement`, in
    // the format of the first character it replaces, as one undo step.
    // Returns whether the document changed. The last match stays, so the next
    // Find continues after it.
    bool replaceSelection(Editor& editor, std::u16string_view replacement);

    // "Replace &All": every occurrence of `find` becomes `replacement`, each
    // in the format of the text it replaces, as one undo step. Marks are
    // ignored as in Find, but the search text gets none and whole words are
    // not asked for. The last match stays. Returns the number replaced.
    std::size_t replaceAll(Editor& editor, std::u16string_view find, std::u16string_view replacement);

    long lastMatch() const { return lastMatch_; }
    bool replaceEnabled() const { return replaceEnabled_; }

private:
    long lastMatch_ = -1;
    bool replaceEnabled_ = false;
};

}  // namespace pexira
