/*
 * Builds the help, credits and About dialogs. The help and credits windows are static: a
 * fixed-size layout around a text and, for help, a close button. The About window is live. A timer
 * slides a label leftward through a strip, with its position kept in twips and converted to pixels
 * at the screen's logical DPI. An event filter on three child labels handles the rest: a
 * double-click on the icon closes the window, a click on the version reveals a hidden thanks
 * frame, and hovering the licence line restyles it. The credits are requested only if a Ctrl key
 * press came before the double-click.
 */
#include "app/info/info_windows.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/info/info_texts.h"

namespace pexira {
namespace {

// With this value, a 96 dpi screen gives 15 twips a pixel.
constexpr int kTwipsPerInch = 1440;

// The program's mark: "P!" on a warm square.
QPixmap programIcon(int size) {
    QPixmap picture(size, size);
    picture.fill(QColor(0xE6, 0xC7, 0x99));
    QPainter p(&picture);
    p.setPen(QColor(0x5A, 0x2E, 0x0E));
    QFont font(QStringLiteral("Serif"));
    // The glyphs are half the square's side: a 48-pixel icon gets a 24-pixel font.
    font.setPixelSize(size / 2);
    font.setBold(true);
    p.setFont(font);
    p.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("P!"));
    return picture;
}

// Black text on white in every state of the window, whatever the desktop's
// palette: the text and its background are one role pair.
QPalette readablePalette(QPalette palette) {
    // All three groups are set so that the colours hold when the window is inactive or disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    return palette;
}

QPushButton* button(const QString& caption, const char* name) {
    // The button is made without a parent; adding it to a layout installed on the dialog reparents
    // it.
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

HelpWindow::HelpWindow(bool onTop, QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("Help"));
    setModal(true);
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    auto* text = new QPlainTextEdit(info::helpText());
    text->setObjectName(QStringLiteral("txtHelp"));
    text->setReadOnly(true);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setPalette(readablePalette(text->palette()));
    // With SetFixedSize on the layout, the dialog takes its size from this box and the button and
    // cannot be resized.
    text->setFixedSize(520, 360);
    QPushButton* close = button(QStringLiteral("&Close"), "cmdClose");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(close, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

CreditsWindow::CreditsWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setModal(true);
    auto* heading = new QLabel(QStringLiteral("Credits and Thanks"));
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont big = heading->font();
    big.setPointSize(14);
    big.setBold(true);
    heading->setFont(big);
    auto* text = new QLabel(info::creditsText());
    text->setObjectName(QStringLiteral("lblCredits"));
    text->setWordWrap(true);
    text->setFixedWidth(420);
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::Box);
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(heading, 0, Qt::AlignHCenter);
    inner->addWidget(text);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

AboutWindow::AboutWindow(bool onTop, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("About..."));
    setModal(true);
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    setMouseTracking(true);

    icon_ = new QLabel;
    icon_->setObjectName(QStringLiteral("picIcon"));
    icon_->setPixmap(programIcon(48));
    // The filter is installed on the child so that the dialog's eventFilter sees the child's
    // double-clicks; the version label and the licence label are handled the same way.
    icon_->installEventFilter(this);
    auto* name = new QLabel(QStringLiteral("Pexira!"));
    name->setObjectName(QStringLiteral("lblName"));
    QFont nameFont(QStringLiteral("Times New Roman"));
    nameFont.setPointSize(24);
    nameFont.setBold(true);
    nameFont.setItalic(true);
    name->setFont(nameFont);
    name->setStyleSheet(QStringLiteral("color: blue"));
    versionLabel_ = new QLabel(QStringLiteral("Ver 4.994"));
    versionLabel_->setObjectName(QStringLiteral("lblVersion"));
    versionLabel_->installEventFilter(this);
    auto* line = new QLabel(QStringLiteral("A Malayalam Editor"));

    thanksFrame_ = new QWidget;
    thanksFrame_->setObjectName(QStringLiteral("fraThanks"));
    auto* thanksPicture = new QLabel;
    thanksPicture->setPixmap(programIcon(32));
    auto* thanks = new QLabel(QStringLiteral("We are very grateful to the ALMIGHTY, without His help or support nothing "
                                             "can happen in this world."));
    thanks->setWordWrap(true);
    auto* thanksLayout = new QHBoxLayout(thanksFrame_);
    thanksLayout->addWidget(thanksPicture);
    thanksLayout->addWidget(thanks, 1);
    // The frame stays hidden until the version label is clicked.
    thanksFrame_->hide();

    // The thank-you line runs inside a strip of its own.
    auto* strip = new QWidget;
    strip->setFixedHeight(24);
    // The label is a child of the strip but in no layout, so scroll() can move it freely, and the
    // parts outside the strip are clipped.
    scroller_ = new QLabel(QStringLiteral("Thank you for using our software...."), strip);
    scroller_->setObjectName(QStringLiteral("lblScroller"));
    scroller_->adjustSize();

    licenceLink_ = new QLabel(QStringLiteral("Free software: GNU GPL, version 3 or later"));
    licenceLink_->setObjectName(QStringLiteral("lblLink"));
    licenceLink_->setMouseTracking(true);
    licenceLink_->installEventFilter(this);
    licenceLink_->setStyleSheet(QStringLiteral("color: red"));

    QPushButton* ok = button(QStringLiteral("OK"), "cmdOk");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* head = new QHBoxLayout;
    head->addWidget(icon_, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->addWidget(name);
    titles->addWidget(versionLabel_);
    titles->addWidget(line);
    head->addLayout(titles, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(licenceLink_);
    bottom->addStretch();
    bottom->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(thanksFrame_);
    layout->addWidget(strip);
    layout->addLayout(bottom);
    setFixedWidth(380);

    // The label starts at the window's right edge: at 96 dpi, 380 × 1440 / 96 = 5700 twips. The
    // max() guards against a zero DPI.
    scrollerTwips_ = 380 * kTwipsPerInch / std::max(1, logicalDpiX());
    // Each 125 ms tick moves the label 50 twips, which is 3 pixels at 96 dpi after truncation.
    scrollTimer_.setInterval(125);
    connect(&scrollTimer_, &QTimer::timeout, this, &AboutWindow::scroll);
    scrollTimer_.start();
}

// For example, 5700 twips at 96 dpi give 5700 × 96 / 1440 = 380 pixels. Each position is converted
// from twips afresh, so truncation does not build up over ticks.
int AboutWindow::pixels(int twips) const { return twips * logicalDpiX() / kTwipsPerInch; }

void AboutWindow::scroll() {
    scrollerTwips_ -= 50;
    // Past -2500 twips (about -166 pixels at 96 dpi), the label restarts 200 twips beyond the
    // window's current right edge, using width() rather than 380.
    if (scrollerTwips_ < -2500) scrollerTwips_ = width() * kTwipsPerInch / std::max(1, logicalDpiX()) + 200;
    scroller_->move(pixels(scrollerTwips_), 2);
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    // The flag is never cleared during the window's life, so one Ctrl key press is enough for any
    // later double-click.
    if (event->modifiers() & Qt::ControlModifier) creditsAsked_ = true;
    QDialog::keyPressEvent(event);
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == icon_ && event->type() == QEvent::MouseButtonDblClick) {
        // accept() comes first, and the signal is still emitted within this handler, before exec()
        // returns to the caller.
        accept();
        if (creditsAsked_) emit creditsRequested();
        // Returning true consumes the double-click, so the label does nothing else with it.
        return true;
    }
    if (watched == versionLabel_ && event->type() == QEvent::MouseButtonPress) {
        thanksFrame_->show();
        return true;
    }
    // Enter and Leave only restyle the label; they still pass on to the base filter.
    if (watched == licenceLink_) {
        if (event->type() == QEvent::Enter) {
            licenceLink_->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline"));
        }
        if (event->type() == QEvent::Leave) licenceLink_->setStyleSheet(QStringLiteral("color: red"));
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace pexira
