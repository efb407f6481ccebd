/*
 * Builds the editor's compound operations on top of its primitives. Each one reads the selection
 * or the document through the accessors and changes it through replaceRange, applyFormat or
 * setAlignment. The whole-document setters wrap the replacement and the caret move in an UndoStep,
 * so together they form one undo step.
 */
#include "richtext/editor.h"

#include <algorithm>

#include "richtext/search.h"

namespace pexira {

RichText Editor::plainPiece(std::u16string_view text, const CharFormat& format, std::size_t pos) const {
    // Plain text takes the alignment of the paragraph it goes into.
    RichText piece = RichText::plain(text, format);
    piece.setAlignment(0, piece.size(), alignmentAt(pos));
    return piece;
}

void Editor::setPlainText(std::u16string_view text) {
    UndoStep step(*this);
    replaceRange(0, length(), RichText::plain(text, baseFont().format()));
    setSelection(0, 0);
}

void Editor::setRichText(const RichText& text) {
    UndoStep step(*this);
    replaceRange(0, length(), text);
    setSelection(0, 0);
}

void Editor::loadRichText(const RichText& text) {
    setRichText(text);
    // clearUndo runs after setRichText, so the step that this replacement just recorded is
    // forgotten too; only then does the caret move to the end.
    clearUndo();
    setSelection(length(), 0);
}

void Editor::setSelectedText(std::u16string_view text) {
    const std::size_t pos = selectionStart();
    const std::size_t len = selectionLength();
    // formatAt needs a position inside the text, which len > 0 guarantees; with nothing selected,
    // the insertion format is used instead.
    const CharFormat format = len > 0 ? formatAt(pos) : insertionFormat();
    replaceRange(pos, len, plainPiece(text, format, pos));
}

void Editor::setSelectedRichText(const RichText& text) {
    replaceRange(selectionStart(), selectionLength(), text);
}

RangeFormat Editor::selectionFormat() const {
    if (selectionLength() > 0) return rangeFormat(selectionStart(), selectionLength());
    const CharFormat f = insertionFormat();
    return RangeFormat{f.fontName, f.pointSize, f.bold, f.italic, f.underline, f.strike, f.color};
}

void Editor::applySelectionFormat(const FormatChange& change) {
    if (selectionLength() > 0) {
        applyFormat(selectionStart(), selectionLength(), change);
    } else {
        changeInsertionFormat(change);
    }
}

void Editor::setSelectionAlignment(Alignment alignment) {
    setAlignment(selectionStart(), selectionLength(), alignment);
}

std::u16string Editor::textBeforeCaret(std::size_t count) const {
    const std::size_t caret = selectionStart();
    // Clamped at the document start: with the caret at 3, a request for 5 characters returns the 3
    // before it.
    const std::size_t n = std::min(count, caret);
    return textRange(caret - n, n);
}

void Editor::replaceBeforeCaret(std::size_t count, std::u16string_view text, const CharFormat& format) {
    const std::size_t caret = selectionStart();
    const std::size_t n = std::min(count, caret);
    // The selection is replaced as well. With caret 10, count 3 and a selection of 2, the range
    // [7, 12) is replaced, and the new text takes the alignment at 7.
    replaceRange(caret - n, n + selectionLength(), plainPiece(text, format, caret - n));
}

long Editor::search(std::u16string_view text, std::size_t from, bool wholeWord, bool matchCase) {
    const long pos = findText(richText(), text, from, SearchOptions{wholeWord, matchCase});
    if (pos >= 0) setSelection(std::size_t(pos), text.size());
    return pos;
}

std::size_t Editor::replaceAll(std::u16string_view find, std::u16string_view replacement, bool matchCase) {
    // The replacement is computed on a copy. It is swapped in as a whole, inside one undo step,
    // only when something matched, so a search with no match records nothing.
    ReplaceResult result = replaceAllText(richText(), find, replacement, SearchOptions{false, matchCase});
    if (result.count > 0) {
        UndoStep step(*this);
        replaceRange(0, length(), result.text);
    }
    return result.count;
}

}  // namespace pexira
