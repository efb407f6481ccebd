/*
 * Builds the modal Print dialog and, on Print, turns its fields into a print::PrintJob. Each
 * MarginBox checks itself when it loses focus; checkMargins checks all four again and then makes
 * sure the text area on an A4 page is not empty. print() chooses between PDF and printer output,
 * asks for a PDF name when needed, hides the dialog, runs the print engine with the shared
 * Progress, reports a failure and accepts. The paragraph-space box writes its setting as soon as
 * it is clicked. The fixed-size font and header flags are read from settings only when Print is
 * pressed.
 */
#include "app/print/print_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/dialogs.h"
#include "app/print/margin_box.h"
#include "settings/settings_catalogue.h"
#include "print/print_document.h"
#include "print/printers.h"

namespace pexira {
namespace {

// A sheet of paper with a few lines of text, upright or lying.
QPixmap orientationPicture(bool landscape) {
    // The sheet is centred in a 48x48 transparent pixmap. Portrait 32x44 starts at (8,2);
    // landscape 44x32 starts at (2,8).
    const QSize sheet = landscape ? QSize(44, 32) : QSize(32, 44);
    QPixmap picture(48, 48);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    const QRect page(QPoint((48 - sheet.width()) / 2, (48 - sheet.height()) / 2), sheet);
    p.fillRect(page, Qt::white);
    p.setPen(Qt::black);
    // The rectangle is shrunk by one pixel because drawRect with a one-pixel pen covers width+1 by
    // height+1 pixels, which would put the frame outside the white fill.
    p.drawRect(page.adjusted(0, 0, -1, -1));
    p.setPen(Qt::gray);
    // Grey lines are 4 pixels apart and inset 4 pixels. In portrait (top 2, bottom 45), y runs 7,
    // 11 ... 39, giving 9 lines. In landscape (top 8, bottom 39), y runs 13 ... 33, giving 6
    // lines.
    for (int y = page.top() + 5; y < page.bottom() - 4; y += 4) p.drawLine(page.left() + 4, y, page.right() - 4, y);
    return picture;
}

}  // namespace

PrintDialog::PrintDialog(RichText document, QString documentPath, const QStringList& printers,
                         const QString& current, SettingsStore& settings, Dialogs& dialogs, Progress& progress,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint),
      document_(std::move(document)),
      documentPath_(std::move(documentPath)),
      settings_(settings),
      dialogs_(dialogs),
      progress_(progress) {
    setWindowTitle(QStringLiteral("Print"));
    setModal(true);

    printerBox_ = new QComboBox;
    printerBox_->setObjectName(QStringLiteral("cmbPrinter"));
    printerBox_->addItems(printers);
    printerBox_->addItem(pdfEntry());
    // indexOf returns -1 when `current` is not an installed printer (an empty default, for
    // example). The choice then falls to the last item, the PDF entry. For printers {"A","B"} and
    // current "C", index 2 is chosen.
    const int chosen = printers.indexOf(current);
    printerBox_->setCurrentIndex(chosen >= 0 ? chosen : printerBox_->count() - 1);
    auto* printerLabel = new QLabel(QStringLiteral("&Select Printer:"));
    printerLabel->setBuddy(printerBox_);

    auto* orientation = new QGroupBox(QStringLiteral("Page Orientation"));
    portraitButton_ = new QRadioButton(QStringLiteral("P&ortrait"));
    portraitButton_->setObjectName(QStringLiteral("optPortrait"));
    landscapeButton_ = new QRadioButton(QStringLiteral("L&andscape"));
    landscapeButton_->setObjectName(QStringLiteral("optLandscape"));
    portraitButton_->setChecked(true);
    orientationPicture_ = new QLabel;
    auto* orientationLayout = new QHBoxLayout(orientation);
    auto* orientationChoices = new QVBoxLayout;
    orientationChoices->addWidget(portraitButton_);
    orientationChoices->addWidget(landscapeButton_);
    orientationLayout->addLayout(orientationChoices);
    orientationLayout->addWidget(orientationPicture_);
    // Only portrait is connected, because switching between the two exclusive radio buttons emits
    // toggled on portrait in either direction.
    connect(portraitButton_, &QRadioButton::toggled, this, &PrintDialog::showOrientation);
    // Called once here to draw the portrait picture before any toggle happens.
    showOrientation();

    paragraphSpaceBox_ = new QCheckBox(QStringLiteral("Space between paragraphs"));
    paragraphSpaceBox_->setObjectName(QStringLiteral("chkSpace"));
    paragraphSpaceBox_->setChecked(settings::readCheck(settings_, settings::keys::ExtraSpace));
    // clicked fires only on user clicks, not on the setChecked above. The setting is therefore
    // written on each click, before Print or Cancel is pressed.
    connect(paragraphSpaceBox_, &QCheckBox::clicked, this, [this](bool ticked) {
        settings::write(settings_, settings::keys::ExtraSpace, settings::checkText(ticked));
    });

    auto* marginGroup = new QGroupBox(QStringLiteral("Margins (Cm.)"));
    auto* marginLayout = new QFormLayout(marginGroup);
    const char* const captions[] = {"&Left", "&Right", "&Top", "&Bottom"};
    const char* const names[] = {"txtLeft", "txtRight", "txtTop", "txtBottom"};
    for (int i = 0; i < 4; ++i) {
        margins_[i] = new MarginBox;
        margins_[i]->setObjectName(QString::fromLatin1(names[i]));
        margins_[i]->setWarning([this] { dialogs_.warning(QStringLiteral("Pexira!"), QStringLiteral("Invalid margin!")); });
        marginLayout->addRow(QString::fromLatin1(captions[i]), margins_[i]);
    }
    // Chains left to right, right to top and top to bottom. Bottom has no next box, so a refused
    // bottom value only gets "2" back.
    for (int i = 0; i < 3; ++i) margins_[i]->setNext(margins_[i + 1]);

    printButton_ = new QPushButton(QStringLiteral("&Print"));
    printButton_->setObjectName(QStringLiteral("cmdPrint"));
    // As the default button, Print is triggered by Enter in the dialog.
    printButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("&Cancel"));
    cancelButton_->setObjectName(QStringLiteral("cmdCancel"));
    connect(printButton_, &QPushButton::clicked, this, &PrintDialog::print);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(printButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printerLabel);
    layout->addWidget(printerBox_);
    layout->addWidget(orientation);
    layout->addWidget(paragraphSpaceBox_);
    layout->addWidget(marginGroup);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PrintDialog::showOrientation() {
    orientationPicture_->setPixmap(orientationPicture(landscapeButton_->isChecked()));
}

// check() has already put "2" back into a refused box; the loop then focuses and selects that box
// and stops at the first refusal.
bool PrintDialog::checkMargins() {
    // The boxes' own rule, for the box that still has the focus and for
    // pasted text that was never left.
    for (MarginBox* box : margins_) {
        if (!box->check()) {
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
            return false;
        }
    }
    print::Margins m;
    m.left = print::marginValue(margins_[0]->text());
    m.right = print::marginValue(margins_[1]->text());
    m.top = print::marginValue(margins_[2]->text());
    m.bottom = print::marginValue(margins_[3]->text());
    // The four margins are subtracted from an A4 page in the chosen orientation, so a set that
    // fits in portrait can still be refused in landscape.
    if (!print::leavesRoom(print::textArea(print::a4Points(landscapeButton_->isChecked()), m))) {
        dialogs_.warning(QStringLiteral("Pexira!"), QStringLiteral("The margins leave no room for the text!"));
        return false;
    }
    return true;
}

void PrintDialog::print() {
    if (!checkMargins()) return;
    // PDF is chosen only when the last item is selected and its text matches. A printer that
    // happens to be named "PDF file..." earlier in the list still goes to that printer.
    const bool toPdf =
        printerBox_->currentText() == pdfEntry() && printerBox_->currentIndex() == printerBox_->count() - 1;
    QString pdf;
    if (toPdf) {
        pdf = dialogs_.saveFileName(QStringLiteral("Print to PDF file"), QStringLiteral("PDF files (*.pdf)"));
        // An empty name means the file dialog was cancelled; the Print dialog stays open.
        if (pdf.isEmpty()) return;
        // .pdf is added only when there is no suffix at all: "report" becomes "report.pdf", while
        // "report.v2" is kept as it is.
        if (QFileInfo(pdf).suffix().isEmpty()) pdf += QStringLiteral(".pdf");
    }

    using namespace settings;
    print::PrintJob job;
    job.margins = {print::marginValue(margins_[0]->text()), print::marginValue(margins_[1]->text()),
                   print::marginValue(margins_[2]->text()), print::marginValue(margins_[3]->text())};
    job.landscape = landscapeButton_->isChecked();
    job.extraSpace = readCheck(settings_, keys::ExtraSpace);
    job.fixedSize = readBool(settings_, keys::PrintFont);
    job.header = readBool(settings_, keys::PrintInfo);
    job.documentPath = documentPath_;
    // The header time is the moment Print was pressed, not when the pages finish.
    job.time = QDateTime::currentDateTime();

    // Out of the way while the pages go out, so Esc reaches the window's busy state.
    hide();
    const print::PrintResult result = toPdf ? print::printToPdf(document_, pdf, job, progress_)
                                            : print::printOnPrinter(document_, printerBox_->currentText(), job, progress_);
    // Only a Failed status is shown; any other status passes silently.
    if (result.status == print::PrintResult::Status::Failed) dialogs_.error(QStringLiteral("Pexira!"), result.error);
    // Accepted whatever the outcome, so the dialog closes even after an error.
    accept();
}

}  // namespace pexira
