#include "app/window_progress.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "app/dialogs.h"

namespace pexira {
namespace {

QString qt(std::u16string_view text) { return QString::fromUtf16(text.data(), qsizetype(text.size())); }

}  // namespace

WindowProgress::WindowProgress(QWidget& editor, QLabel& status, Dialogs& dialogs, std::function<void()> caretToEnd)
    : editor_(editor), status_(status), dialogs_(dialogs), caretToEnd_(std::move(caretToEnd)) {}

void WindowProgress::onBegin(std::u16string_view status) {
    editor_.setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    status_.setText(qt(status));
    // Show the new state before the work starts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WindowProgress::onStatus(std::u16string_view status) { status_.setText(qt(status)); }

void WindowProgress::onPosition(std::uint64_t, std::uint64_t) { QCoreApplication::processEvents(); }

void WindowProgress::onFinish(std::u16string_view message) {
    editor_.setEnabled(true);
    editor_.setFocus();
    QApplication::restoreOverrideCursor();
    status_.setText(QStringLiteral("Ready"));
    caretToEnd_();
    if (shouldShowMessage(message)) dialogs_.information(qt(message));
}

}  // namespace pexira
