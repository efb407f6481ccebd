// The "Copy to..." entries and "Correct Chandrakala Bug" in the main window,
// under the offscreen platform: menu actions, the real clipboard, Esc.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "app/documents/document_clipboard.h"
#include "app/editor_widget.h"
#include "app/export/export_menu.h"
#include "app/main_window.h"
#include "settings/memory_settings_store.h"
#include "settings/settings_catalogue.h"
#include "app/status_fields.h"
#include "export/copy_to_font.h"
#include "export/correct_chandrakala.h"
#include "tests/app/scripted_dialogs.h"
#include "tests/export/export_test_util.h"

namespace pexira {
namespace {

using test::codes;
using test::Doc;
using test::hex;

QString qs(std::u16string_view s) { return QString::fromUtf16(s.data(), qsizetype(s.size())); }

class ExportWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto d = std::make_unique<ScriptedDialogs>();
        dialogs = d.get();
        window = std::make_unique<MainWindow>(settings, std::move(d));
        window->load();
        window->show();
        window->editorWidget().setFocus();
        clipboard::putPlainText(u"before");
    }

    Editor& editor() { return window->editor(); }

    // Triggers an entry and returns the status line as it was when the
    // command began.
    QString run(std::string_view id) {
        QString busy;
        QTimer::singleShot(0, window.get(), [&] { busy = window->statusFields().status->text(); });
        QAction* action = window->action(id);
        EXPECT_TRUE(action && action->isEnabled()) << id;
        if (action) action->trigger();
        return busy;
    }

    // A document of Malayalam text with a virama run and a ligature, English
    // text, a line break and more Malayalam.
    static RichText mixed() {
        RichText doc = Doc().ml("49 76 76 76 9E 2D 41 A9 AD").en(u"A\u00A9-&<").get();
        doc.appendBreak(BreakKind::Paragraph, test::ml());
        doc.append(codes("B0 6B 76 49 72 CF AF"), test::ml());
        return doc;
    }

    MemorySettingsStore settings;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<MainWindow> window;
};

TEST_F(ExportWindowTest, EachEntryPutsTheDocumentOnTheClipboard) {
    for (const CopyToMember& member : copyToMembers()) {
        SCOPED_TRACE(member.id);
        editor().setRichText(mixed());
        editor().setSelection(3, 0);
        dialogs->messages.clear();
        RichText expectedSource = mixed();
        if (member.corrects) correctChandrakala(expectedSource);
        SilentProgress progress;
        const std::optional<MlText> expected = copyToFont(expectedSource, member, {}, progress);
        ASSERT_TRUE(expected);

        EXPECT_EQ(run(member.id), qs(member.busyText));
        EXPECT_EQ(hex(clipboard::plainText()), hex(*expected));
        ASSERT_EQ(dialogs->messages.size(), 1);
        EXPECT_EQ(dialogs->messages[0], "Pexira!: " + qs(member.message));
        EXPECT_EQ(window->statusFields().status->text(), "Ready");
        // The whole-document form corrected the document, Matweb did not.
        EXPECT_EQ(editor().richText() == mixed(), !member.corrects);
    }
}

TEST_F(ExportWindowTest, MessagesAsWorded) {
    editor().setRichText(Doc().ml("41"));
    run("copy6");
    EXPECT_EQ(dialogs->messages.value(0), "Pexira!: Converted to EG/KV Series!");
    run("copy15");
    EXPECT_EQ(dialogs->messages.value(1),
              "Pexira!: Converted to Thoolika. Paste the\r\nconverted text wherever you want!");
}

TEST_F(ExportWindowTest, OneSelectedCharacterConvertsTheCorrectedDocument) {
    editor().setRichText(Doc().ml("49 76 76 E6"));
    window->document().modified = window->document().backupPending = false;
    editor().setSelection(0, 1);
    run("copy9");
    EXPECT_EQ(hex(clipboard::plainText()), "B5 ED B5 E1");
    EXPECT_EQ(hex(editor().plainText()), "49 76 49 70");
    EXPECT_TRUE(window->document().modified);
    EXPECT_TRUE(window->document().backupPending);
    // The correction is one undo step.
    editor().undo();
    EXPECT_EQ(hex(editor().plainText()), "49 76 76 E6");
}

TEST_F(ExportWindowTest, TwoSelectedCharactersConvertAloneUncorrected) {
    editor().setRichText(Doc().ml("49 76 76 E6"));
    window->document().modified = false;
    editor().setSelection(1, 2);
    run("copy9");
    EXPECT_EQ(hex(clipboard::plainText()), "ED ED");
    EXPECT_EQ(hex(editor().plainText()), "49 76 76 E6");
    EXPECT_FALSE(window->document().modified);
}

TEST_F(ExportWindowTest, PlainTextSelectionsCountAsMalayalam) {
    editor().setRichText(Doc().en(u"xIIx"));
    editor().setSelection(1, 2);
    run("copy10");  // Shreelipi
    EXPECT_EQ(hex(clipboard::plainText()), "57 57");
    editor().setSelection(1, 2);
    run("copy12");  // Matweb
    EXPECT_EQ(hex(clipboard::plainText()), "4A 4A");
    editor().setSelection(1, 2);
    run("copy9");   // Manorama takes rich text: English stays English
    EXPECT_EQ(hex(clipboard::plainText()), "49 49");
}

TEST_F(ExportWindowTest, EscStopsWithNothingOnTheClipboard) {
    editor().setRichText(RichText::plain(u"vv" + std::u16string(20000, u'I'), test::ml()));
    window->document().modified = false;
    QTimer::singleShot(0, window.get(), [&] { QTest::keyClick(window.get(), Qt::Key_Escape); });
    window->action("copy23")->trigger();
    EXPECT_EQ(clipboard::plainText(), u"before");
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_EQ(window->statusFields().status->text(), "Ready");
    // The correction made before the cancel stays.
    EXPECT_EQ(editor().plainText().substr(0, 2), u"vI");
    EXPECT_TRUE(window->document().modified);
}

TEST_F(ExportWindowTest, EgPutsTheCaretBack) {
    editor().setRichText(Doc().ml("41 AD 41 41"));
    editor().setSelection(2, 0);
    run("copy6");
    EXPECT_EQ(hex(clipboard::plainText()), "41 40 41 41");
    EXPECT_EQ(editor().selectionStart(), 2u);
}

TEST_F(ExportWindowTest, MatwebWritesItsPageWhenOpenHtmlIsTrue) {
    QList<QByteArray> pages;
    bindExportCommands(*window, [&](const QByteArray& page) {
        pages << page;
        return OpenPageResult{true, "/tmp/page.html", {}};
    });
    settings::write(settings, settings::keys::OpenHTML, "true");  // only "True" counts
    editor().setRichText(Doc().ml("B0").en(u"<b>"));
    run("copy12");
    EXPECT_TRUE(pages.isEmpty());
    EXPECT_EQ(hex(clipboard::plainText()), "3C 3C 62 3E");

    settings::write(settings, settings::keys::OpenHTML, "True");
    dialogs->messages.clear();
    clipboard::putPlainText(u"before");
    run("copy12");
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].startsWith("<html>\r\n<head>\r\n"));
    EXPECT_TRUE(pages[0].contains("<Font Face=\"Matweb\" Size=\"6\">&lt;<Font Face=\"Times New Roman\" Size=\"4\">"
                                  "&lt;b&gt;\r\n</font></body>\r\n</html>\r\n\r\n"));
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_EQ(clipboard::plainText(), u"before");
}

TEST_F(ExportWindowTest, AFailedPageIsReported) {
    int opened = 0;
    bindExportCommands(*window, [&](const QByteArray&) {
        ++opened;
        return OpenPageResult{false, {}, "Cannot write the page"};
    });
    settings::write(settings, settings::keys::OpenHTML, "True");
    editor().setRichText(Doc().ml("49"));
    run("copy12");
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_TRUE(dialogs->messages[0].contains("Cannot write the page"));
}

TEST_F(ExportWindowTest, CorrectChandrakalaEntry) {
    const RichText original = Doc().ml("49 76 76 76 ED").en(u"vv\u00E9").get();
    editor().setRichText(original);
    editor().setSelection(2, 0);
    window->document().modified = window->document().backupPending = false;
    window->action("editCorrectChandrakala")->trigger();
    EXPECT_EQ(hex(editor().plainText()), "49 76 62 76 A1 76 76 E9");
    EXPECT_EQ(editor().selectionStart(), 2u);
    EXPECT_TRUE(window->document().modified);
    EXPECT_TRUE(window->document().backupPending);
    editor().undo();
    EXPECT_TRUE(editor().richText() == original);

    // Nothing to correct: nothing changes.
    editor().setRichText(Doc().ml("49"));
    window->document().modified = false;
    window->action("editCorrectChandrakala")->trigger();
    EXPECT_FALSE(window->document().modified);
}

}  // namespace
}  // namespace pexira

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
