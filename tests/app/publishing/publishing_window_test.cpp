// The page-layout entries in the main window, under the offscreen platform:
// menu actions, scripted dialogs, the real clipboard and real key events.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/documents/document_clipboard.h"
#include "app/editor_widget.h"
#include "app/main_window.h"
#include "app/publishing/publishing_commands.h"
#include "export/correct_chandrakala.h"
#include "settings/memory_settings_store.h"
#include "settings/settings_catalogue.h"
#include "publishing/mono_export.h"
#include "publishing/tagged_text.h"
#include "richtext/memory_editor.h"
#include "tests/app/scripted_dialogs.h"
#include "tests/publishing/publishing_test_util.h"

namespace pexira {
namespace {

using test::hex;
using test::hexCodes;

// A file that cannot be opened gives "<missing>" instead of empty bytes. That way an expected
// empty file never matches a missing one, and the failure output shows the difference.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The ASSERT only returns from this helper, so the calling test carries on after a failed open.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The window owns the scripted dialogs. The raw pointer kept here is only valid while the window
// lives.
class PublishingWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto d = std::make_unique<ScriptedDialogs>();
        dialogs = d.get();
        window = std::make_unique<MainWindow>(settings, std::move(d));
        window->load();
        window->show();
        // Key events sent to the window reach the editor only once it has focus; Ctrl+Shift+C and
        // the bare Ctrl press rely on this.
        window->editorWidget().setFocus();
        ASSERT_TRUE(dir.isValid());
    }

    Editor& editor() { return window->editor(); }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // A missing or disabled action fails the test with its id instead of being triggered silently.
    void trigger(std::string_view id) {
        window->refresh();  // the menu state the timer keeps
        QAction* action = window->action(id);
        ASSERT_TRUE(action && action->isEnabled()) << id;
        action->trigger();
    }

    // Malayalam "kv" + mark + "Ir" (the quad), "E" and 9E (corrected first);
    // English "a<".
    static RichText sample() {
        RichText doc = test::mlDoc("6B 76 2D 49 72 45 9E");
        doc.append(u"a<", test::en());
        return doc;
    }

    MemorySettingsStore settings;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<MainWindow> window;
    QTemporaryDir dir;
};

TEST_F(PublishingWindowTest, MonoEntryWritesTextOrTags) {
    RichText corrected = sample();
    correctChandrakala(corrected);
    for (const char* type : {"TXT", "xtg"}) {
        SCOPED_TRACE(type);
        settings::write(settings, settings::keys::ExportType, QString::fromLatin1(type));
        // Each pass restores the uncorrected sample, because the previous pass left the corrected
        // one in the editor.
        editor().setRichText(sample());
        dialogs->messages.clear();
        dialogs->inputs = {path("out.txt")};
        trigger("copyMono");
        SilentProgress progress;
        // The test expects lowercase "xtg" to select tagged output and "TXT" plain text. Both are
        // produced from the corrected document, with a CRLF after the file contents.
        const MlText expected = QByteArray(type) == "TXT" ? publishing::ml2Mono(corrected)
                                                          : *publishing::ml2MonoXtg(corrected, {}, progress);
        EXPECT_EQ(readAll(path("out.txt")).toStdString(), bytesOfText(expected + u"\r\n"));
        EXPECT_EQ(dialogs->prompts.last(), "Export Mono: Filename to export? [" +
                                               settings::monoExportFileDefault() + "]");
        EXPECT_EQ(dialogs->messages, QStringList{"Pexira!: Exported text as Mono to\r\n" + path("out.txt")});
        EXPECT_EQ(editor().richText(), corrected);  // corrected in the document, as one step
        EXPECT_TRUE(window->document().modified);
    }
}

// Every path here must leave earlier files as they were and report at most one message per
// failure.
TEST_F(PublishingWindowTest, MonoEntryFailuresLeaveFilesAlone) {
    editor().setRichText(sample());
    writeAll(path("keep.txt"), "old");

    // An unknown type deletes nothing.
    settings::write(settings, settings::keys::ExportType, QStringLiteral("DOC"));
    // The unknown "DOC" type is refused only after the file name has been answered, yet the
    // existing file keeps its contents.
    dialogs->inputs = {path("keep.txt")};
    trigger("copyMono");
    EXPECT_EQ(dialogs->messages, QStringList{"Pexira!: Invalid File Type!"});
    EXPECT_EQ(readAll(path("keep.txt")), "old");

    // A file that cannot be written is named with the reason; no success message.
    settings::write(settings, settings::keys::ExportType, QStringLiteral("TXT"));
    dialogs->messages.clear();
    dialogs->inputs = {path("missing/out.txt")};
    trigger("copyMono");
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_TRUE(dialogs->messages[0].startsWith("Pexira!: Could not write " + path("missing/out.txt") + ":\n"))
        << dialogs->messages[0].toStdString();

    // Cancel and a one-character answer write nothing.
    dialogs->messages.clear();
    // The two queued answers are used by the two triggers that follow: the first cancels, the
    // second gives a one-character name. Neither writes a file or shows a message.
    dialogs->inputs = {std::nullopt, QStringLiteral("x")};
    trigger("copyMono");
    trigger("copyMono");
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(PublishingWindowTest, CancelledXtgExportKeepsTheOldFile) {
    settings::write(settings, settings::keys::ExportType, QStringLiteral("XTG"));
    MlText big;
    // 4000 repetitions make the export long enough to let events run while it works. That is where
    // the queued Esc arrives.
    for (int i = 0; i < 4000; ++i) big += hexCodes("6B 76 49 72 45");
    editor().setRichText(RichText::plain(big, test::ml()));
    writeAll(path("keep.xtg"), "old");
    dialogs->inputs = {path("keep.xtg")};
    // Esc as soon as the export processes events.
    QTimer::singleShot(0, window.get(), [&] { QTest::keyClick(window.get(), Qt::Key_Escape); });
    trigger("copyMono");
    // A cancelled export keeps the old contents, shows no message and leaves the progress state
    // idle.
    EXPECT_EQ(readAll(path("keep.xtg")), "old");
    EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join('|').toStdString();
    EXPECT_FALSE(window->progress().busy());
}

// Calls the command directly on an in-memory editor, with no window. The relative answer "rel.txt"
// is resolved against the folder in the settings, giving a file in the temporary directory.
TEST_F(PublishingWindowTest, RelativeAnswerIsTakenInTheFolder) {
    MemoryEditor memory;
    memory.setRichText(test::mlDoc("45"));
    SilentProgress progress;
    MonoExportSettings s{QStringLiteral("TXT"), QStringLiteral("Mono.txt"), dir.path(), {}};
    dialogs->inputs = {QStringLiteral("rel.txt")};
    exportMonoCommand(memory, progress, *dialogs, s);
    EXPECT_EQ(readAll(path("rel.txt")), "@\r\n");
}

TEST_F(PublishingWindowTest, CtrlShiftCCopiesTheSelectionAsMono) {
    editor().setRichText(sample());
    // Known clipboard text proves that the refused copy below leaves the clipboard alone.
    clipboard::putPlainText(u"before");
    editor().setSelection(0, 0);
    QTest::keyClick(&window->editorWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialogs->messages, QStringList{"Pexira!: Please select some text!"});
    EXPECT_EQ(clipboard::plainText(), u"before");

    // Six characters selected are copied converted. Unlike the Mono menu entry, this copy leaves
    // the document uncorrected.
    editor().setSelection(0, 6);
    QTest::keyClick(&window->editorWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(hex(clipboard::plainText()), "F1 40");
    EXPECT_EQ(editor().richText(), sample());  // no correction
}

// For MBI a one-character selection converts the whole corrected document, and the caret ends at
// the document's end.
TEST_F(PublishingWindowTest, MbiAndFmlGoToTheClipboard) {
    editor().setRichText(test::mlDoc("73 7B 4C AD 9E"));
    editor().setSelection(1, 1);  // one character: the whole document, corrected
    trigger("copyMbi");
    RichText corrected = test::mlDoc("73 7B 4C AD 9E");
    correctChandrakala(corrected);
    EXPECT_EQ(clipboard::plainText(), publishing::ml2Mbi(corrected, false));
    EXPECT_EQ(editor().selectionStart(), editor().length());
    EXPECT_EQ(dialogs->messages.last(), "Pexira!: Converted to MBI");

    editor().setSelection(3, 1);  // one character: that character alone
    trigger("copyFml");
    EXPECT_EQ(hex(clipboard::plainText()), "EF");
    EXPECT_EQ(dialogs->messages.last(), "Pexira!: Converted to FML Series!");
}

// Three file names, filter indexes and two answers are queued. "tagged" with filter 1 gets ".txt"
// and exists, so a question is asked; No reopens the dialog on the same filter. "tagged.txt"
// exists too, and Yes writes the MBI tagged text.
TEST_F(PublishingWindowTest, ExportAsksAgainAfterNo) {
    editor().setRichText(test::mlDoc("49 72"));
    writeAll(path("tagged.txt"), "old");
    settings::write(settings, settings::keys::DefaultExport, QStringLiteral("MBI (*.txt)"));
    dialogs->files = {path("tagged"), path("tagged.txt"), path("other.doc")};
    dialogs->chosenFilters = {1, 1, 2};
    dialogs->answers = {Dialogs::Answer::No, Dialogs::Answer::Yes};
    trigger("fileExport");
    // The first answer gets ".txt" and exists: No shows the dialog again, Yes writes.
    EXPECT_EQ(dialogs->questions, (QStringList{"That file already exist. Overwrite it!",
                                                "That file already exist. Overwrite it!"}));
    EXPECT_EQ(dialogs->shownFilters, (std::vector<int>{1, 1}));
    SilentProgress progress;
    EXPECT_EQ(readAll(path("tagged.txt")).toStdString(),
              bytesOfText(*publishing::exportMbiTagged(test::mlDoc("49 72"), {}, progress)));
    EXPECT_TRUE(dialogs->messages.isEmpty());

    // A new name in EG: ".doc" gets ".txt" too; no question.
    trigger("fileExport");
    EXPECT_EQ(readAll(path("other.doc.txt")).toStdString(),
              bytesOfText(*publishing::exportFmlTagged(test::mlDoc("49 72"), publishing::FmlFlavour::Eg, {},
                                                       progress)));
}

// Each paste converts the clipboard and inserts it between the two characters.
TEST_F(PublishingWindowTest, PastesInsertAtTheCaretAsOneStep) {
    const struct {
        const char* id;
        const char* clip;
        const char* inserted;
    } cases[] = {
        {"pasteMono", "4E 81 61 BD 3E", "A8 BE"},
        {"pasteMbi", "4E 3E 3E", "A8 3E"},
        {"pasteFml", "EF F4", "AD A9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        editor().setRichText(test::mlDoc("49 49"));
        // History is cleared so the single undo below reverts just the paste, showing the paste
        // was one step.
        editor().clearUndo();
        editor().setSelection(1, 0);
        clipboard::putPlainText(hexCodes(c.clip));
        trigger(c.id);
        EXPECT_EQ(hex(editor().plainText()), "49 " + std::string(c.inserted) + " 49");
        window->action("editUndo")->trigger();
        EXPECT_EQ(hex(editor().plainText()), "49 49");
    }
    // An empty clipboard inserts nothing.
    clipboard::putPlainText(u"");
    editor().setRichText(test::mlDoc("49"));
    window->editorWidget().setFocus();
    for (const char* id : {"pasteMono", "pasteMbi", "pasteFml"}) {
        // trigger() would fail on a disabled action, and paste actions may be disabled for an
        // empty clipboard. So only enabled ones are fired, and the document must be unchanged
        // either way.
        if (QAction* a = window->action(id); a && a->isEnabled()) a->trigger();
    }
    EXPECT_EQ(hex(editor().plainText()), "49");
}

TEST_F(PublishingWindowTest, EditPasteAfterCtrlPastesMono) {
    editor().setRichText(test::mlDoc("49"));
    editor().setSelection(1, 0);
    clipboard::putPlainText(hexCodes("61 BD 4E 81"));
    // A bare Ctrl press sets a one-shot flag. The next Edit > Paste converts from Mono and inserts
    // in ML-Pexira.
    QTest::keyClick(&window->editorWidget(), Qt::Key_Control);
    trigger("editPaste");
    EXPECT_EQ(hex(editor().plainText()), "49 BE A8");
    EXPECT_EQ(editor().formatAt(1).fontName, u"ML-Pexira");
    // The flag is spent: the next Paste pastes the text as it is.
    trigger("editPaste");
    EXPECT_EQ(hex(editor().plainText()), "49 BE A8 61 BD 4E 81");
}

TEST_F(PublishingWindowTest, ImportReplacesTheDocumentUndoably) {
    // The imported text mixes a Mono run at size 14 with a Times run. The test expects these as
    // Malayalam and English formats after a leading line break.
    writeAll(path("in.xtg"), "<*J><f\"Mono760\"z14>hk\r\n<f\"Times\"z8>{x}");
    editor().setRichText(test::mlDoc("49"));
    dialogs->files = {path("in.xtg")};
    trigger("fileImport");
    EXPECT_EQ(editor().plainText(), u"\r\n" + hexCodes("6B A3") + u"{x}");
    EXPECT_EQ(editor().formatAt(2).fontName, u"ML-Pexira");
    EXPECT_EQ(editor().formatAt(2).pointSize, 14);
    EXPECT_EQ(editor().formatAt(4).fontName, u"Times New Roman");
    // A successful import remembers its type, "XTG", in the Import setting.
    EXPECT_EQ(settings::read(settings, settings::keys::Import), "XTG");
    window->action("editUndo")->trigger();
    EXPECT_EQ(hex(editor().plainText()), "49");

    // A missing file is named, and the document stays.
    dialogs->files = {path("gone.xtg")};
    trigger("fileImport");
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_TRUE(dialogs->messages[0].startsWith("Pexira!: Could not read " + path("gone.xtg")));
    EXPECT_EQ(hex(editor().plainText()), "49");
}

TEST_F(PublishingWindowTest, PanchamiImportInsertsAtTheCaretRehyphenated) {
    // These settings choose the font names and size given to imported Malayalam and English runs,
    // checked at positions 3 and 6 below.
    settings::write(settings, settings::keys::Font, QStringLiteral("ML-Test"));
    settings::write(settings, settings::keys::FontSize, QStringLiteral("16"));
    settings::write(settings, settings::keys::FontE, QStringLiteral("Arial"));
    const QString golden = QStringLiteral(PEXIRA_PUBLISHING_DATA "/two_lines.pan");
    editor().setRichText(test::mlDoc("49 49"));
    editor().clearUndo();
    editor().setSelection(1, 0);
    dialogs->files = {golden};
    trigger("fileImport");
    // With XTG as the remembered import type, its filter comes first. After a Panchami import the
    // order flips, as checked further down.
    EXPECT_EQ(dialogs->openFilters.last(), "Mono XTG File (*.xtg);;Panchami Files (*.pan)");
    EXPECT_EQ(hex(editor().plainText()), "49 0D 0A 41 62 2D 43 2D C7 20 0D 0A CF 76 2D 5B 30 7A 79 49");
    EXPECT_EQ(editor().formatAt(3), (CharFormat{u"Arial", 16}));    // "A"
    EXPECT_EQ(editor().formatAt(6), (CharFormat{u"ML-Test", 16}));  // 43
    EXPECT_EQ(editor().formatAt(0).fontName, u"ML-Pexira");
    EXPECT_EQ(settings::read(settings, settings::keys::Import), "PAN");
    EXPECT_TRUE(window->document().modified);
    EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join('|').toStdString();
    EXPECT_FALSE(window->progress().busy());
    window->action("editUndo")->trigger();
    EXPECT_EQ(hex(editor().plainText()), "49 49");

    // The Panchami filter now comes first; a selection is replaced.
    editor().setSelection(0, 1);
    dialogs->files = {golden};
    trigger("fileImport");
    EXPECT_EQ(dialogs->openFilters.last(), "Panchami Files (*.pan);;Mono XTG File (*.xtg)");
    EXPECT_EQ(hex(editor().plainText()), "0D 0A 41 62 2D 43 2D C7 20 0D 0A CF 76 2D 5B 30 7A 79 49");
}

TEST_F(PublishingWindowTest, PanchamiImportFailuresLeaveTheDocument) {
    editor().setRichText(test::mlDoc("49 49"));
    editor().clearUndo();
    editor().setSelection(1, 0);

    // A missing file is named with the reason; another extension does nothing.
    dialogs->files = {path("gone.pan"), path("notes.txt")};
    trigger("fileImport");
    trigger("fileImport");
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_TRUE(dialogs->messages[0].startsWith("Pexira!: Could not read " + path("gone.pan") + ":\n"))
        << dialogs->messages[0].toStdString();
    EXPECT_EQ(settings::read(settings, settings::keys::Import), "XTG");

    // Esc as soon as the import lets events run: nothing is inserted.
    writeAll(path("big.pan"), QByteArray(200000, '\xC1'));
    dialogs->messages.clear();
    dialogs->files = {path("big.pan")};
    QTimer::singleShot(0, window.get(), [&] { QTest::keyClick(window.get(), Qt::Key_Escape); });
    trigger("fileImport");
    EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join('|').toStdString();
    EXPECT_FALSE(window->progress().busy());
    EXPECT_EQ(hex(editor().plainText()), "49 49");
    EXPECT_FALSE(editor().canUndo());
    EXPECT_EQ(settings::read(settings, settings::keys::Import), "XTG");
}

// Records the names of the windows that show while it lives.
class ShownWindows final : public QObject {
public:
    // The filter is installed on the application, so it sees events for every object. The
    // destructor removes it before the object goes away.
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    QStringList names;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only Show events of top-level widgets are recorded, so the progress window is caught by
        // its object name "frmProgress".
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            names << watched->objectName();
        }
        // Returning false lets every event go on to its target unchanged.
        return false;
    }
};

TEST_F(PublishingWindowTest, MonoPastesShowTheProgressWindow) {
    // Paste from "3. Mono" and Edit > Paste after Ctrl convert in the
    // progress window, "4. MBI" in the busy state alone; all three correct
    // what they inserted (74 6B 76 58 becomes 6B 76 74 58).
    const struct {
        const char* id;
        bool ctrlFirst;
        bool inWindow;
    } cases[] = {{"pasteMono", false, true}, {"pasteMbi", false, false}, {"editPaste", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        editor().setRichText(test::mlDoc("49 49"));
        editor().clearUndo();
        editor().setSelection(1, 0);
        clipboard::putPlainText(hexCodes("61 BD A5 68 6F 58"));
        if (c.ctrlFirst) QTest::keyClick(&window->editorWidget(), Qt::Key_Control);
        // Made inside the loop, so its names cover only this case's paste.
        ShownWindows shown;
        trigger(c.id);
        EXPECT_EQ(shown.names.contains("frmProgress"), c.inWindow) << shown.names.join(',').toStdString();
        // Whether or not the progress window appeared, none may still be modal once the paste
        // returns.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(hex(editor().plainText()), "49 BE 6B 76 74 58 49");
        EXPECT_FALSE(window->progress().busy());
        window->action("editUndo")->trigger();
        EXPECT_EQ(hex(editor().plainText()), "49 49");
    }
}

}  // namespace
}  // namespace pexira

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
