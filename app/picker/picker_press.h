// What a picker button does to the document, as one undoable step: the
// glyphs go after the selection (which stays, in its own format) in the
// Malayalam default font and size, exactly as the button shows them; Enter
// replaces the selection by a line break; Backspace deletes the character
// before the caret (nothing at the start).
#pragma once

#include "app/picker/picker_table.h"
#include "input/input_engine.h"

namespace pexira {

class Editor;

// Returns whether the document changed.
bool pressPickerButton(Editor& editor, const picker::Button& button, const ModeFont& malayalam);

}  // namespace pexira
