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
    // ends at the end of the document.
    void loadRichText(const RichText& text) override;

    // Positions between the two coordinate systems.
    int toQt(std::size_t modelPos) const;
    std::size_t toModel(int qtPos) const;

private:
    QTextDocument& doc() const;
    // Model position of the first character of a block.
    std::size_t blockStart(const QTextBlock& block) const;
    void noteChange(int position, int removed, int added);

    QTextEdit& edit_;
    QTextCursor undoCursor_;
    int undoDepth_ = 0;
    bool joinNext_ = false;
    // Whether the document may hold line separators; without them the
    // position maps need no scan.
    bool lineSeparators_ = false;
    std::optional<CharFormat> pending_;
    bool movingCaret_ = false;
};

}  // namespace pexira
