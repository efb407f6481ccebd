#include "app/print/margin_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include "print/page_setup.h"

namespace pexira {

MarginBox::MarginBox(QWidget* parent) : QLineEdit(QStringLiteral("2"), parent) {}

bool MarginBox::check() {
    if (print::marginAccepted(print::marginValue(text()))) return true;
    setText(QStringLiteral("2"));
    if (warn_) warn_();
    return false;
}

void MarginBox::keyPressEvent(QKeyEvent* event) {
    // Shortcuts (paste among them) and control keys pass; typed characters
    // outside codes 46-57 and Backspace are dropped.
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).unicode() >= 32 && typed.at(0).unicode() != 127;
    if (!command && (event->key() == Qt::Key_Backspace ||
                     (printable && (typed.at(0).unicode() < 46 || typed.at(0).unicode() > 57)))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void MarginBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // After the mouse press has placed the caret.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus()) selectAll();
    });
}

void MarginBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // The window losing focus (a message box, another program) is not the
    // user leaving the box.
    if (checking_ || event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
    checking_ = true;
    if (!check() && next_) {
        next_->setFocus(Qt::OtherFocusReason);
        next_->selectAll();
    }
    checking_ = false;
}

}  // namespace pexira
