// The File, Edit and Format commands on the document, the timed autosave and
// backups, and the Autoformat switch. The main window owns one instance and
// calls it from its menu entries, its timers, start-up and closing; the
// window keeps the menus, ticks and timers themselves.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <future>
#include <optional>
#include <string_view>
#include <vector>

#include "app/document_state.h"
#include "app/documents/session_record.h"
#include "richtext/autoformat.h"
#include "richtext/richtext.h"

namespace pexira {

class Dialogs;
class Editor;
class Progress;
class SettingsStore;

class DocumentCommands {
public:
    // setCaption shows the window caption; setStatus the status line (timed
    // work reports there, never in a box).
    DocumentCommands(Editor& editor, Dialogs& dialogs, DocumentState& state, SettingsStore& store, Progress& busy,
                     std::function<void(const QString&)> setCaption, std::function<void(const QString&)> setStatus);
    ~DocumentCommands();
    DocumentCommands(const DocumentCommands&) = delete;
    DocumentCommands& operator=(const DocumentCommands&) = delete;

    // Dialog texts.
    static QString fileFilter() { return QStringLiteral("Rich Text Format (*.RTF *.rtf)"); }
    static QString openTitle() { return QStringLiteral("Open File"); }
    static QString saveTitle() { return QStringLiteral("Save File"); }
    static QString saveQuestion() { return QStringLiteral("The file has changed.\nDo you want to save changes?"); }
    static QString overwriteQuestion() { return QStringLiteral("That file already exist. Overwrite it!"); }

    // ---- File ----

    enum class SaveOutcome { Saved, Cancelled, Failed };

    // File > New, and closing. Asks the save question when the document is
    // modified; Yes saves first. Returns whether to go on: false after Cancel,
    // and after Yes when the save failed or its Save As dialog was cancelled,
    // so the document is never dropped unsaved. Going on empties the editor
    // and makes the document new and unmodified.
    bool newDocument();
    // File > Open: the Open dialog, then the save question of a modified
    // document (Cancel keeps it), then the file; AutoFormat follows when
    // "AutoFormat" is "True".
    void open();
    // Runs when Open has loaded a file, before AutoFormat.
    std::function<void()> afterOpen;
    enum class LoadOutcome { Loaded, Failed, Cancelled };
    // Loads `path` as the document (start-up's command-line document, and
    // Open). The file is read into a model first, in the busy state
    // ("Opening FILE…"), where Esc cancels; only a file that loaded replaces
    // the document: its path becomes the document path and label, the caret
    // goes to the end, and the document is unmodified. A file that cannot be
    // read as RTF is reported and the open document, its path and flags stay.
    // A document whose end is missing opens with a warning and modified, so
    // that nothing overwrites the file by accident. Does not ask the save
    // question or run AutoFormat.
    LoadOutcome loadFile(const QString& path);
    // File > Save: to the path in the document label; Save As for a new
    // document. A successful save clears the modified flag.
    SaveOutcome save();
    // File > Save as...
    SaveOutcome saveAs();

    // ---- Auto Save submenu and timers ----

    struct AutoSaveChoice {
        int checkedEntry;   // the entry to tick (0-6); the others are unticked
        bool timerRunning;  // whether the autosave timer runs
    };
    // Auto Save entry `index` (0 "&1" ... 5 "1&0", 6 "&Disable") was chosen:
    // stores "AutoSave". Disable stops autosave at once: from then on
    // autosaveTick() does nothing until another entry is chosen.
    AutoSaveChoice chooseAutoSave(int index);
    // Whether autosave runs (at start-up: unless "AutoSave" is 6).
    bool autosaveRunning() const { return autosaveRunning_; }
    // The autosave timer's tick (every 25 s). Ticks that arrive while it is
    // off, or while its own save runs (a Save As dialog is open), do nothing.
    void autosaveTick();
    // The autobackup timer's tick (every 20 s, while "AutoBackup" is 1).
    void autobackupTick();
    // Start-up: prunes the backup folder. Returns what went wrong, for the
    // status line; empty when nothing did.
    QString rotateBackups();

    // Start-up, once the window shows: when a program that did not end
    // cleanly left a backup, asks whether to recover it. Yes opens it as a
    // new, modified document (its original file is named in the question
    // and never written); No leaves it in the backup folder. Returns whether
    // a document was recovered.
    bool offerRecovery();
    static QString recoveryQuestion(const session::Backup& backup);
    // A clean end of the program: the next start offers nothing.
    void endSession() { sessionRecord_.end(); }

    // The folder backups go to, from "AutoBackupPath".
    QString backupFolder() const;
    // The clock backups are named by; tests set a fixed one.
    void setClock(std::function<QDateTime()> now) { now_ = std::move(now); }

    // ---- Edit ----

    void undo();
    void redo();
    void cut();
    void copy();
    // Edit > Paste: rich text when the clipboard holds some, else its plain
    // text; while the Mono paste flag is set, the Mono branch (see below).
    void paste();
    // Past as text (Ctrl+V): the clipboard's plain text in the insertion format.
    // Both pastes take Unicode Malayalam on the clipboard through the Unicode
    // converter; characters without a Windows-1252 byte are left out, and the
    // status line says how many.
    void pasteAsText();
    // Paste from Unicode's conversion: Unicode text to ML-TT glyphs in the
    // Malayalam and English fonts, starting with its line break. Until one is
    // set, Unicode text pastes as 8-bit text.
    using UnicodeConverter = std::function<RichText(std::u16string_view unicode)>;
    void setUnicodeConverter(UnicodeConverter converter) { unicodeConverter_ = std::move(converter); }
    void deleteSelection();
    void selectAll();

    // The Mono paste flag: set by the window when the Ctrl key goes down and
    // by Paste from Mono and MBI; cleared by File > Import and the Mono paste.
    void setMonoPasteFlag(bool set) { monoPaste_ = set; }
    bool monoPasteFlag() const { return monoPaste_; }
    // The Mono paste of the publishing commands: converts the clipboard's Mono
    // text and inserts it at the caret, reporting to the busy state. Until one
    // is set, the Mono branch of Paste pastes normally.
    using MonoPaster = std::function<void(Editor&, Progress&)>;
    void setMonoPaster(MonoPaster paster) { monoPaster_ = std::move(paster); }

    // ---- Format ----

    // Alignment of the selected paragraphs: 0 left, 1 right, 2 centre.
    void setAlignment(int value);
    // Bold and Italic: an all-bold selection loses bold, an all-not-bold one
    // gains it, a mixed one stays as it is.
    void toggleBold();
    void toggleItalic();

    // Format > Autoformat, given whether its entry is ticked now. Returns
    // whether it is ticked afterwards (Set Font is enabled exactly when not).
    bool switchAutoFormat(bool ticked);
    // AutoFormat on the whole document in the busy state, as one undo step,
    // the caret and selection kept. Refused while another long command runs.
    void runAutoFormat();
    // The default fonts as the settings hold them now.
    DefaultFonts defaultFonts() const;

private:
    // The save question of a modified document; false to stop.
    bool askToSave();
    // Empties the editor: a new, unmodified document.
    void clearDocument();
    bool pasteClipboardText();
    // Save; a timed one reports a failure in the status line.
    SaveOutcome saveDocument(bool timed);
    SaveOutcome saveTo(const QString& path, bool timed);
    bool insertPlainText(const std::u16string& text);
    void toggle(std::optional<bool> RangeFormat::* field, std::optional<bool> FormatChange::* change);
    void changed() { state_.markChanged(); }
    void status(const QString& text) {
        if (setStatus_) setStatus_(text);
    }
    void caption(const QString& text) {
        if (setCaption_) setCaption_(text);
    }
    void reportFailure(const QString& what, const std::string& error, bool timed);

    Editor& editor_;
    Dialogs& dialogs_;
    DocumentState& state_;
    SettingsStore& store_;
    Progress& busy_;
    std::function<void(const QString&)> setCaption_;
    std::function<void(const QString&)> setStatus_;
    std::function<QDateTime()> now_;
    MonoPaster monoPaster_;
    UnicodeConverter unicodeConverter_;
    // Reads that Esc left behind: they finish on their own thread, and the
    // commands wait for them only when they end.
    std::vector<std::future<void>> abandonedReads_;

    session::Record sessionRecord_;

    int autosaveCounter_ = 0;    // counts autosave ticks
    int autobackupCounter_ = 0;  // counts autobackup ticks that found a backup pending
    bool autosaveRunning_ = false;
    bool inAutosave_ = false;
    bool monoPaste_ = false;
};

}  // namespace pexira
