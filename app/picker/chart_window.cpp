#include "app/picker/chart_window.h"

#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "app/picker/keyboard_chart.h"
#include "qtdocument/qt_document.h"

namespace pexira {

// The keys in four staggered rows; each key shows its shifted output above
// its unshifted one, in the display font, with the key's own character small
// in the corner.
class ChartPicture : public QWidget {
public:
    static constexpr int kKey = 56;
    static constexpr int kGap = 4;

    void setLayout(KeyboardLayout layout) {
        rows_ = chart::rows(layout);
        setFixedSize(14 * (kKey + kGap) + kGap, int(rows_.size()) * (kKey + kGap) + kGap);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        QFont glyphs(QStringLiteral("ML-Pexira"));
        glyphs.setPixelSize(20);
        QFont small = font();
        small.setPixelSize(9);
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            const int indent = kGap + int(r) * kKey / 3;
            for (std::size_t k = 0; k < rows_[r].size(); ++k) {
                const chart::Key& key = rows_[r][k];
                const QRect box(indent + int(k) * (kKey + kGap), kGap + int(r) * (kKey + kGap), kKey, kKey);
                p.setPen(Qt::black);
                p.drawRoundedRect(box, 4, 4);
                p.setPen(Qt::gray);
                p.setFont(small);
                p.drawText(box.adjusted(0, 2, -4, 0), Qt::AlignRight | Qt::AlignTop, QString(QChar(key.shifted)));
                p.drawText(box.adjusted(0, 0, -4, -2), Qt::AlignRight | Qt::AlignBottom, QString(QChar(key.unshifted)));
                p.setPen(Qt::black);
                p.setFont(glyphs);
                const QRect upper = box.adjusted(4, 2, -12, -kKey / 2);
                const QRect lower = box.adjusted(4, kKey / 2, -12, -2);
                p.drawText(upper, Qt::AlignLeft | Qt::AlignVCenter, toQtText(key.shiftedOutput));
                p.drawText(lower, Qt::AlignLeft | Qt::AlignVCenter, toQtText(key.unshiftedOutput));
            }
        }
    }

private:
    std::vector<std::vector<chart::Key>> rows_;
};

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

QWidget* ChartWindow::picture() const { return picture_; }

int ChartWindow::pixels(int twips, Qt::Orientation direction) const {
    const int dpi = direction == Qt::Horizontal ? logicalDpiX() : logicalDpiY();
    return twips * dpi / 1440;
}

void ChartWindow::showLayout(KeyboardLayout layout) {
    layout_ = layout;
    picture_->setLayout(layout);
    const std::string_view caption = chart::caption(layout);
    setWindowTitle(QString::fromLatin1(caption.data(), qsizetype(caption.size())));
    // The picture and a border of 150 by 450 twips.
    const QSize size(picture_->width() + pixels(150, Qt::Horizontal), picture_->height() + pixels(450, Qt::Vertical));
    setFixedSize(size);
    const QScreen* screen = mainWindow_ ? mainWindow_->screen() : QWidget::screen();
    if (!screen) return;
    const QRect area = screen->geometry();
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
