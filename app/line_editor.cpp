/*
 * Adapts a one-line QLineEdit to the Editor interface and gives such a box a typing engine of its
 * own. LineEditor reads and writes the box's plain text, clamping positions to its length. It
 * keeps one CharFormat for every character, drops format and alignment changes, and leaves undo to
 * the box. LineTyping owns a LineEditor and an InputEngine over it, and installs itself as the
 * box's event filter. Each key press goes either to that engine or back to the box, and the engine
 * is kept in step with the window's layout and mode.
 */
#include "app/line_editor.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

#include "qtdocument/qt_document.h"
#include "app/qt_keys.h"

namespace pexira {

LineEditor::LineEditor(QLineEdit& box, CharFormat format) : box_(box), format_(std::move(format)) {}

std::size_t LineEditor::length() const { return std::size_t(box_.text().size()); }

std::u16string LineEditor::textRange(std::size_t pos, std::size_t len) const {
    const QString text = box_.text();
    if (pos >= std::size_t(text.size())) return {};
    // Clamps len to what is left after pos. In a 5-character box, textRange(3, 10) takes 2
    // characters, and any pos of 5 or more gives an empty string.
    return fromQtText(text.mid(qsizetype(pos), qsizetype(std::min(len, std::size_t(text.size()) - pos))));
}

RichText LineEditor::richRange(std::size_t pos, std::size_t len) const {
    return RichText::plain(textRange(pos, len), format_);
}

RangeFormat LineEditor::rangeFormat(std::size_t pos, std::size_t len) const {
    // A length of 0 is widened to 1 so that there is a character to read a format from.
    return richRange(pos, std::max<std::size_t>(len, 1)).rangeFormat(0, 1);
}

void LineEditor::replaceRange(std::size_t pos, std::size_t len, const RichText& with) {
    std::u16string text = with.text();
    // The box holds one line, so carriage returns and line feeds are removed; only the text of
    // `with` is used, not its formatting.
    std::erase_if(text, [](char16_t c) { return c == u'\r' || c == u'\n'; });
    const std::size_t total = length();
    pos = std::min(pos, total);
    // Capping pos first keeps total - pos from wrapping. In a 6-character box, a request at 10 for
    // 4 becomes an insert at 6 with nothing selected.
    len = std::min(len, total - pos);
    // Through the box's own editing, so that its undo takes it back.
    if (len > 0) {
        box_.setSelection(int(pos), int(len));
    } else {
        box_.setCursorPosition(int(pos));
    }
    box_.insert(toQtText(text));
}

std::size_t LineEditor::selectionStart() const {
    // With no selection the start is the cursor position, which pairs with the length of 0 that
    // selectionLength gives.
    return std::size_t(box_.hasSelectedText() ? box_.selectionStart() : box_.cursorPosition());
}

std::size_t LineEditor::selectionLength() const {
    return box_.hasSelectedText() ? std::size_t(box_.selectedText().size()) : 0;
}

void LineEditor::setSelection(std::size_t start, std::size_t len) {
    const std::size_t total = length();
    start = std::min(start, total);
    len = std::min(len, total - start);
    if (len > 0) {
        box_.setSelection(int(start), int(len));
    } else {
        box_.setCursorPosition(int(start));
    }
}

BaseFont LineEditor::baseFont() const { return BaseFont{format_.fontName, format_.pointSize, false, false}; }

void LineEditor::setBaseFont(const BaseFont& font) {
    format_.fontName = font.name;
    format_.pointSize = font.pointSize;
}

bool LineEditor::canUndo() const { return box_.isUndoAvailable(); }

void LineEditor::undo() { box_.undo(); }

bool LineEditor::canRedo() const { return box_.isRedoAvailable(); }

void LineEditor::redo() { box_.redo(); }

namespace {

// A text box has no status bar, menus or Caps Lock light of its own.
class BoxShell final : public ShellRequests {};

CharFormat boxFormat(const QLineEdit& box) {
    return CharFormat{box.font().family().toStdU16String(), box.font().pointSizeF()};
}

// Keys that keep their meaning in a dialog: moves between fields, its
// default button, closing, and the function keys.
bool isDialogKey(const QKeyEvent& e) {
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return true;
    switch (e.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return true;
        default:
            return e.key() >= Qt::Key_F1 && e.key() <= Qt::Key_F35;
    }
}

}  // namespace

LineTyping::LineTyping(QLineEdit& box, InputEngine& window)
    : QObject(&box),
      window_(window),
      editor_(box, boxFormat(box)),
      shell_(std::make_unique<BoxShell>()),
      engine_(editor_, *shell_, TypingFonts{{editor_.baseFont().name, editor_.baseFont().pointSize},
                                            {editor_.baseFont().name, editor_.baseFont().pointSize}}) {
    // Typing-time hyphenation is always off in the box, whatever the window's own setting is.
    engine_.setHyphenation(false);
    // Starts in the window's current layout; eventFilter starts the engine again whenever that
    // layout changes.
    engine_.startUp(window_.layout());
    box.installEventFilter(this);
}

LineTyping::~LineTyping() = default;

bool LineTyping::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const KeyboardLayout layout = window_.layout();
    // The language switch of the layout switches the window's mode.
    const bool panchami = layout == KeyboardLayout::Panchami;
    if ((!panchami && key->key() == Qt::Key_CapsLock) ||
        (panchami && key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier)) {
        window_.keyDown(keyStrokeOf(*key));
        // In Panchami the F2 key is consumed after switching the window's mode. In every other
        // layout Caps Lock switches the mode and then still reaches the box.
        return panchami;
    }
    // The English layout, English mode and dialog keys go to the box or the dialog unchanged, so
    // they type or act as they normally do.
    if (layout == KeyboardLayout::English || window_.mode() != LanguageMode::Malayalam || isDialogKey(*key)) {
        return false;
    }
    // Brings the box's engine back in line when the window's layout has changed since the last
    // key, or when the engine has left Malayalam mode.
    if (engine_.layout() != layout || engine_.mode() != LanguageMode::Malayalam) engine_.startUp(layout);
    // A true result from keyDown means the engine handled the key itself, so the box never sees
    // it.
    if (engine_.keyDown(keyStrokeOf(*key))) return true;
    // Otherwise a key that yields a character is passed to the engine as a key press. Keys that
    // yield none fall through to the box.
    if (const std::optional<char16_t> c = typedCharacter(*key, panchami)) {
        engine_.keyPress(*c);
        return true;
    }
    return false;
}

}  // namespace pexira
