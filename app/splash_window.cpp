#include "app/splash_window.h"

#include <QPainter>
#include <QScreen>

namespace pexira {

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    // 5220 x 3435 twips.
    setFixedSize(348, 229);
    if (QScreen* s = QWidget::screen()) move(s->availableGeometry().center() - rect().center());
    timer_.setSingleShot(true);
    timer_.setInterval(1500);
    connect(&timer_, &QTimer::timeout, this, &SplashWindow::dismiss);
    timer_.start();
}

void SplashWindow::dismiss() {
    if (dismissed_) return;
    dismissed_ = true;
    timer_.stop();
    close();
    emit dismissed();
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xE6, 0xC7, 0x99));
    p.setPen(QColor(0x5A, 0x2E, 0x0E));
    QFont title(QStringLiteral("Serif"));
    title.setPointSize(30);
    title.setBold(true);
    p.setFont(title);
    p.drawText(rect().adjusted(0, 0, 0, -40), Qt::AlignCenter, QStringLiteral("Pexira!"));
    QFont small = font();
    small.setPointSize(9);
    p.setFont(small);
    p.drawText(rect().adjusted(12, 0, -12, -10), Qt::AlignBottom | Qt::AlignRight, QStringLiteral("Ver 4.994"));
    p.drawText(rect().adjusted(12, 0, -12, -10), Qt::AlignBottom | Qt::AlignLeft,
               QStringLiteral("A word processor for Malayalam"));
}

void SplashWindow::mousePressEvent(QMouseEvent*) { dismiss(); }

void SplashWindow::keyPressEvent(QKeyEvent*) { dismiss(); }

}  // namespace pexira
