// Convert > Paste from... in the window, under the offscreen platform: the
// real clipboard, the menu entries, the editor, undo and the busy state.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QTimer>

#include "app/documents/document_clipboard.h"
#include "app/editor_widget.h"
#include "app/main_window.h"
#include "settings/memory_settings_store.h"
#include "settings/settings_catalogue.h"
#include "app/status_fields.h"
#include "import/members.h"
#include "text/mltext.h"
#include "../scripted_dialogs.h"

#include <QTest>

namespace pexira {
namespace {

std::string hex(std::u16string_view text) {
    std::string out;
    char buf[8];
    for (char16_t c : text) {
        std::snprintf(buf, sizeof buf, "%02X", codeOfChar(c) & 0xFF);
        if (!out.empty()) out += ' ';
        out += buf;
    }
    return out;
}

std::u16string codes(std::initializer_list<int> bytes) {
    std::u16string out;
    for (int b : bytes) out += charOfCode(std::uint8_t(b));
    return out;
}

const CharFormat kEnglish{u"Times New Roman", 10};
const CharFormat kEnglishBold{u"Times New Roman", 10, true};

class PasteFromWindow : public ::testing::Test {
protected:
    void SetUp() override {
        settings::write(store, settings::keys::Font, QStringLiteral("ML-Test"));
        settings::write(store, settings::keys::FontSize, QStringLiteral("20"));
        auto d = std::make_unique<ScriptedDialogs>();
        dialogs = d.get();
        window = std::make_unique<MainWindow>(store, std::move(d));
        window->load();
        window->show();
        RichText doc = RichText::plain(u"one ", kEnglish);
        doc.append(u"two", kEnglishBold);
        editor().setRichText(doc);
        editor().clearUndo();
        window->document().modified = window->document().backupPending = false;
    }

    QtEditor& editor() { return window->editor(); }
    RichText doc() { return editor().richText(); }

    // The entry as the user reaches it: the submenu is enabled by the
    // refresh once the clipboard holds text.
    void choose(int entry) {
        window->refresh();
        QAction* action = window->action("paste" + std::to_string(entry));
        ASSERT_TRUE(action && action->isEnabled()) << entry;
        action->trigger();
    }

    MemorySettingsStore store;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<MainWindow> window;
};

TEST_F(PasteFromWindow, EntriesAreEnabledExactlyForTheBuiltMembers) {
    clipboard::putPlainText(u"x");
    window->refresh();
    for (const import::Member& m : import::members()) {
        QAction* action = window->action("paste" + std::to_string(m.entry));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text().toStdString(), std::string(m.caption));
        EXPECT_EQ(action->isEnabled(), m.available()) << m.entry;
    }
}

TEST_F(PasteFromWindow, AReplacingMemberReplacesTheSelectedWord) {
    editor().setSelection(4, 3);
    clipboard::putPlainText(codes({0xB5, 0xEF, 0x41}));
    choose(7);
    EXPECT_EQ(doc().text(), u"one " + codes({0xA2, 0xA1}));
    EXPECT_EQ(doc().formatAt(4), kEnglishBold);
    EXPECT_EQ(editor().selectionStart(), doc().size());
    EXPECT_TRUE(window->document().modified);
    EXPECT_TRUE(window->document().backupPending);
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_EQ(window->statusFields().status->text(), "Ready");
}

TEST_F(PasteFromWindow, AKeepingMemberLeavesTheWordAndMarksTheDocumentModified) {
    editor().setSelection(0, 3);
    clipboard::putPlainText(codes({0xEF, 0x8B}));
    choose(9);
    EXPECT_EQ(doc().text(), u"one" + codes({0xAD, 0x8B, 0x20}) + u" two");
    EXPECT_EQ(doc().formatAt(3), kEnglish);
    EXPECT_EQ(editor().selectionStart(), doc().size());
    EXPECT_TRUE(window->document().modified);  // a member without Corrections too
}

TEST_F(PasteFromWindow, ApsEmlGivesTheKeptWordTheMalayalamFont) {
    editor().setSelection(4, 3);
    clipboard::putPlainText(codes({0xBD}));
    choose(32);
    EXPECT_EQ(doc().text(), u"one two" + codes({0x31, 0x2F, 0x32}));
    EXPECT_EQ(doc().formatAt(3), kEnglish);
    for (std::size_t i : {4u, 7u}) {
        EXPECT_EQ(doc().formatAt(i).fontName, u"ML-Test") << i;
        EXPECT_EQ(doc().formatAt(i).pointSize, 20.0) << i;
        EXPECT_TRUE(doc().formatAt(i).bold) << i;
    }
}

TEST_F(PasteFromWindow, JacobsSetsTheFontCorrectsAndOneUndoTakesItAllBack) {
    RichText before = doc();
    before.append(codes({0x74, 0x6B, 0x76}), CharFormat{u"ML-Test", 20});
    editor().setRichText(before);
    editor().clearUndo();
    editor().setSelection(0, 3);
    clipboard::putPlainText(codes({0x5C, 0x48, 0x61}));  // 74 6B 76
    choose(22);
    EXPECT_EQ(hex(doc().text()), "6B 76 74 20 74 77 6F 6B 76 74");
    EXPECT_EQ(doc().formatAt(0).fontName, u"ML-Test");
    EXPECT_EQ(doc().formatAt(3), kEnglish);
    EXPECT_EQ(editor().selectionStart(), doc().size());
    editor().undo();
    EXPECT_EQ(doc(), before);
}

TEST_F(PasteFromWindow, KarthikaPastesTheClipboardsRichText) {
    editor().setSelection(3, 0);
    auto* content = new QMimeData;
    content->setText(QStringLiteral("plain"));
    content->setData(QStringLiteral("text/rtf"),
                     "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 ML-Test;}}\\f0 |\\f1 \\'e6}");
    QGuiApplication::clipboard()->setMimeData(content);
    choose(35);
    EXPECT_EQ(hex(doc().text()), "6F 6E 65 79 71 49 70 20 74 77 6F");
    EXPECT_EQ(doc().formatAt(3).fontName, u"Arial");
    EXPECT_EQ(doc().formatAt(5).fontName, u"ML-Test");
}

TEST_F(PasteFromWindow, KarthikaPastesPlainTextWhenThereIsNoRichText) {
    editor().setSelection(0, 3);
    clipboard::putPlainText(codes({0xE5}));
    choose(35);
    EXPECT_EQ(hex(doc().text()), "65 76 5D 20 74 77 6F");
}

TEST_F(PasteFromWindow, NothingOnTheClipboardInsertsNothing) {
    QGuiApplication::clipboard()->clear();
    editor().setSelection(0, 3);
    window->action("paste7")->trigger();
    EXPECT_EQ(doc().text(), u"one two");
    EXPECT_EQ(editor().selectionStart(), 7u);
    EXPECT_FALSE(window->progress().busy());
}

TEST_F(PasteFromWindow, RefusedWhileAnotherLongCommandRuns) {
    clipboard::putPlainText(codes({0x41}));
    window->refresh();
    Progress& progress = window->progress();
    progress.begin(u"Please wait... something else");
    window->action("paste7")->trigger();
    progress.finish(u"");
    EXPECT_EQ(doc().text(), u"one two");
}

// The status shows the busy text while the command runs, and Esc does not
// stop it.
TEST_F(PasteFromWindow, BusyTextWhileRunningAndEscapeDoesNotStop) {
    std::u16string text;
    for (int line = 0; line < 200; ++line) text += std::u16string(40, u'\u00B5') + u"\r\n";
    const std::size_t n = text.size();
    clipboard::putPlainText(text);
    editor().setPlainText(u"");
    QStringList seen;
    bool escaped = false;
    bool cancelRequested = false;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!window->progress().busy()) return;
        seen << window->statusFields().status->text();
        if (!escaped) {
            escaped = true;
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(window.get(), &esc);
            cancelRequested = window->progress().cancelled();
        }
    });
    probe.start();
    choose(7);
    probe.stop();
    ASSERT_FALSE(seen.isEmpty()) << "the scan never let events run";
    EXPECT_EQ(seen.front(), "Please wait... Converting from Manorama.");
    EXPECT_TRUE(cancelRequested);
    EXPECT_EQ(editor().length(), n);
}

void putUnicodeText(std::u16string_view text) {
    QGuiApplication::clipboard()->setText(QString::fromUtf16(text.data(), qsizetype(text.size())));
}

TEST_F(PasteFromWindow, AaratiReadsTheClipboardsUnicodeText) {
    editor().setSelection(4, 3);
    putUnicodeText(u"\u00BB\u0102");  // neither has a Windows-1252 byte of its own value
    choose(29);
    EXPECT_EQ(hex(doc().text()), "6F 6E 65 20 6A 76 54 7B 5D");
    EXPECT_EQ(doc().formatAt(4).fontName, u"ML-Test");
    EXPECT_EQ(doc().formatAt(4).pointSize, 20.0);
    EXPECT_TRUE(doc().formatAt(4).bold);
    EXPECT_TRUE(window->document().modified);
}

TEST_F(PasteFromWindow, MlRevathiKeepsTheSelectedWord) {
    editor().setSelection(0, 3);
    putUnicodeText(u"\u2260\u201A\u0100");
    choose(34);
    EXPECT_EQ(doc().text(), u"one" + codes({0xAD, 0xB3, 0x64}) + u" two");
    EXPECT_EQ(editor().selectionStart(), doc().size());
}

TEST_F(PasteFromWindow, PonniBSetsTheFontOfEachCharacter) {
    settings::write(store, settings::keys::FontE, QStringLiteral("Courier"));
    editor().setSelection(7, 0);
    putUnicodeText(u"a\u0081\u0D15");
    choose(41);
    EXPECT_EQ(doc().text().substr(7), u"a" + codes({0x41}) + u"\u0D15");
    EXPECT_EQ(doc().formatAt(7).fontName, u"Courier");
    EXPECT_EQ(doc().formatAt(7).pointSize, 20.0);
    EXPECT_EQ(doc().formatAt(8).fontName, u"ML-Test");
    EXPECT_EQ(doc().formatAt(8).pointSize, 20.0);
    EXPECT_EQ(doc().formatAt(9).fontName, u"Courier");
}

TEST_F(PasteFromWindow, CtrlShiftF4RunsPmlAndRehyphenatesAsOneUndoStep) {
    EXPECT_EQ(window->action("paste24")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F4")));
    editor().setPlainText(u"");
    editor().clearUndo();
    clipboard::putPlainText(codes({0xC5, 0x61, 0xC5, 0xC5}));
    window->refresh();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(hex(doc().text()), "41 2D 61 41 2D 41");
    EXPECT_EQ(doc().formatAt(0).fontName, u"ML-Test");
    EXPECT_EQ(doc().formatAt(2).fontName, u"Times New Roman");  // FontE at the Malayalam size
    EXPECT_EQ(doc().formatAt(2).pointSize, 20.0);
    editor().undo();
    EXPECT_EQ(doc().text(), u"");
}

TEST_F(PasteFromWindow, EscStopsPmlAndKeepsWhatWasConvertedWithoutMarks) {
    // Words, not one word of millions of letters: Qt lays out a line with no
    // place to break in time that grows with the square of its length.
    const std::size_t n = 10000000;
    std::u16string words(n, charOfCode(0xC5));
    for (std::size_t i = 63; i < n; i += 64) words[i] = u' ';
    clipboard::putPlainText(words);
    editor().setPlainText(u"");
    bool escaped = false;
    QElapsedTimer sinceBusy;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        // Esc at the first progress report of the scan (the first ticks come
        // as the busy state begins).
        if (!window->progress().busy() || escaped) return;
        if (!sinceBusy.isValid()) sinceBusy.start();
        if (sinceBusy.elapsed() < 20) return;
        escaped = true;
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &esc);
    });
    probe.start();
    choose(24);
    probe.stop();
    ASSERT_TRUE(escaped);
    EXPECT_LT(editor().length(), n);
    const std::u16string text = doc().text();
    EXPECT_EQ(std::count(text.begin(), text.end(), u'A') + std::count(text.begin(), text.end(), u' '),
              std::ptrdiff_t(text.size()))
        << "no marks";
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_FALSE(window->progress().busy());
}

}  // namespace
}  // namespace pexira
