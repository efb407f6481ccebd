// The main window driven as a user drives it: real key events, menus,
// the busy state, under the offscreen platform.
#include <gtest/gtest.h>

#include <set>

#include <QAction>
#include <QClipboard>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTest>

#include "qtdocument/background_layout.h"
#include "app/documents/document_commands.h"
#include "app/editor_widget.h"
#include "input/layouts.h"
#include "qtdocument/qt_document.h"
#include "app/main_window.h"
#include "app/menu_table.h"
#include "settings/memory_settings_store.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "app/status_fields.h"
#include "bench/sample_document.h"
#include "text/mltext.h"
#include "richtext/rtf.h"
#include "scripted_dialogs.h"

namespace pexira {
namespace {

// Each character becomes the low byte of its glyph code, written as two upper-case hex digits and
// separated by spaces. buf holds the two digits and the terminator. Worked: "hello" typed in
// layout 7 gives "68 65 6C 6C 6F".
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

// A document large enough that the window measures it in the background after
// File > Open, written to `path`.
RichText writeLargeDocument(const QString& path) {
    // The Malayalam format is passed first and the English one second. The same document is
    // returned, so tests can compare the opened text with it.
    RichText document =
        bench::sampleDocument(3u << 20, CharFormat{u"ML-Pexira", 12.0}, CharFormat{u"Times New Roman", 12.0}, 5);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(writeRtf(document)));
    return document;
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The raw pointer is kept before the window takes ownership of the dialogs, so tests can
        // queue file names and answers and read the messages.
        auto d = std::make_unique<ScriptedDialogs>();
        dialogs = d.get();
        window = std::make_unique<MainWindow>(settings, std::move(d));
        // load() runs before show(), and the editor gets focus so QTest key events land in it.
        window->load();
        window->show();
        window->editorWidget().setFocus();
    }

    EditorWidget& rtb() { return window->editorWidget(); }

    // Presses keys as a keyboard does: the letter keys with Shift for capitals.
    void typeKeys(const QString& keys, bool capsLockOn = false) { typeKeysInto(&rtb(), keys, capsLockOn); }
    // Opens such a document, written in `dir`, through File > Open.
    RichText openLargeDocument(const QTemporaryDir& dir) {
        // The document written is also returned; its size is where the caret sits after opening.
        const QString path = dir.filePath("large.rtf");
        RichText document = writeLargeDocument(path);
        dialogs->files = {path};
        window->action("fileOpen")->trigger();
        return document;
    }
    static void typeKeysInto(QWidget* target, const QString& keys, bool capsLockOn = false) {
        for (QChar c : keys) {
            Qt::KeyboardModifiers mods = Qt::NoModifier;
            // Characters other than letters use their own code as the key, which matches Qt's key
            // codes for printable ASCII.
            int key = c.unicode();
            QString text(c);
            if (c.isLetter()) {
                // Letters map to Qt's key codes by their offset from 'A'. 'k' gives Key_A + 10,
                // which is Key_K, with text "k". 'K' gives the same key with Shift.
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
            // The events go straight to the target with sendEvent, so the widget gets the keys
            // whether or not it has focus.
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
        }
    }

    MemorySettingsStore settings;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, StartsWithTheDefaultsOfAFreshUser) {
    // The store is fresh, so every value shown here is the window's own default.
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
        // The same codes are expected with Caps Lock's inverted text, so the layouts go by the key
        // and Shift, not by the event's text.
        for (bool capsLock : {false, true}) {
            // The editor is cleared before each run, so the codes come from this run's keys alone.
            window->editor().setPlainText(u"");
            window->action(c.layout)->trigger();
            typeKeys(c.keys, capsLock);
            EXPECT_EQ(hex(window->editor().plainText()), c.codes)
                << c.layout << " " << c.keys.toStdString() << (capsLock ? " with Caps Lock on" : "");
        }
    }
    EXPECT_TRUE(window->document().modified);
    // layout7 was the last layout chosen, and the choice is stored as "7" under "Keyboard".
    EXPECT_EQ(settings.read("Keyboard", ""), "7");
}

TEST_F(MainWindowTest, TypedTextTakesTheFontOfItsMode) {
    typeKeys("k");
    EXPECT_EQ(window->editor().formatAt(0).fontName, u"ML-Pexira");
    EXPECT_EQ(window->editor().formatAt(0).pointSize, 12.0);
    // Caps Lock switches to English: the status shows "ENG" and the layout field is disabled. Text
    // typed then takes Times New Roman at 10 points instead of ML-Pexira at 12. Worked: "k" typed
    // in each mode gives "49 6B".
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
    // The built menus are flattened into tokens. Entering a menu gives "[" plus its title, a
    // separator gives "-", an item gives "text|shortcut", and leaving a menu gives "]". Below, the
    // table is turned into the same tokens.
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
                // The table's shortcut text goes through QKeySequence, so both sides spell it the
                // same way.
                expected.push_back(caption + "|" +
                                   QKeySequence(QString::fromUtf8(row.shortcut.data(), qsizetype(row.shortcut.size())))
                                       .toString());
                break;
        }
    }
    EXPECT_EQ(built, expected);
    // Cut shows its key combination only in its padded caption; the action has no shortcut of its
    // own.
    EXPECT_EQ(window->action("editCut")->text(), "Cu&t                        Ctrl+X");
    EXPECT_TRUE(window->action("editCut")->shortcut().isEmpty());
    // Paste Text starts hidden; the translation arrangements show it.
    EXPECT_FALSE(window->action("editPasteText")->isVisible());
}

TEST_F(MainWindowTest, UnbuiltEntriesStayDisabledThroughRefresh) {
    // With a selection, refresh() must still leave every unbuilt entry disabled while enabling the
    // Malayalam font entry. An empty selection disables that entry again.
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

TEST_F(MainWindowTest, EveryFeatureBindsItsEntriesAndTicksOnlyItsCheckableOnes) {
    struct Case {
        const char* feature;
        std::vector<std::string> entries;
        std::vector<std::string> checkable;
    };
    const std::vector<Case> cases = {
        {"window",
         {"fileQuit", "fontMalayalam", "fontEnglish", "toolsAlwaysOnTop", "translationHorizontal",
          "translationVertical"},
         {"toolsAlwaysOnTop", "translationHorizontal", "translationVertical"}},
        {"unicode", {"copyUnicode", "copyUnicodeAtomic", "pasteUnicode", "pasteUtf8"}, {}},
        {"documents",
         {"fileNew", "fileOpen", "fileSave", "fileSaveAs", "autoSave0", "autoSave6", "editUndo", "editRedo",
          "editCut", "editCopy", "editPaste", "editPasteText", "editDelete", "editSelectAll", "alignLeft",
          "alignRight", "alignCentre", "styleBold", "styleItalic", "formatAutoformat"},
         {"autoSave0", "autoSave1", "autoSave2", "autoSave3", "autoSave4", "autoSave5", "autoSave6",
          "formatAutoformat"}},
        {"hyphenation", {"hyphenRehyphenate", "hyphenRemove", "hyphenAuto", "editFind"}, {"hyphenAuto"}},
        {"export", {"copy6", "editCorrectChandrakala"}, {}},
        {"import", {"paste6"}, {}},
        {"detect", {"pasteDetect"}, {}},
        {"publishing", {"copyMono", "copyMbi", "copyFml", "fileExport", "pasteMono", "pasteMbi", "pasteFml",
                        "fileImport"}, {}},
        {"print", {"filePrint"}, {}},
        {"options", {"toolsOptions", "formatSetFont"}, {}},
        {"picker", {"toolsPicker", "chartInscript", "chartTypewriter", "chartGist", "chartPanchami", "chartPanchari",
                    "chartVarityper"}, {}},
        {"info", {"helpTopics", "helpQuote", "helpAbout"}, {}},
        {"dictionary", {"toolsDictionary", "toolsOnlineDictionary", "editPasteTranslate"}, {}},
    };
    std::set<std::string> checkable;
    // The layout entries are checkable, each named "layout" plus its number.
    for (const LayoutInfo& info : layoutInfos()) checkable.insert("layout" + std::to_string(int(info.layout)));
    for (const Case& c : cases) {
        for (const std::string& id : c.entries) {
            ASSERT_NE(window->action(id), nullptr) << c.feature << ": " << id;
            EXPECT_TRUE(window->isBuilt(id)) << c.feature << ": " << id;
        }
        // The expected checkable set is the union of the layout entries and every case's list. It
        // may hold entries, such as autoSave1 to autoSave5, that are missing from that case's
        // entry list.
        checkable.insert(c.checkable.begin(), c.checkable.end());
    }
    for (const MenuRow& row : menuBar()) {
        if (row.kind != MenuRow::Kind::Item) continue;
        const std::string id(row.id);
        // Every menu item must be checkable exactly when it is in that set. This also catches a
        // checkable entry that no feature claims.
        EXPECT_EQ(window->action(id)->isCheckable(), checkable.count(id) == 1) << id;
    }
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
        // Each case picks its layout first, because whether the editor claims a key depends on the
        // layout, as the F1 and F2 cases show.
        window->action(c.layout)->trigger();
        // If the editor accepts the ShortcutOverride, the key goes to the editor and the menu
        // shortcut does not run. If the editor rejects it, the menu command runs instead.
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
    // begin() disables the editor and shows its text in the status field.
    p.begin(u"Please wait.... Working");
    EXPECT_FALSE(p.cancelled());
    EXPECT_FALSE(rtb().isEnabled());
    EXPECT_EQ(window->statusFields().status->text(), "Please wait.... Working");
    // Escape sent to the window marks the work cancelled.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(p.cancelled());
    p.finish(u"Done!");
    EXPECT_TRUE(rtb().isEnabled());
    EXPECT_EQ(window->statusFields().status->text(), "Ready");
    // finish() puts the caret at 6, the end of "abcdef", not at the 1 set before. It also
    // re-enables the editor and sets the status back to "Ready".
    EXPECT_EQ(window->editor().selectionStart(), 6u);
    EXPECT_TRUE(p.cancelled()) << "the caller can still see that Esc arrived during the work";
    ASSERT_EQ(dialogs->messages.size(), 1);
    // The finish text is shown as a message with the "Pexira!: " prefix.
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
    // Pasting the Unicode back gives glyph code 49 after a CR LF pair, in ML-Pexira, and marks the
    // document modified.
    EXPECT_EQ(hex(window->editor().plainText()), "0D 0A 49");
    EXPECT_EQ(window->editor().formatAt(2).fontName, u"ML-Pexira");
    EXPECT_TRUE(window->document().modified);
    // One undo step takes the whole paste back.
    window->editor().undo();
    EXPECT_EQ(window->editor().plainText(), u"");
}

TEST_F(MainWindowTest, TranslationArrangementsShowThePane) {
    // The three arrangements exclude each other: choosing Vertical unchecks Horizontal, and
    // choosing Vertical again returns to None. Paste Translate is visible only while a pane shows.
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
    // The scripted answers are read in order. Cancel keeps the window open and close() returns
    // false; No then closes it without saving.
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
    // The file's contents are not RTF, so the window stays on a new document, its title is
    // unchanged and one message appears.
    window->openCommandLineDocument(path);
    EXPECT_EQ(window->windowTitle(), "Pexira! - File not saved.");
    EXPECT_EQ(dialogs->messages.size(), 1);
}

// The editing keys as real key presses, through the window's shortcut
// handling, in every layout and both modes, with Caps Lock on and off.
TEST_F(MainWindowTest, EditingKeysWorkInEveryLayoutAndMode) {
    // QTest key events go through the window's shortcut handling only while the window is active,
    // so the test waits for that before pressing.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QClipboard* clip = QGuiApplication::clipboard();
    QtEditor& ed = window->editor();
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers mods, const QString& text) {
        QTest::sendKeyEvent(QTest::Press, &rtb(), key, text, mods);
        QTest::sendKeyEvent(QTest::Release, &rtb(), key, text, mods);
    };
    // The loop covers layouts 1 to 7, each in Malayalam mode and then English mode.
    for (int layout = 1; layout <= 7; ++layout) {
        window->action("layout" + std::to_string(layout))->trigger();
        for (const bool malayalam : {true, false}) {
            if ((window->engine().mode() == LanguageMode::Malayalam) != malayalam) {
                // Layout 6 switches language with F2 and the others use Caps Lock. The assertion
                // below confirms the mode was reached.
                QTest::keyClick(&rtb(), layout == 6 ? Qt::Key_F2 : Qt::Key_CapsLock);
            }
            ASSERT_EQ(window->engine().mode() == LanguageMode::Malayalam, malayalam);
            // The text a Ctrl+letter key carries: the control character, or
            // (as some systems send it) the letter in the case Caps Lock gives.
            for (const int textKind : {0, 1, 2}) {
                SCOPED_TRACE("layout " + std::to_string(layout) + (malayalam ? " MAL" : " ENG") + " text kind " +
                             std::to_string(textKind));
                auto ctrl = [&](Qt::Key key) {
                    const char letter = char('a' + (key - Qt::Key_A));
                    // Worked: for Key_C, kind 0 sends character 3 (letter - 'a' + 1), kind 1 sends
                    // "c" and kind 2 sends "C".
                    const QString text = textKind == 0   ? QString(QChar(letter - 'a' + 1))
                                         : textKind == 1 ? QString(QChar(letter))
                                                         : QString(QChar(letter)).toUpper();
                    press(key, Qt::ControlModifier, text);
                };
                ed.setPlainText(u"abcdef");
                window->document().modified = false;
                // The clipboard is cleared, so the copy check sees only this round's text.
                clip->clear();

                // Worked sequence on "abcdef": Ctrl+A selects all six. Ctrl+C on (1,2) copies
                // "bc". Ctrl+X on (3,2) cuts "de", leaving "abcf". Ctrl+V at 0 gives "deabcf", and
                // Ctrl+Z returns "abcf". Delete on (1,2) leaves "af". Delete with no selection
                // removes the next character, leaving "f".
                ctrl(Qt::Key_A);
                EXPECT_EQ(ed.selectionStart(), 0u);
                EXPECT_EQ(ed.selectionLength(), 6u);

                ed.setSelection(1, 2);
                ctrl(Qt::Key_C);
                EXPECT_EQ(clip->text(), "bc");
                EXPECT_EQ(ed.plainText(), u"abcdef");

                ed.setSelection(3, 2);
                ctrl(Qt::Key_X);
                EXPECT_EQ(clip->text(), "de");
                EXPECT_EQ(ed.plainText(), u"abcf");
                EXPECT_TRUE(window->document().modified);

                ed.setSelection(0, 0);
                ctrl(Qt::Key_V);
                EXPECT_EQ(ed.plainText(), u"deabcf");

                ctrl(Qt::Key_Z);
                EXPECT_EQ(ed.plainText(), u"abcf");

                ed.setSelection(1, 2);
                press(Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
                EXPECT_EQ(ed.plainText(), u"af");
                ed.setSelection(0, 0);
                press(Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
                EXPECT_EQ(ed.plainText(), u"f");
            }
        }
    }
}

// Malayalam copied as Unicode from another program pastes as glyph codes.
TEST_F(MainWindowTest, UnicodeMalayalamPastesAsGlyphCodes) {
    QClipboard* clip = QGuiApplication::clipboard();
    struct Case {
        const char* kind;
        std::u16string clipboard;
        const char* codes;
        QString status;
    };
    const Case cases[] = {
        {"Malayalam", u"\u0D15\u0D4D\u0D15", "A1", "Ready"},
        {"with ZWJ", u"\u0D28\u0D4D\u200D", "B3", "Ready"},
        {"mixed", u"ok \u0D15", "6F 6B 20 49", "Ready"},
        {"outside Windows-1252", u"\u0D15\u4E2D\u20AC\u4E2D", "49 80", "2 characters could not be pasted."},
        {"English only", u"caf\u00E9 \u4E2D", "63 61 66 E9 20", "1 character could not be pasted."},
    };
    for (const bool menu : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.kind) + (menu ? " Edit > Paste" : " Ctrl+V"));
            window->editor().setPlainText(u"");
            window->document().modified = false;
            // The status is reset to "Ready", so one case's message does not carry into the next.
            window->statusFields().status->setText("Ready");
            // The clipboard takes ownership of the QMimeData passed to setMimeData, so it is not
            // deleted here.
            auto* data = new QMimeData;
            data->setText(QString::fromStdU16String(c.clipboard));
            // Rich text of the other program does not win over the conversion.
            if (std::string(c.kind) == "mixed") data->setData("text/rtf", "{\\rtf1 {\\f0 rich}}");
            clip->setMimeData(data);
            // refresh() updates Edit > Paste from the new clipboard contents before the entry is
            // checked.
            window->refresh();
            if (menu) {
                ASSERT_TRUE(window->action("editPaste")->isEnabled());
                // The Ctrl of the Ctrl+V cases would make Edit > Paste a Mono paste.
                window->documents().setMonoPasteFlag(false);
                window->action("editPaste")->trigger();
            } else {
                QTest::keyClick(&rtb(), Qt::Key_V, Qt::ControlModifier);
            }
            EXPECT_EQ(hex(window->editor().plainText()), c.codes);
            EXPECT_EQ(window->statusFields().status->text(), c.status);
            EXPECT_TRUE(window->document().modified);
            if (std::string(c.kind) != "English only") {
                const std::size_t last = window->editor().length() - 1;
                EXPECT_EQ(window->editor().formatAt(last).fontName, u"ML-Pexira");
                EXPECT_EQ(window->editor().formatAt(last).pointSize, 12.0);
            }
            // One undo step takes it back.
            window->editor().undo();
            EXPECT_EQ(window->editor().plainText(), u"");
        }
    }
}

TEST_F(MainWindowTest, AfterSaveAsNewOpenAndQuitAskNothing) {
    QTemporaryDir dir;
    typeKeys("kdk");
    // Save As is given a name without an extension and writes word.rtf, which the title then
    // shows.
    dialogs->files = {dir.filePath("word")};
    window->action("fileSaveAs")->trigger();
    ASSERT_TRUE(QFile::exists(dir.filePath("word.rtf")));
    EXPECT_EQ(window->windowTitle(), "Pexira! - " + dir.filePath("word.rtf"));
    EXPECT_FALSE(window->document().modified);

    dialogs->files = {dir.filePath("word.rtf")};
    window->action("fileOpen")->trigger();
    // Opening the saved file and New both find the document unmodified, so neither of them nor the
    // close asks anything.
    window->action("fileNew")->trigger();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(dialogs->questions.isEmpty()) << dialogs->questions.join("|").toStdString();

    // Keys that change nothing leave it unmodified: Ctrl+S (its S goes up in
    // the editor), a key released that was pressed elsewhere, Caps Lock, arrows.
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    typeKeys("k");
    dialogs->files = {dir.filePath("again")};
    // After New the document has no file, so Ctrl+S asks for a name and the scripted "again"
    // becomes again.rtf.
    QTest::keyClick(&rtb(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFile::exists(dir.filePath("again.rtf")));
    EXPECT_FALSE(window->document().modified);
    QTest::keyRelease(&rtb(), Qt::Key_Return);
    QTest::keyClick(&rtb(), Qt::Key_Left);
    QTest::keyClick(&rtb(), Qt::Key_CapsLock);
    QTest::keyClick(&rtb(), Qt::Key_CapsLock);
    EXPECT_FALSE(window->document().modified);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(dialogs->questions.isEmpty()) << dialogs->questions.join("|").toStdString();

    // A save that fails keeps the question.
    window->show();
    typeKeys("k");
    // The folder "missing" does not exist, so the save fails and the document stays modified.
    // Closing then asks, and Cancel keeps the window.
    dialogs->files = {dir.filePath("missing/word")};
    window->action("fileSaveAs")->trigger();
    EXPECT_TRUE(window->document().modified);
    dialogs->answers = {Dialogs::Answer::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(dialogs->questions.size(), 1);
}

TEST_F(MainWindowTest, UndoTakesBackAWordAtATimeAndRedoBringsItBack) {
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QtEditor& ed = window->editor();
    // Worked undo steps: "kdk " is one step and "kaka" another. Bolding everything is a step, the
    // "k" after it is one, and the "k" after the pause is one more. The Ctrl+Z presses remove the
    // last "k", the earlier "k", the bold and "kaka"; Edit > Undo then removes "kdk ".
    typeKeys("kdk ");
    const std::u16string firstWord = ed.plainText();
    typeKeys("kaka");
    const std::u16string sentence = ed.plainText();
    // A command is a step of its own.
    ed.setSelection(0, ed.length());
    window->action("styleBold")->trigger();
    ed.setSelection(ed.length(), 0);
    typeKeys("k");
    const std::u16string withPause = ed.plainText();
    // A pause of a second ends the word.
    QTest::qWait(EditorWidget::kTypingPauseMs + 100);
    typeKeys("k");

    QTest::keyClick(&rtb(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(hex(ed.plainText()), hex(withPause));
    QTest::keyClick(&rtb(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(hex(ed.plainText()), hex(sentence));
    EXPECT_TRUE(ed.formatAt(0).bold);
    QTest::keyClick(&rtb(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(ed.formatAt(0).bold);
    QTest::keyClick(&rtb(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(hex(ed.plainText()), hex(firstWord));
    window->action("editUndo")->trigger();
    EXPECT_EQ(ed.plainText(), u"");

    window->document().modified = false;
    // Redo by Ctrl+Shift+Z marks the document modified again. Edit > Redo brings back "kaka", and
    // its shortcut is Ctrl+Shift+Z.
    QTest::keyClick(&rtb(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(hex(ed.plainText()), hex(firstWord));
    EXPECT_TRUE(window->document().modified);
    window->action("editRedo")->trigger();
    EXPECT_EQ(hex(ed.plainText()), hex(sentence));
    EXPECT_EQ(window->action("editRedo")->shortcut(), QKeySequence("Ctrl+Shift+Z"));
}

TEST_F(MainWindowTest, WordMovesKeepMalayalamWordsWhole) {
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QtEditor& ed = window->editor();
    const CharFormat ml{u"ML-Pexira", 12.0};
    ed.setRichText(RichText::plain(u"k]a\\{x \u00A1y[ end", ml));
    ed.setSelection(0, 0);
    QTest::keyClick(&rtb(), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ed.selectedText(), u"k]a\\{x ");
    QTest::keyClick(&rtb(), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ed.selectedText(), u"k]a\\{x \u00A1y[ ");
    QTest::keyClick(&rtb(), Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ed.selectedText(), u"k]a\\{x ");
    // Ctrl+Left and Ctrl+Right move by the same whole words.
    ed.setSelection(0, 0);
    QTest::keyClick(&rtb(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(ed.selectionStart(), 7u);
    QTest::keyClick(&rtb(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(ed.selectionStart(), 11u);
    QTest::keyClick(&rtb(), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(ed.selectionStart(), 7u);

    // A double-click on the "]" selects the whole word.
    QTextCursor at(rtb().document());
    at.setPosition(1);
    const QRect r = rtb().cursorRect(at);
    // The double-click lands 2 pixels inside the character at position 1 and selects the word
    // without its trailing space.
    QTest::mouseDClick(rtb().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.left() + 2, r.center().y()));
    EXPECT_EQ(ed.selectedText(), u"k]a\\{x");
}

TEST_F(MainWindowTest, FindBoxesTypeThroughTheWindowsLayout) {
    window->action("editFind")->trigger();
    auto* find = window->findChild<QLineEdit*>("txtFind");
    auto* replace = window->findChild<QLineEdit*>("txtReplace");
    ASSERT_TRUE(find && replace);
    // What the keys type in the editor without typing-time hyphenation.
    window->action("hyphenAuto")->trigger();
    ASSERT_FALSE(window->engine().hyphenation());
    struct Case {
        const char* layout;
        QString keys;
    };
    const Case cases[] = {{"layout1", "ksjNx"}, {"layout1", "kdk"}, {"layout3", "d\\d"}, {"layout2", "ka"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.keys.toStdString());
        window->action(c.layout)->trigger();
        window->editor().setPlainText(u"");
        typeKeys(c.keys);
        // The editor's result is the reference. Each box must hold the same glyph codes once its
        // text is turned back with fromQtText.
        const std::u16string typed = window->editor().plainText();
        for (QLineEdit* box : {find, replace}) {
            box->clear();
            typeKeysInto(box, c.keys);
            EXPECT_EQ(hex(fromQtText(box->text())), hex(typed));
        }
    }
    // English mode, and layout 7: the keys as they stand.
    window->action("layout1")->trigger();
    find->clear();
    // Caps Lock pressed in a find box also switches the window's mode, as the status field shows.
    QTest::keyClick(find, Qt::Key_CapsLock);
    EXPECT_EQ(window->statusFields().caps->text(), "ENG");
    typeKeysInto(find, "ksjNx");
    EXPECT_EQ(find->text(), "ksjNx");
    QTest::keyClick(find, Qt::Key_CapsLock);
    EXPECT_EQ(window->statusFields().caps->text(), "MAL");
    window->action("layout7")->trigger();
    find->clear();
    typeKeysInto(find, "ka");
    EXPECT_EQ(find->text(), "ka");
    // Backspace goes through the engine, Ctrl+A and Ctrl+Z stay the box's own.
    window->action("layout1")->trigger();
    find->clear();
    typeKeysInto(find, "kdk");
    // In layout 1, "kdk" becomes the single code "A1", so one Backspace through the engine empties
    // the box.
    QTest::keyClick(find, Qt::Key_Backspace);
    EXPECT_EQ(find->text(), "");
    typeKeysInto(find, "ka");
    // Ctrl+A in the box selects the box's whole text.
    QTest::keyClick(find, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(find->selectedText(), find->text());
}

TEST_F(MainWindowTest, EscWhileOpeningKeepsTheDocumentThatWasThere) {
    QTemporaryDir dir;
    const QString other = dir.filePath("other.rtf");
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(writeRtf(RichText::plain(u"other", CharFormat{u"ML-Pexira", 12.0}))));
    f.close();
    typeKeys("kdk");
    const std::u16string mine = window->editor().plainText();
    window->document().modified = false;
    // Esc arrives once the busy state shows.
    auto* esc = new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The event is posted, not sent, so it waits in the queue until File > Open's busy state
    // processes events.
    QCoreApplication::postEvent(&rtb(), esc);
    dialogs->files = {other};
    window->action("fileOpen")->trigger();
    // The cancelled open keeps the typed text and the unsaved title and restores "Ready". It also
    // re-enables the editor and leaves no override cursor.
    EXPECT_EQ(window->editor().plainText(), mine);
    EXPECT_EQ(window->windowTitle(), "Pexira! - File not saved.");
    EXPECT_EQ(window->statusFields().status->text(), "Ready");
    EXPECT_TRUE(rtb().isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Without Esc it opens.
    dialogs->files = {other};
    window->action("fileOpen")->trigger();
    EXPECT_EQ(window->editor().plainText(), u"other");
    EXPECT_EQ(window->windowTitle(), "Pexira! - " + other);
}


TEST_F(MainWindowTest, TypingWorksRightAfterOpeningALargeDocument) {
    QTemporaryDir dir;
    const RichText document = openLargeDocument(dir);
    // Right after File > Open the background layout is still running, and the caret is at the end
    // of the loaded text.
    ASSERT_TRUE(window->editor().backgroundLayout().running());
    EXPECT_EQ(window->editor().selectionStart(), document.size());

    // Layout 7 types the letters themselves, at the end of the text.
    window->action("layout7")->trigger();
    typeKeys("abc");
    // The loaded text is unchanged and "abc" follows it. The Qt cursor sits at characterCount() -
    // 1, because a QTextDocument counts one more character than its text.
    EXPECT_TRUE(window->editor().richText().slice(0, document.size()) == document);
    EXPECT_EQ(window->editor().textRange(document.size(), 10), u"abc");
    EXPECT_EQ(window->editor().selectionStart(), document.size() + 3);
    EXPECT_EQ(rtb().textCursor().position(), rtb().document()->characterCount() - 1);
    EXPECT_TRUE(window->document().modified);
}

TEST_F(MainWindowTest, TheStatusLineSaysWhileALargeDocumentIsLaidOut) {
    QTemporaryDir dir;
    const RichText document = openLargeDocument(dir);
    QLabel& status = *window->statusFields().status;
    // The status must read "Laying out…" within 5 seconds while the layout runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return status.text() == QStringLiteral("Laying out\u2026"); }, 5000));
    // The view is at the caret, at the end of the text, at once, and stays
    // there while the paragraphs above it are measured.
    EXPECT_EQ(window->editor().selectionStart(), document.size());
    EXPECT_EQ(rtb().textCursor().position(), rtb().document()->characterCount() - 1);
    EXPECT_TRUE(rtb().viewport()->rect().intersects(rtb().cursorRect()));
    // A scroll value above 0 shows that the view has moved down to the caret at the end.
    EXPECT_GT(rtb().verticalScrollBar()->value(), 0);

    // The background layout has up to 60 seconds to finish. processEvents lets the status change
    // land before it is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->editor().backgroundLayout().running(); }, 60000));
    QApplication::processEvents();
    EXPECT_EQ(status.text(), "Ready");
    EXPECT_TRUE(rtb().viewport()->rect().intersects(rtb().cursorRect()))
        << rtb().verticalScrollBar()->value() << " of " << rtb().verticalScrollBar()->maximum() << ", caret at "
        << rtb().cursorRect().y();
}

// While the paragraphs of a large document are still measured, a click in
// the middle of it puts the caret under the pointer, typing lands there, and
// Page Down and Ctrl+Home move as they would in a measured document.
TEST_F(MainWindowTest, ClicksKeysAndScrollingWorkWhileALargeDocumentIsMeasured) {
    QTemporaryDir dir;
    const RichText document = openLargeDocument(dir);
    ASSERT_TRUE(window->editor().backgroundLayout().running());

    QScrollBar& bar = *rtb().verticalScrollBar();
    // The view scrolls to the middle, then the click lands 60 pixels in, at half the viewport's
    // height.
    bar.setValue(bar.maximum() / 2);
    QApplication::processEvents();
    const QPoint point(60, rtb().viewport()->height() / 2);
    QTest::mouseClick(rtb().viewport(), Qt::LeftButton, Qt::NoModifier, point);
    const int clicked = rtb().textCursor().position();
    // The caret must land between a quarter and three quarters of the text, at the same place that
    // cursorForPosition gives for the click point.
    EXPECT_GT(clicked, rtb().document()->characterCount() / 4);
    EXPECT_LT(clicked, rtb().document()->characterCount() * 3 / 4);
    EXPECT_EQ(rtb().cursorForPosition(point).position(), clicked);

    window->action("layout7")->trigger();
    typeKeys("xyz");
    // The caret is after "xyz", so the typed text starts three characters before it.
    const std::size_t at = window->editor().selectionStart() - 3;
    EXPECT_EQ(window->editor().textRange(at, 3), u"xyz");
    EXPECT_TRUE(rtb().viewport()->rect().intersects(rtb().cursorRect()));

    const int line = rtb().cursorRect().top();
    QTest::keyClick(&rtb(), Qt::Key_PageDown);
    EXPECT_GT(rtb().textCursor().position(), clicked);
    EXPECT_TRUE(rtb().viewport()->rect().intersects(rtb().cursorRect()));
    // Page Down moves the caret forward and keeps it within a quarter of the viewport's height of
    // the line it was on.
    EXPECT_NEAR(rtb().cursorRect().top(), line, rtb().viewport()->height() / 4);
    QTest::keyClick(&rtb(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(rtb().textCursor().position(), 0);
    // Ctrl+Home puts the caret at 0 and the view at most one document margin from the top.
    EXPECT_LE(bar.value(), rtb().document()->documentMargin());

    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->editor().backgroundLayout().running(); }, 60000));
    EXPECT_EQ(window->editor().textRange(at, 3), u"xyz");
    // After the layout finishes, "xyz" is still at the same offset and the length is the
    // document's plus 3.
    EXPECT_EQ(window->editor().length(), document.size() + 3);
}

// A command-line document that cannot be opened: the message shows over the
// main window, which goes on with a new document.
TEST(StartUpTest, ABadCommandLineDocumentIsReportedOverTheWindow) {
    QTemporaryDir dir;
    QFile binary(dir.filePath("binary.rtf"));
    ASSERT_TRUE(binary.open(QIODevice::WriteOnly));
    // Seven bytes that are not RTF; the length is given because the bytes include a zero.
    binary.write(QByteArray("\x7f" "ELF\0\x01\xff", 7));
    binary.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.rtf"));
    // Three command-line paths are tried in turn: a folder named folder.rtf, a path that does not
    // exist, and the non-RTF file.
    for (const QString& file : {dir.filePath("folder.rtf"), dir.filePath("missing.rtf"), dir.filePath("binary.rtf")}) {
        SCOPED_TRACE(file.toStdString());
        MemorySettingsStore settings;
        auto d = std::make_unique<ScriptedDialogs>();
        ScriptedDialogs& dialogs = *d;
        MainWindow window(settings, std::move(d));
        bool shownUnderTheBox = false;
        // onMessage runs when a message is raised and records whether the window was visible at
        // that moment.
        dialogs.onMessage = [&] { shownUnderTheBox = window.isVisible(); };
        window.load();
        showMainWindow(window, file);
        // QTRY_COMPARE keeps processing events until the message arrives, since it is reported
        // after the window is shown.
        QTRY_COMPARE(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].contains("cannot be opened")) << dialogs.messages[0].toStdString();
        EXPECT_TRUE(shownUnderTheBox);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.windowTitle(), "Pexira! - File not saved.");
        EXPECT_FALSE(window.document().modified);
    }
}

TEST(SingleInstanceTest, ASecondCopyFindsTheFirstAndBringsItForward) {
    // The name carries the process id, so runs of this test in parallel processes use different
    // names.
    const QString name = QStringLiteral("pexira-test-%1").arg(QCoreApplication::applicationPid());
    SingleInstance first(name);
    SingleInstance second(name);
    // Before first listens, second finds no other instance. Once first listens, second's check
    // succeeds and first emits activationRequested once.
    EXPECT_FALSE(second.anotherIsRunning());
    ASSERT_TRUE(first.listen());
    int activations = 0;
    QObject::connect(&first, &SingleInstance::activationRequested, [&] { ++activations; });
    EXPECT_TRUE(second.anotherIsRunning());
    QTRY_COMPARE(activations, 1);
}

TEST_F(MainWindowTest, ClosingLeavesHyphenationOn) {
    // Closing stores "On" under "Hyphenation" even when "Off" was stored before.
    settings.write("Hyphenation", "Off");
    window->close();
    EXPECT_EQ(settings.read("Hyphenation", ""), "On");
}

}  // namespace
}  // namespace pexira

int main(int argc, char** argv) {
    // The QApplication must exist before any widget or the clipboard is used, so it is created
    // before the tests run.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
