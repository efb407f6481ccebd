#include "app/documents/document_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "app/dialogs.h"
#include "app/documents/backup_folder.h"
#include "app/documents/document_clipboard.h"
#include "settings/settings_catalogue.h"
#include "richtext/document_file.h"
#include "richtext/editor.h"
#include "richtext/progress.h"
#include "richtext/rtf.h"
#include "text/mltext.h"

namespace pexira {
namespace {

namespace keys = settings::keys;

constexpr int kAutoSaveOff = 6;  // the "&Disable" entry

std::filesystem::path toPath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString errorText(const std::string& error) { return QString::fromLocal8Bit(error.data(), qsizetype(error.size())); }

// The path a document label names: the text after "Pexira! - ", unless the
// label is that of a new document.
QString labelPath(const QString& label) {
    const QString prefix = DocumentState::labelFor(QString());
    if (label.size() <= 2 || label == DocumentState::newLabel() || !label.startsWith(prefix)) return {};
    return label.mid(prefix.size());
}

}  // namespace

DocumentCommands::DocumentCommands(Editor& editor, Dialogs& dialogs, DocumentState& state, SettingsStore& store,
                                   Progress& busy, std::function<void(const QString&)> setCaption,
                                   std::function<void(const QString&)> setStatus)
    : editor_(editor),
      dialogs_(dialogs),
      state_(state),
      store_(store),
      busy_(busy),
      setCaption_(std::move(setCaption)),
      setStatus_(std::move(setStatus)),
      now_([] { return QDateTime::currentDateTime(); }),
      sessionRecord_(QCoreApplication::applicationPid()) {
    autosaveRunning_ = settings::readInteger(store_, keys::AutoSave) != kAutoSaveOff;
}

// ---- File ----

DocumentCommands::~DocumentCommands() {
    // A read that Esc left behind still holds its file; it ends here.
    for (std::future<void>& read : abandonedReads_) read.wait();
}

bool DocumentCommands::askToSave() {
    if (!state_.modified) return true;
    switch (dialogs_.askYesNoCancel(saveQuestion())) {
        case Dialogs::Answer::Cancel:
            return false;
        case Dialogs::Answer::Yes:
            // A document that was not saved is not dropped.
            return save() == SaveOutcome::Saved;
        case Dialogs::Answer::No:
            return true;
    }
    return false;
}

void DocumentCommands::clearDocument() {
    {
        UndoStep step(editor_);
        editor_.setPlainText(u"");
        editor_.setAlignment(0, 0, Alignment::Left);
    }
    editor_.clearUndo();
    state_.label = DocumentState::newLabel();
    caption(state_.label);
    state_.modified = false;
    // Nothing is left to back up.
    state_.backupPending = false;
}

bool DocumentCommands::newDocument() {
    if (!askToSave()) return false;
    clearDocument();
    return true;
}

void DocumentCommands::open() {
    const QString path = dialogs_.openFileName(openTitle(), fileFilter()).trimmed();
    if (path.isEmpty()) return;
    if (!askToSave()) return;
    if (loadFile(path) != LoadOutcome::Loaded) return;
    if (afterOpen) afterOpen();
    if (settings::readBool(store_, keys::AutoFormat)) runAutoFormat();
    editor_.setSelection(editor_.length(), 0);
}

namespace {

struct FileRead {
    RichText document;
    RtfReadReport report;
    std::string error;  // empty when the file was read as RTF
};

void readDocumentFile(const std::filesystem::path& path, const CharFormat& defaultFormat, FileRead& out) {
    std::string bytes;
    const FileResult read = readWholeFile(path, bytes);
    if (!read.ok) {
        out.error = read.error;
        return;
    }
    if (!looksLikeRtf(bytes)) {
        out.error = path.string() + " is not an RTF document";
        return;
    }
    out.document = readRtf(bytes, defaultFormat, &out.report);
}

}  // namespace

DocumentCommands::LoadOutcome DocumentCommands::loadFile(const QString& path) {
    if (busy_.busy()) return LoadOutcome::Cancelled;
    std::erase_if(abandonedReads_, [](const std::future<void>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    auto result = std::make_shared<FileRead>();
    std::string error;
    bool endedEarly = false;
    {
        const QString name = QFileInfo(path).fileName();
        ProgressScope scope(busy_, (QStringLiteral("Opening ") + name + QChar(0x2026)).toStdU16String());
        // The file is read on a thread of its own, so the window keeps
        // painting and Esc can stop the wait.
        std::future<void> reading = std::async(std::launch::async, [result, file = toPath(path),
                                                                    format = editor_.baseFont().format()] {
            readDocumentFile(file, format, *result);
        });
        for (std::uint64_t waited = 1;; ++waited) {
            if (busy_.cancelled()) {
                // The document on screen stays; the read ends on its own.
                abandonedReads_.push_back(std::move(reading));
                return LoadOutcome::Cancelled;
            }
            if (reading.wait_for(std::chrono::milliseconds(10)) == std::future_status::ready) break;
            busy_.setPosition(waited, 0);
        }
        reading.get();
        error = result->error;
        if (error.empty()) {
            endedEarly = result->report.endedEarly || result->report.truncatedBinary;
            editor_.loadRichText(std::move(result->document));
            state_.path = path;
            state_.label = DocumentState::labelFor(path);
            caption(state_.label);
            state_.modified = endedEarly;
            state_.backupPending = false;
        }
    }
    if (!error.empty()) {
        // The open document stays, so no later Save writes it over the file.
        dialogs_.warning(QStringLiteral("Pexira!"),
                         QStringLiteral("The file cannot be opened as a Rich Text Format document.\n") +
                             errorText(error));
        return LoadOutcome::Failed;
    }
    editor_.setSelection(editor_.length(), 0);
    if (endedEarly) {
        dialogs_.warning(QStringLiteral("Pexira!"),
                         QStringLiteral("The document ends early; part of it may be missing."));
    }
    return LoadOutcome::Loaded;
}

DocumentCommands::SaveOutcome DocumentCommands::save() { return saveDocument(false); }

DocumentCommands::SaveOutcome DocumentCommands::saveDocument(bool timed) {
    const QString path = labelPath(state_.label);
    if (path.isEmpty()) return saveAs();
    // Only the label's path: it is where the document on screen came from or
    // last went to.
    const SaveOutcome outcome = saveTo(path, timed);
    if (outcome == SaveOutcome::Saved) caption(state_.label);
    return outcome;
}

DocumentCommands::SaveOutcome DocumentCommands::saveAs() {
    const QString remembered = state_.path;
    for (;;) {
        QString name = dialogs_.saveFileName(saveTitle(), fileFilter()).trimmed();
        if (name.isEmpty()) {
            state_.path = remembered;
            return SaveOutcome::Cancelled;
        }
        if (!name.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive)) name += QStringLiteral(".rtf");
        state_.path = name;
        const QFileInfo existing(name);
        if (existing.exists() || existing.isSymLink()) {
            const Dialogs::Answer answer = dialogs_.askYesNoCancel(overwriteQuestion());
            if (answer == Dialogs::Answer::No) continue;
            if (answer == Dialogs::Answer::Cancel) {
                state_.path = remembered;
                return SaveOutcome::Cancelled;
            }
        }
        const SaveOutcome outcome = saveTo(name, false);
        if (outcome != SaveOutcome::Saved) {
            state_.path = remembered;
            return outcome;
        }
        state_.label = DocumentState::labelFor(name);
        caption(state_.label);
        return SaveOutcome::Saved;
    }
}

DocumentCommands::SaveOutcome DocumentCommands::saveTo(const QString& path, bool timed) {
    const FileResult written = saveRtfFile(toPath(path), editor_.richText());
    if (!written.ok) {
        reportFailure(QStringLiteral("The document was not saved."), written.error, timed);
        return SaveOutcome::Failed;
    }
    // The file now holds what is on screen.
    state_.modified = false;
    return SaveOutcome::Saved;
}

void DocumentCommands::reportFailure(const QString& what, const std::string& error, bool timed) {
    if (timed) {
        status(what + QLatin1Char(' ') + errorText(error));
    } else {
        dialogs_.warning(QStringLiteral("Pexira!"), what + QLatin1Char('\n') + errorText(error));
    }
}

// ---- Auto Save and backups ----

DocumentCommands::AutoSaveChoice DocumentCommands::chooseAutoSave(int index) {
    index = std::clamp(index, 0, kAutoSaveOff);
    if (!settings::write(store_, keys::AutoSave, QString::number(index))) {
        status(QStringLiteral("The Auto Save choice could not be stored."));
    }
    autosaveRunning_ = index != kAutoSaveOff;
    return {index, autosaveRunning_};
}

void DocumentCommands::autosaveTick() {
    if (!autosaveRunning_ || inAutosave_) return;
    ++autosaveCounter_;
    const long long value = settings::readInteger(store_, keys::AutoSave);
    if (autosaveCounter_ == value + 1) {
        if (state_.backupPending) {
            inAutosave_ = true;
            status(QStringLiteral("Autobackuping...."));
            const SaveOutcome outcome = saveDocument(true);
            inAutosave_ = false;
            // A failed save leaves the typing pending, so that the next tick
            // and the backups still take it.
            state_.backupPending = outcome == SaveOutcome::Failed;
            if (outcome != SaveOutcome::Failed) status(QStringLiteral("Ready"));
        }
        autosaveCounter_ = 0;
    }
    if (autosaveCounter_ > 10) autosaveCounter_ = 0;
}

QString DocumentCommands::backupFolder() const {
    return backup::folderFor(settings::read(store_, keys::AutoBackupPath));
}

void DocumentCommands::autobackupTick() {
    if (state_.backupPending) ++autobackupCounter_;
    if (autobackupCounter_ != 2) return;
    autobackupCounter_ = 0;
    state_.backupPending = false;
    status(QStringLiteral("Autobackuping...."));

    const QString folder = backupFolder();
    const backup::FolderResult ready = backup::prepareFolder(folder);
    if (!ready.ok) {
        state_.backupPending = true;
        status(QStringLiteral("No backup was written. ") + ready.error);
        return;
    }
    const QDateTime now = now_();
    const QString file = QDir(folder).filePath(backup::fileName(state_.label, now));
    const FileResult written = saveRtfFile(toPath(file), editor_.richText());
    if (!written.ok) {
        // Still pending: the next ticks try again.
        state_.backupPending = true;
        reportFailure(QStringLiteral("No backup was written."), written.error, true);
        return;
    }
    if (!sessionRecord_.noteBackup(folder, {file, now, labelPath(state_.label)})) {
        status(QStringLiteral("The backup was written, but it could not be noted for recovery after a crash."));
        return;
    }
    status(QStringLiteral("Ready"));
}

QString DocumentCommands::recoveryQuestion(const session::Backup& backup) {
    const QString from = backup.documentPath.isEmpty()
                             ? QStringLiteral("The document had not been saved to a file.")
                             : QStringLiteral("The document came from %1; that file stays as it is.")
                                   .arg(backup.documentPath);
    return QStringLiteral("Recover the document you were working on (saved at %1)?\n\n%2")
        .arg(backup.savedAt.toString(QStringLiteral("HH:mm")), from);
}

bool DocumentCommands::offerRecovery() {
    const std::optional<session::Backup> left = session::takeLeftBackup(backupFolder());
    if (!left || !dialogs_.askYesNo(QStringLiteral("Pexira!"), recoveryQuestion(*left))) return false;
    if (loadFile(left->file) != LoadOutcome::Loaded) return false;
    // A new document: Save asks where, so the original file is never written over.
    state_.path = left->documentPath;
    state_.label = DocumentState::newLabel();
    caption(state_.label);
    changed();
    return true;
}

QString DocumentCommands::rotateBackups() { return backup::rotate(backupFolder()).error; }

// ---- Edit ----

void DocumentCommands::undo() {
    if (!editor_.canUndo()) return;
    editor_.undo();
    changed();
}

void DocumentCommands::redo() {
    if (!editor_.canRedo()) return;
    editor_.redo();
    changed();
}

void DocumentCommands::cut() {
    if (editor_.selectionLength() == 0) return;
    clipboard::putEditorText(editor_.selectedText());
    deleteSelection();
}

void DocumentCommands::copy() {
    if (editor_.selectionLength() == 0) return;
    clipboard::putEditorText(editor_.selectedText());
}

void DocumentCommands::paste() {
    if (monoPaste_) {
        monoPaste_ = false;
        if (monoPaster_) {
            if (busy_.busy()) return;
            {
                ProgressScope scope(busy_, u"Please wait... Converting from Mono.");
                UndoStep step(editor_);
                monoPaster_(editor_, busy_);
                editor_.setSelection(editor_.length(), 0);
            }
            changed();
            return;
        }
        // No Mono converter yet: paste as usual.
    }
    // Unicode Malayalam is converted before any rich text is looked at: the
    // rich text of other programs holds it as characters no glyph code has.
    if (unicodeConverter_ && clipboard::holdsMalayalam(clipboard::unicodeText())) {
        pasteClipboardText();
        return;
    }
    if (const std::optional<std::string> rtf = clipboard::richText()) {
        const RichText text = readRtf(*rtf, editor_.insertionFormat());
        if (text.empty()) return;
        {
            UndoStep step(editor_);
            editor_.setSelectedRichText(text);
        }
        changed();
        return;
    }
    pasteClipboardText();
}

void DocumentCommands::pasteAsText() { pasteClipboardText(); }

namespace {

// `text` without the characters that have no Windows-1252 byte.
RichText withoutUnwritable(const RichText& text, std::size_t& dropped) {
    const std::u16string& chars = text.text();
    dropped = 0;
    RichText out;
    std::size_t kept = 0;
    for (std::size_t i = 0; i <= chars.size(); ++i) {
        if (i < chars.size() && codeOfChar(chars[i]) >= 0) continue;
        if (i > kept) out.append(text.slice(kept, i - kept));
        if (i < chars.size()) ++dropped;
        kept = i + 1;
    }
    return dropped == 0 ? text : out;
}

}  // namespace

bool DocumentCommands::pasteClipboardText() {
    const std::u16string unicode = clipboard::unicodeText();
    std::size_t dropped = 0;
    bool pasted = false;
    if (unicodeConverter_ && clipboard::holdsMalayalam(unicode)) {
        RichText converted = unicodeConverter_(unicode);
        // The conversion starts a new line; a paste goes on where the caret is.
        if (converted.text().starts_with(u"\r\n")) converted = converted.slice(2, converted.size() - 2);
        const RichText text = withoutUnwritable(converted, dropped);
        if (!text.empty()) {
            {
                UndoStep step(editor_);
                editor_.setSelectedRichText(text);
            }
            changed();
            pasted = true;
        }
    } else {
        pasted = insertPlainText(clipboard::windows1252Only(unicode, dropped));
    }
    if (dropped > 0) {
        status(dropped == 1 ? QStringLiteral("1 character could not be pasted.")
                            : QStringLiteral("%1 characters could not be pasted.").arg(qulonglong(dropped)));
    }
    return pasted;
}

bool DocumentCommands::insertPlainText(const std::u16string& text) {
    if (text.empty()) return false;
    {
        UndoStep step(editor_);
        editor_.setSelectedText(text);
    }
    changed();
    return true;
}

void DocumentCommands::deleteSelection() {
    const std::size_t length = editor_.selectionLength();
    if (length == 0) return;
    {
        UndoStep step(editor_);
        editor_.replaceRange(editor_.selectionStart(), length, RichText());
    }
    changed();
}

void DocumentCommands::selectAll() { editor_.setSelection(0, editor_.length()); }

// ---- Format ----

void DocumentCommands::setAlignment(int value) {
    if (value < 0 || value > 2) return;
    editor_.setSelectionAlignment(Alignment(value));
    changed();
}

void DocumentCommands::toggle(std::optional<bool> RangeFormat::* field, std::optional<bool> FormatChange::* change) {
    const std::optional<bool> now = editor_.selectionFormat().*field;
    if (!now) return;  // mixed
    FormatChange c;
    c.*change = !*now;
    const bool text = editor_.selectionLength() > 0;
    {
        UndoStep step(editor_);
        editor_.applySelectionFormat(c);
    }
    // Without a selection only the text typed next changes.
    if (text) changed();
}

void DocumentCommands::toggleBold() { toggle(&RangeFormat::bold, &FormatChange::bold); }

void DocumentCommands::toggleItalic() { toggle(&RangeFormat::italic, &FormatChange::italic); }

DefaultFonts DocumentCommands::defaultFonts() const {
    return DefaultFonts{settings::read(store_, keys::Font).toStdU16String(), settings::readNumber(store_, keys::FontSize),
                        settings::read(store_, keys::FontE).toStdU16String(),
                        settings::readNumber(store_, keys::FontSizeE)};
}

bool DocumentCommands::switchAutoFormat(bool ticked) {
    if (ticked) {
        settings::write(store_, keys::AutoFormat, settings::boolText(false));
        return false;
    }
    settings::write(store_, keys::AutoFormat, settings::boolText(true));
    BaseFont base = editor_.baseFont();
    base.bold = false;
    base.italic = false;
    editor_.setBaseFont(base);
    runAutoFormat();
    return true;
}

void DocumentCommands::runAutoFormat() {
    if (busy_.busy()) return;
    const std::size_t start = editor_.selectionStart();
    const std::size_t length = editor_.selectionLength();
    bool applied = false;
    {
        ProgressScope scope(busy_, u"Please wait.... Autoformating");
        const AutoFormatResult result = autoFormat(editor_.richText(), defaultFonts(), busy_);
        if (!result.cancelled && !result.changes.empty()) {
            UndoStep step(editor_);
            for (const AutoFormatResult::Change& c : result.changes) editor_.applyFormat(c.start, c.length, c.change);
            applied = true;
        }
    }
    // Leaving the busy state puts the caret at the end; the caret the user had comes back.
    editor_.setSelection(start, length);
    if (applied) changed();
}

}  // namespace pexira
