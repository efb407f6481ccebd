// The editor interface over a QTextEdit: what typing, commands and
// conversions do to the document on screen.
//
// Inside Qt's document a paragraph break is a block boundary (one position)
// and a line break a line separator (one position); the model counts each as
// CR LF. Code 0xAD is held as its stand-in U+F0AD.
#pragma once

#include <QObject>
#include <QTextCursor>

#include <optional>

#include "app/background_layout.h"
#include "richtext/editor.h"

class QTextEdit;
class QTextDocument;
class QTextBlock;

namespace pexira {

class QtEditor : public QObject, public Editor {
    Q_OBJECT
public:
    explicit QtEditor(QTextEdit& edit);

    std::size_t length() const override;
    std::u16string textRange(std::size_t pos, std::size_t len) const override;
    RichText richRange(std::size_t pos, std::size_t len) const override;
    void replaceRange(std::size_t pos, std::size_t len, const RichText& with) override;

    CharFormat formatAt(std::size_t pos) const override;
    RangeFormat rangeFormat(std::size_t pos, std::size_t len) const override;
    void applyFormat(std::size_t pos, std::size_t len, const FormatChange& change) override;
    Alignment alignmentAt(std::size_t pos) const override;
    void setAlignment(std::size_t pos, std::size_t len, Alignment alignment) override;

    std::size_t selectionStart() const override;
    std::size_t selectionLength() const override;
    void setSelection(std::size_t start, std::size_t len) override;

    CharFormat insertionFormat() const override;
    void changeInsertionFormat(const FormatChange& change) override;

    BaseFont baseFont() const override;
    void setBaseFont(const BaseFont& font) override;

    void beginUndoStep() override;
    void endUndoStep() override;
    void continueUndoStep() override { joinNext_ = true; }
    bool canUndo() const override;
    void undo() override;
    bool canRedo() const override;
    void redo() override;
    void clearUndo() override;
    // Builds Qt's document afresh in one edit, recording no undo; the caret
    // ends at the end of the document. A large document is laid out in the
    // background.
    void loadRichText(const RichText& text) override;

    // The layout of large changes (a document opened, a whole-document
    // command written back): whether it runs and when it ends.
    BackgroundLayout& backgroundLayout() { return background_; }

    // Positions between the two coordinate systems.
    int toQt(std::size_t modelPos) const;
    std::size_t toModel(int qtPos) const;

private:
    QTextDocument& doc() const;
    // Model position of the first character of a block.
    std::size_t blockStart(const QTextBlock& block) const;
    void noteChange(int position, int removed, int added);
    // What the current edit block puts in (text inserted or reformatted), in
    // model positions; at its end a large change is laid out in the background.
    void noteEdit(std::size_t pos, std::size_t size);
    void finishEdit();
    // A cursor over [from, to], placed without asking the layout where it is
    // on screen.
    QTextCursor cursorOver(int from, int to) const;
    // The caret and selection: the editor's, or the one waiting for the
    // background layout.
    QTextCursor caret() const;
    // Gives the editor `cursor`; while a background layout runs, it waits for
    // the layout to reach the end.
    void placeCaret(const QTextCursor& cursor);
    void placeWaitingCaret();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QTextEdit& edit_;
    QTextCursor undoCursor_;
    int undoDepth_ = 0;
    bool joinNext_ = false;
    // Whether the document may hold line separators; without them the
    // position maps need no scan.
    bool lineSeparators_ = false;
    std::optional<CharFormat> pending_;
    bool movingCaret_ = false;
    std::size_t editStart_ = SIZE_MAX;
    std::size_t editSize_ = 0;
    BackgroundLayout background_;
    // While a background layout runs, Qt's caret stays at the top, where the
    // layout is, since Qt lays out everything before its caret whenever it
    // draws, blinks or scrolls to it. The caret the commands set waits here,
    // moving with the edits.
    QTextCursor waitingCaret_;
};

}  // namespace pexira
