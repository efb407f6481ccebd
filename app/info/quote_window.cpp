/*
 * A modal quotation dialog whose constructor does all the work. It builds the widgets, applies
 * quoteStep to the stored Quote number, sets the box, writes back whatever the box would write,
 * then writes the number of the saying shown and displays that saying. Quote therefore advances
 * and is saved at each opening, before OK is pressed. A later user click on the box overwrites
 * Quote with checkText's value, replacing the saying number.
 */
#include "app/info/quote_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/info/quote_rule.h"
#include "app/info/sayings.h"
#include "settings/settings_catalogue.h"

namespace pexira {
namespace {

// A light bulb: a yellow glass over a grey screw base.
QPixmap bulb() {
    // The picture is a 48 by 64 transparent pixmap, so only the bulb shows over the dialog.
    QPixmap picture(48, 64);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(160, 120, 0), 2));
    p.setBrush(QColor(255, 230, 80));
    QPainterPath glass;
    glass.addEllipse(QRectF(4, 2, 40, 40));
    glass.addRect(QRectF(15, 34, 18, 10));
    // simplified() merges the ellipse and the neck rectangle into one outline, so no seam is
    // stroked between them.
    p.drawPath(glass.simplified());
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(Qt::lightGray);
    // Four thread bands are drawn, at y = 44, 48, 52 and 56.
    for (int y = 44; y < 58; y += 4) p.drawRoundedRect(QRectF(14, y, 20, 4), 2, 2);
    p.setBrush(Qt::darkGray);
    p.drawEllipse(QRectF(20, 57, 8, 5));
    return picture;
}

}  // namespace

QuoteWindow::QuoteWindow(SettingsStore& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      settings_(settings) {
    using namespace settings;
    setWindowTitle(QStringLiteral("Food for thought"));
    setModal(true);

    auto* picture = new QLabel;
    picture->setPixmap(bulb());
    sayingLabel_ = new QLabel;
    sayingLabel_->setObjectName(QStringLiteral("lblSaying"));
    sayingLabel_->setWordWrap(true);
    sayingLabel_->setFixedWidth(300);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(9.75);
    font.setItalic(true);
    sayingLabel_->setFont(font);
    sayingLabel_->setStyleSheet(QStringLiteral("color: blue"));
    showAtStartupBox_ = new QCheckBox(QStringLiteral("&Show at startup"));
    showAtStartupBox_->setObjectName(QStringLiteral("chkStartup"));
    auto* ok = new QPushButton(QStringLiteral("&OK"));
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addWidget(sayingLabel_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(showAtStartupBox_);
    bottom->addStretch();
    bottom->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The order matters: the box's write comes first and the shown number overwrites it. For
    // example, stored 1 ticks the box, writes "1", then writes "2" and shows saying 2.
    const info::QuoteStep step = info::quoteStep(readInteger(settings_, keys::Quote));
    // Setting PartiallyChecked makes a non-tristate box tristate, which is why the click handler
    // turns tristate off again.
    showAtStartupBox_->setCheckState(step.box);
    if (step.writtenByBox) write(settings_, keys::Quote, QString::number(*step.writtenByBox));
    shown_ = step.shown;
    write(settings_, keys::Quote, QString::number(shown_));
    const std::string_view text = info::saying(shown_);
    // The length is passed explicitly, so the UTF-8 view needs no terminating NUL.
    sayingLabel_->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    // Later clicks switch the start-up quotation on or off; a grey box turns
    // into a plain one.
    connect(showAtStartupBox_, &QCheckBox::clicked, this, [this] {
        // clicked fires only for user clicks, not for the setCheckState above, so opening the
        // window does not run this write.
        showAtStartupBox_->setTristate(false);
        write(settings_, keys::Quote, checkText(showAtStartupBox_->checkState() == Qt::Checked));
    });
}

}  // namespace pexira
