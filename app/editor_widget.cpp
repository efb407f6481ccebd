#include "app/editor_widget.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocument>

#include "qtdocument/qt_document.h"
#include "app/documents/document_clipboard.h"
#include "app/qt_keys.h"
#include "app/word_moves.h"
#include "input/input_engine.h"
#include "text/mltext.h"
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
    if ((e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) &&
        (e->modifiers() & ~Qt::KeypadModifier) == (Qt::ControlModifier | Qt::ShiftModifier) &&
        extendByWord(e->key() == Qt::Key_Right)) {
        wordOpen_ = false;
        e->accept();
        return;
    }
    if (engine_->keyDown(keyStrokeOf(*e))) {
        // A key the engine takes (a command, a layout's special key) ends the word.
        wordOpen_ = false;
        e->accept();
        return;
    }
    if (const std::u16string text = e->text().toStdU16String(); typesAsUnicode(text)) {
        wordOpen_ = false;
        unicodeTyping_(text);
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

bool EditorWidget::typesAsUnicode(std::u16string_view text) const {
    return unicodeTyping_ && engine_ && engine_->mode() == LanguageMode::Malayalam &&
           engine_->layout() != KeyboardLayout::English && clipboard::holdsMalayalam(text);
}

void EditorWidget::inputMethodEvent(QInputMethodEvent* e) {
    const std::u16string commit = e->commitString().toStdU16String();
    const bool typed = engine_ && !isReadOnly() && !commit.empty();
    if (!typed || engine_->mode() == LanguageMode::English || engine_->layout() == KeyboardLayout::English) {
        // Qt's editor shows the text being composed and, in English, inserts
        // the commit as it is.
        QTextEdit::inputMethodEvent(e);
        if (typed && changed_) changed_();
        return;
    }
    // Malayalam: the commit types as its keys would, Unicode Malayalam
    // through the conversion; the text being composed stays Qt's to show.
    // (The input method's notion of the text around the caret knows nothing
    // of glyph codes: a replacement of it is not made.)
    wordOpen_ = false;
    if (typesAsUnicode(commit)) {
        unicodeTyping_(commit);
    } else {
        for (const char16_t c : commit) typeCharacter(c);
    }
    QInputMethodEvent composing(e->preeditString(), e->attributes());
    QTextEdit::inputMethodEvent(&composing);
    if (changed_) changed_();
    e->accept();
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

namespace {

// The characters of a block as the model has them (0xAD for its stand-in),
// with their Malayalam flags; one per position of the block.
ParagraphText paragraphOf(const QTextBlock& block, const QFont& base) {
    ParagraphText p;
    p.text.reserve(std::size_t(block.length()));
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const bool malayalam = isMalayalamFont(fromQtFormat(fragment.charFormat(), base).fontName);
        for (const QChar c : fragment.text()) {
            p.text += c.unicode() == 0xF0AD ? u'\u00AD' : char16_t(c.unicode());
            p.malayalam.push_back(malayalam);
        }
    }
    return p;
}

}  // namespace

bool EditorWidget::extendByWord(bool forward) {
    QTextCursor c = textCursor();
    const QTextBlock block = c.block();
    const int inBlock = c.position() - block.position();
    if (forward ? inBlock >= block.length() - 1 : inBlock == 0) return false;
    const ParagraphText p = paragraphOf(block, document()->defaultFont());
    const std::size_t target = forward ? nextWordStart(p, std::size_t(inBlock)) : previousWordStart(p, std::size_t(inBlock));
    c.setPosition(block.position() + int(target), QTextCursor::KeepAnchor);
    setTextCursor(c);
    return true;
}

void EditorWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    QTextEdit::mouseDoubleClickEvent(e);
    if (e->button() != Qt::LeftButton) return;
    const QTextCursor at = cursorForPosition(e->position().toPoint());
    const QTextBlock block = at.block();
    const ParagraphText p = paragraphOf(block, document()->defaultFont());
    if (p.text.empty()) return;
    // The character under the pointer: the one after the caret position,
    // unless the click fell past the middle of the last one.
    std::size_t pos = std::size_t(at.position() - block.position());
    const QRect caret = cursorRect(at);
    if (pos > 0 && (pos == p.text.size() || e->position().x() < caret.left())) --pos;
    const auto [first, last] = wordAround(p, pos);
    if (first == last) return;
    QTextCursor word(document());
    word.setPosition(block.position() + int(first));
    word.setPosition(block.position() + int(last), QTextCursor::KeepAnchor);
    setTextCursor(word);
}

void EditorWidget::keyReleaseEvent(QKeyEvent* e) {
    if (engine_ && !e->isAutoRepeat()) {
        if (pressSeen_ && changes_ != changesAtPress_) engine_->keyUp();
        pressSeen_ = false;
    }
    QTextEdit::keyReleaseEvent(e);
}

QMimeData* EditorWidget::createMimeDataFromSelection() const {
    return clipboard::editorTextData(fromQtText(textCursor().selectedText()));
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
