/*
 * A modal wait box that runs one function from inside its own exec() loop. run() builds the
 * window, stores the work and calls exec(). showEvent centres the box over its owner and, on the
 * first show only, starts the bar timer and queues the work so it starts after the window is up.
 * When the work returns or throws, the exception is kept, the box accepts itself, and run()
 * rethrows after exec() returns. Closing and Escape are refused until the work has finished.
 */
#include "app/import/progress_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace pexira {
namespace {

// Integer division truncates: 3690 twips give 246 pixels and 990 give 66.
constexpr int px(int twips) { return twips / ProgressWindow::kTwipsPerPixel; }

}  // namespace

ProgressWindow::ProgressWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(QStringLiteral("Please wait....."));
    setModal(true);
    setFixedSize(px(3690), px(990));
    setCursor(Qt::WaitCursor);

    auto* label = new QLabel(QStringLiteral("Pexira! is converting..."), this);
    label->setObjectName(QStringLiteral("Label2"));
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(15.75);
    font.setBold(true);
    font.setItalic(true);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->move(px(315), px(105));
    label->adjustSize();

    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &ProgressWindow::tick);
}

void ProgressWindow::tick() {
    barWidth_ += kStep;
    // 3420 / 75 = 45.6, so the bar grows through 45 steps, up to 3375 twips, and wraps to 0 on the
    // 46th tick.
    if (barWidth_ >= kTrackWidth) barWidth_ = 0;
    update();
}

void ProgressWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The track is 228 by 16 pixels; the bar is 12 pixels tall, inset 2 pixels (30 twips) top and
    // bottom.
    painter.fillRect(px(135), px(630), px(kTrackWidth), px(240), QColor(0x40, 0x40, 0x40));
    painter.fillRect(px(135), px(660), px(barWidth_), px(180), QColor(0, 0, 0xFF));
}

void ProgressWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (QWidget* owner = parentWidget()) {
        const QRect frame = owner->frameGeometry();
        // Centring runs on every show, before the started_ guard.
        move(frame.center() - QPoint(width() / 2, height() / 2));
    }
    // The guard keeps the work from being queued a second time if the window is shown again.
    if (started_) return;
    started_ = true;
    barWidth_ = 0;
    timer_.start();
    // The work runs from the event loop of exec(), once the window is up.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Everything is caught so that no exception unwinds through the Qt event loop; run()
            // rethrows it instead.
            try {
                work_();
            } catch (...) {
                failure_ = std::current_exception();
            }
            // finished_ is set before accept(), so the closeEvent and reject guards let the box
            // close.
            finished_ = true;
            timer_.stop();
            accept();
        },
        Qt::QueuedConnection);
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    // No close button, and Alt+F4 does not close it either: the work does.
    if (!finished_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ProgressWindow::reject() {
    // Escape reaches reject(); until the work ends it does nothing.
    if (finished_) QDialog::reject();
}

void ProgressWindow::run(QWidget* owner, const std::function<void()>& work) {
    ProgressWindow window(owner);
    window.work_ = work;
    window.exec();
    if (window.failure_) std::rethrow_exception(window.failure_);
}

}  // namespace pexira
