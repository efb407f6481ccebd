#include "app/editor_widget.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

#include "app/qt_document.h"
#include "app/qt_keys.h"
#include "input/input_engine.h"
#include "richtext/editor.h"

namespace pexira {
namespace {

// Keys the editor moves the caret or deletes with on its own.
bool isEditingKey(const QKeyEvent& e) {
    switch (e.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        // With a selection Del is Edit > Delete's shortcut; without one the
        // editor deletes the character after the caret.
        case Qt::Key_Delete:
            return !(e.modifiers() & Qt::AltModifier);
        default:
            return false;
    }
}

bool isCutKey(const QKeyEvent& e) {
    return e.key() == Qt::Key_X && (e.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

}  // namespace

EditorWidget::EditorWidget(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setUndoRedoEnabled(true);
    connect(document(), &QTextDocument::contentsChange, this, [this] { ++changes_; });
}

bool EditorWidget::event(QEvent* e) {
    // Exactly one command runs per key: the editor claims the keys the engine
    // consumes and the keys that type; every other key is left to the menus.
    if (e->type() == QEvent::ShortcutOverride && engine_) {
        auto* key = static_cast<QKeyEvent*>(e);
        const bool typing = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !key->text().isEmpty() &&
                            key->key() != Qt::Key_Delete && key->key() != Qt::Key_Escape;
        if (engine_->consumes(keyStrokeOf(*key)) || typing || (cut_ && isCutKey(*key))) {
            e->accept();
        } else {
            e->ignore();
        }
        return true;
    }
    return QTextEdit::event(e);
}

void EditorWidget::keyPressEvent(QKeyEvent* e) {
    if (!pressSeen_) {
        pressSeen_ = true;
        changesAtPress_ = changes_;
    }
    if (!engine_ || isReadOnly()) {
        QTextEdit::keyPressEvent(e);
        return;
    }
    if (cut_ && isCutKey(*e)) {
        cut_();
        e->accept();
        return;
    }
    if (engine_->keyDown(keyStrokeOf(*e))) {
        // A key the engine takes (a command, a layout's special key) ends the word.
        wordOpen_ = false;
        e->accept();
        return;
    }
    const bool asKeyboardGives = engine_->layout() == KeyboardLayout::Panchami;
    if (const std::optional<char16_t> c = typedCharacter(*e, asKeyboardGives)) {
        typeCharacter(*c);
        e->accept();
        return;
    }
    if (isEditingKey(*e)) {
        wordOpen_ = false;
        QTextEdit::keyPressEvent(e);
    }
}

void EditorWidget::typeCharacter(char16_t c) {
    // The keystroke joins the word typed so far when nothing else has
    // happened since its last keystroke.
    const bool joins = wordOpen_ && typingUndo_ && c != u'\b' && changes_ == changesAfterWord_ &&
                       textCursor().position() == caretAfterWord_ && !textCursor().hasSelection() &&
                       lastTyped_.isValid() && lastTyped_.elapsed() < kTypingPauseMs;
    if (joins) typingUndo_->continueUndoStep();
    engine_->keyPress(c);
    // A space or a break ends the word with itself; Backspace is a step of its own.
    wordOpen_ = c != u' ' && c != u'\r' && c != u'\t' && c != u'\b';
    changesAfterWord_ = changes_;
    caretAfterWord_ = textCursor().position();
    lastTyped_.start();
}

void EditorWidget::keyReleaseEvent(QKeyEvent* e) {
    if (engine_ && !e->isAutoRepeat()) {
        if (pressSeen_ && changes_ != changesAtPress_) engine_->keyUp();
        pressSeen_ = false;
    }
    QTextEdit::keyReleaseEvent(e);
}

QMimeData* EditorWidget::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(QString::fromStdU16String(fromQtText(textCursor().selectedText())));
    return data;
}

bool EditorWidget::canInsertFromMimeData(const QMimeData* source) const { return source->hasText(); }

void EditorWidget::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) return;
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar(u'\r'), QChar(u'\n'));
    textCursor().insertText(toQtText(text.toStdU16String()));
    if (changed_) changed_();
}

}  // namespace pexira
