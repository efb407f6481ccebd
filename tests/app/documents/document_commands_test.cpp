/*
 * Tests DocumentCommands against a real QtEditor over a QTextEdit, a DocumentState, an in-memory
 * settings store and scripted dialogs. The fixture records every caption and status the commands
 * report, and fixes the clock so backup names and times are predictable. CaretToEndProgress plays
 * the busy state and moves the caret to the end when it is left. Each test drives commands such as
 * newDocument, open, save, the autosave and autobackup ticks, paste and runAutoFormat. It then
 * checks the editor's rich text, the state's modified and backupPending flags, the files in a
 * temporary folder, and which dialogs were called.
 */
#include "app/documents/document_commands.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

#include "app/dialogs.h"
#include "app/documents/clipboard_text.h"
#include "app/documents/document_clipboard.h"
#include "qtdocument/qt_editor.h"
#include "settings/memory_settings_store.h"
#include "documents_test_support.h"
#include "text/mltext.h"
#include "richtext/document_file.h"
#include "richtext/progress.h"
#include "richtext/rtf.h"

namespace pexira {
namespace {

using Answer = Dialogs::Answer;

// Answers the questions and file dialogs from scripts, and records what was asked.
class ScriptedDialogs final : public Dialogs {
public:
    // Answers are used from the front. With none left, askYesNoCancel fails the test and returns
    // Cancel, so an unexpected question never goes ahead.
    std::deque<Answer> answers;
    std::deque<bool> yesNo;  // answers to Yes/No questions, in order
    // Names the open and save dialogs return, in order; an empty QString plays a cancelled dialog,
    // which the tests check against the Cancelled outcome.
    std::deque<QString> openNames;
    std::deque<QString> saveNames;

    // Every question text, recorded before it is answered, so tests can check both wording and
    // count.
    QStringList questions;
    // information, warning and error all land here, so one list counts every report shown in a
    // box.
    QStringList warnings;
    QStringList dialogCalls;  // "open|<caption>|<filter>" or "save|..."
    // Runs while a file dialog is open, as timers do in its event loop.
    std::function<void()> whileOpen;

    void information(const QString& text, const QString&) override { warnings << text; }
    void warning(const QString&, const QString& text) override { warnings << text; }
    void error(const QString&, const QString& text) override { warnings << text; }
    // No command tested here should ask for input text; a call fails the test and returns nullopt,
    // as a cancel would.
    std::optional<QString> inputText(const QString& title, const QString& prompt, const QString&) override {
        ADD_FAILURE() << "unexpected input box: " << title.toStdString() << ": " << prompt.toStdString();
        return std::nullopt;
    }
    Answer askYesNoCancel(const QString& text) override {
        questions << text;
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return Answer::Cancel;
        }
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    // Recorded as "title: text", which is the form the recovery test expects.
    bool askYesNo(const QString& title, const QString& text) override {
        questions << title + ": " + text;
        if (yesNo.empty()) {
            ADD_FAILURE() << "unexpected question: " << title.toStdString() << ": " << text.toStdString();
            return false;
        }
        const bool a = yesNo.front();
        yesNo.pop_front();
        return a;
    }
    QString openFileName(const QString& caption, const QString& filter) override {
        return next(openNames, "open|" + caption + "|" + filter);
    }
    QString saveFileName(const QString& caption, const QString& filter) override {
        return next(saveNames, "save|" + caption + "|" + filter);
    }
    // The selected-filter argument is left unchanged; the filters are joined with ";;" into the
    // recorded call.
    QString saveFileNameWithFilter(const QString& caption, const QStringList& filters, int&) override {
        return next(saveNames, "save|" + caption + "|" + filters.join(";;"));
    }

private:
    // Records the call, then runs `whileOpen`, then pops the next scripted name. With no name left
    // it fails the test and returns an empty name, which the commands treat as a cancelled dialog.
    QString next(std::deque<QString>& names, const QString& call) {
        dialogCalls << call;
        if (whileOpen) whileOpen();
        if (names.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << call.toStdString();
            return {};
        }
        const QString name = names.front();
        names.pop_front();
        return name;
    }
};

// The busy state as the window keeps it: leaving it puts the caret at the end.
class CaretToEndProgress final : public Progress {
public:
    explicit CaretToEndProgress(Editor& editor) : Progress(std::chrono::milliseconds(0)), editor_(editor) {}
    // Texts from onBegin and onStatus, in the order they arrive.
    QStringList statuses;
    int finishes = 0;
    // Runs once the busy state is entered, as an Esc typed then would.
    std::function<void()> whileBusy;

protected:
    void onBegin(std::u16string_view s) override {
        statuses << QString::fromStdU16String(std::u16string(s));
        if (whileBusy) whileBusy();
    }
    void onStatus(std::u16string_view s) override { statuses << QString::fromStdU16String(std::u16string(s)); }
    void onPosition(std::uint64_t, std::uint64_t) override {}
    // Leaving the busy state puts the caret at the end, so the tests can check where open and the
    // Mono paste leave the caret.
    void onFinish(std::u16string_view) override {
        ++finishes;
        editor_.setSelection(editor_.length(), 0);
    }

private:
    Editor& editor_;
};

// The parameters follow a different order from the braces: `strike` comes after `color` here but
// before it in CharFormat.
CharFormat fmt(std::u16string font, double size, bool bold = false, bool italic = false, bool underline = false,
               std::uint32_t color = 0, bool strike = false) {
    return CharFormat{std::move(font), size, bold, italic, underline, strike, color};
}

// Matches the editor's base font set in SetUp, and readDocument passes it to loadRtfFile as the
// default format.
const CharFormat kMalayalam = fmt(u"ML-Pexira", 12);
const CharFormat kEnglish = fmt(u"Times New Roman", 10);
// Backups made at this time are named "…_07_090503.rtf", and the recovery question reads "saved at
// 09:05".
const QDateTime kNow(QDate(2024, 3, 7), QTime(9, 5, 3));

class Documents : public ::testing::Test {
protected:
    // AutoBackupPath points at the temporary folder, so backups go to its "backup" subfolder,
    // which backups() lists. Clearing the clipboard keeps one test's data out of the next.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        store.write("AutoBackupPath", dir.path());
        editor.setBaseFont(BaseFont{u"ML-Pexira", 12.0, false, false});
        makeCommands();
        QGuiApplication::clipboard()->clear();
    }

    // A new DocumentCommands starts with fresh tick counters and rereads settings such as
    // "AutoSave"; the fixed clock must be set again on each new instance.
    void makeCommands() {
        commands = std::make_unique<DocumentCommands>(
            editor, dialogs, state, store, busy, [this](const QString& c) { captions << c; },
            [this](const QString& s) { statuses << s; });
        commands->setClock([] { return kNow; });
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    void writeFile(const QString& name, const std::string& bytes) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), qsizetype(bytes.size()));
    }
    std::string readFile(const QString& name) const {
        QFile f(path(name));
        // A file that cannot be opened reads as an empty string, so a missing file and an empty
        // file look the same here.
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll().toStdString();
    }
    // Uses EXPECT, not ASSERT, so a failed load is reported and an empty document is returned.
    RichText readDocument(const QString& file) const {
        RichText doc;
        EXPECT_TRUE(loadRtfFile(file.toStdString(), kMalayalam, doc).ok) << file.toStdString();
        return doc;
    }
    // A document saved under `name`, as if opened from there.
    void named(const QString& name) {
        state.path = path(name);
        state.label = DocumentState::labelFor(state.path);
    }
    void type(std::u16string_view text, const CharFormat& format = kMalayalam) {
        editor.insertAtCaret(text, format);
        state.markChanged();  // the key release does this
    }
    // Counts only "~t*.rtf" files in name order, so the session record in the same folder is left
    // out.
    QStringList backups() const {
        return QDir(path("backup")).entryList({"~t*.rtf"}, QDir::Files, QDir::Name);
    }

    // Member order matters. The widget is built before the editor that wraps it, the editor before
    // `busy`, which keeps a reference to it, and `commands` comes last, so it is destroyed before
    // everything it refers to.
    QTemporaryDir dir;
    QTextEdit widget;
    QtEditor editor{widget};
    ScriptedDialogs dialogs;
    DocumentState state;
    MemorySettingsStore store;
    CaretToEndProgress busy{editor};
    QStringList captions;
    QStringList statuses;
    std::unique_ptr<DocumentCommands> commands;
};

// ---- Saving and reopening ----

TEST_F(Documents, TypedTextSavedAndReopenedKeepsEveryCodeAndFormat) {
    // Every code from 1 to 255 except CR and LF, which leaves codes.size() at 253.
    std::u16string codes;
    for (int b = 1; b <= 0xFF; ++b) {
        // NUL, CR and LF are not characters of a document: CR LF is a break.
        if (b != '\r' && b != '\n') codes += charOfCode(std::uint8_t(b));
    }
    type(codes, kMalayalam);
    editor.setSelectionAlignment(Alignment::Center);
    type(u"\r\n", kMalayalam);
    type(u"Bold", fmt(u"Times New Roman", 10.5, true));
    type(u"Italic", fmt(u"Arial", 14, false, true));
    type(u"Under", fmt(u"Times New Roman", 10, false, false, true, 0xC00020));
    type(u"\u00AD\u00AA", fmt(u"ML-Revathi", 20, true, true, true, 0x0000FF));
    editor.setSelectionAlignment(Alignment::Right);
    type(u"\r\n", kEnglish);
    type(u"\u00D3\u00CC", kMalayalam);
    const RichText typed = editor.richText();
    // Each CR LF break counts as two: 253 codes, 2 for the break, 4 + 6 + 5 + 2 for the runs, 2
    // for the second break and 2 for the last run.
    ASSERT_EQ(typed.size(), codes.size() + 2 + 4 + 6 + 5 + 2 + 2 + 2);

    // The name typed without an extension is saved as "round.rtf".
    dialogs.saveNames = {path("round")};
    ASSERT_EQ(commands->saveAs(), DocumentCommands::SaveOutcome::Saved);
    EXPECT_EQ(readDocument(path("round.rtf")), typed);

    dialogs.answers = {Answer::No};
    ASSERT_TRUE(commands->newDocument());
    EXPECT_EQ(editor.length(), 0u);

    dialogs.openNames = {path("round.rtf")};
    commands->open();
    EXPECT_EQ(editor.richText(), typed);
    EXPECT_EQ(editor.alignmentAt(0), Alignment::Center);
    // codes.size() + 2 is the first position after the first break, in the paragraph set to Right.
    EXPECT_EQ(editor.alignmentAt(codes.size() + 2), Alignment::Right);
    EXPECT_EQ(state.label, "Pexira! - " + path("round.rtf"));
    EXPECT_EQ(captions.last(), state.label);
    EXPECT_EQ(editor.selectionStart(), editor.length()) << "the caret ends at the end";
    EXPECT_FALSE(state.modified);
}

struct SaveAsCase {
    const char* name;
    QString typed;
    QString saved;
};

class SaveAsNames : public Documents, public ::testing::WithParamInterface<SaveAsCase> {};

// The extension check ignores case, so ".Rtf" is kept as it is; any other extension gets ".rtf"
// added after it.
TEST_P(SaveAsNames, GetTheExtensionOnlyWhenTheyLackIt) {
    type(u"x");
    dialogs.saveNames = {path(GetParam().typed)};
    ASSERT_EQ(commands->saveAs(), DocumentCommands::SaveOutcome::Saved);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{GetParam().saved});
    EXPECT_EQ(state.path, path(GetParam().saved));
    EXPECT_EQ(state.label, "Pexira! - " + path(GetParam().saved));
    EXPECT_EQ(captions.last(), state.label);
    EXPECT_EQ(dialogs.dialogCalls, QStringList{"save|Save File|Rich Text Format (*.RTF *.rtf)"});
    EXPECT_FALSE(state.modified) << "the file holds the document";
}

INSTANTIATE_TEST_SUITE_P(Table, SaveAsNames,
                         ::testing::Values(SaveAsCase{"LowerCaseExtension", "letter.rtf", "letter.rtf"},
                                           SaveAsCase{"NoExtension", "letter", "letter.rtf"},
                                           SaveAsCase{"MixedCaseExtension", "Letter.Rtf", "Letter.Rtf"},
                                           SaveAsCase{"OtherExtension", "letter.txt", "letter.txt.rtf"}),
                         [](const auto& info) { return info.param.name; });

// The name "old" becomes old.rtf, which exists, so the overwrite question is asked. No reopens the
// dialog, and the second name is saved as other.rtf while old.rtf keeps its bytes.
TEST_F(Documents, OverwriteAnsweredNoOpensTheDialogAgain) {
    writeFile("old.rtf", "keep me");
    type(u"new");
    dialogs.saveNames = {path("old"), path("other")};
    dialogs.answers = {Answer::No};
    EXPECT_EQ(commands->saveAs(), DocumentCommands::SaveOutcome::Saved);
    EXPECT_EQ(dialogs.questions, QStringList{"That file already exist. Overwrite it!"});
    EXPECT_EQ(dialogs.dialogCalls.size(), 2);
    EXPECT_EQ(readFile("old.rtf"), "keep me");
    EXPECT_EQ(state.label, "Pexira! - " + path("other.rtf"));
}

// Yes replaces the file and keeps its upper-case ".RTF" name as typed.
TEST_F(Documents, OverwriteAnsweredYesReplacesTheFile) {
    writeFile("old.RTF", "replace me");
    type(u"new");
    dialogs.saveNames = {path("old.RTF")};
    dialogs.answers = {Answer::Yes};
    EXPECT_EQ(commands->saveAs(), DocumentCommands::SaveOutcome::Saved);
    EXPECT_EQ(readDocument(path("old.RTF")).text(), u"new");
}

// Cancel at the overwrite question saves nothing and leaves the earlier path and label. A plain
// Save afterwards still writes mine.RTF and not the file that was offered.
TEST_F(Documents, CancelAtTheOverwriteQuestionSavesNothingAndRestoresThePath) {
    named("mine.RTF");
    writeFile("theirs.RTF", "theirs");
    type(u"text");
    dialogs.saveNames = {path("theirs.RTF")};
    dialogs.answers = {Answer::Cancel};
    EXPECT_EQ(commands->saveAs(), DocumentCommands::SaveOutcome::Cancelled);
    EXPECT_EQ(readFile("theirs.RTF"), "theirs");
    EXPECT_EQ(state.path, path("mine.RTF"));
    EXPECT_EQ(state.label, "Pexira! - " + path("mine.RTF"));

    // Save still goes where the label says.
    EXPECT_EQ(commands->save(), DocumentCommands::SaveOutcome::Saved);
    EXPECT_EQ(readFile("theirs.RTF"), "theirs");
    EXPECT_EQ(readDocument(path("mine.RTF")).text(), u"text");
}

// When the path and the label differ, Save writes to the label's file, opens no dialog, and shows
// that label as the caption.
TEST_F(Documents, SaveWritesOnlyToTheLabelsPath) {
    named("label.RTF");
    state.path = path("elsewhere.RTF");
    type(u"abc");
    EXPECT_EQ(commands->save(), DocumentCommands::SaveOutcome::Saved);
    EXPECT_TRUE(QFileInfo::exists(path("label.RTF")));
    EXPECT_FALSE(QFileInfo::exists(path("elsewhere.RTF")));
    EXPECT_TRUE(dialogs.dialogCalls.isEmpty());
    EXPECT_EQ(captions.last(), "Pexira! - " + path("label.RTF"));
}

// The folder "missing" does not exist, so the write fails. One warning names the file, and both
// flags stay set.
TEST_F(Documents, AFailedSaveIsReportedAndChangesNoFlag) {
    state.path = path("missing/doc.RTF");
    state.label = DocumentState::labelFor(state.path);
    type(u"abc");
    EXPECT_EQ(commands->save(), DocumentCommands::SaveOutcome::Failed);
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_TRUE(dialogs.warnings[0].contains("not saved")) << dialogs.warnings[0].toStdString();
    EXPECT_TRUE(dialogs.warnings[0].contains("missing/doc.RTF")) << dialogs.warnings[0].toStdString();
    EXPECT_TRUE(state.modified);
    EXPECT_TRUE(state.backupPending);

    // New: Yes with a failing save keeps the document.
    dialogs.answers = {Answer::Yes};
    // Yes leads to a save that fails, so newDocument returns false and the typed text stays.
    EXPECT_FALSE(commands->newDocument());
    EXPECT_EQ(editor.plainText(), u"abc");
    EXPECT_TRUE(state.modified);
}

// ---- New, Open and closing ----

TEST_F(Documents, NewAsksOnlyForAModifiedDocument) {
    // An unmodified document is closed without a question. Once typing marks it, Cancel keeps it
    // and No discards it, resetting the label, the caption and both flags.
    EXPECT_TRUE(commands->newDocument());
    EXPECT_TRUE(dialogs.questions.isEmpty());

    type(u"abc");
    dialogs.answers = {Answer::Cancel};
    EXPECT_FALSE(commands->newDocument());
    EXPECT_EQ(dialogs.questions, QStringList{"The file has changed.\nDo you want to save changes?"});
    EXPECT_EQ(editor.plainText(), u"abc");

    dialogs.answers = {Answer::No};
    EXPECT_TRUE(commands->newDocument());
    EXPECT_EQ(editor.length(), 0u);
    EXPECT_EQ(state.label, "Pexira! - File not saved.");
    EXPECT_EQ(captions.last(), "Pexira! - File not saved.");
    EXPECT_FALSE(state.modified);
    EXPECT_FALSE(state.backupPending);
    // Closing a document without changes asks nothing, whatever was answered before.
    EXPECT_TRUE(commands->newDocument());
    EXPECT_EQ(dialogs.questions.size(), 2);
}

// In the first pass the document has a path, so save writes doc.rtf directly and the scripted name
// is not used. In the second pass the earlier newDocument left a document with no file, so save
// goes through Save As to new.rtf. In both passes a save clears `modified`, so open and New ask
// nothing.
TEST_F(Documents, AfterASaveNewAndOpenAskNothingUntilTheNextChange) {
    writeFile("other.rtf", writeRtf(RichText::plain(u"other", kMalayalam)));
    // Save, and Save As of a new document.
    for (const bool named_ : {true, false}) {
        SCOPED_TRACE(named_ ? "Save" : "Save As");
        if (named_) named("doc.rtf");
        type(u"abc");
        dialogs.saveNames = {path("new")};
        ASSERT_EQ(commands->save(), DocumentCommands::SaveOutcome::Saved);
        EXPECT_FALSE(state.modified);
        EXPECT_TRUE(state.backupPending) << "the backups keep their own flag";
        dialogs.openNames = {path("other.rtf")};
        commands->open();
        EXPECT_EQ(editor.plainText(), u"other");
        EXPECT_TRUE(commands->newDocument());
        EXPECT_TRUE(dialogs.questions.isEmpty());
    }
    // A change after the save asks again.
    type(u"x");
    dialogs.answers = {Answer::Cancel};
    EXPECT_FALSE(commands->newDocument());
    EXPECT_EQ(dialogs.questions.size(), 1);
}

// Yes at the save question runs Save As. An empty name cancels it, so the document stays and
// newDocument returns false. A real name saves kept.rtf and then clears the editor.
TEST_F(Documents, YesAtTheQuestionOfANewDocumentRunsSaveAsAndItsCancelKeepsTheDocument) {
    type(u"abc");
    dialogs.answers = {Answer::Yes};
    dialogs.saveNames = {QString()};
    EXPECT_FALSE(commands->newDocument());
    EXPECT_EQ(editor.plainText(), u"abc");

    dialogs.answers = {Answer::Yes};
    dialogs.saveNames = {path("kept")};
    EXPECT_TRUE(commands->newDocument());
    EXPECT_EQ(readDocument(path("kept.rtf")).text(), u"abc");
}

// The file dialog comes before the save question, and Cancel at the question keeps the open
// document. A cancelled file dialog ends open before any question, so the count stays at 1.
TEST_F(Documents, CancelOnOpenKeepsTheDocument) {
    writeFile("other.rtf", writeRtf(RichText::plain(u"other", kMalayalam)));
    named("mine.RTF");
    type(u"mine");
    dialogs.openNames = {path("other.rtf")};
    dialogs.answers = {Answer::Cancel};
    commands->open();
    EXPECT_EQ(dialogs.dialogCalls, QStringList{"open|Open File|Rich Text Format (*.RTF *.rtf)"});
    EXPECT_EQ(editor.plainText(), u"mine");
    EXPECT_EQ(state.label, "Pexira! - " + path("mine.RTF"));

    // A cancelled dialog asks nothing.
    dialogs.openNames = {QString()};
    commands->open();
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(editor.plainText(), u"mine");
}

// A file that is not RTF gives one warning and leaves a new, unnamed document. A later save
// therefore asks for a name and never writes over notes.RTF.
TEST_F(Documents, AFileThatIsNotRtfIsReportedAndTheDocumentStaysNew) {
    writeFile("notes.RTF", "plain words, not RTF");
    dialogs.openNames = {path("notes.RTF")};
    commands->open();
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_EQ(state.label, DocumentState::newLabel());
    EXPECT_EQ(editor.length(), 0u);

    // A later save asks where to save and never writes over the file.
    type(u"abc");
    dialogs.saveNames = {QString()};
    EXPECT_EQ(commands->save(), DocumentCommands::SaveOutcome::Cancelled);
    EXPECT_EQ(readFile("notes.RTF"), "plain words, not RTF");
}

// Five kinds of file that cannot be loaded, each tried with the open document unmodified and then
// modified.
TEST_F(Documents, AFailedOpenKeepsTheOpenDocumentItsPathAndFlags) {
    writeFile("plain.rtf", "plain words, not RTF");
    writeFile("empty.rtf", "");
    // The explicit length keeps the bytes after the embedded NUL.
    writeFile("binary.rtf", std::string("\x7f" "ELF\0\x01\x02\xff", 8));
    QDir(dir.path()).mkdir("folder.rtf");
    struct Case {
        const char* kind;
        QString file;
    };
    const Case cases[] = {{"not RTF", path("plain.rtf")},
                          {"empty", path("empty.rtf")},
                          {"binary", path("binary.rtf")},
                          {"missing", path("missing.rtf")},
                          {"folder", path("folder.rtf")}};
    for (const bool modified : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.kind) + (modified ? ", modified" : ""));
            // Each round resets the text, name, alignment, flags and warnings, so no case sees
            // another's state.
            editor.setPlainText(u"");
            named("mine.rtf");
            type(u"mine");
            editor.setSelectionAlignment(Alignment::Right);
            state.modified = modified;
            state.backupPending = true;
            dialogs.warnings.clear();
            dialogs.openNames = {c.file};
            // The save question of a modified document comes first; No does
            // not drop it before the new one has loaded.
            if (modified) dialogs.answers = {Answer::No};
            commands->open();
            ASSERT_EQ(dialogs.warnings.size(), 1);
            EXPECT_TRUE(dialogs.warnings[0].contains("cannot be opened")) << dialogs.warnings[0].toStdString();
            EXPECT_EQ(editor.plainText(), u"mine");
            EXPECT_EQ(editor.alignmentAt(0), Alignment::Right);
            EXPECT_EQ(state.path, path("mine.rtf"));
            EXPECT_EQ(state.label, "Pexira! - " + path("mine.rtf"));
            EXPECT_TRUE(captions.isEmpty()) << "the caption stays";
            EXPECT_EQ(state.modified, modified);
            EXPECT_TRUE(state.backupPending);
            // The scripted No was used up, so the question was asked before the failed load, and
            // answering it did not drop the document.
            EXPECT_TRUE(dialogs.answers.empty());
            // Undo still reaches the typing: the document was never replaced.
            EXPECT_TRUE(editor.canUndo());
        }
    }
}

// `whileBusy` asks to cancel as soon as the busy state begins. The open is dropped without a
// warning, the busy state is left exactly once, and the open document stays.
TEST_F(Documents, EscWhileAFileOpensKeepsTheOpenDocument) {
    writeFile("other.rtf", writeRtf(RichText::plain(u"other", kMalayalam)));
    named("mine.rtf");
    type(u"mine");
    state.modified = false;
    busy.whileBusy = [&] { busy.requestCancel(); };
    dialogs.openNames = {path("other.rtf")};
    commands->open();
    // Cleared so the next open is not cancelled.
    busy.whileBusy = nullptr;
    EXPECT_EQ(busy.statuses, QStringList{QString::fromUtf16(u"Opening other.rtf\u2026")});
    EXPECT_EQ(busy.finishes, 1) << "the busy state is left";
    EXPECT_FALSE(busy.busy());
    EXPECT_EQ(editor.plainText(), u"mine");
    EXPECT_EQ(state.label, "Pexira! - " + path("mine.rtf"));
    EXPECT_TRUE(dialogs.warnings.isEmpty());

    // The next open is not cancelled.
    dialogs.openNames = {path("other.rtf")};
    commands->open();
    EXPECT_EQ(editor.plainText(), u"other");
}

// Writes one two-paragraph RTF, then tries it whole, cut in three ways, and as a `\bin` group
// whose length runs past the end.
TEST_F(Documents, ADocumentWhoseEndIsMissingOpensWithAWarningAndModified) {
    RichText whole = RichText::plain(u"first paragraph", kMalayalam);
    whole.appendBreak(BreakKind::Paragraph, kMalayalam);
    whole.append(u"second paragraph, which the cut file loses", kEnglish);
    const std::string rtf = writeRtf(whole);
    // Three bytes into "second", which cuts the second paragraph's text.
    const std::size_t cut = rtf.find("second") + 3;
    struct Case {
        const char* kind;
        std::string bytes;
        bool warned;
    };
    const Case cases[] = {
        {"complete", rtf, false},
        {"cut inside the text", rtf.substr(0, cut), true},
        {"cut after the last brace's text", rtf.substr(0, rtf.rfind('}')), true},
        {"\\bin past the end", "{\\rtf1 text\\bin40 abc", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Index 0 checks on every tick (period 1), so the autosaveTick below would save if a
        // shortened document were allowed to be saved.
        commands->chooseAutoSave(0);
        writeFile("doc.rtf", c.bytes);
        state = DocumentState{};
        dialogs.warnings.clear();
        dialogs.openNames = {path("doc.rtf")};
        commands->open();
        EXPECT_EQ(state.label, "Pexira! - " + path("doc.rtf"));
        // A shortened document opens marked modified, which is what makes New ask its save
        // question.
        EXPECT_EQ(state.modified, c.warned);
        EXPECT_FALSE(state.backupPending);
        if (c.warned) {
            EXPECT_EQ(dialogs.warnings, QStringList{"The document ends early; part of it may be missing."});
            EXPECT_FALSE(editor.plainText().empty());
            // Autosave never writes the shortened document over the file.
            commands->autosaveTick();
            EXPECT_EQ(readFile("doc.rtf"), c.bytes);
            // The save question guards it on New.
            dialogs.answers = {Answer::Cancel};
            EXPECT_FALSE(commands->newDocument());
        } else {
            EXPECT_TRUE(dialogs.warnings.isEmpty());
            EXPECT_EQ(editor.richText(), whole);
        }
    }
}

// ---- Autosave ----

TEST_F(Documents, AutosaveChecksEveryIndexPlusOneTicksAndSavesOnlyPendingTyping) {
    named("auto.RTF");
    for (const auto& [index, period] : {std::pair{0, 1}, {1, 2}, {4, 5}, {5, 6}}) {
        SCOPED_TRACE(index);
        const DocumentCommands::AutoSaveChoice choice = commands->chooseAutoSave(index);
        EXPECT_EQ(choice.checkedEntry, index);
        EXPECT_TRUE(choice.timerRunning);
        EXPECT_EQ(store.read("AutoSave", ""), QString::number(index));
        makeCommands();  // fresh counters, "AutoSave" read from the store
        ASSERT_TRUE(commands->autosaveRunning());
        int saves = 0;
        for (int tick = 1; tick <= 12; ++tick) {
            // Typing is marked before every tick, so every check tick has something to save.
            state.markChanged();
            statuses.clear();
            commands->autosaveTick();
            if (statuses.contains("Autobackuping....")) {
                ++saves;
                EXPECT_EQ(tick % period, 0) << "tick " << tick;
                EXPECT_EQ(statuses.last(), "Ready");
                EXPECT_FALSE(state.backupPending);
                EXPECT_FALSE(state.modified);
            }
        }
        EXPECT_EQ(saves, 12 / period);
        // Nothing typed since: the check tick saves nothing.
        state.backupPending = false;
        statuses.clear();
        for (int tick = 0; tick < period; ++tick) commands->autosaveTick();
        EXPECT_TRUE(statuses.isEmpty());
    }
}

// Index 6 stops autosave at once and is stored as "6"; a new DocumentCommands that reads "6"
// starts with autosave off.
TEST_F(Documents, DisableStopsAutosaveAtOnce) {
    named("auto.RTF");
    commands->chooseAutoSave(0);
    type(u"a");
    commands->autosaveTick();
    EXPECT_TRUE(QFileInfo::exists(path("auto.RTF")));
    // Removing the file means any later autosave would show up as the file coming back.
    QFile::remove(path("auto.RTF"));

    const DocumentCommands::AutoSaveChoice off = commands->chooseAutoSave(6);
    EXPECT_EQ(off.checkedEntry, 6);
    EXPECT_FALSE(off.timerRunning);
    EXPECT_EQ(store.read("AutoSave", ""), "6");
    type(u"b");
    for (int tick = 0; tick < 20; ++tick) commands->autosaveTick();
    EXPECT_FALSE(QFileInfo::exists(path("auto.RTF")));

    makeCommands();
    EXPECT_FALSE(commands->autosaveRunning()) << "a stored 6 starts with autosave off";
}

// A document with no file gets Save As on the check tick.
TEST_F(Documents, AutosaveOfANeverSavedDocumentOpensSaveAs) {
    commands->chooseAutoSave(0);
    type(u"abc");
    dialogs.saveNames = {path("first")};
    // Ticks that come while the dialog is open (enough to wrap the counter)
    // start no second one.
    dialogs.whileOpen = [&] {
        dialogs.whileOpen = nullptr;
        for (int tick = 0; tick < 12; ++tick) commands->autosaveTick();
    };
    commands->autosaveTick();
    EXPECT_EQ(dialogs.dialogCalls, QStringList{"save|Save File|Rich Text Format (*.RTF *.rtf)"});
    EXPECT_EQ(state.label, "Pexira! - " + path("first.rtf"));
    EXPECT_FALSE(state.backupPending);
}

// A failed timed save reports in the status line, not in a warning box, and leaves both flags set.
TEST_F(Documents, AFailedAutosaveIsShownInTheStatusLineAndStaysPending) {
    state.path = path("gone/auto.RTF");
    state.label = DocumentState::labelFor(state.path);
    commands->chooseAutoSave(0);
    type(u"abc");
    commands->autosaveTick();
    EXPECT_TRUE(dialogs.warnings.isEmpty()) << "timed work reports in the status line";
    ASSERT_FALSE(statuses.isEmpty());
    EXPECT_TRUE(statuses.last().contains("not saved")) << statuses.last().toStdString();
    EXPECT_NE(statuses.last(), "Ready");
    EXPECT_TRUE(state.backupPending);
    EXPECT_TRUE(state.modified);
}

// ---- Autobackup ----

TEST_F(Documents, ABackupIsWrittenOnTheSecondTickThatFindsTypingPending) {
    // The first tick finds nothing pending and counts nothing. The second tick finds typing
    // pending but writes nothing, and the third writes the backup. The backup clears backupPending
    // but leaves `modified`, the label and the path, because the document's own file was not
    // written.
    named("Letter.RTF");
    const QString label = state.label;
    commands->autobackupTick();  // nothing typed: nothing counted
    type(u"\u00AA\u00CC");
    commands->autobackupTick();
    EXPECT_TRUE(backups().isEmpty());
    commands->autobackupTick();  // still pending: the second tick that finds it
    ASSERT_EQ(backups(), QStringList{"~t_letter_07_090503.rtf"});
    EXPECT_EQ(readDocument(QDir(path("backup")).filePath(backups()[0])).text(), u"\u00AA\u00CC");
    EXPECT_FALSE(state.backupPending);
    EXPECT_TRUE(state.modified);
    EXPECT_EQ(state.label, label);
    EXPECT_EQ(state.path, path("Letter.RTF"));
    EXPECT_EQ(statuses, (QStringList{"Autobackuping....", "Ready"}));
    // The backup folder must not be readable by group or others.
    EXPECT_EQ(QFileInfo(path("backup")).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());

    // Nothing typed since the backup: no more backups.
    for (int tick = 0; tick < 5; ++tick) commands->autobackupTick();
    EXPECT_EQ(backups().size(), 1);
}

// A document with no file gets the short name, with no name part.
TEST_F(Documents, ANewDocumentsBackupHasTheShortName) {
    type(u"x");
    commands->autobackupTick();
    commands->autobackupTick();
    EXPECT_EQ(backups(), QStringList{"~t_07_090503.rtf"});
}

// After a crash: the backup the program noted, as a program that no longer
// runs left it (its record renamed to a process id Linux never hands out).
class Recovery : public Documents {
protected:
    // Writes one backup, then checks that the record of this running process is not offered. It
    // renames the record so that it looks left by a program that stopped, and ends with the empty
    // new document of a fresh start.
    void SetUp() override {
        Documents::SetUp();
        named("Letter.RTF");
        type(u"\u00AA\u00CC");
        commands->autobackupTick();
        commands->autobackupTick();
        ASSERT_EQ(backups().size(), 1);
        const QDir folder(path("backup"));
        const QString own = QStringLiteral("~session-%1.json").arg(QCoreApplication::applicationPid());
        EXPECT_FALSE(commands->offerRecovery()) << "the record of a running program is not offered";
        EXPECT_TRUE(dialogs.questions.isEmpty());
        ASSERT_TRUE(QFile::rename(folder.filePath(own), folder.filePath("~session-4194305.json")));
        // The next start: an empty, new document.
        state.modified = false;
        ASSERT_TRUE(commands->newDocument());
        captions.clear();
    }
};

// Yes loads the backup as a new, modified, pending document with the new-document label. Save
// therefore asks for a name, and Letter.RTF, which the setup never wrote, still does not exist. A
// second offer asks nothing.
TEST_F(Recovery, YesOpensTheBackupAsANewModifiedDocumentThatNeverGoesOverTheOriginal) {
    dialogs.yesNo = {true};
    ASSERT_TRUE(commands->offerRecovery());
    EXPECT_EQ(dialogs.questions, QStringList{"Pexira!: Recover the document you were working on (saved at 09:05)?\n\n"
                                             "The document came from " + path("Letter.RTF") +
                                             "; that file stays as it is."});
    EXPECT_EQ(editor.plainText(), u"\u00AA\u00CC");
    EXPECT_TRUE(state.modified);
    EXPECT_TRUE(state.backupPending);
    EXPECT_EQ(state.label, DocumentState::newLabel());
    EXPECT_EQ(captions.last(), DocumentState::newLabel());
    // Save asks where (cancelled here): the original file is not written.
    dialogs.saveNames = {""};
    EXPECT_EQ(commands->save(), DocumentCommands::SaveOutcome::Cancelled);
    EXPECT_EQ(dialogs.dialogCalls, QStringList{"save|Save File|Rich Text Format (*.RTF *.rtf)"});
    EXPECT_FALSE(QFile::exists(path("Letter.RTF")));
    // Offered once.
    EXPECT_FALSE(commands->offerRecovery());
    EXPECT_EQ(dialogs.questions.size(), 1);
}

// No leaves the backup file in place, keeps the empty document, and does not ask again.
TEST_F(Recovery, NoLeavesTheBackupInItsFolderAndAsksNoMore) {
    dialogs.yesNo = {false};
    EXPECT_FALSE(commands->offerRecovery());
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(editor.plainText().empty());
    EXPECT_FALSE(state.modified);
    EXPECT_EQ(backups().size(), 1);
    EXPECT_FALSE(commands->offerRecovery());
    EXPECT_EQ(dialogs.questions.size(), 1);
}

// The time shows hours and minutes only, with seconds dropped. An empty source gives the sentence
// for a document with no file. The "Pexira!: " seen in the other recovery test is the title that
// ScriptedDialogs puts in front.
TEST(RecoveryQuestion, NamesTheTimeAndTheFileOrThatThereWasNone) {
    const QDateTime at(QDate(2026, 12, 17), QTime(23, 7, 59));
    EXPECT_EQ(DocumentCommands::recoveryQuestion({"/b/~t_1.rtf", at, ""}),
              "Recover the document you were working on (saved at 23:07)?\n\n"
              "The document had not been saved to a file.");
}

// A file takes the backup folder's place, so no backup is written. The status line says so, no box
// is shown, and the typing stays pending.
TEST_F(Documents, ABackupThatCannotBeWrittenIsReportedAndStaysPending) {
    // The backup folder's place is taken by a file.
    writeFile("backup", "in the way");
    type(u"x");
    commands->autobackupTick();
    commands->autobackupTick();
    ASSERT_FALSE(statuses.isEmpty());
    EXPECT_TRUE(statuses.last().startsWith("No backup was written.")) << statuses.last().toStdString();
    EXPECT_TRUE(state.backupPending);
    EXPECT_TRUE(dialogs.warnings.isEmpty());
}

// ---- Edit ----

void putRichClipboard(const RichText& text, const QString& plain) {
    // Offers both RTF and plain text, as another program's copy might; the clipboard takes
    // ownership of `data`.
    auto* data = new QMimeData;
    data->setData("text/rtf", QByteArray::fromStdString(writeRtf(text)));
    data->setText(plain);
    QGuiApplication::clipboard()->setMimeData(data);
}

// copy offers plain forms only. The Unicode text carries every character, and the 8-bit form
// carries Windows-1252 bytes: U+0160 becomes 0x8A, and U+0D15, which has no byte, becomes "?".
TEST_F(Documents, CopyAndCutPutTheCharactersAsPlainText) {
    type(u"a\u00AD\u0160\u00FE\u0081");
    type(u"\u0D15", kEnglish);  // Unicode in an English run: no Windows-1252 byte
    editor.setSelection(0, editor.length());
    commands->copy();
    // The Unicode text carries every character; the 8-bit forms the bytes, "?" for the one without.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(data->text(), QString::fromUtf16(u"a\u00AD\u0160\u00FE\u0081\u0D15"));
    const auto* forms = qobject_cast<const ClipboardText*>(data);
    ASSERT_NE(forms, nullptr);
    EXPECT_EQ(forms->eightBit(), QByteArray("a\xAD\x8A\xFE\x81?"));
    EXPECT_FALSE(data->hasFormat("text/rtf"));
    EXPECT_FALSE(data->hasHtml());

    // A fresh state, so `modified` shows that cut marked the document.
    state = DocumentState{};
    editor.setSelection(1, 2);
    commands->cut();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf16(u"\u00AD\u0160"));
    EXPECT_EQ(editor.plainText(), u"a\u00FE\u0081\u0D15");
    EXPECT_TRUE(state.modified);
}

// Paste prefers the RTF. pasteAsText uses the plain text in the insertion format, so "plain"
// (start 3, length 5) takes the ML-Pexira 12 format set just before. With plain text only, Paste
// keeps the CR LF and the euro sign, drops U+4E2D, which has no Windows-1252 byte, and reports one
// dropped character.
TEST_F(Documents, PasteTakesRichTextWhenThereIsSomeAndPasteAsTextOnlyItsCharacters) {
    RichText rich = RichText::plain(u"\u00AA", fmt(u"ML-Revathi", 20, true));
    rich.append(u"en", fmt(u"Arial", 9, false, true));
    putRichClipboard(rich, "plain");
    EXPECT_TRUE(clipboard::hasRichText());

    commands->paste();
    EXPECT_EQ(editor.richText(), rich);

    editor.setSelection(editor.length(), 0);
    editor.changeInsertionFormat(FormatChange{u"ML-Pexira", 12.0, false, false, {}, {}, {}});
    commands->pasteAsText();
    EXPECT_EQ(editor.plainText(), u"\u00AAenplain");
    EXPECT_EQ(editor.richRange(3, 5), RichText::plain(u"plain", kMalayalam));

    // Plain text only: Paste inserts it, breaks and all; a character without a
    // Windows-1252 byte is left out, and the status line counts it.
    QGuiApplication::clipboard()->setText(QString::fromUtf16(u"x\r\ny\u4E2D\u20AC"));
    EXPECT_FALSE(clipboard::hasRichText());
    editor.setSelection(0, editor.length());
    commands->paste();
    EXPECT_EQ(editor.plainText(), u"x\r\ny\u20AC");
    EXPECT_EQ(statuses.last(), "1 character could not be pasted.");
}

// The clipboard was cleared in SetUp, so neither paste changes the text or marks the document.
TEST_F(Documents, AnEmptyClipboardPastesNothing) {
    type(u"abc");
    state = DocumentState{};
    editor.setSelection(0, 3);
    commands->paste();
    commands->pasteAsText();
    EXPECT_EQ(editor.plainText(), u"abc");
    EXPECT_FALSE(state.modified);
}

// setSelection takes a start and a length: (1, 2) removes "bc", and Undo brings it back.
TEST_F(Documents, DeleteSelectAllAndUndo) {
    type(u"abcdef");
    editor.setSelection(1, 2);
    commands->deleteSelection();
    EXPECT_EQ(editor.plainText(), u"adef");
    commands->selectAll();
    EXPECT_EQ(editor.selectionStart(), 0u);
    EXPECT_EQ(editor.selectionLength(), 4u);
    commands->undo();
    EXPECT_EQ(editor.plainText(), u"abcdef");
}

// With no Mono converter set, Paste still clears the flag and pastes the clipboard normally.
TEST_F(Documents, TheMonoFlagIsClearedByPasteWhichPastesNormallyWithoutAConverter) {
    QGuiApplication::clipboard()->setText("abc");
    commands->setMonoPasteFlag(true);
    commands->paste();
    EXPECT_FALSE(commands->monoPasteFlag());
    EXPECT_EQ(editor.plainText(), u"abc");
}

// With the flag set, the converter runs once inside the busy state with its status line, inserting
// at the caret at position 0. Leaving the busy state moves the caret to the end, so the second,
// normal Paste appends "abc" there.
TEST_F(Documents, TheMonoBranchRunsTheConverterInTheBusyStateOnce) {
    QGuiApplication::clipboard()->setText("abc");
    type(u"xy");
    editor.setSelection(0, 0);
    int conversions = 0;
    commands->setMonoPaster([&](Editor& e, Progress& p) {
        ++conversions;
        EXPECT_TRUE(p.busy());
        e.insertAtCaret(u"MONO", kMalayalam);
    });
    state = DocumentState{};
    commands->setMonoPasteFlag(true);
    commands->paste();
    EXPECT_EQ(conversions, 1);
    EXPECT_EQ(busy.statuses, QStringList{"Please wait... Converting from Mono."});
    EXPECT_EQ(editor.plainText(), u"MONOxy");
    EXPECT_EQ(editor.selectionStart(), editor.length());
    EXPECT_TRUE(state.modified);
    EXPECT_FALSE(busy.busy());
    // A second Paste pastes normally.
    commands->paste();
    EXPECT_EQ(conversions, 1);
    EXPECT_EQ(editor.plainText(), u"MONOxyabc");
}

// ---- Format ----

TEST_F(Documents, BoldAndItalicToggleOnlyAUniformSelection) {
    // Over a selection that is half bold and half italic, both toggles change nothing and leave
    // the document unmarked. Over a uniform run, each toggle flips the attribute.
    editor.insertAtCaret(u"ab", fmt(u"ML-Pexira", 12, true, false));
    editor.insertAtCaret(u"cd", fmt(u"ML-Pexira", 12, false, true));
    const RichText before = editor.richText();

    editor.setSelection(0, 4);  // partly bold, partly italic
    commands->toggleBold();
    commands->toggleItalic();
    EXPECT_EQ(editor.richText(), before);
    EXPECT_FALSE(state.modified);

    editor.setSelection(0, 2);
    commands->toggleBold();
    EXPECT_EQ(editor.formatAt(0).bold, false);
    commands->toggleBold();
    EXPECT_EQ(editor.formatAt(1).bold, true);
    editor.setSelection(2, 2);
    commands->toggleItalic();
    EXPECT_EQ(editor.formatAt(3).italic, false);
    EXPECT_TRUE(state.modified);
}

TEST_F(Documents, AlignmentValues) {
    // "one\r\n" takes five positions, so position 5 is in the second paragraph. Values 2, 1 and 0
    // give Center, Right and Left.
    type(u"one\r\ntwo");
    for (const auto& [value, alignment] :
         {std::pair{2, Alignment::Center}, {1, Alignment::Right}, {0, Alignment::Left}}) {
        editor.setSelection(5, 1);
        commands->setAlignment(value);
        EXPECT_EQ(editor.alignmentAt(5), alignment) << value;
        EXPECT_EQ(editor.alignmentAt(0), Alignment::Left) << "only the selected paragraph";
    }
}

TEST_F(Documents, EveryCommandThatChangesTheDocumentMarksIt) {
    // Each command runs on "abc" with "ab" selected and "x" on the clipboard. The ML-Other font
    // gives AutoFormat something to change.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"cut", [&] { commands->cut(); }},
        {"paste", [&] { commands->paste(); }},
        {"pasteAsText", [&] { commands->pasteAsText(); }},
        {"delete", [&] { commands->deleteSelection(); }},
        {"undo", [&] { commands->undo(); }},
        {"bold", [&] { commands->toggleBold(); }},
        {"italic", [&] { commands->toggleItalic(); }},
        {"alignment", [&] { commands->setAlignment(2); }},
        {"autoformat", [&] { commands->runAutoFormat(); }},
    };
    for (const auto& [name, run] : changes) {
        SCOPED_TRACE(name);
        state.modified = false;
        ASSERT_TRUE(commands->newDocument());
        editor.insertAtCaret(u"abc", fmt(u"ML-Other", 20));
        QGuiApplication::clipboard()->setText("x");
        editor.setSelection(0, 2);
        // Cleared after newDocument and the insert, so only the command under test can set them.
        state.modified = state.backupPending = false;
        run();
        EXPECT_TRUE(state.modified);
        EXPECT_TRUE(state.backupPending);
    }
    // Commands that change nothing leave the flags.
    commands->copy();
    commands->selectAll();
    state.modified = false;
    commands->copy();
    commands->selectAll();
    EXPECT_FALSE(state.modified);
}

// ---- AutoFormat ----

TEST_F(Documents, AutoFormatSetsOtherMlFontsToTheDefaultsInOneUndoStepAndKeepsTheCaret) {
    // The ML- fonts, in either case, become the Font and FontSize defaults, and Courier becomes
    // FontE and FontSizeE. Bold, italic, underline and colour stay, and so does the break's
    // format. The selection (1, 3) is kept, and one undo restores the whole document.
    store.write("Font", "ML-Pexira");
    store.write("FontSize", "14");
    store.write("FontE", "Arial");
    store.write("FontSizeE", "9.5");
    editor.insertAtCaret(u"\u00AA\u00CC", fmt(u"ML-Revathi", 20, true, false, false, 0xFF0000));
    editor.insertAtCaret(u"abc", fmt(u"Courier", 8, false, true, true));
    editor.insertAtCaret(u"\r\n", fmt(u"ML-Revathi", 20));
    editor.insertAtCaret(u"\u00D3", fmt(u"ml-karthika", 11));
    const RichText before = editor.richText();
    editor.setSelection(1, 3);

    commands->runAutoFormat();

    RichText expected = RichText::plain(u"\u00AA\u00CC", fmt(u"ML-Pexira", 14, true, false, false, 0xFF0000));
    expected.append(u"abc", fmt(u"Arial", 9.5, false, true, true));
    expected.appendBreak(BreakKind::Paragraph, fmt(u"ML-Pexira", 14));
    expected.append(u"\u00D3", fmt(u"ML-Pexira", 14));
    EXPECT_EQ(editor.richText(), expected);
    EXPECT_EQ(editor.selectionStart(), 1u);
    EXPECT_EQ(editor.selectionLength(), 3u);
    // The first status entered in the busy state is the AutoFormat message.
    EXPECT_EQ(busy.statuses.value(0), "Please wait.... Autoformating");
    EXPECT_FALSE(busy.busy());

    editor.undo();
    EXPECT_EQ(editor.richText(), before);
}

// While another ProgressScope holds the busy state, runAutoFormat changes nothing and leaves the
// document unmarked.
TEST_F(Documents, AutoFormatIsRefusedWhileAnotherLongCommandRuns) {
    editor.insertAtCaret(u"ab", fmt(u"ML-Revathi", 20));
    const RichText before = editor.richText();
    {
        ProgressScope running(busy, u"Something long");
        commands->runAutoFormat();
    }
    EXPECT_EQ(editor.richText(), before);
    EXPECT_FALSE(state.modified);
}

// The argument is the switch's state before the call and the result its new state. Switching on
// stores "True", formats the text at once and clears bold and italic from the base font; switching
// off stores "False".
TEST_F(Documents, TheAutoformatSwitchStoresItsStateAndFormatsWhenSwitchedOn) {
    editor.setBaseFont(BaseFont{u"ML-Pexira", 12.0, true, true});
    editor.insertAtCaret(u"ab", fmt(u"ML-Revathi", 20));
    EXPECT_TRUE(commands->switchAutoFormat(false));
    EXPECT_EQ(store.read("AutoFormat", ""), "True");
    EXPECT_EQ(editor.formatAt(0).fontName, u"ML-Pexira");
    EXPECT_FALSE(editor.baseFont().bold);
    EXPECT_FALSE(editor.baseFont().italic);

    EXPECT_FALSE(commands->switchAutoFormat(true));
    EXPECT_EQ(store.read("AutoFormat", ""), "False");
}

// With AutoFormat on, open formats the loaded document and leaves the caret at its end, position
// 2. With it off, the loaded font stays.
TEST_F(Documents, OpenRunsAutoFormatWhenItIsOn) {
    writeFile("other.rtf", writeRtf(RichText::plain(u"\u00AA\u00CC", fmt(u"ML-Revathi", 20, true))));
    store.write("AutoFormat", "True");
    dialogs.openNames = {path("other.rtf")};
    commands->open();
    EXPECT_EQ(editor.richText(), RichText::plain(u"\u00AA\u00CC", fmt(u"ML-Pexira", 12, true)));
    EXPECT_EQ(editor.selectionStart(), 2u);

    store.write("AutoFormat", "False");
    dialogs.answers = {Answer::No};
    dialogs.openNames = {path("other.rtf")};
    commands->open();
    EXPECT_EQ(editor.formatAt(0).fontName, u"ML-Revathi");
}

}  // namespace
}  // namespace pexira
