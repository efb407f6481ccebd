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
    txtExportFile_ = selectingBox("txtExportFile");
    optTxt_ = new QRadioButton(QStringLiteral("&TXT"));
    optTxt_->setObjectName(QStringLiteral("optTxt"));
    optXtg_ = new QRadioButton(QStringLiteral("&XTG"));
    optXtg_->setObjectName(QStringLiteral("optXtg"));
    connect(optTxt_, &QRadioButton::clicked, this, [this] { chooseFileType(false); });
    connect(optXtg_, &QRadioButton::clicked, this, [this] { chooseFileType(true); });
    txtMonoFont_ = selectingBox("txtMonoFont");
    cmbMonoSize_ = sizeBox("cmbMonoSize");
    txtEnglishFont_ = selectingBox("txtEnglishFont");
    cmbEnglishSize_ = sizeBox("cmbEnglishSize");
    fraXtg_ = new QGroupBox(QStringLiteral("&XTG Settings"));
    fraXtg_->setObjectName(QStringLiteral("fraXtg"));
    auto* xtg = new QGridLayout(fraXtg_);
    xtg->addWidget(new QLabel(QStringLiteral("Mono Font:")), 0, 0);
    xtg->addWidget(txtMonoFont_, 0, 1);
    xtg->addWidget(new QLabel(QStringLiteral("Size:")), 0, 2);
    xtg->addWidget(cmbMonoSize_, 0, 3);
    xtg->addWidget(new QLabel(QStringLiteral("English Font:")), 1, 0);
    xtg->addWidget(txtEnglishFont_, 1, 1);
    xtg->addWidget(new QLabel(QStringLiteral("Size:")), 1, 2);
    xtg->addWidget(cmbEnglishSize_, 1, 3);
    auto* mono = new QGroupBox(QStringLiteral("Export As Mono"));
    auto* monoLayout = new QVBoxLayout(mono);
    monoLayout->addWidget(txtExportFile_);
    auto* type = new QHBoxLayout;
    type->addWidget(new QLabel(QStringLiteral("File Type:")));
    type->addWidget(optTxt_);
    type->addWidget(optXtg_);
    type->addStretch();
    monoLayout->addLayout(type);
    monoLayout->addWidget(fraXtg_);

    // Convert to Unicode.
    cmbUnicodeFont_ = new QComboBox;
    cmbUnicodeFont_->setObjectName(QStringLiteral("cmbUnicodeFont"));
    cmbUnicodeFont_->addItems(kUnicodeFonts);
    chkHyphenate_ = checkBox("&Hyphenate", "chkHyphenate");
    chkHyphenate_->setEnabled(false);
    chkOpenHtml_ = checkBox("Open in &Browser", "chkOpenHtml");
    auto* unicode = new QGroupBox(QStringLiteral("Convert to Unicode"));
    auto* unicodeLayout = new QFormLayout(unicode);
    unicodeLayout->addRow(QStringLiteral("Default Unicode Font:"), cmbUnicodeFont_);
    unicodeLayout->addRow(chkHyphenate_);
    unicodeLayout->addRow(chkOpenHtml_);

    // Auto Backup.
    txtBackupPath_ = selectingBox("txtBackupPath");
    lblBackupPath_ = new QLabel(QStringLiteral("&Autho Backup Path:"));
    lblBackupPath_->setBuddy(txtBackupPath_);
    chkEnable_ = checkBox("&Enable", "chkEnable");
    connect(chkEnable_, &QCheckBox::clicked, this, &OptionsDialog::enableClicked);
    lblOpenFolder_ = new QLabel(QStringLiteral("<a href=\"backup\">Open Auto Backup Folder</a>"));
    lblOpenFolder_->setObjectName(QStringLiteral("lblOpenFolder"));
    connect(lblOpenFolder_, &QLabel::linkActivated, this, &OptionsDialog::openBackupFolder);
    auto* backup = new QGroupBox(QStringLiteral("&Auto Backup"));
    auto* backupLayout = new QVBoxLayout(backup);
    backupLayout->addWidget(lblBackupPath_);
    backupLayout->addWidget(txtBackupPath_);
    auto* backupRow = new QHBoxLayout;
    backupRow->addWidget(chkEnable_);
    backupRow->addStretch();
    backupRow->addWidget(lblOpenFolder_);
    backupLayout->addLayout(backupRow);

    // MBI and FML exports.
    txtMbiMFont_ = nameBox("txtMbiMFont");
    cmbMbiMSize_ = sizeBox("cmbMbiMSize");
    txtMbiEFont_ = nameBox("txtMbiEFont");
    cmbMbiESize_ = sizeBox("cmbMbiESize");
    txtFmlMFont_ = nameBox("txtFmlMFont");
    cmbFmlMSize_ = sizeBox("cmbFmlMSize");
    txtFmlEFont_ = nameBox("txtFmlEFont");
    cmbFmlESize_ = sizeBox("cmbFmlESize");

    // Print, default export, start-up.
    chkPrintFont_ = checkBox("&Fixed font size", "chkPrintFont");
    chkPrintInfo_ = checkBox("File &info && Date", "chkPrintInfo");
    auto* print = new QGroupBox(QStringLiteral("Print"));
    auto* printLayout = new QVBoxLayout(print);
    printLayout->addWidget(chkPrintFont_);
    printLayout->addWidget(chkPrintInfo_);
    cmbDefaultExport_ = new QComboBox;
    cmbDefaultExport_->setObjectName(QStringLiteral("cmbDefaultExport"));
    cmbDefaultExport_->addItems(kDefaultExports);
    auto* defaultExport = new QGroupBox(QStringLiteral("Default Export Extension"));
    (new QVBoxLayout(defaultExport))->addWidget(cmbDefaultExport_);
    chkMaximize_ = checkBox("Maximize on &load", "chkMaximize");
    chkInstance_ = checkBox("&Multiple Instance", "chkInstance");

    cmdOk_ = new QPushButton(QStringLiteral("&OK"));
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdOk_->setDefault(true);
    cmdCancel_ = new QPushButton(QStringLiteral("&Cancel"));
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdDefaults_ = new QPushButton(QStringLiteral("&Defaults"));
    cmdDefaults_->setObjectName(QStringLiteral("cmdDefaults"));
    connect(cmdOk_, &QPushButton::clicked, this, &OptionsDialog::ok);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdDefaults_, &QPushButton::clicked, this, &OptionsDialog::defaults);

    auto* left = new QVBoxLayout;
    left->addWidget(mono);
    left->addWidget(unicode);
    left->addWidget(backup);
    auto* right = new QVBoxLayout;
    right->addWidget(exportFonts("&MBI Export Settings", txtMbiMFont_, cmbMbiMSize_, txtMbiEFont_, cmbMbiESize_));
    right->addWidget(exportFonts("&FML Export Settings", txtFmlMFont_, cmbFmlMSize_, txtFmlEFont_, cmbFmlESize_));
    right->addWidget(print);
    right->addWidget(defaultExport);
    right->addWidget(chkMaximize_);
    right->addWidget(chkInstance_);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDefaults_);
    buttons->addStretch();
    buttons->addWidget(cmdOk_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    load();
}

void OptionsDialog::load() {
    const QString file = read(settings_, keys::ExportFileOptions);
    txtExportFile_->setText(file);
    const bool xtg = options::isXtgName(file);
    (xtg ? optXtg_ : optTxt_)->setChecked(true);
    chooseFileType(xtg);
    txtMonoFont_->setText(read(settings_, keys::MonoFont));
    cmbMonoSize_->setCurrentText(read(settings_, keys::MonoSize));
    txtEnglishFont_->setText(read(settings_, keys::EnglishFont));
    cmbEnglishSize_->setCurrentText(read(settings_, keys::EnglishSize));
    showChoice(*cmbUnicodeFont_, read(settings_, keys::UnicodeFont));
    chkOpenHtml_->setChecked(readBool(settings_, keys::OpenHTML));
    txtBackupPath_->setText(read(settings_, keys::AutoBackupPath));
    chkEnable_->setChecked(readCheck(settings_, keys::AutoBackup));
    enableClicked();
    txtMbiMFont_->setText(read(settings_, keys::MbiMFont));
    cmbMbiMSize_->setCurrentText(read(settings_, keys::MbiMSize));
    txtMbiEFont_->setText(read(settings_, keys::MbiEFont));
    cmbMbiESize_->setCurrentText(read(settings_, keys::MbiESize));
    txtFmlMFont_->setText(read(settings_, keys::FMLMFont));
    cmbFmlMSize_->setCurrentText(read(settings_, keys::FMLMSize));
    txtFmlEFont_->setText(read(settings_, keys::FMLEFont));
    cmbFmlESize_->setCurrentText(read(settings_, keys::FMLESize));
    chkPrintFont_->setChecked(readBool(settings_, keys::PrintFont));
    chkPrintInfo_->setChecked(readBool(settings_, keys::PrintInfo));
    showChoice(*cmbDefaultExport_, read(settings_, keys::DefaultExport));
    chkMaximize_->setChecked(readCheck(settings_, keys::Maximize));
    chkInstance_->setChecked(readCheck(settings_, keys::Instance));
}

void OptionsDialog::chooseFileType(bool xtg) {
    txtExportFile_->setText(options::withExportExtension(txtExportFile_->text(), xtg));
    setXtgStatus(xtg);
}

void OptionsDialog::setXtgStatus(bool enabled) {
    // The group and everything in it.
    fraXtg_->setEnabled(enabled);
}

void OptionsDialog::enableClicked() {
    const bool on = chkEnable_->isChecked();
    write(settings_, keys::AutoBackup, checkText(on));
    if (hooks_.autoBackupChanged) hooks_.autoBackupChanged(on);
    for (QWidget* w : {static_cast<QWidget*>(txtBackupPath_), static_cast<QWidget*>(lblBackupPath_),
                       static_cast<QWidget*>(lblOpenFolder_)}) {
        w->setEnabled(on);
    }
}

void OptionsDialog::openBackupFolder() {
    const QString folder = backup::folderFor(txtBackupPath_->text());
    const backup::FolderResult prepared = backup::prepareFolder(folder);
    if (!prepared.ok) {
        dialogs_.error(QStringLiteral("Pexira!"), prepared.error);
        return;
    }
    if (hooks_.openFolder) hooks_.openFolder(folder + QLatin1Char('/'));
}

void OptionsDialog::ok() {
    write(settings_, keys::ExportType, optTxt_->isChecked() ? QStringLiteral("TXT") : QStringLiteral("XTG"));
    write(settings_, keys::MonoSize, options::sizeOrFallback(cmbMonoSize_->currentText(), QStringLiteral("12")));
    write(settings_, keys::EnglishSize, options::sizeOrFallback(cmbEnglishSize_->currentText(), QStringLiteral("8")));
    write(settings_, keys::OpenHTML, boolText(chkOpenHtml_->isChecked()));
    write(settings_, keys::PrintFont, boolText(chkPrintFont_->isChecked()));
    write(settings_, keys::PrintInfo, boolText(chkPrintInfo_->isChecked()));
    write(settings_, keys::MonoFont, txtMonoFont_->text());
    write(settings_, keys::EnglishFont, txtEnglishFont_->text());
    write(settings_, keys::UnicodeFont, cmbUnicodeFont_->currentText());
    write(settings_, keys::MbiMFont, txtMbiMFont_->text());
    write(settings_, keys::MbiMSize, cmbMbiMSize_->currentText());
    write(settings_, keys::MbiEFont, txtMbiEFont_->text());
    write(settings_, keys::MbiESize, cmbMbiESize_->currentText());
    write(settings_, keys::FMLMFont, txtFmlMFont_->text());
    write(settings_, keys::FMLMSize, cmbFmlMSize_->currentText());
    write(settings_, keys::FMLEFont, txtFmlEFont_->text());
    write(settings_, keys::FMLESize, cmbFmlESize_->currentText());
    write(settings_, keys::Instance, checkText(chkInstance_->isChecked()));
    write(settings_, keys::Maximize, checkText(chkMaximize_->isChecked()));
    write(settings_, keys::HyphenUnicode, checkText(chkHyphenate_->isChecked()));
    write(settings_, keys::DefaultExport, cmbDefaultExport_->currentText());

    // Check_FileName: the backup folder, then the export file.
    const QString backupPath = txtBackupPath_->text();
    if (!QDir::isAbsolutePath(backupPath) || !QFileInfo(backupPath).isDir()) {
        dialogs_.error(QStringLiteral("Pexira!"), QStringLiteral("Invalid Autobackup Path! Please Correct."));
        txtBackupPath_->setFocus();
        return;
    }
    if (!options::exportFileNameValid(txtExportFile_->text())) {
        dialogs_.error(QStringLiteral("Pexira!"), QStringLiteral("Path or filename Invalid!"));
        write(settings_, keys::ExportFileOptions, monoExportFileDefault());
        txtExportFile_->setFocus();
        optTxt_->setChecked(true);
        chooseFileType(false);
        return;
    }
    write(settings_, keys::AutoBackupPath, txtBackupPath_->text());
    write(settings_, keys::ExportFileOptions, txtExportFile_->text());
    accept();
}

void OptionsDialog::defaults() {
    txtExportFile_->setText(monoExportFileDefault());
    optTxt_->setChecked(true);
    chooseFileType(false);
    cmbUnicodeFont_->setCurrentText(QStringLiteral("Meera"));
    chkEnable_->setChecked(true);
    enableClicked();
    chkInstance_->setChecked(false);
    chkOpenHtml_->setChecked(false);
    chkHyphenate_->setChecked(false);
    chkMaximize_->setChecked(false);
    chkPrintFont_->setChecked(true);
    chkPrintInfo_->setChecked(true);
    txtMonoFont_->setText(QStringLiteral("Mono760"));
    cmbMonoSize_->setCurrentText(QStringLiteral("12"));
    txtEnglishFont_->setText(QStringLiteral("Times New Roman"));
    cmbEnglishSize_->setCurrentText(QStringLiteral("8"));
    txtBackupPath_->setText(backupFolderDefault());
    txtMbiMFont_->setText(QStringLiteral("Mbi760"));
    cmbMbiMSize_->setCurrentText(QStringLiteral("12"));
    txtMbiEFont_->setText(QStringLiteral("Times New Roman"));
    cmbMbiESize_->setCurrentText(QStringLiteral("8"));
    txtFmlMFont_->setText(QStringLiteral("FRE-ROVaverov"));
    cmbFmlMSize_->setCurrentText(QStringLiteral("12"));
    txtFmlEFont_->setText(QStringLiteral("Times New Roman"));
    cmbFmlESize_->setCurrentText(QStringLiteral("8"));
}

}  // namespace pexira
