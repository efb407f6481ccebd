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

    QLineEdit* exportFileBox_;
    QRadioButton* textTypeButton_;
    QRadioButton* xtgTypeButton_;
    QGroupBox* xtgFontsGroup_;
    QLineEdit* monoFontBox_;
    QComboBox* monoSizeBox_;
    QLineEdit* englishFontBox_;
    QComboBox* englishSizeBox_;
    QComboBox* unicodeFontBox_;
    QCheckBox* hyphenateBox_;
    QCheckBox* openHtmlBox_;
    QLabel* backupPathLabel_;
    QLineEdit* backupPathBox_;
    QCheckBox* autoBackupBox_;
    QLabel* openFolderLink_;
    QLineEdit* mbiMalayalamFontBox_;
    QComboBox* mbiMalayalamSizeBox_;
    QLineEdit* mbiEnglishFontBox_;
    QComboBox* mbiEnglishSizeBox_;
    QLineEdit* fmlMalayalamFontBox_;
    QComboBox* fmlMalayalamSizeBox_;
    QLineEdit* fmlEnglishFontBox_;
    QComboBox* fmlEnglishSizeBox_;
    QCheckBox* fixedPrintSizeBox_;
    QCheckBox* printInfoBox_;
    QComboBox* defaultExportBox_;
    QCheckBox* maximizeBox_;
    QCheckBox* multipleInstanceBox_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    QPushButton* defaultsButton_;
};

}  // namespace pexira
