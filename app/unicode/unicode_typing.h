// Malayalam typed in Unicode in Malayalam mode (an input method's commit, a
// key that makes a Unicode letter): its glyphs at the caret, converted as
// Paste from Unicode converts, one undo step per piece typed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/unicode/unicode_commands.h"
#include "richtext/editor.h"
#include "text/mltext.h"

namespace pexira {

class UnicodeTyping {
public:
    // Puts the glyphs of `unicode` in place of the selection. Letters typed
    // one after another at the same place are converted together: the glyphs
    // typed just before the caret are converted again with the new letters,
    // so that a vowel sign typed after its consonant is drawn in front of it
    // and a virama joins the consonants around it. A character that has no
    // glyph code is left out; returns how many were.
    std::size_t type(Editor& editor, std::u16string_view unicode, const UnicodeCommandSettings& settings);

private:
    std::u16string pending_;  // the Unicode of the glyphs just before the caret, typed there
    MlText glyphs_;           // those glyphs, as the document holds them
    std::size_t end_ = 0;     // where they end
};

}  // namespace pexira
