// The Options dialog on an in-memory store, its messages answered here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "app/options/option_rules.h"
#include "app/options/options_dialog.h"
#include "settings/memory_settings_store.h"
#include "settings/settings_catalogue.h"
#include "tests/app/scripted_dialogs.h"

namespace pexira {
namespace {

// Each test gets a fresh temporary folder, in-memory store and scripted message boxes. Settings
// written in one round of a loop carry over to the next, while each call to open() destroys the
// previous dialog through the unique_ptr.
class OptionsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A backup path that exists, so that OK gets past it.
        settings.write("AutoBackupPath", dir.path());
    }
    // The hooks stand in for the main window. Each auto-backup change is appended to timer and
    // each folder request to opened, so tests check these calls without a real timer or file
    // browser.
    void open() {
        OptionsDialog::Hooks hooks;
        hooks.autoBackupChanged = [this](bool on) { timer.push_back(on); };
        hooks.openFolder = [this](const QString& folder) { opened << folder; };
        dialog = std::make_unique<OptionsDialog>(settings, dialogs, std::move(hooks), false);
        dialog->show();
    }
    // Looks a widget up by object name. A missing name records a non-fatal failure that carries
    // the name, and the lookup still returns nullptr to the caller.
    template <typename T>
    T* child(const char* name) {
        T* found = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    QString stored(const char* key) { return settings.read(QString::fromLatin1(key), QStringLiteral("<none>")); }

    QTemporaryDir dir;
    MemorySettingsStore settings;
    ScriptedDialogs dialogs;
    std::vector<bool> timer;
    QStringList opened;
    std::unique_ptr<OptionsDialog> dialog;
};

// Each case is checked twice: against the rule options::exportFileNameValid on its own, and
// through the dialog's OK button. The extension test ignores case, so ".XTG" and ".TxT" pass.
// "/.txt" with no base name, the relative "mono.txt", a folder that does not exist and a name with
// no extension all fail. "sub/../a.xtg" passes even though no "sub" folder is made in the
// temporary directory.
TEST_F(OptionsDialogTest, AcceptsOnlyAbsoluteTxtOrXtgNamesInExistingFolders) {
    const QString home = dir.path();
    struct Case {
        QString name;
        bool valid;
    };
    const Case cases[] = {
        {home + "/a.txt", true},      {home + "/Mono.XTG", true},      {home + "/.txt", false},
        {"mono.txt", false},          {"/no/dir/a.txt", false},        {home + "/a.doc", false},
        {home + "/a.TxT", true},      {home + "/sub/../a.xtg", true},  {home + "/a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(options::exportFileNameValid(c.name), c.valid);
        open();
        // The scripted dialogs keep messages across rounds, so each case starts from an empty
        // list.
        dialogs.messages.clear();
        child<QLineEdit>("txtExportFile")->setText(c.name);
        click("cmdOk");
        if (c.valid) {
            EXPECT_TRUE(dialogs.messages.isEmpty());
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(stored("ExportFile"), c.name);
        } else {
            EXPECT_EQ(dialogs.messages, QStringList{"Pexira!: Path or filename Invalid!"});
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(stored("ExportFile"), settings::monoExportFileDefault());
            EXPECT_TRUE(child<QRadioButton>("optTxt")->isChecked());
            EXPECT_TRUE(child<QLineEdit>("txtExportFile")->text().endsWith(".txt"));
        }
    }
}

// The stored extension picks the radio button on load and is shown in lower case, while the rest
// of the path keeps its case: "Exports/Mono.XTG" shows as "Exports/Mono.xtg". Choosing TXT swaps
// only the extension and disables the XTG font boxes. A name with no extension, such as "/Mono",
// gets one appended when a type is picked.
TEST_F(OptionsDialogTest, FileTypeSetsTheExtensionAndKeepsThePathsCase) {
    settings.write("ExportFile", dir.path() + "/Exports/Mono.XTG");
    open();
    QLineEdit* file = child<QLineEdit>("txtExportFile");
    EXPECT_TRUE(child<QRadioButton>("optXtg")->isChecked());
    EXPECT_EQ(file->text(), dir.path() + "/Exports/Mono.xtg");
    EXPECT_TRUE(child<QGroupBox>("fraXtg")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>("txtMonoFont")->isEnabled());

    QTest::mouseClick(child<QRadioButton>("optTxt"), Qt::LeftButton);
    EXPECT_EQ(file->text(), dir.path() + "/Exports/Mono.txt");
    EXPECT_FALSE(child<QGroupBox>("fraXtg")->isEnabled());
    EXPECT_FALSE(child<QLineEdit>("txtMonoFont")->isEnabled());

    file->setText(dir.path() + "/Mono");
    QTest::mouseClick(child<QRadioButton>("optXtg"), Qt::LeftButton);
    EXPECT_EQ(file->text(), dir.path() + "/Mono.xtg");
}

// Sizes from 4 to 75 are stored as typed. Anything outside that range, or not a number, stores 12
// for Mono and 8 for English: "3" gives "12" and "8", while "75" and "4" pass through.
TEST_F(OptionsDialogTest, SizesOutsideFourToSeventyFiveStoreTheirFallback) {
    struct Case {
        const char* typed;
        const char* mono;
        const char* english;
    };
    const Case cases[] = {{"100", "12", "8"}, {"3", "12", "8"}, {"75", "75", "75"},
                          {"abc", "12", "8"}, {"4", "4", "4"},  {"10", "10", "10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        open();
        child<QComboBox>("cmbMonoSize")->setCurrentText(c.typed);
        child<QComboBox>("cmbEnglishSize")->setCurrentText(c.typed);
        click("cmdOk");
        EXPECT_EQ(stored("MonoSize"), c.mono);
        EXPECT_EQ(stored("EnglishSize"), c.english);
    }
    open();
    // Typing five digits leaves at most three characters in the box, so the combo's edit field
    // itself limits the length.
    QTest::keyClicks(child<QComboBox>("cmbMonoSize")->lineEdit(), "12345");
    EXPECT_LE(child<QComboBox>("cmbMonoSize")->currentText().size(), 3);
}

// The bad backup paths are a missing subfolder, a relative name and an empty string. The results
// show that OK stops at the backup path: MonoFont is already stored, AutoBackupPath keeps its old
// value, and ExportFile is never written.
TEST_F(OptionsDialogTest, AMissingBackupFolderKeepsTheDialogOpenWithTheRestWritten) {
    for (const QString& path : {dir.filePath("missing"), QString("relative"), QString()}) {
        SCOPED_TRACE(path.toStdString());
        settings.write("AutoBackupPath", dir.path());
        open();
        dialogs.messages.clear();
        child<QLineEdit>("txtBackupPath")->setText(path);
        child<QLineEdit>("txtMonoFont")->setText("MonoX");
        child<QLineEdit>("txtExportFile")->setText(dir.path() + "/new.txt");
        click("cmdOk");
        EXPECT_EQ(dialogs.messages, QStringList{"Pexira!: Invalid Autobackup Path! Please Correct."});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(stored("MonoFont"), "MonoX");
        EXPECT_EQ(stored("AutoBackupPath"), dir.path());
        EXPECT_EQ(stored("ExportFile"), "<none>");
    }
}

// The hyphenation box is disabled and unchecked even though "1" is stored, and OK writes "0". Keys
// with no edited box (UnicodeFont, DefaultExport, Instance) keep their stored values. Some flags
// are stored as "True"/"False", others as "0"/"1".
TEST_F(OptionsDialogTest, OkWritesEveryValueAndHyphenUnicodeIsAlwaysZero) {
    settings.write("HyphenUnicode", "1");
    settings.write("UnicodeFont", "Lohit Malayalam");
    settings.write("DefaultExport", "MBI (*.txt)");
    settings.write("Instance", "1");
    open();
    EXPECT_FALSE(child<QCheckBox>("chkHyphenate")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>("chkHyphenate")->isChecked());
    // Each click toggles its box, so OpenHTML loads as False and PrintInfo as True from this
    // store.
    child<QCheckBox>("chkOpenHtml")->click();
    child<QCheckBox>("chkPrintInfo")->click();
    child<QLineEdit>("txtFmlMFont")->setText("FMLX");
    click("cmdOk");
    const std::pair<const char*, const char*> expected[] = {
        {"HyphenUnicode", "0"},       {"UnicodeFont", "Lohit Malayalam"}, {"DefaultExport", "MBI (*.txt)"},
        {"Instance", "1"},            {"Maximize", "0"},                   {"OpenHTML", "True"},
        {"PrintInfo", "False"},       {"PrintFont", "True"},               {"FMLMFont", "FMLX"},
        {"FMLMSize", "12"},           {"MbiMFont", "Mbi760"},              {"MbiESize", "8"},
        {"ExportType", "TXT"},        {"AutoBackupPath", nullptr},         {"ExportFile", nullptr},
    };
    // A nullptr value means the key only has to exist after OK; its text is not fixed here.
    for (const auto& [key, value] : expected) {
        if (value) {
            EXPECT_EQ(stored(key), value) << key;
        } else {
            EXPECT_NE(stored(key), "<none>") << key;
        }
    }
    EXPECT_EQ(stored("ExportFile"), settings::monoExportFileDefault());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

// The label is found through its buddy rather than its name. The '&' in its caption gives the
// backup path box its keyboard mnemonic.
TEST_F(OptionsDialogTest, TheBackupPathBoxIsLabelledWithoutASlip) {
    open();
    QLabel* label = nullptr;
    for (QLabel* l : dialog->findChildren<QLabel*>()) {
        if (l->buddy() == child<QLineEdit>("txtBackupPath")) label = l;
    }
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("&Auto Backup Path:"));
}

// The Enable box writes AutoBackup and calls the hook at once, without waiting for OK. Loading
// with "0" already calls the hook once with false, and Defaults turns the box back on with the
// same immediate write.
TEST_F(OptionsDialogTest, EnableActsAtOnceOnLoadClickAndDefaults) {
    settings.write("AutoBackup", "0");
    open();
    // Loading runs the click behaviour.
    EXPECT_EQ(stored("AutoBackup"), "0");
    EXPECT_EQ(timer, std::vector<bool>{false});
    EXPECT_FALSE(child<QLineEdit>("txtBackupPath")->isEnabled());
    EXPECT_FALSE(child<QLabel>("lblOpenFolder")->isEnabled());

    QTest::mouseClick(child<QCheckBox>("chkEnable"), Qt::LeftButton);
    EXPECT_EQ(stored("AutoBackup"), "1");
    EXPECT_EQ(timer.back(), true);
    EXPECT_TRUE(child<QLineEdit>("txtBackupPath")->isEnabled());

    QTest::mouseClick(child<QCheckBox>("chkEnable"), Qt::LeftButton);
    EXPECT_EQ(stored("AutoBackup"), "0");
    click("cmdDefaults");
    EXPECT_EQ(stored("AutoBackup"), "1");
    EXPECT_EQ(timer.back(), true);
    // Nothing else is written before OK; Cancel keeps it so.
    settings.write("MonoFont", "Kept");
    click("cmdCancel");
    EXPECT_EQ(stored("MonoFont"), "Kept");
    EXPECT_EQ(stored("MonoSize"), "<none>");
}

// Defaults refills every box and picks TXT, but writes nothing to the store: MonoFont stays
// "Other" until OK.
TEST_F(OptionsDialogTest, DefaultsFillTheBoxes) {
    settings.write("ExportFile", dir.path() + "/x.xtg");
    settings.write("MonoFont", "Other");
    settings.write("PrintFont", "False");
    settings.write("FMLMFont", "Other");
    open();
    click("cmdDefaults");
    EXPECT_EQ(child<QLineEdit>("txtExportFile")->text(), settings::monoExportFileDefault());
    EXPECT_TRUE(child<QRadioButton>("optTxt")->isChecked());
    EXPECT_EQ(child<QLineEdit>("txtBackupPath")->text(), settings::backupFolderDefault());
    EXPECT_EQ(child<QLineEdit>("txtMonoFont")->text(), "Mono760");
    EXPECT_EQ(child<QLineEdit>("txtFmlMFont")->text(), "FRE-ROVaverov");
    EXPECT_EQ(child<QComboBox>("cmbEnglishSize")->currentText(), "8");
    EXPECT_EQ(child<QComboBox>("cmbUnicodeFont")->currentText(), "Meera");
    EXPECT_TRUE(child<QCheckBox>("chkPrintFont")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("chkInstance")->isChecked());
    EXPECT_EQ(stored("MonoFont"), "Other");
}

// Activating the link makes a "backup" folder inside the typed path (a space in the name included)
// and hands it to openFolder with a trailing slash. The folder ends up with no group-read,
// other-read or other-write bit; the mask checks only these three bits.
TEST_F(OptionsDialogTest, OpenBackupFolderMakesItOwnerOnly) {
    open();
    const QString base = dir.filePath("backups here");
    ASSERT_TRUE(QDir().mkpath(base));
    child<QLineEdit>("txtBackupPath")->setText(base);
    emit child<QLabel>("lblOpenFolder")->linkActivated("backup");
    ASSERT_EQ(opened, QStringList{base + "/backup/"});
    EXPECT_TRUE(QFileInfo(base + "/backup").isDir());
    EXPECT_EQ(QFile::permissions(base + "/backup") & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
}

}  // namespace
}  // namespace pexira

// The QApplication must exist before any widget is built. InitGoogleTest then removes its own
// flags from the arguments.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
