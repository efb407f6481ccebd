// The main window driven as a user drives it: real key events, menus,
// the busy state, under the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/editor_widget.h"
#include "app/main_window.h"
#include "app/menu_table.h"
#include "app/settings/memory_settings_store.h"
#include "app/single_instance.h"
#include "app/status_fields.h"
#include "text/mltext.h"
#include "scripted_dialogs.h"

namespace pexira {
namespace {

std::string hex(std::u16string_view text) {
    std::string out;
    char buf[4];
    for (char16_t c : text) {
        std::snprintf(buf, sizeof buf, "%02X", codeOfChar(c) & 0xFF);
        if (!out.empty()) out += ' ';
        out += buf;
    }
    return out;
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto d = std::make_unique<ScriptedDialogs>();
        dialogs = d.get();
        window = std::make_unique<MainWindow>(settings, std::move(d));
        window->load();
        window->show();
        window->editorWidget().setFocus();
    }

    EditorWidget& rtb() { return window->editorWidget(); }

    // Presses keys as a keyboard does: the letter keys with Shift for capitals.
    void typeKeys(const QString& keys, bool capsLockOn = false) {
        for (QChar c : keys) {
            Qt::KeyboardModifiers mods = Qt::NoModifier;
            int key = c.unicode();
            QString text(c);
            if (c.isLetter()) {
                key = Qt::Key_A + (c.toUpper().unicode() - 'A');
                if (c.isUpper()) mods |= Qt::ShiftModifier;
                // With Caps Lock on the keyboard inverts the case of the text.
                if (capsLockOn) text = c.isUpper() ? QString(c.toLower()) : QString(c.toUpper());
            } else if (c == QLatin1Char('\\')) {
                key = Qt::Key_Backslash;
            } else if (c == QLatin1Char(' ')) {
                key = Qt::Key_Space;
            }
            QKeyEvent press(QEvent::KeyPress, key, mods, text);
            QKeyEvent release(QEvent::KeyRelease, key, mods, text);
            QApplication::sendEvent(&rtb(), &press);
            QApplication::sendEvent(&rtb(), &release);
        }
    }

    MemorySettingsStore settings;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, StartsWithTheDefaultsOfAFreshUser) {
    EXPECT_EQ(window->windowTitle(), "Pexira! - File not saved.");
    EXPECT_TRUE(window->action("layout1")->isChecked());
    EXPECT_EQ(window->statusFields().layout->text(), "Inscript(ISM)");
    EXPECT_EQ(window->statusFields().caps->text(), "MAL");
    EXPECT_EQ(window->statusFields().hyphen->text(), "Hyphenation: On");
    EXPECT_EQ(window->statusFields().status->text(), "Ready");
    EXPECT_TRUE(window->action("hyphenAuto")->isChecked());
    EXPECT_TRUE(window->autoBackupTimer().isActive());
    EXPECT_FALSE(window->autoSaveTimer().isActive());
    EXPECT_TRUE(window->action("autoSave6")->isChecked());
    EXPECT_FALSE(window->document().modified);
}

TEST_F(MainWindowTest, KeyEventsTypeThroughTheLayouts) {
    struct Case {
        const char* layout;
        QString keys;
        const char* codes;
    };
    const Case cases[] = {
        {"layout1", "kdk", "A1"},
        {"layout1", "ka", "74 49 6D"},
        {"layout1", "kkkkkkk ", "49 49 49 2D 49 49 49 49 20"},
        {"layout3", "d\\d", "A1"},
        {"layout7", "hello", "68 65 6C 6C 6F"},
    };
    for (const Case& c : cases) {
        for (bool capsLock : {false, true}) {
            window->editor().setPlainText(u"");
            window->action(c.layout)->trigger();
            typeKeys(c.keys, capsLock);
            EXPECT_EQ(hex(window->editor().plainText()), c.codes)
                << c.layout << " " << c.keys.toStdString() << (capsLock ? " with Caps Lock on" : "");
        }
    }
    EXPECT_TRUE(window->document().modified);
    EXPECT_EQ(settings.read("Keyboard", ""), "7");
}

TEST_F(MainWindowTest, TypedTextTakesTheFontOfItsMode) {
    typeKeys("k");
    EXPECT_EQ(window->editor().formatAt(0).fontName, u"ML-Pexira");
    EXPECT_EQ(window->editor().formatAt(0).pointSize, 12.0);
    QTest::keyClick(&rtb(), Qt::Key_CapsLock);
    EXPECT_EQ(window->statusFields().caps->text(), "ENG");
    EXPECT_FALSE(window->statusFields().layout->isEnabled());
    typeKeys("k");
    EXPECT_EQ(window->editor().formatAt(1).fontName, u"Times New Roman");
    EXPECT_EQ(window->editor().formatAt(1).pointSize, 10.0);
    EXPECT_EQ(hex(window->editor().plainText()), "49 6B");
}

TEST_F(MainWindowTest, MenuBarHoldsEveryEntryInOrder) {
    // Walk the menus as built and the table side by side.
    std::vector<QString> built;
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        built.push_back("[" + menu->title());
        for (QAction* a : menu->actions()) {
            if (a->menu()) {
                walk(a->menu());
            } else if (a->isSeparator()) {
                built.push_back("-");
            } else {
                built.push_back(a->text() + "|" + a->shortcut().toString());
            }
        }
        built.push_back("]");
    };
    for (QAction* top : window->menuBar()->actions()) walk(top->menu());

    std::vector<QString> expected;
    for (const MenuRow& row : menuBar()) {
        const QString caption = QString::fromUtf8(row.caption.data(), qsizetype(row.caption.size()));
        switch (row.kind) {
            case MenuRow::Kind::Menu:
            case MenuRow::Kind::Submenu: expected.push_back("[" + caption); break;
            case MenuRow::Kind::End: expected.push_back("]"); break;
            case MenuRow::Kind::Separator: expected.push_back("-"); break;
            case MenuRow::Kind::Item:
                expected.push_back(caption + "|" +
                                   QKeySequence(QString::fromUtf8(row.shortcut.data(), qsizetype(row.shortcut.size())))
                                       .toString());
                break;
        }
    }
    EXPECT_EQ(built, expected);
    EXPECT_EQ(window->action("editCut")->text(), "Cu&t                        Ctrl+X");
    EXPECT_TRUE(window->action("editCut")->shortcut().isEmpty());
    EXPECT_FALSE(window->action("editPasteText")->isVisible());
}

TEST_F(MainWindowTest, UnbuiltEntriesStayDisabledThroughRefresh) {
    window->editor().setPlainText(u"some text");
    window->editor().setSelection(0, 4);
    window->refresh();
    for (const MenuRow& row : menuBar()) {
        if (row.kind != MenuRow::Kind::Item) continue;
        QAction* a = window->action(row.id);
        if (!window->isBuilt(row.id)) {
            EXPECT_FALSE(a->isEnabled()) << std::string(row.id);
        }
    }
    EXPECT_TRUE(window->action("fontMalayalam")->isEnabled());
    window->editor().setSelection(0, 0);
    window->refresh();
    EXPECT_FALSE(window->action("fontMalayalam")->isEnabled());
}

TEST_F(MainWindowTest, EachKeyRunsOneCommand) {
    // Whether the editor claims a key from the menu shortcuts, per layout.
    struct Case {
        const char* layout;
        int key;
        Qt::KeyboardModifiers mods;
        const char* text;
        bool editorClaims;
    };
    const Case cases[] = {
        {"layout2", Qt::Key_F1, Qt::NoModifier, "", true},       // GIST: a line break
        {"layout1", Qt::Key_F1, Qt::NoModifier, "", false},      // Help
        {"layout6", Qt::Key_F2, Qt::NoModifier, "", true},       // Panchami: language switch
        {"layout1", Qt::Key_F2, Qt::NoModifier, "", false},      // Tools > Keyboard > Inscript
        {"layout2", Qt::Key_Tab, Qt::NoModifier, "\t", true},
        {"layout1", Qt::Key_Y, Qt::ControlModifier, "\x19", false},  // File > Export
        {"layout1", Qt::Key_Backspace, Qt::AltModifier, "\b", false},  // Always on Top
        {"layout1", Qt::Key_K, Qt::NoModifier, "k", true},
        {"layout1", Qt::Key_Delete, Qt::NoModifier, "\x7f", false},  // Edit > Delete
        {"layout1", Qt::Key_Z, Qt::ControlModifier, "\x1a", true},   // undo in the editor
    };
    for (const Case& c : cases) {
        window->action(c.layout)->trigger();
        QKeyEvent override(QEvent::ShortcutOverride, c.key, c.mods, QString::fromLatin1(c.text));
        QApplication::sendEvent(&rtb(), &override);
        EXPECT_EQ(override.isAccepted(), c.editorClaims) << c.layout << " key " << std::hex << c.key;
    }
}

TEST_F(MainWindowTest, BusyStateLocksTheEditorAndEndsWithAMessage) {
    window->editor().setPlainText(u"abcdef");
    window->editor().setSelection(1, 0);
    Progress& p = window->progress();
    // A cancel asked for while idle never reaches the next command.
    p.requestCancel();
    p.begin(u"Please wait.... Working");
    EXPECT_FALSE(p.cancelled());
    EXPECT_FALSE(rtb().isEnabled());
    EXPECT_EQ(window->statusFields().status->text(), "Please wait.... Working");
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(p.cancelled());
    p.finish(u"Done!");
    EXPECT_TRUE(rtb().isEnabled());
    EXPECT_EQ(window->statusFields().status->text(), "Ready");
    EXPECT_EQ(window->editor().selectionStart(), 6u);
    EXPECT_TRUE(p.cancelled()) << "the caller can still see that Esc arrived during the work";
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_EQ(dialogs->messages[0], "Pexira!: Done!");
    p.begin(u"x");
    p.finish(u"Yes");  // three characters: no box
    EXPECT_EQ(dialogs->messages.size(), 1);
}

TEST_F(MainWindowTest, UnicodeCommandsGoThroughTheClipboard) {
    window->editor().setRichText(RichText::plain(u"\u00A1", CharFormat{u"ML-Pexira", 12.0}));
    window->refresh();
    ASSERT_TRUE(window->action("copyUnicode")->isEnabled());
    window->action("copyUnicode")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdU16String(u"\u0D15\u0D4D\u0D15\r\n"));
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_TRUE(dialogs->messages[0].contains("Converted to Unicode!"));

    window->editor().setPlainText(u"");
    window->document().modified = false;
    QGuiApplication::clipboard()->setText(QString::fromStdU16String(u"\u0D15"));
    window->action("pasteUnicode")->trigger();
    EXPECT_EQ(hex(window->editor().plainText()), "0D 0A 49");
    EXPECT_EQ(window->editor().formatAt(2).fontName, u"ML-Pexira");
    EXPECT_TRUE(window->document().modified);
    // One undo step takes the whole paste back.
    window->editor().undo();
    EXPECT_EQ(window->editor().plainText(), u"");
}

TEST_F(MainWindowTest, TranslationArrangementsShowThePane) {
    window->action("translationHorizontal")->trigger();
    EXPECT_EQ(window->arrangement(), MainWindow::Arrangement::Horizontal);
    EXPECT_TRUE(window->action("editPasteTranslate")->isVisible());
    window->action("translationVertical")->trigger();
    EXPECT_EQ(window->arrangement(), MainWindow::Arrangement::Vertical);
    EXPECT_FALSE(window->action("translationHorizontal")->isChecked());
    window->action("translationVertical")->trigger();
    EXPECT_EQ(window->arrangement(), MainWindow::Arrangement::None);
    EXPECT_FALSE(window->action("editPasteTranslate")->isVisible());
}

TEST_F(MainWindowTest, ClosingAModifiedDocumentAsksAndCancelKeepsTheWindow) {
    typeKeys("k");
    ASSERT_TRUE(window->document().modified);
    dialogs->answers = {Dialogs::Answer::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(dialogs->questions.size(), 1);
    EXPECT_TRUE(dialogs->questions[0].contains("The file has changed."));
    dialogs->answers = {Dialogs::Answer::No};
    EXPECT_TRUE(window->close());
}

TEST_F(MainWindowTest, ACommandLineFileThatIsNotRtfLeavesTheDocumentNew) {
    QTemporaryDir dir;
    const QString path = dir.filePath("notes.rtf");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("plain words");
    f.close();
    window->openCommandLineDocument(path);
    EXPECT_EQ(window->windowTitle(), "Pexira! - File not saved.");
    EXPECT_EQ(dialogs->messages.size(), 1);
}

TEST(SingleInstanceTest, ASecondCopyFindsTheFirstAndBringsItForward) {
    const QString name = QStringLiteral("pexira-test-%1").arg(QCoreApplication::applicationPid());
    SingleInstance first(name);
    SingleInstance second(name);
    EXPECT_FALSE(second.anotherIsRunning());
    ASSERT_TRUE(first.listen());
    int activations = 0;
    QObject::connect(&first, &SingleInstance::activationRequested, [&] { ++activations; });
    EXPECT_TRUE(second.anotherIsRunning());
    QTRY_COMPARE(activations, 1);
}

TEST_F(MainWindowTest, ClosingLeavesHyphenationOn) {
    settings.write("Hyphenation", "Off");
    window->close();
    EXPECT_EQ(settings.read("Hyphenation", ""), "On");
}

}  // namespace
}  // namespace pexira

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
