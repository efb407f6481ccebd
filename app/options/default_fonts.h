// The default fonts of typing: the split of the installed families into
// Malayalam and English ones, and the reformatting of a selection with them.
#pragma once

#include <QStringList>

#include "input/input_engine.h"

namespace pexira {

class Editor;

struct FontFamilies {
    QStringList malayalam;  // names beginning with "ML-" in any case
    QStringList english;    // every other name
};

// Each name is cut at its first NUL; both lists come out sorted.
FontFamilies splitFontFamilies(const QStringList& families);

// With more than one character selected, gives every run of the selection its
// language's default font and size, as one undoable step, and puts the caret
// at the selection's end. Returns whether the document changed.
bool applyDefaultFonts(Editor& editor, const TypingFonts& fonts);

}  // namespace pexira
