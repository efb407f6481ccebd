// The editor interface over a one-line text box, and the typing that makes
// such a box follow the window's keyboard layout and language mode (the Find
// and Replace fields).
//
// The box holds plain text in one font: every position has the box's format,
// alignment is always left and format changes are not kept. Line breaks are
// left out. Undo is the box's own, one edit at a time. Code 0xAD is held as
// its stand-in, as in the document editor.
#pragma once

#include <QObject>

#include <memory>

#include "input/input_engine.h"
#include "richtext/editor.h"

class QLineEdit;

namespace pexira {

class LineEditor final : public Editor {
public:
    LineEditor(QLineEdit& box, CharFormat format);

    std::size_t length() const override;
    std::u16string textRange(std::size_t pos, std::size_t len) const override;
    RichText richRange(std::size_t pos, std::size_t len) const override;
    void replaceRange(std::size_t pos, std::size_t len, const RichText& with) override;

    CharFormat formatAt(std::size_t) const override { return format_; }
    RangeFormat rangeFormat(std::size_t pos, std::size_t len) const override;
    void applyFormat(std::size_t, std::size_t, const FormatChange&) override {}
    Alignment alignmentAt(std::size_t) const override { return Alignment::Left; }
    void setAlignment(std::size_t, std::size_t, Alignment) override {}

    std::size_t selectionStart() const override;
    std::size_t selectionLength() const override;
    void setSelection(std::size_t start, std::size_t len) override;

    CharFormat insertionFormat() const override { return format_; }
    void changeInsertionFormat(const FormatChange&) override {}

    BaseFont baseFont() const override;
    void setBaseFont(const BaseFont& font) override;

    void beginUndoStep() override {}
    void endUndoStep() override {}
    void continueUndoStep() override {}
    bool canUndo() const override;
    void undo() override;
    bool canRedo() const override;
    void redo() override;
    void clearUndo() override {}

private:
    QLineEdit& box_;
    CharFormat format_;
};

// Keys typed into `box` go through a typing engine of its own that follows
// `window`'s layout and language mode: in Malayalam mode (layouts 1-6) they
// type glyph codes with the layout's rewriting, without typing-time
// hyphenation; in English mode and in layout 7 they type as they stand, so
// glyph codes can still be typed directly. Caps Lock (F2 in layout 6) in the
// box switches the window's mode. Keys with Ctrl or Alt, Enter, Tab, Esc and
// the function keys keep their meaning in the dialog.
class LineTyping final : public QObject {
public:
    LineTyping(QLineEdit& box, InputEngine& window);
    ~LineTyping() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    InputEngine& window_;
    LineEditor editor_;
    std::unique_ptr<ShellRequests> shell_;
    InputEngine engine_;
};

}  // namespace pexira
