// The Options dialog: the settings of the exports, the Unicode page, the
// autobackup, printing and start-up. It loads every value when it opens and
// writes them at OK, in this order: the values, then the autobackup path
// check, then the export file check (a refused path or name keeps the dialog
// open with the values already written). The Enable box and the link to the
// backup folder act at once.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pexira {

class Dialogs;
class SettingsStore;

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    struct Hooks {
        // The autobackup was switched on or off: start or stop its timer.
        std::function<void(bool on)> autoBackupChanged;
        // Shows a folder with the desktop's file manager.
        std::function<void(const QString& folder)> openFolder;
    };

    OptionsDialog(SettingsStore& settings, Dialogs& dialogs, Hooks hooks, bool onTop, QWidget* parent = nullptr);

private:
    void load();
    void ok();
    void defaults();
    void chooseFileType(bool xtg);
    void setXtgStatus(bool enabled);
    void enableClicked();
    void openBackupFolder();

    SettingsStore& settings_;
    Dialogs& dialogs_;
    Hooks hooks_;

    QLineEdit* txtExportFile_;
    QRadioButton* optTxt_;
    QRadioButton* optXtg_;
    QGroupBox* fraXtg_;
    QLineEdit* txtMonoFont_;
    QComboBox* cmbMonoSize_;
    QLineEdit* txtEnglishFont_;
    QComboBox* cmbEnglishSize_;
    QComboBox* cmbUnicodeFont_;
    QCheckBox* chkHyphenate_;
    QCheckBox* chkOpenHtml_;
    QLabel* lblBackupPath_;
    QLineEdit* txtBackupPath_;
    QCheckBox* chkEnable_;
    QLabel* lblOpenFolder_;
    QLineEdit* txtMbiMFont_;
    QComboBox* cmbMbiMSize_;
    QLineEdit* txtMbiEFont_;
    QComboBox* cmbMbiESize_;
    QLineEdit* txtFmlMFont_;
    QComboBox* cmbFmlMSize_;
    QLineEdit* txtFmlEFont_;
    QComboBox* cmbFmlESize_;
    QCheckBox* chkPrintFont_;
    QCheckBox* chkPrintInfo_;
    QComboBox* cmbDefaultExport_;
    QCheckBox* chkMaximize_;
    QCheckBox* chkInstance_;
    QPushButton* cmdOk_;
    QPushButton* cmdCancel_;
    QPushButton* cmdDefaults_;
};

}  // namespace pexira
