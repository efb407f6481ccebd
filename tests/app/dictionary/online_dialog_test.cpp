// "Configure Online Dictionaries": the list, Add's answers, Delete and Save.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/dictionary/online_dialog.h"
#include "app/dictionary/online_dictionaries.h"
#include "settings/memory_settings_store.h"
#include "tests/app/scripted_dialogs.h"

namespace pexira {
namespace {

// kOlam and kMashithantu are the two addresses the dialog offers when nothing is stored; sorted,
// kMashithantu comes first, as every expected list here shows.
const QString kOlam = QStringLiteral("https://olam.in/Dictionary/en_ml/");
const QString kMashithantu = QStringLiteral("https://mashithantu.com/dictionary/");

// Each test gets a fresh in-memory settings store, the OnlineDictionaries built on it, and
// ScriptedDialogs whose `inputs` the tests script and whose `prompts` and `messages` they read
// back.
class OnlineDialogTest : public ::testing::Test {
protected:
    // Builds a new dialog over the fixture's shared store, so a second open() in the same test
    // sees what an earlier Save wrote.
    std::unique_ptr<OnlineDialog> open() {
        auto d = std::make_unique<OnlineDialog>(online, dialogs, false);
        d->show();
        return d;
    }
    // The buttons and the list are found by object name; if a name no longer matches, findChild
    // returns null and the test dereferences it.
    static QPushButton* add(QDialog& d) { return d.findChild<QPushButton*>(QStringLiteral("cmdAdd")); }
    static QPushButton* remove(QDialog& d) { return d.findChild<QPushButton*>(QStringLiteral("cmdDelete")); }
    static QPushButton* save(QDialog& d) { return d.findChild<QPushButton*>(QStringLiteral("cmdClose")); }
    static QListWidget* list(QDialog& d) { return d.findChild<QListWidget*>(QStringLiteral("cmbOnline")); }
    QStringList stored() {
        QStringList values;
        for (int i = 0; i < 5; ++i)
            values << settings.read(QStringLiteral("Dictionary%1").arg(i), QStringLiteral("<none>"));
        return values;
    }

    // Declared before `online`, which is built from it, so the store exists first.
    MemorySettingsStore settings;
    OnlineDictionaries online{settings};
    ScriptedDialogs dialogs;
};

// With no stored keys the dialog lists the two defaults, sorted, and the close button reads
// "&Save".
TEST_F(OnlineDialogTest, OffersTheDefaultsWhenNothingIsStored) {
    auto d = open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Configure Online Dictionaries"));
    EXPECT_EQ(d->addresses(), (QStringList{kMashithantu, kOlam}));
    EXPECT_EQ(save(*d)->text(), QStringLiteral("&Save"));
}

TEST_F(OnlineDialogTest, ShowsStoredAddressesSortedOnceEach) {
    settings.write("Dictionary0", "https://b.example/");
    settings.write("Dictionary1", "ab");
    settings.write("Dictionary2", "HTTPS://A.example/");
    settings.write("Dictionary3", "https://b.example/");
    settings.write("Dictionary4", "https://a.example/");
    auto d = open();
    EXPECT_EQ(d->addresses(), (QStringList{"HTTPS://A.example/", "https://a.example/", "https://b.example/"}));
}

// Empty values at keys 0 and 1 clear both defaults, so the list starts empty. Of the seven
// scripted answers, only the two http(s) addresses with a host are kept; the cancelled answer
// (nullopt) adds nothing, and no message is shown for the refused ones.
TEST_F(OnlineDialogTest, AddKeepsOnlyWebAddresses) {
    settings.write("Dictionary0", "");
    settings.write("Dictionary1", "");
    dialogs.inputs = {QStringLiteral("http://a.example/w="),
                      QStringLiteral("ftp://b.example/"),
                      QStringLiteral("file:///x?http://"),
                      QStringLiteral("javascript:alert(1)//http://"),
                      QStringLiteral("http://"),
                      std::nullopt,
                      QStringLiteral("HTTPS://C.EXAMPLE/")};
    auto d = open();
    // One click per scripted answer; each click opens a prompt, as the count of 7 below confirms.
    for (std::size_t i = 0; i < 7; ++i) QTest::mouseClick(add(*d), Qt::LeftButton);
    EXPECT_EQ(d->addresses(), (QStringList{"http://a.example/w=", "HTTPS://C.EXAMPLE/"}));
    EXPECT_EQ(dialogs.prompts.first(),
              QStringLiteral("Add Online Dictionary: Enter Online Dictionary Web Address? []"));
    EXPECT_EQ(dialogs.prompts.size(), 7);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Adding an address that is already listed leaves the two defaults unchanged.
TEST_F(OnlineDialogTest, AddingAnAddressTwiceKeepsOneCopy) {
    dialogs.inputs = {kOlam};
    auto d = open();
    QTest::mouseClick(add(*d), Qt::LeftButton);
    EXPECT_EQ(d->addresses(), (QStringList{kMashithantu, kOlam}));
}

// The list starts with the two defaults, so two adds reach four and Add turns off. A click on the
// disabled button opens no prompt: `prompts` stays at 2 and the third scripted input is never
// read.
TEST_F(OnlineDialogTest, AddIsOffWithFourAddresses) {
    dialogs.inputs = {QStringLiteral("https://c.example/"), QStringLiteral("https://d.example/"),
                      QStringLiteral("https://e.example/")};
    auto d = open();
    EXPECT_TRUE(add(*d)->isEnabled());
    QTest::mouseClick(add(*d), Qt::LeftButton);
    EXPECT_TRUE(add(*d)->isEnabled());
    QTest::mouseClick(add(*d), Qt::LeftButton);
    EXPECT_EQ(d->addresses().size(), 4);
    EXPECT_FALSE(add(*d)->isEnabled());
    QTest::mouseClick(add(*d), Qt::LeftButton);
    EXPECT_EQ(dialogs.prompts.size(), 2);
}

// Delete is off until a row is selected. Save closes the dialog and writes the one remaining
// address to key 0 and empty strings to keys 1-4. The empty strings, not missing keys, are what
// keep the deleted default from coming back on reopen.
TEST_F(OnlineDialogTest, DeleteSaveAndReopen) {
    auto d = open();
    EXPECT_FALSE(remove(*d)->isEnabled());
    list(*d)->setCurrentRow(1);  // the default at key 0
    ASSERT_TRUE(remove(*d)->isEnabled());
    QTest::mouseClick(remove(*d), Qt::LeftButton);
    EXPECT_EQ(d->addresses(), QStringList{kMashithantu});
    QTest::mouseClick(save(*d), Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(stored(), (QStringList{kMashithantu, "", "", "", ""}));

    // The deleted default does not come back.
    auto again = open();
    EXPECT_EQ(again->addresses(), QStringList{kMashithantu});
}

TEST_F(OnlineDialogTest, ClosingWithoutSaveStoresNothing) {
    dialogs.inputs = {QStringLiteral("https://c.example/")};
    auto d = open();
    QTest::mouseClick(add(*d), Qt::LeftButton);
    d->close();
    EXPECT_EQ(stored(), (QStringList{"<none>", "<none>", "<none>", "<none>", "<none>"}));
}

}  // namespace
}  // namespace pexira

// QApplication must exist before any widget is made, so it is created before the tests run.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
