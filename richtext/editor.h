// The editor interface: what typing, commands and conversions need of a
// rich-text editor. The Qt window and the in-memory editor implement the
// primitives; the operations built on them are written once, here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "richtext/charformat.h"
#include "richtext/richtext.h"

namespace pexira {

struct BaseFont {
    std::u16string name = u"Times New Roman";
    double pointSize = 10.0;
    bool bold = false;
    bool italic = false;

    CharFormat format() const { return CharFormat{name, pointSize, bold, italic, false, false, 0}; }
};

class Editor {
public:
    virtual ~Editor() = default;

    // ---- Primitives ----

    virtual std::size_t length() const = 0;
    virtual std::u16string textRange(std::size_t pos, std::size_t len) const = 0;
    virtual RichText richRange(std::size_t pos, std::size_t len) const = 0;
    // Replaces [pos, pos + len) and leaves the caret after the new text.
    virtual void replaceRange(std::size_t pos, std::size_t len, const RichText& with) = 0;

    // Format of the character at pos (pos < length()).
    virtual CharFormat formatAt(std::size_t pos) const = 0;
    virtual RangeFormat rangeFormat(std::size_t pos, std::size_t len) const = 0;
    virtual void applyFormat(std::size_t pos, std::size_t len, const FormatChange& change) = 0;
    virtual Alignment alignmentAt(std::size_t pos) const = 0;
    virtual void setAlignment(std::size_t pos, std::size_t len, Alignment alignment) = 0;

    virtual std::size_t selectionStart() const = 0;
    virtual std::size_t selectionLength() const = 0;
    // Moves the caret (len 0) or selects. A position between CR and LF counts
    // as after the LF. Moving the caret drops a pending insertion format.
    virtual void setSelection(std::size_t start, std::size_t len) = 0;

    // The format the next typed text gets: a pending format set with an empty
    // selection, else that of the character before the caret, else the base font.
    virtual CharFormat insertionFormat() const = 0;
    // Changes the format of the text typed next, until the caret moves.
    virtual void changeInsertionFormat(const FormatChange& change) = 0;

    virtual BaseFont baseFont() const = 0;
    virtual void setBaseFont(const BaseFont& font) = 0;

    // Undo. Changes between the outermost begin and end form one step.
    virtual void beginUndoStep() = 0;
    virtual void endUndoStep() = 0;
    // The next step joins the last one instead of starting its own (the
    // keystrokes of one typed word are one step).
    virtual void continueUndoStep() = 0;
    virtual bool canUndo() const = 0;
    virtual void undo() = 0;
    // Redo takes back the undos since the last change, one step at a time; a
    // new change forgets them.
    virtual bool canRedo() const = 0;
    virtual void redo() = 0;
    // Forgets every step: a new or opened document starts without history.
    virtual void clearUndo() = 0;
    // Replaces the whole content with a document that starts without history
    // (File > Open), with the caret at its end; an editor may build it
    // without recording undo steps.
    virtual void loadRichText(const RichText& text);
    // The same for a document the caller gives up: an editor may free it as
    // it goes.
    virtual void loadRichText(RichText&& text) { loadRichText(static_cast<const RichText&>(text)); }

    // ---- Operations built on the primitives ----

    std::u16string plainText() const { return textRange(0, length()); }
    // Replaces the content with unformatted text in the base font.
    void setPlainText(std::u16string_view text);
    RichText richText() const { return richRange(0, length()); }
    void setRichText(const RichText& text);

    std::u16string selectedText() const { return textRange(selectionStart(), selectionLength()); }
    // Replaces the selection; the new text takes the format of the first
    // replaced character (the insertion format when nothing is selected).
    void setSelectedText(std::u16string_view text);
    RichText selectedRichText() const { return richRange(selectionStart(), selectionLength()); }
    void setSelectedRichText(const RichText& text);

    // Attributes of the selection; with an empty selection, of the insertion format.
    RangeFormat selectionFormat() const;
    void applySelectionFormat(const FormatChange& change);
    Alignment selectionAlignment() const { return alignmentAt(selectionStart()); }
    void setSelectionAlignment(Alignment alignment);

    // Typing: the text just before the caret, and its replacement.
    std::u16string textBeforeCaret(std::size_t count) const;
    void replaceBeforeCaret(std::size_t count, std::u16string_view text, const CharFormat& format);
    void insertAtCaret(std::u16string_view text, const CharFormat& format) { replaceBeforeCaret(0, text, format); }

    // Finds `text` at or after `from`, selects it and returns its position, or -1.
    long search(std::u16string_view text, std::size_t from, bool wholeWord, bool matchCase);
    // Replaces every occurrence in one undo step, each in the format of the
    // text it replaces. Returns the number of replacements.
    std::size_t replaceAll(std::u16string_view find, std::u16string_view replacement, bool matchCase);

private:
    RichText plainPiece(std::u16string_view text, const CharFormat& format, std::size_t pos) const;
};

// Groups the changes of one command into one undo step.
class UndoStep {
public:
    explicit UndoStep(Editor& editor) : editor_(editor) { editor_.beginUndoStep(); }
    ~UndoStep() { editor_.endUndoStep(); }
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

private:
    Editor& editor_;
};

}  // namespace pexira
