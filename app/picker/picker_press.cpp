/*
 * Applies one picker button to the editor inside a single undo step. The format is the insertion
 * format with its font and size switched to the Malayalam default.
 */
#include "app/picker/picker_press.h"

#include "richtext/editor.h"

namespace pexira {

bool pressPickerButton(Editor& editor, const picker::Button& button, const ModeFont& malayalam) {
    CharFormat format = editor.insertionFormat();
    format.fontName = malayalam.name;
    format.pointSize = malayalam.pointSize;
    const std::size_t start = editor.selectionStart();
    const std::size_t length = editor.selectionLength();

    editor.beginUndoStep();
    bool changed = true;
    switch (button.kind) {
        case picker::Button::Kind::Enter: {
            RichText lineBreak;
            lineBreak.appendBreak(BreakKind::Paragraph, format);
            editor.replaceRange(start, length, lineBreak);
            break;
        }
        case picker::Button::Kind::Backspace: {
            // At the very start there is nothing to delete. The undo step is still closed below,
            // and false is returned.
            if (start == 0) {
                changed = false;
                break;
            }
            // A line break is CR LF: both go.
            const std::size_t from = editor.textRange(start - 1, 1) == u"\n" && start >= 2 &&
                                             editor.textRange(start - 2, 1) == u"\r"
                                         ? start - 2
                                         : start - 1;
            // With the caret at 5 after a CR LF at 3 and 4, from is 3 and two units go. The
            // selection's length plays no part here.
            editor.replaceRange(from, start - from, RichText());
            break;
        }
        case picker::Button::Kind::Glyphs:
        case picker::Button::Kind::Text:
        case picker::Button::Kind::Space:
            editor.replaceRange(start + length, 0, RichText::plain(button.output, format));
            break;
    }
    editor.endUndoStep();
    return changed;
}

}  // namespace pexira
