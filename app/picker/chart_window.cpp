/*
 * A tool window that shows one ChartPicture on white and sizes itself to the picture plus a
 * border. It sits at the bottom of the screen while the main window is restored to fill the space
 * above it, and closing it maximises the main window again. The constructor already shows
 * Inscript, so creating the window also moves the main window.
 */
#include "app/picker/chart_window.h"

#include <QScreen>
#include <QVBoxLayout>

#include "app/picker/chart_picture.h"
#include "app/picker/keyboard_chart.h"

namespace pexira {

ChartWindow::ChartWindow(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint), mainWindow_(mainWindow),
      picture_(new ChartPicture) {
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture_, 0, Qt::AlignCenter);
    showLayout(KeyboardLayout::Inscript);
}

ChartPicture* ChartWindow::picture() const { return picture_; }

int ChartWindow::pixels(int twips, Qt::Orientation direction) const {
    const int dpi = direction == Qt::Horizontal ? logicalDpiX() : logicalDpiY();
    // Converts twips to pixels at the logical DPI, truncating: at 96 dpi, 150 twips give 10 pixels
    // and 1000 give 66.
    return twips * dpi / 1440;
}

void ChartWindow::showLayout(KeyboardLayout layout) {
    layout_ = layout;
    picture_->showKeyboard(layout);
    const std::string_view caption = chart::caption(layout);
    setWindowTitle(QString::fromLatin1(caption.data(), qsizetype(caption.size())));
    // The picture and a border of 150 by 450 twips.
    const QSize size(picture_->width() + pixels(150, Qt::Horizontal), picture_->height() + pixels(450, Qt::Vertical));
    setFixedSize(size);
    const QScreen* screen = mainWindow_ ? mainWindow_->screen() : QWidget::screen();
    if (!screen) return;
    const QRect area = screen->geometry();
    // The window is centred across the screen's full geometry, with its bottom 1000 twips above
    // the screen's bottom: an 854 × 274 chart on a 1920 × 1080 screen at 96 dpi lands at (533,
    // 740).
    move(area.left() + (area.width() - size.width()) / 2,
         area.top() + area.height() - size.height() - pixels(1000, Qt::Vertical));
    if (mainWindow_) {
        mainWindow_->showNormal();
        mainWindow_->move(area.topLeft());
        mainWindow_->resize(area.width(), area.height() - size.height() - pixels(500, Qt::Vertical));
    }
}

void ChartWindow::done(int result) {
    QDialog::done(result);
    if (mainWindow_) mainWindow_->showMaximized();
}

}  // namespace pexira
