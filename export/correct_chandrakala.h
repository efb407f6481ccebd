// The chandrakala correction ("Correct Chandrakala Bug"), which the exports
// to other fonts run on the whole document first: repeated viramas collapse
// and the ligatures of a consonant with the U sign (and 9E, 9F, E5, ED) are
// spelt out as separate glyphs.
#pragma once

#include <cstddef>

#include "richtext/editor.h"
#include "richtext/richtext.h"

namespace pexira {

// Runs the correction's steps in their order on the Malayalam characters of
// `document` (font name "ML-", case folded); English text is never changed.
// Each maximal stretch of Malayalam characters is one text, across format
// changes: each step replaces every occurrence in it, left to right, without
// overlap, and a replacement takes the format of the first character it
// replaces. Paragraph alignment and breaks are kept. Returns the number of
// replacements (0: the document is unchanged).
std::size_t correctChandrakala(RichText& document);

// The correction on an editor's whole document (Edit > "Correct Chandrakala
// Bug", and before an export): one undo step when anything changed, the caret
// kept. Returns whether the document changed.
bool correctChandrakalaCommand(Editor& editor);

}  // namespace pexira
