// The Print dialog driven with real key events and clicks, printing into PDF
// files that are read back; and File > Print in the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "app/editor_widget.h"
#include "app/main_window.h"
#include "app/print/margin_box.h"
#include "app/print/print_dialog.h"
#include "settings/program_folder.h"
#include "settings/memory_settings_store.h"
#include "richtext/progress.h"
#include "tests/app/scripted_dialogs.h"
#include "tests/print/pdf_words.h"

namespace pexira {
namespace {

// The one format carried by every word and break in the generated documents, so the paragraphs
// differ only in their text.
const CharFormat kEn{u"Times New Roman", 10.0, false, false, false, false, 0};

// Builds "word1" to "wordN" as separate paragraphs. A break goes before every paragraph but the
// first, so 3 gives word1, break, word2, break, word3, and 0 gives an empty document.
RichText words(int paragraphs) {
    RichText text;
    for (int p = 1; p <= paragraphs; ++p) {
        if (p > 1) text.appendBreak(BreakKind::Paragraph, kEn);
        text.append(u"word" + QString::number(p).toStdU16String(), kEn);
    }
    return text;
}

// Each test opens a fresh dialog over a generated document named "/docs/story.rtf", which is the
// header text the PDF test looks for. The settings store, scripted dialogs and progress are kept
// so the tests can inspect them afterwards.
class PrintDialogTest : public ::testing::Test {
protected:
    // Resetting the unique_ptr destroys any dialog from an earlier case before the new one is
    // built. Making it the active window lets key events and focus changes reach its boxes.
    void open(const QStringList& printers = {}, const QString& current = {}, int paragraphs = 3) {
        dialog = std::make_unique<PrintDialog>(words(paragraphs), QStringLiteral("/docs/story.rtf"), printers, current,
                                               settings, dialogs, progress);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
    }
    template <typename T>
    T* child(const char* name) {
        // EXPECT rather than ASSERT, so a missing widget is reported by name but the caller still
        // gets null back and the test carries on.
        T* found = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    MarginBox* box(const char* name) { return child<MarginBox>(name); }
    // PrintsIntoTheChosenPdfFileAndCloses answers with "page", with no extension, and expects this
    // ".pdf" path to appear.
    QString pdf() const { return dir.filePath("page.pdf"); }
    // Types into a box as a keyboard does, after selecting its text.
    void typeInto(MarginBox* b, const QString& keys) {
        // Focusing the box first means the later Tab or click produces a focus-out on this box,
        // which is where the range check runs.
        b->setFocus(Qt::TabFocusReason);
        b->selectAll();
        QTest::keyClicks(b, keys);
    }
    // Clicks the real button, so the dialog's own margin checks and file prompt run exactly as for
    // a user.
    void clickPrint() { QTest::mouseClick(child<QPushButton>("cmdPrint"), Qt::LeftButton); }

    MemorySettingsStore settings;
    ScriptedDialogs dialogs;
    SilentProgress progress;
    // Declared after the store, dialogs and progress it is built from, so it is destroyed before
    // them.
    std::unique_ptr<PrintDialog> dialog;
    QTemporaryDir dir;
};

// Every printer is listed with the PDF entry always last. The current printer is chosen only when
// it is in the list, so an empty list or the unknown "Gone" falls back to the PDF entry.
TEST_F(PrintDialogTest, ListsThePrintersAndThePdfEntryLast) {
    struct Case {
        QStringList printers;
        QString current;
        QString chosen;
    };
    const Case cases[] = {
        {{}, {}, "PDF file..."},
        {{"Office", "Hall"}, "Hall", "Hall"},
        {{"Office", "Hall"}, "Gone", "PDF file..."},
    };
    for (const Case& c : cases) {
        open(c.printers, c.current);
        QComboBox* list = child<QComboBox>("cmbPrinter");
        EXPECT_EQ(list->count(), c.printers.size() + 1);
        EXPECT_EQ(list->itemText(list->count() - 1), "PDF file...");
        EXPECT_EQ(list->currentText(), c.chosen);
        EXPECT_EQ(dialog->windowTitle(), "Print");
        EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    }
}

// Typed keys other than full stops, slashes and digits are dropped, so "a1x.5/z 9" leaves "1.5/9".
// Backspace at the end is refused, but Left then Delete removes the "9". A paste is not filtered,
// so "3cm" goes in whole.
TEST_F(PrintDialogTest, MarginBoxesTakeOnlyFullStopsSlashesAndDigits) {
    open();
    MarginBox* left = box("txtLeft");
    typeInto(left, "a1x.5/z 9");
    EXPECT_EQ(left->text(), "1.5/9");
    QTest::keyClick(left, Qt::Key_Backspace);
    EXPECT_EQ(left->text(), "1.5/9");
    QTest::keyClick(left, Qt::Key_Left);
    QTest::keyClick(left, Qt::Key_Delete);
    EXPECT_EQ(left->text(), "1.5/");
    QGuiApplication::clipboard()->setText("3cm");
    left->selectAll();
    QTest::keyClick(left, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(left->text(), "3cm");
}

// The range 1 to 15 is inclusive and allows fractions. Anything outside it, or anything that does
// not parse such as "./", is reset to "2" with a single message. Focus then moves to txtTop with
// all its text selected.
TEST_F(PrintDialogTest, LeavingABoxOutsideOneToFifteenResetsItToTwo) {
    struct Case {
        const char* typed;
        bool accepted;
    };
    const Case cases[] = {{"15", true}, {"1", true}, {"7.25", true}, {"15.5", false}, {"0.5", false}, {"0", false},
                          {"16", false}, {"./", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        open();
        // The scripted dialogs outlive each reopened dialog, so messages from the previous case
        // must be dropped.
        dialogs.messages.clear();
        typeInto(box("txtRight"), c.typed);
        QTest::keyClick(box("txtRight"), Qt::Key_Tab);
        if (c.accepted) {
            EXPECT_EQ(box("txtRight")->text(), c.typed);
            EXPECT_TRUE(dialogs.messages.isEmpty());
        } else {
            EXPECT_EQ(box("txtRight")->text(), "2");
            EXPECT_EQ(dialogs.messages, QStringList{"Pexira!: Invalid margin!"});
            EXPECT_TRUE(box("txtTop")->hasFocus());
            EXPECT_EQ(box("txtTop")->selectedText(), box("txtTop")->text());
        }
    }
}

// Print checks boxes that were never left: "20" set without a focus-out is still caught and reset.
// Margins of 11 and 11 each pass alone but leave no width together. That refusal comes before any
// file name is asked for, so no caption is recorded and no file is written.
TEST_F(PrintDialogTest, PrintChecksEveryBoxFirstAndRefusesNoRoom) {
    open();
    dialogs.files = {pdf()};
    // Pasted and never left.
    box("txtBottom")->setText("20");
    clickPrint();
    EXPECT_EQ(dialogs.messages, QStringList{"Pexira!: Invalid margin!"});
    EXPECT_EQ(box("txtBottom")->text(), "2");
    EXPECT_TRUE(dialog->isVisible());

    dialogs.messages.clear();
    box("txtLeft")->setText("11");
    box("txtRight")->setText("11");
    clickPrint();
    EXPECT_EQ(dialogs.messages, QStringList{"Pexira!: The margins leave no room for the text!"});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialogs.fileCaptions.isEmpty());
    EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(PrintDialogTest, PrintsIntoTheChosenPdfFileAndCloses) {
    settings.write("PrintInfo", "True");
    // 200 paragraphs is enough to force more than one page. PrintInfo set to "True" is expected to
    // put the document path on every page.
    open({}, {}, 200);
    dialogs.files = {dir.filePath("page")};
    typeInto(box("txtLeft"), "5");
    QTest::mouseClick(child<QRadioButton>("optLandscape"), Qt::LeftButton);
    clickPrint();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialogs.fileCaptions.size(), 1);
    ASSERT_TRUE(QFile::exists(pdf()));
    EXPECT_TRUE(testing::pdfInfo(pdf(), "Page size").startsWith("842 x 595"));
    int pages = 0;
    int headers = 0;
    double left = 1e9;
    for (const testing::PdfWord& w : testing::pdfWords(pdf())) {
        pages = std::max(pages, w.page);
        if (w.text == "/docs/story.rtf") ++headers;
        if (w.text.startsWith("word")) left = std::min(left, w.xMin);
    }
    EXPECT_GT(pages, 1);
    EXPECT_EQ(headers, pages);
    // A left margin of 5 puts the leftmost word at 5 * 567 / 20.0 = 141.75, allowed to be off by
    // 0.5.
    EXPECT_NEAR(left, 5 * 567 / 20.0, 0.5);
    // Progress reports each page as it goes, so the status left behind names the last page.
    EXPECT_EQ(progress.status, u"Printing page " + QString::number(pages).toStdU16String());
}

TEST_F(PrintDialogTest, CancelAtTheFileNameKeepsTheDialogOpen) {
    open();
    // No file name is queued, which this test takes as Cancel at the prompt. The dialog stays
    // open, and only its Cancel button rejects it.
    clickPrint();
    EXPECT_EQ(dialogs.fileCaptions.size(), 1);
    EXPECT_TRUE(dialog->isVisible());
    QTest::mouseClick(child<QPushButton>("cmdCancel"), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(PrintDialogTest, AFailureIsReportedAndTheDialogStillCloses) {
    open();
    // A folder that does not exist makes the write fail. The message names the path, yet the
    // dialog is still accepted.
    dialogs.files = {"/no/such/folder/page.pdf"};
    clickPrint();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Pexira!: Cannot write /no/such/folder/page.pdf"));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

// The box starts checked. Each click writes "0" or "1" straight into ExtraSpace without Print
// being pressed; "?" would show if nothing had been written.
TEST_F(PrintDialogTest, SpaceBetweenParagraphsIsWrittenAtOnce) {
    open();
    QCheckBox* space = child<QCheckBox>("chkSpace");
    EXPECT_TRUE(space->isChecked());
    QTest::mouseClick(space, Qt::LeftButton);
    EXPECT_EQ(settings.read("ExtraSpace", "?"), "0");
    QTest::mouseClick(space, Qt::LeftButton);
    EXPECT_EQ(settings.read("ExtraSpace", "?"), "1");
}

// The window takes ownership of the scripted dialogs, so the reference taken beforehand is how the
// test reads them. An empty document gives only a message.
TEST(FilePrint, SaysNothingToPrintForAnEmptyDocumentElseOpensTheDialog) {
    MemorySettingsStore settings;
    auto owned = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs& dialogs = *owned;
    MainWindow window(settings, std::move(owned));
    window.load();
    window.show();
    QAction* print = window.action("filePrint");
    ASSERT_TRUE(print->isEnabled());
    EXPECT_EQ(print->shortcut(), QKeySequence("Ctrl+P"));
    print->trigger();
    EXPECT_EQ(dialogs.messages, QStringList{"Pexira!: Nothing to print!"});

    QTest::keyClicks(&window.editorWidget(), "kdk");
    QString caption;
    // Once "kdk" is typed, the dialog opens modally and trigger blocks in its event loop. A
    // zero-delay timer runs inside that loop, records the title and rejects the dialog so trigger
    // returns. The ASSERT in the lambda leaves only the lambda.
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<PrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        caption = shown->windowTitle();
        shown->reject();
    });
    print->trigger();
    EXPECT_EQ(caption, "Print");
}

}  // namespace
}  // namespace pexira

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The display font is registered before any test lays out text, so measured positions do not
    // depend on installed fonts.
    QFontDatabase::addApplicationFont(pexira::displayFontFile());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
