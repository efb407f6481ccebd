// The dictionary window driven by keys and buttons, on fixture files, with
// the online steps against a server on 127.0.0.1 only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include "app/dictionary/dictionary_dialog.h"
#include "app/dictionary/online_dictionaries.h"
#include "settings/memory_settings_store.h"
#include "tests/app/dictionary/url_recorder.h"
#include "tests/app/scripted_dialogs.h"
#include "tests/dictionary/dictionary_fixtures.h"
#include "tests/app/dictionary/local_server.h"

namespace pexira {
namespace {

using testing::fileBytes;

// Expected meanings are written as byte sequences and turned into text through the program's
// textOfBytes mapping, so they match the stored form.
QString ml(const char* hexBytes) {
    return QString::fromStdU16String(textOfBytes(QByteArray::fromHex(hexBytes).toStdString()));
}

class DictionaryDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy"})
            qunsetenv(name);
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("engmal.db"));
        // Tab-separated lines hold a word followed by its meanings. "run" and "Run" share ഓടുക, so
        // a lookup that ignores case yields three meanings for RUN, not four.
        testing::importList(path, "apple\tആപ്പിൾ\nrun\tഓടുക\tഓട്ടം\no'clock\tമണി\nRun\tനടത്തുക\tഓടുക\n");
        // Raw rows add "orphan", an English word with no link (looked up, it shows no meaning and
        // no not-found message), and "mark", whose one meaning holds a soft hyphen.
        testing::runSql(path,
                        {"insert into english values ('90', 'orphan')", "insert into english values ('91', 'mark')",
                         "insert into engmal values ('91', '99')", "insert into malayalam values ('99', 'a\u00ADb')"});
        // Two seconds is enough for the local servers. EveryControlIsDisabledWhileTheProbeWaits
        // shortens it.
        online.setProbeTimeout(std::chrono::milliseconds(2000));
    }
    // ProbeAddress is the page fetched to decide whether the internet can be reached. Pointing it
    // at a local server or a closed port makes each test online or offline without the real
    // network.
    void probeAt(const QUrl& url) { settings.write(QStringLiteral("ProbeAddress"), url.toString()); }

    std::unique_ptr<DictionaryDialog> open(const QString& file = {}) {
        auto d = std::make_unique<DictionaryDialog>(file.isEmpty() ? path : file, dialogs, online, false);
        d->show();
        return d;
    }
    static QComboBox* word(QDialog& d) { return d.findChild<QComboBox*>(QStringLiteral("txtWord")); }
    static QPushButton* lookButton(QDialog& d) { return d.findChild<QPushButton*>(QStringLiteral("cmdLook")); }
    static QPushButton* onlineButton(QDialog& d) { return d.findChild<QPushButton*>(QStringLiteral("cmdOnline")); }
    // Types with key events; a letter no key of the test's keyboard makes
    // is entered as an input method would.
    static void type(QDialog& d, const QString& text) {
        QLineEdit* field = word(d)->lineEdit();
        // The field is cleared first, so each call replaces the word rather than appending to it.
        field->clear();
        for (QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(field, c.toLatin1());
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(QString(c));
                QApplication::sendEvent(field, &commit);
            }
        }
    }
    static void enter(QDialog& d) { QTest::keyClick(word(d)->lineEdit(), Qt::Key_Return); }

    QTemporaryDir dir;
    QString path;
    MemorySettingsStore settings;
    OnlineDictionaries online{settings};
    ScriptedDialogs dialogs;
    testing::UrlRecorder browser;
};

TEST_F(DictionaryDialogTest, ShowsItselfAsTheDictionary) {
    auto d = open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("English-Malayalam Dictionary"));
    EXPECT_EQ(lookButton(*d)->text(), QStringLiteral("&Look"));
    EXPECT_EQ(onlineButton(*d)->text(), QStringLiteral("&Look Definition in Online Dictionaries"));
    EXPECT_TRUE(lookButton(*d)->isDefault());
    EXPECT_FALSE(onlineButton(*d)->isDefault() || onlineButton(*d)->autoDefault());
    const QTextEdit* definition = d->findChild<QTextEdit*>(QStringLiteral("txtDefinition"));
    EXPECT_TRUE(definition->isReadOnly());
    EXPECT_EQ(definition->font().family(), QStringLiteral("ML-Pexira"));
    EXPECT_EQ(definition->font().pointSize(), 12);
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DictionaryDialogTest, EnterLooksTheWordUp) {
    struct Case {
        QString typed;
        QStringList meanings;
        bool notFound;
    };
    // The cases cover these inputs. Blanks around a word are ignored and case is ignored. "%" and
    // "_" act as wildcards: "%" returns every meaning, including "mark"'s, and "_pple" finds
    // apple. The quoted text finds nothing. A single letter is not found.
    const std::vector<Case> cases = {
        {" Apple ", {ml("42B86EC4")}, false},
        {"RUN", {ml("486D537049"), ml("486DAB77"), ml("5C53AF7049")}, false},
        {"o'clock", {ml("61576E")}, false},
        {"orphan", {}, false},
        {"%",
         {ml("42B86EC4"), ml("486D537049"), ml("486DAB77"), ml("5C53AF7049"), ml("61576E"), u"a\u00ADb"_qs},
         false},
        {"_pple", {ml("42B86EC4")}, false},
        {"x' OR '1'='1", {}, true},
        {"a", {}, true},
    };
    // A closed port makes every not-found lookup offline, so the dialog shows the message and
    // stays open instead of going to the online fallback.
    probeAt(testing::closedPortUrl());
    const QByteArray before = fileBytes(path);
    auto d = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        dialogs.messages.clear();
        type(*d, c.typed);
        enter(*d);
        EXPECT_EQ(d->meanings(), c.meanings);
        EXPECT_EQ(dialogs.messages, c.notFound ? QStringList{"Pexira!: Word not found!"} : QStringList{});
        EXPECT_TRUE(d->isVisible());
    }
    // The dictionary file must be byte for byte unchanged after every lookup, including the quoted
    // text.
    EXPECT_EQ(fileBytes(path), before);
}

// Dark pixels of a widget as it draws itself.
int ink(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        // A pixel counts as ink when its gray level is below 96 of 255.
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 96;
    }
    return dark;
}

// The keys go where the window system sends them: to the window that has the
// focus, and there to its focus widget.
TEST_F(DictionaryDialogTest, EnterTypedAfterTheWordShowsItsMeanings) {
    struct Case {
        QString typed;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList meanings;
    };
    const std::vector<Case> cases = {
        {"apple", Qt::Key_Return, Qt::NoModifier, {ml("42B86EC4")}},
        {"run", Qt::Key_Enter, Qt::KeypadModifier, {ml("486D537049"), ml("486DAB77"), ml("5C53AF7049")}},
    };
    probeAt(testing::closedPortUrl());
    auto d = open();
    // The dialog must be the active window because the key clicks below pass no widget, so they
    // reach whatever widget has the focus, as keys from the window system would.
    QApplication::setActiveWindow(d.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus == word(*d) || focus == word(*d)->lineEdit());
    QTextEdit* definition = d->findChild<QTextEdit*>(QStringLiteral("txtDefinition"));
    // This is the ink of the empty definition. Each meaning must add more than 20 dark pixels, so
    // the meanings have to be drawn, not only stored.
    const int emptyInk = ink(definition->viewport());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        word(*d)->clearEditText();
        QTest::keyClicks(static_cast<QWidget*>(nullptr), c.typed);
        EXPECT_EQ(word(*d)->currentText(), c.typed);
        // The second case is the keypad Enter, which arrives as Key_Enter with KeypadModifier,
        // unlike the main Return key.
        QTest::keyClick(static_cast<QWidget*>(nullptr), c.key, c.modifiers);
        EXPECT_EQ(d->meanings(), c.meanings);
        EXPECT_GT(ink(definition->viewport()), emptyInk + 20 * int(c.meanings.size()));
        EXPECT_TRUE(dialogs.messages.isEmpty());
        EXPECT_TRUE(d->isVisible());
    }
}

// The soft hyphen U+00AD is drawn through U+F0AD in the definition box, while meanings() keeps the
// stored U+00AD.
TEST_F(DictionaryDialogTest, TheSoftHyphenShowsThroughItsStandIn) {
    auto d = open();
    type(*d, QStringLiteral("mark"));
    enter(*d);
    const QTextEdit* definition = d->findChild<QTextEdit*>(QStringLiteral("txtDefinition"));
    EXPECT_EQ(definition->document()->firstBlock().text(), u"a\uF0ADb"_qs);
    EXPECT_EQ(d->meanings(), QStringList{u"a\u00ADb"_qs});
}

TEST_F(DictionaryDialogTest, ButtonsNeedMoreThanOneCharacter) {
    auto d = open();
    for (const auto& [text, enabled] :
         std::vector<std::pair<QString, bool>>{{"", false}, {"a", false}, {"ab", true}, {" ", false}}) {
        type(*d, text);
        EXPECT_EQ(lookButton(*d)->isEnabled(), enabled) << text.toStdString();
        EXPECT_EQ(onlineButton(*d)->isEnabled(), enabled) << text.toStdString();
    }
}

TEST_F(DictionaryDialogTest, EscapeCloses) {
    auto d = open();
    QTest::keyClick(word(*d)->lineEdit(), Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
}

// The three messages are the one opening report and one "Word not found!" for each Enter. Looking
// up must not create the missing file.
TEST_F(DictionaryDialogTest, AMissingFileIsReportedOnceAndNotCreated) {
    probeAt(testing::closedPortUrl());
    const QString missing = dir.filePath(QStringLiteral("missing.db"));
    auto d = open(missing);
    EXPECT_EQ(dialogs.messages,
              QStringList{"English-Malayalam Dictionary: The dictionary file could not be opened: " + missing});
    type(*d, QStringLiteral("apple"));
    enter(*d);
    enter(*d);
    EXPECT_EQ(dialogs.messages.count("Pexira!: Word not found!"), 2);
    EXPECT_EQ(dialogs.messages.size(), 3);
    EXPECT_FALSE(QFile::exists(missing));
}

// A handed-over word fills the field and is looked up at once. A one-character word such as "r"
// leaves the field empty.
TEST_F(DictionaryDialogTest, AHandedOverWordIsLookedUp) {
    auto d = open();
    d->handOver(QStringLiteral("run"));
    EXPECT_EQ(word(*d)->currentText(), QStringLiteral("run"));
    EXPECT_EQ(d->meanings().size(), 3);
    auto e = open();
    e->handOver(QStringLiteral("r"));
    EXPECT_EQ(word(*e)->currentText(), QString());
}

// ---- Online steps --------------------------------------------------------

TEST_F(DictionaryDialogTest, NotFoundOnlineOpensTheStoredAddressesAndCloses) {
    // Status 200 makes the probe succeed, so a word not found goes to the stored addresses. The
    // server counts one request, the probe.
    testing::LocalServer up(200);
    probeAt(up.url());
    // Of the three stored addresses only the https one is opened. The word is trimmed and
    // upper-cased, and its space is encoded: " ice cream " becomes "ICE%20CREAM". Dictionary0 and
    // Dictionary1 are read stored-only, so their built-in addresses are not used.
    settings.write(QStringLiteral("Dictionary2"), QStringLiteral("https://dict.example/en/"));
    settings.write(QStringLiteral("Dictionary3"), QStringLiteral("file:///x?http://"));
    settings.write(QStringLiteral("Dictionary4"), QStringLiteral("ab"));
    auto d = open();
    type(*d, QStringLiteral(" ice cream "));
    enter(*d);
    EXPECT_EQ(browser.opened, QStringList{"https://dict.example/en/ICE%20CREAM"});
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(up.requests, 1);
}

// With nothing stored, the fallback has no address to open, yet the dialog still closes.
TEST_F(DictionaryDialogTest, NotFoundWithNothingStoredOpensNothing) {
    testing::LocalServer up(200);
    probeAt(up.url());
    auto d = open();
    type(*d, QStringLiteral("pear"));
    enter(*d);
    EXPECT_TRUE(browser.opened.isEmpty());
    EXPECT_FALSE(d->isVisible());
}

TEST_F(DictionaryDialogTest, NotFoundOfflineStaysOpenWithoutAWord) {
    // Status 404 counts as offline: the message appears, nothing opens, and the dialog stays open
    // with its controls enabled again.
    testing::LocalServer missing(404);
    probeAt(missing.url());
    settings.write(QStringLiteral("Dictionary0"), QStringLiteral("https://dict.example/en/"));
    auto d = open();
    type(*d, QStringLiteral("pear"));
    enter(*d);
    EXPECT_EQ(dialogs.messages, QStringList{"Pexira!: Word not found!"});
    EXPECT_TRUE(browser.opened.isEmpty());
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(word(*d)->isEnabled());
    EXPECT_TRUE(lookButton(*d)->isEnabled());
}

// With nothing stored, the online button uses the two default addresses. The word keeps its case
// and is percent-encoded as UTF-8, so "&", "=" and "#" stay part of the word and "café" becomes
// "caf%C3%A9".
TEST_F(DictionaryDialogTest, TheOnlineButtonOpensEveryAddressWithTheWordAsTyped) {
    testing::LocalServer up(200);
    probeAt(up.url());
    struct Case {
        QString typed;
        QString encoded;
    };
    const std::vector<Case> cases = {{"ice cream", "ice%20cream"}, {"a&b=c#d", "a%26b%3Dc%23d"}, {"café", "caf%C3%A9"}};
    auto d = open();
    for (const Case& c : cases) {
        browser.opened.clear();
        type(*d, c.typed);
        QTest::mouseClick(onlineButton(*d), Qt::LeftButton);
        // Nothing stored: the two default addresses.
        EXPECT_EQ(browser.opened, (QStringList{"https://olam.in/Dictionary/en_ml/" + c.encoded,
                                               "https://mashithantu.com/dictionary/" + c.encoded}));
        EXPECT_TRUE(d->isVisible());
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DictionaryDialogTest, TheOnlineButtonOfflineSaysSo) {
    auto d = open();
    // A closed port and an empty address both count as offline. The button is enabled again
    // afterwards.
    for (const QUrl& probe : {testing::closedPortUrl(), QUrl()}) {
        probeAt(probe);
        dialogs.messages.clear();
        type(*d, QStringLiteral("water"));
        QTest::mouseClick(onlineButton(*d), Qt::LeftButton);
        EXPECT_EQ(dialogs.messages, QStringList{"Pexira!: Sorry!  Can't connect to Internet."});
        EXPECT_TRUE(browser.opened.isEmpty());
        EXPECT_TRUE(onlineButton(*d)->isEnabled());
    }
}

TEST_F(DictionaryDialogTest, EveryControlIsDisabledWhileTheProbeWaits) {
    // Status 0 never answers, so the probe waits the full 400 ms. The timer at 150 ms fires within
    // the wait, while the click has not yet returned, and records all three controls disabled.
    testing::LocalServer silent(0);
    probeAt(silent.url());
    online.setProbeTimeout(std::chrono::milliseconds(400));
    auto d = open();
    type(*d, QStringLiteral("water"));
    QList<bool> enabledDuringProbe;
    QTimer::singleShot(150, d.get(), [&] {
        enabledDuringProbe = {word(*d)->isEnabled(), lookButton(*d)->isEnabled(), onlineButton(*d)->isEnabled()};
    });
    QTest::mouseClick(onlineButton(*d), Qt::LeftButton);
    EXPECT_EQ(enabledDuringProbe, (QList<bool>{false, false, false}));
    EXPECT_EQ(dialogs.messages, QStringList{"Pexira!: Sorry!  Can't connect to Internet."});
    EXPECT_TRUE(word(*d)->isEnabled());
}

}  // namespace
}  // namespace pexira

int main(int argc, char** argv) {
    // QApplication is created before any widget the tests build, and before gtest parses its own
    // arguments.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
