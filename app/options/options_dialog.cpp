#include "app/options/options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/dialogs.h"
#include "app/documents/backup_folder.h"
#include "app/options/choice_list.h"
#include "app/options/option_rules.h"
#include "settings/settings_catalogue.h"

namespace pexira {
namespace {

using namespace settings;

const QStringList kSizes{"8", "9", "10", "11", "12", "14", "16", "18"};
const QStringList kUnicodeFonts{"Meera",    "AnjaliOldLipi", "Kartika",   "Rachana_w01", "Karumbi",
                                "ThoolikaUnicode", "ThoolikaTraditionalUnicode", "ML-NILA01", "ML-NILA02",
                                "ML-NILA03", "ML-NILA04", "ML-Panini", "Aruna"};
const QStringList kDefaultExports{"FML (*.txt)", "MBI (*.txt)", "EG (*.txt)", "MTF (*.mtf)"};

QString pexira(const char* text) { return QString::fromLatin1(text); }

// A text box that selects its whole text when entered.
QLineEdit* selectingBox(const char* name) {
    auto* box = new QLineEdit;
    box->setObjectName(pexira(name));
    class SelectOnFocus : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::FocusIn) {
                auto* edit = static_cast<QLineEdit*>(watched);
                QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
            }
            return false;
        }
    };
    box->installEventFilter(new SelectOnFocus(box));
    return box;
}

QLineEdit* nameBox(const char* name) {
    auto* box = new QLineEdit;
    box->setObjectName(pexira(name));
    return box;
}

// A size list: choices from the list, anything of up to 3 characters typed.
QComboBox* sizeBox(const char* name) {
    auto* box = new QComboBox;
    box->setObjectName(pexira(name));
    box->setEditable(true);
    box->addItems(kSizes);
    box->lineEdit()->setMaxLength(3);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QCheckBox* checkBox(const char* caption, const char* name) {
    auto* box = new QCheckBox(pexira(caption));
    box->setObjectName(pexira(name));
    return box;
}

// Font name and size of the Malayalam and English text of one export.
QGroupBox* exportFonts(const char* caption, QLineEdit* mFont, QComboBox* mSize, QLineEdit* eFont, QComboBox* eSize) {
    auto* group = new QGroupBox(pexira(caption));
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("Malayalam:")), 0, 0);
    grid->addWidget(mFont, 0, 1);
    grid->addWidget(mSize, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("English:")), 1, 0);
    grid->addWidget(eFont, 1, 1);
    grid->addWidget(eSize, 1, 2);
    return group;
}

}  // namespace

OptionsDialog::OptionsDialog(SettingsStore& settings, Dialogs& dialogs, Hooks hooks, bool onTop, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), settings_(settings), dialogs_(dialogs),
      hooks_(std::move(hooks)) {
    setWindowTitle(QStringLiteral("Options"));
    setModal(true);
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);

    // Export As Mono.
    exportFileBox_ = selectingBox("txtExportFile");
    textTypeButton_ = new QRadioButton(QStringLiteral("&TXT"));
    textTypeButton_->setObjectName(QStringLiteral("optTxt"));
    xtgTypeButton_ = new QRadioButton(QStringLiteral("&XTG"));
    xtgTypeButton_->setObjectName(QStringLiteral("optXtg"));
    connect(textTypeButton_, &QRadioButton::clicked, this, [this] { chooseFileType(false); });
    connect(xtgTypeButton_, &QRadioButton::clicked, this, [this] { chooseFileType(true); });
    monoFontBox_ = selectingBox("txtMonoFont");
    monoSizeBox_ = sizeBox("cmbMonoSize");
    englishFontBox_ = selectingBox("txtEnglishFont");
    englishSizeBox_ = sizeBox("cmbEnglishSize");
    xtgFontsGroup_ = new QGroupBox(QStringLiteral("&XTG Settings"));
    xtgFontsGroup_->setObjectName(QStringLiteral("fraXtg"));
    auto* xtg = new QGridLayout(xtgFontsGroup_);
    xtg->addWidget(new QLabel(QStringLiteral("Mono Font:")), 0, 0);
    xtg->addWidget(monoFontBox_, 0, 1);
    xtg->addWidget(new QLabel(QStringLiteral("Size:")), 0, 2);
    xtg->addWidget(monoSizeBox_, 0, 3);
    xtg->addWidget(new QLabel(QStringLiteral("English Font:")), 1, 0);
    xtg->addWidget(englishFontBox_, 1, 1);
    xtg->addWidget(new QLabel(QStringLiteral("Size:")), 1, 2);
    xtg->addWidget(englishSizeBox_, 1, 3);
    auto* mono = new QGroupBox(QStringLiteral("Export As Mono"));
    auto* monoLayout = new QVBoxLayout(mono);
    monoLayout->addWidget(exportFileBox_);
    auto* type = new QHBoxLayout;
    type->addWidget(new QLabel(QStringLiteral("File Type:")));
    type->addWidget(textTypeButton_);
    type->addWidget(xtgTypeButton_);
    type->addStretch();
    monoLayout->addLayout(type);
    monoLayout->addWidget(xtgFontsGroup_);

    // Convert to Unicode.
    unicodeFontBox_ = new QComboBox;
    unicodeFontBox_->setObjectName(QStringLiteral("cmbUnicodeFont"));
    unicodeFontBox_->addItems(kUnicodeFonts);
    hyphenateBox_ = checkBox("&Hyphenate", "chkHyphenate");
    hyphenateBox_->setEnabled(false);
    openHtmlBox_ = checkBox("Open in &Browser", "chkOpenHtml");
    auto* unicode = new QGroupBox(QStringLiteral("Convert to Unicode"));
    auto* unicodeLayout = new QFormLayout(unicode);
    unicodeLayout->addRow(QStringLiteral("Default Unicode Font:"), unicodeFontBox_);
    unicodeLayout->addRow(hyphenateBox_);
    unicodeLayout->addRow(openHtmlBox_);

    // Auto Backup.
    backupPathBox_ = selectingBox("txtBackupPath");
    backupPathLabel_ = new QLabel(QStringLiteral("&Auto Backup Path:"));
    backupPathLabel_->setBuddy(backupPathBox_);
    autoBackupBox_ = checkBox("&Enable", "chkEnable");
    connect(autoBackupBox_, &QCheckBox::clicked, this, &OptionsDialog::enableClicked);
    openFolderLink_ = new QLabel(QStringLiteral("<a href=\"backup\">Open Auto Backup Folder</a>"));
    openFolderLink_->setObjectName(QStringLiteral("lblOpenFolder"));
    connect(openFolderLink_, &QLabel::linkActivated, this, &OptionsDialog::openBackupFolder);
    auto* backup = new QGroupBox(QStringLiteral("&Auto Backup"));
    auto* backupLayout = new QVBoxLayout(backup);
    backupLayout->addWidget(backupPathLabel_);
    backupLayout->addWidget(backupPathBox_);
    auto* backupRow = new QHBoxLayout;
    backupRow->addWidget(autoBackupBox_);
    backupRow->addStretch();
    backupRow->addWidget(openFolderLink_);
    backupLayout->addLayout(backupRow);

    // MBI and FML exports.
    mbiMalayalamFontBox_ = nameBox("txtMbiMFont");
    mbiMalayalamSizeBox_ = sizeBox("cmbMbiMSize");
    mbiEnglishFontBox_ = nameBox("txtMbiEFont");
    mbiEnglishSizeBox_ = sizeBox("cmbMbiESize");
    fmlMalayalamFontBox_ = nameBox("txtFmlMFont");
    fmlMalayalamSizeBox_ = sizeBox("cmbFmlMSize");
    fmlEnglishFontBox_ = nameBox("txtFmlEFont");
    fmlEnglishSizeBox_ = sizeBox("cmbFmlESize");

    // Print, default export, start-up.
    fixedPrintSizeBox_ = checkBox("&Fixed font size", "chkPrintFont");
    printInfoBox_ = checkBox("File &info && Date", "chkPrintInfo");
    auto* print = new QGroupBox(QStringLiteral("Print"));
    auto* printLayout = new QVBoxLayout(print);
    printLayout->addWidget(fixedPrintSizeBox_);
    printLayout->addWidget(printInfoBox_);
    defaultExportBox_ = new QComboBox;
    defaultExportBox_->setObjectName(QStringLiteral("cmbDefaultExport"));
    defaultExportBox_->addItems(kDefaultExports);
    auto* defaultExport = new QGroupBox(QStringLiteral("Default Export Extension"));
    (new QVBoxLayout(defaultExport))->addWidget(defaultExportBox_);
    maximizeBox_ = checkBox("Maximize on &load", "chkMaximize");
    multipleInstanceBox_ = checkBox("&Multiple Instance", "chkInstance");

    okButton_ = new QPushButton(QStringLiteral("&OK"));
    okButton_->setObjectName(QStringLiteral("cmdOk"));
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("&Cancel"));
    cancelButton_->setObjectName(QStringLiteral("cmdCancel"));
    defaultsButton_ = new QPushButton(QStringLiteral("&Defaults"));
    defaultsButton_->setObjectName(QStringLiteral("cmdDefaults"));
    connect(okButton_, &QPushButton::clicked, this, &OptionsDialog::ok);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(defaultsButton_, &QPushButton::clicked, this, &OptionsDialog::defaults);

    auto* left = new QVBoxLayout;
    left->addWidget(mono);
    left->addWidget(unicode);
    left->addWidget(backup);
    auto* right = new QVBoxLayout;
    right->addWidget(exportFonts("&MBI Export Settings", mbiMalayalamFontBox_, mbiMalayalamSizeBox_,
                                 mbiEnglishFontBox_, mbiEnglishSizeBox_));
    right->addWidget(exportFonts("&FML Export Settings", fmlMalayalamFontBox_, fmlMalayalamSizeBox_,
                                 fmlEnglishFontBox_, fmlEnglishSizeBox_));
    right->addWidget(print);
    right->addWidget(defaultExport);
    right->addWidget(maximizeBox_);
    right->addWidget(multipleInstanceBox_);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(defaultsButton_);
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    load();
}

void OptionsDialog::load() {
    const QString file = read(settings_, keys::ExportFileOptions);
    exportFileBox_->setText(file);
    const bool xtg = options::isXtgName(file);
    (xtg ? xtgTypeButton_ : textTypeButton_)->setChecked(true);
    chooseFileType(xtg);
    monoFontBox_->setText(read(settings_, keys::MonoFont));
    monoSizeBox_->setCurrentText(read(settings_, keys::MonoSize));
    englishFontBox_->setText(read(settings_, keys::EnglishFont));
    englishSizeBox_->setCurrentText(read(settings_, keys::EnglishSize));
    showChoice(*unicodeFontBox_, read(settings_, keys::UnicodeFont));
    openHtmlBox_->setChecked(readBool(settings_, keys::OpenHTML));
    backupPathBox_->setText(read(settings_, keys::AutoBackupPath));
    autoBackupBox_->setChecked(readCheck(settings_, keys::AutoBackup));
    enableClicked();
    mbiMalayalamFontBox_->setText(read(settings_, keys::MbiMFont));
    mbiMalayalamSizeBox_->setCurrentText(read(settings_, keys::MbiMSize));
    mbiEnglishFontBox_->setText(read(settings_, keys::MbiEFont));
    mbiEnglishSizeBox_->setCurrentText(read(settings_, keys::MbiESize));
    fmlMalayalamFontBox_->setText(read(settings_, keys::FMLMFont));
    fmlMalayalamSizeBox_->setCurrentText(read(settings_, keys::FMLMSize));
    fmlEnglishFontBox_->setText(read(settings_, keys::FMLEFont));
    fmlEnglishSizeBox_->setCurrentText(read(settings_, keys::FMLESize));
    fixedPrintSizeBox_->setChecked(readBool(settings_, keys::PrintFont));
    printInfoBox_->setChecked(readBool(settings_, keys::PrintInfo));
    showChoice(*defaultExportBox_, read(settings_, keys::DefaultExport));
    maximizeBox_->setChecked(readCheck(settings_, keys::Maximize));
    multipleInstanceBox_->setChecked(readCheck(settings_, keys::Instance));
}

void OptionsDialog::chooseFileType(bool xtg) {
    exportFileBox_->setText(options::withExportExtension(exportFileBox_->text(), xtg));
    setXtgStatus(xtg);
}

void OptionsDialog::setXtgStatus(bool enabled) {
    // The group and everything in it.
    xtgFontsGroup_->setEnabled(enabled);
}

void OptionsDialog::enableClicked() {
    const bool on = autoBackupBox_->isChecked();
    write(settings_, keys::AutoBackup, checkText(on));
    if (hooks_.autoBackupChanged) hooks_.autoBackupChanged(on);
    for (QWidget* w : {static_cast<QWidget*>(backupPathBox_), static_cast<QWidget*>(backupPathLabel_),
                       static_cast<QWidget*>(openFolderLink_)}) {
        w->setEnabled(on);
    }
}

void OptionsDialog::openBackupFolder() {
    const QString folder = backup::folderFor(backupPathBox_->text());
    const backup::FolderResult prepared = backup::prepareFolder(folder);
    if (!prepared.ok) {
        dialogs_.error(QStringLiteral("Pexira!"), prepared.error);
        return;
    }
    if (hooks_.openFolder) hooks_.openFolder(folder + QLatin1Char('/'));
}

void OptionsDialog::ok() {
    write(settings_, keys::ExportType, textTypeButton_->isChecked() ? QStringLiteral("TXT") : QStringLiteral("XTG"));
    write(settings_, keys::MonoSize, options::sizeOrFallback(monoSizeBox_->currentText(), QStringLiteral("12")));
    write(settings_, keys::EnglishSize, options::sizeOrFallback(englishSizeBox_->currentText(), QStringLiteral("8")));
    write(settings_, keys::OpenHTML, boolText(openHtmlBox_->isChecked()));
    write(settings_, keys::PrintFont, boolText(fixedPrintSizeBox_->isChecked()));
    write(settings_, keys::PrintInfo, boolText(printInfoBox_->isChecked()));
    write(settings_, keys::MonoFont, monoFontBox_->text());
    write(settings_, keys::EnglishFont, englishFontBox_->text());
    write(settings_, keys::UnicodeFont, unicodeFontBox_->currentText());
    write(settings_, keys::MbiMFont, mbiMalayalamFontBox_->text());
    write(settings_, keys::MbiMSize, mbiMalayalamSizeBox_->currentText());
    write(settings_, keys::MbiEFont, mbiEnglishFontBox_->text());
    write(settings_, keys::MbiESize, mbiEnglishSizeBox_->currentText());
    write(settings_, keys::FMLMFont, fmlMalayalamFontBox_->text());
    write(settings_, keys::FMLMSize, fmlMalayalamSizeBox_->currentText());
    write(settings_, keys::FMLEFont, fmlEnglishFontBox_->text());
    write(settings_, keys::FMLESize, fmlEnglishSizeBox_->currentText());
    write(settings_, keys::Instance, checkText(multipleInstanceBox_->isChecked()));
    write(settings_, keys::Maximize, checkText(maximizeBox_->isChecked()));
    write(settings_, keys::HyphenUnicode, checkText(hyphenateBox_->isChecked()));
    write(settings_, keys::DefaultExport, defaultExportBox_->currentText());

    // Check_FileName: the backup folder, then the export file.
    const QString backupPath = backupPathBox_->text();
    if (!QDir::isAbsolutePath(backupPath) || !QFileInfo(backupPath).isDir()) {
        dialogs_.error(QStringLiteral("Pexira!"), QStringLiteral("Invalid Autobackup Path! Please Correct."));
        backupPathBox_->setFocus();
        return;
    }
    if (!options::exportFileNameValid(exportFileBox_->text())) {
        dialogs_.error(QStringLiteral("Pexira!"), QStringLiteral("Path or filename Invalid!"));
        write(settings_, keys::ExportFileOptions, monoExportFileDefault());
        exportFileBox_->setFocus();
        textTypeButton_->setChecked(true);
        chooseFileType(false);
        return;
    }
    write(settings_, keys::AutoBackupPath, backupPathBox_->text());
    write(settings_, keys::ExportFileOptions, exportFileBox_->text());
    accept();
}

void OptionsDialog::defaults() {
    exportFileBox_->setText(monoExportFileDefault());
    textTypeButton_->setChecked(true);
    chooseFileType(false);
    unicodeFontBox_->setCurrentText(QStringLiteral("Meera"));
    autoBackupBox_->setChecked(true);
    enableClicked();
    multipleInstanceBox_->setChecked(false);
    openHtmlBox_->setChecked(false);
    hyphenateBox_->setChecked(false);
    maximizeBox_->setChecked(false);
    fixedPrintSizeBox_->setChecked(true);
    printInfoBox_->setChecked(true);
    monoFontBox_->setText(QStringLiteral("Mono760"));
    monoSizeBox_->setCurrentText(QStringLiteral("12"));
    englishFontBox_->setText(QStringLiteral("Times New Roman"));
    englishSizeBox_->setCurrentText(QStringLiteral("8"));
    backupPathBox_->setText(backupFolderDefault());
    mbiMalayalamFontBox_->setText(QStringLiteral("Mbi760"));
    mbiMalayalamSizeBox_->setCurrentText(QStringLiteral("12"));
    mbiEnglishFontBox_->setText(QStringLiteral("Times New Roman"));
    mbiEnglishSizeBox_->setCurrentText(QStringLiteral("8"));
    fmlMalayalamFontBox_->setText(QStringLiteral("FRE-ROVaverov"));
    fmlMalayalamSizeBox_->setCurrentText(QStringLiteral("12"));
    fmlEnglishFontBox_->setText(QStringLiteral("Times New Roman"));
    fmlEnglishSizeBox_->setCurrentText(QStringLiteral("8"));
}

}  // namespace pexira
