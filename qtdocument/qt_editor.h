// The editor interface over a QTextEdit: what typing, commands and
// conversions do to the document on screen.
//
// Inside Qt's document a paragraph break is a block boundary (one position)
// and a line break a line separator (one position); the model counts each as
// CR LF. Code 0xAD is held as its stand-in U+F0AD.
#pragma once

#include <QObject>
#include <QTextCursor>

#include <functional>
#include <optional>

#include "qtdocument/background_layout.h"
#include "qtdocument/lazy_layout.h"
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
    // ends at the end of the document. A large document is measured in the
    // background.
    void loadRichText(const RichText& text) override;
    // The same, giving the document back piece by piece as Qt's copy grows.
    void loadRichText(RichText&& text) override;
    // Characters in one such piece: the text of a piece (8 MiB) is large
    // enough to be given back to the system when freed.
    static constexpr std::size_t kLoadPiece = 1 << 22;

    // The document's layout, and its measuring of large changes (a document
    // opened, a whole-document command written back): whether it runs and
    // when it ends.
    LazyLayout& layout() { return *layout_; }
    BackgroundLayout& backgroundLayout() { return background_; }

    // Positions between the two coordinate systems.
    int toQt(std::size_t modelPos) const;
    std::size_t toModel(int qtPos) const;

private:
    QTextDocument& doc() const;
    // Model position of the first character of a block.
    std::size_t blockStart(const QTextBlock& block) const;
    void noteChange(int position, int removed, int added);
    // Builds the document with `fill`, recording no undo; the caret goes to the end.
    void load(const std::function<void()>& fill);
    // A cursor over [from, to].
    QTextCursor cursorOver(int from, int to) const;
    // Gives the editor `cursor` and brings it into view.
    void placeCaret(const QTextCursor& cursor);
    // Measuring paragraphs above the view moved the text in it by `by`.
    void keepView(qreal y, qreal by);

    QTextEdit& edit_;
    QTextCursor undoCursor_;
    int undoDepth_ = 0;
    bool joinNext_ = false;
    // Whether the document may hold line separators; without them the
    // position maps need no scan.
    bool lineSeparators_ = false;
    std::optional<CharFormat> pending_;
    bool movingCaret_ = false;
    // Owned by the document.
    LazyLayout* layout_;
    BackgroundLayout background_;
};

}  // namespace pexira
