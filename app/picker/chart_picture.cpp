/*
 * Draws one keyboard chart: showKeyboard takes a layout's rows and fixes the widget's size, and
 * paintEvent draws each key into the box keyBox gives it. keyBox, shiftedPart, unshiftedPart and
 * glyphFont are static, so other code can locate a key and its outputs with the same geometry the
 * painting uses.
 */
#include "app/picker/chart_picture.h"

#include <QPainter>

#include "qtdocument/qt_document.h"

namespace pexira {
namespace {

constexpr int kKey = 56;
constexpr int kGap = 4;
constexpr int kKeysInLongestRow = 14;

}  // namespace

void ChartPicture::showKeyboard(KeyboardLayout layout) {
    rows_ = chart::rows(layout);
    // The width is sized for a 14-key row whatever the layout: 14 × 60 + 4 = 844 wide, and with
    // four rows 4 × 60 + 4 = 244 high.
    setFixedSize(kKeysInLongestRow * (kKey + kGap) + kGap, int(rows_.size()) * (kKey + kGap) + kGap);
    update();
}

QRect ChartPicture::keyBox(std::size_t row, std::size_t index) {
    // Each row starts a third of a key further right than the one above: row 1 starts at 4 + 18 =
    // 22, so its key 2 sits at x = 22 + 120 = 142, y = 64.
    const int indent = kGap + int(row) * kKey / 3;
    return QRect(indent + int(index) * (kKey + kGap), kGap + int(row) * (kKey + kGap), kKey, kKey);
}

QRect ChartPicture::shiftedPart(const QRect& box) { return box.adjusted(4, 2, -12, -kKey / 2); }

QRect ChartPicture::unshiftedPart(const QRect& box) { return box.adjusted(4, kKey / 2, -12, -2); }

QFont ChartPicture::glyphFont() {
    QFont glyphs(QStringLiteral("ML-Pexira"));
    glyphs.setPixelSize(20);
    return glyphs;
}

void ChartPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QFont glyphs = glyphFont();
    QFont small = font();
    small.setPixelSize(9);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        for (std::size_t k = 0; k < rows_[r].size(); ++k) {
            const chart::Key& key = rows_[r][k];
            const QRect box = keyBox(r, k);
            p.setPen(Qt::black);
            p.drawRoundedRect(box, 4, 4);
            p.setPen(Qt::gray);
            p.setFont(small);
            p.drawText(box.adjusted(0, 2, -4, 0), Qt::AlignRight | Qt::AlignTop, QString(QChar(key.shifted)));
            p.drawText(box.adjusted(0, 0, -4, -2), Qt::AlignRight | Qt::AlignBottom, QString(QChar(key.unshifted)));
            p.setPen(Qt::black);
            p.setFont(glyphs);
            p.drawText(shiftedPart(box), Qt::AlignLeft | Qt::AlignVCenter, toQtText(key.shiftedOutput));
            p.drawText(unshiftedPart(box), Qt::AlignLeft | Qt::AlignVCenter, toQtText(key.unshiftedOutput));
        }
    }
}

}  // namespace pexira
