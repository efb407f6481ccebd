/*
 * Connects the editor, clipboard, file dialogs and progress status to the publishing conversions:
 * Mono/XTG and tagged-text export, Mono/MBI/FML copy and paste, and XTG/Panchami import. Most
 * commands open a ProgressScope whose message is replaced on success. Whole-document commands run
 * correctChandrakalaCommand first and return whether that, or an import, changed the document.
 * Edits are grouped in an UndoStep. Writes go through writeFile and reads through readImportFile,
 * and both show an error naming the file.
 */
#include "app/publishing/publishing_commands.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <filesystem>

#include "app/dialogs.h"
#include "app/documents/document_clipboard.h"
#include "export/correct_chandrakala.h"
#include "import/corrections.h"
#include "import/paste_from.h"
#include "richtext/document_file.h"
#include "text/mltext.h"

namespace pexira {
namespace {

using namespace publishing;

// Copies the QString's UTF-16 code units; the length is s.size() code units, not characters.
std::u16string u16(const QString& s) { return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), s.size()); }

// Builds the path from UTF-16 text so the name is not passed through the local 8-bit encoding.
std::filesystem::path pathOf(const QString& file) { return std::filesystem::path(file.toStdU16String()); }

// Writes through a temporary file; a failure is shown with the file's name
// and the reason.
bool writeFile(Dialogs& dialogs, const QString& file, MlTextView text) {
    const FileResult written = writeFileAtomically(pathOf(file), bytesOfText(text));
    if (written.ok) return true;
    dialogs.error(QStringLiteral("Pexira!"),
                  QStringLiteral("Could not write %1:\n%2").arg(file, QString::fromStdString(written.error)));
    return false;
}

}  // namespace

bool exportMonoCommand(Editor& editor, Progress& progress, Dialogs& dialogs, const MonoExportSettings& settings) {
    ProgressScope scope(progress, u"Please wait... Converting to Mono.");
    // The correction runs before the file question, so a cancelled answer can still return true.
    const bool changed = correctChandrakalaCommand(editor);
    // The caret is remembered here and restored at the end, clamped to the new length.
    const std::size_t caret = editor.selectionStart();
    const std::optional<QString> answer =
        dialogs.inputText(QStringLiteral("Export Mono"), QStringLiteral("Filename to export?"), settings.exportFile);
    // A missing answer, an empty one or a single character abandons the export without writing.
    if (!answer || answer->size() < 2) return changed;
    // A relative answer is resolved against settings.folder: "out.txt" with folder "C:/work" gives
    // "C:/work/out.txt". An absolute answer is kept as given.
    const QString file = QFileInfo(QDir(settings.folder), *answer).absoluteFilePath();

    // Upper-casing the setting lets "xtg" and "Txt" match too.
    const QString type = settings.exportType.toUpper();
    MlText text;
    if (type == QLatin1String("XTG")) {
        std::optional<MlText> tagged = ml2MonoXtg(editor.richText(), settings.fonts, progress);
        if (!tagged) return changed;  // cancelled: nothing written
        text = std::move(*tagged);
    } else if (type == QLatin1String("TXT")) {
        progress.setStatus(u"Please wait... Converting to Mono....");
        text = ml2Mono(editor.richText());
    } else {
        dialogs.error(QStringLiteral("Pexira!"), QStringLiteral("Invalid File Type!"));
        return changed;
    }
    // The written file always ends with CR LF.
    text += u"\r\n";
    if (!writeFile(dialogs, file, text)) return changed;
    editor.setSelection(std::min(caret, editor.length()), 0);
    scope.setMessage(u"Exported text as Mono to\r\n" + u16(file));
    return changed;
}

void copyMonoSelection(Editor& editor, Dialogs& dialogs) {
    // With no selection, only an information box is shown and the clipboard is left untouched.
    if (editor.selectionLength() == 0) {
        dialogs.information(QStringLiteral("Please select some text!"));
        return;
    }
    clipboard::putPlainText(ml2Mono(editor.selectedRichText()));
}

bool copyMbiCommand(Editor& editor, Progress& progress) {
    ProgressScope scope(progress, u"Please wait.... Converting to Mbi");
    bool changed = false;
    // More than one selected character copies just the selection, uncorrected. With 0 or 1
    // selected, the whole document is corrected and copied, and the caret moves to its end.
    if (editor.selectionLength() > 1) {
        clipboard::putPlainText(ml2Mbi(editor.selectedRichText(), false));
    } else {
        changed = correctChandrakalaCommand(editor);
        clipboard::putPlainText(ml2Mbi(editor.richText(), false));
        editor.setSelection(editor.length(), 0);
    }
    scope.setMessage(u"Converted to MBI");
    return changed;
}

bool copyFmlCommand(Editor& editor, Progress& progress) {
    ProgressScope scope(progress, u"Please wait.... Converting to FML Series");
    bool changed = false;
    RichText source;
    // Unlike the MBI copy, any non-empty selection (even one character) is copied alone. Only an
    // empty selection takes the whole corrected document.
    if (editor.selectionLength() == 0) {
        changed = correctChandrakalaCommand(editor);
        source = editor.richText();
    } else {
        source = editor.selectedRichText();
    }
    // The clipboard gets the result of replaceInMalayalam on the source with U+00AD and U+00EF,
    // not the source as it is.
    clipboard::putPlainText(replaceInMalayalam(source, u'\u00AD', u'\u00EF'));
    scope.setMessage(u"Converted to FML Series!");
    return changed;
}

bool exportTaggedCommand(Editor& editor, Progress& progress, Dialogs& dialogs, const TaggedExportSettings& settings,
                         int& lastFilter) {
    const QStringList filters{QStringLiteral("InDesign Tagged Text - FML (*.txt)"),
                              QStringLiteral("InDesign Tagged Text - MBI (*.txt)"),
                              QStringLiteral("InDesign Tagged Text - EG (*.txt)")};
    const QStringList defaults{QStringLiteral("FML (*.txt)"), QStringLiteral("MBI (*.txt)"),
                               QStringLiteral("EG (*.txt)")};
    // A defaultExport setting that matches one of the three names overrides the remembered filter
    // on every export; for example, "MBI (*.txt)" gives 1. Any other value leaves lastFilter
    // alone.
    if (const qsizetype preset = defaults.indexOf(settings.defaultExport); preset >= 0) lastFilter = int(preset);
    bool changed = false;
    for (;;) {
        // Clamping keeps a stale or out-of-range remembered value within the three filters.
        int filter = std::clamp(lastFilter, 0, 2);
        // The dialog may change `filter` to whatever filter the user last picked.
        QString file = dialogs.saveFileNameWithFilter(QStringLiteral("Export File"), filters, filter);
        if (file.isEmpty()) return changed;
        lastFilter = filter = std::clamp(filter, 0, 2);
        // The correction is called first so it runs on every pass, and its result is ORed into
        // changed.
        changed = correctChandrakalaCommand(editor) || changed;
        // The extension check ignores case: "Out.TXT" is kept, "out" becomes "out.txt".
        if (!file.toLower().endsWith(QLatin1String(".txt"))) file += QLatin1String(".txt");
        if (QFileInfo::exists(file)) {
            const Dialogs::Answer answer = dialogs.askYesNoCancel(QStringLiteral("That file already exist. Overwrite it!"));
            // No reopens the file dialog; Cancel stops. Yes falls through and overwrites the file.
            if (answer == Dialogs::Answer::No) continue;
            if (answer == Dialogs::Answer::Cancel) return changed;
        }
        std::optional<MlText> text;
        // Filter 1 exports MBI tags, 0 FML and 2 the EG flavour of FML.
        if (filter == 1) text = exportMbiTagged(editor.richText(), settings.mbi, progress);
        else text = exportFmlTagged(editor.richText(), filter == 0 ? FmlFlavour::Fml : FmlFlavour::Eg, settings.fml,
                                    progress);
        // An empty optional means the export was cancelled, so nothing is written.
        if (text) writeFile(dialogs, file, *text);
        // Returns after one attempt; the loop only repeats after a No to overwriting.
        return changed;
    }
}

bool insertMono(Editor& editor, Progress& progress, PasteMode mode, const CharFormat& malayalam,
                const ProgressWindowRun& inWindow) {
    const std::u16string clip = clipboard::plainText();
    // An empty clipboard inserts nothing and returns false.
    if (clip.empty()) return false;
    import::TextRange inserted{};
    // The lambda converts the clipboard, records where the converted text goes and how long it is,
    // and replaces the selection with it.
    const auto paste = [&] {
        const RichText converted = import::formattedText(monoToMl(clip, mode, progress), malayalam);
        inserted = {editor.selectionStart(), converted.size()};
        editor.replaceRange(inserted.start, editor.selectionLength(), converted);
    };
    if (inWindow) inWindow(paste);
    else paste();
    // Corrections run on a copy of the whole document but only over the inserted range, and only
    // the range they report as changed is written back.
    RichText document = editor.richText();
    if (const std::optional<import::TextRange> changed = import::applyCorrections(document, inserted)) {
        import::writeBack(editor, document, *changed);
    }
    // The caret goes after the inserted text, clamped because corrections may shorten the
    // document. For example, start 10 and size 5 put it at 15.
    editor.setSelection(std::min(inserted.end(), editor.length()), 0);
    return true;
}

bool pasteMonoCommand(Editor& editor, Progress& progress, PasteMode mode, const CharFormat& malayalam,
                      const ProgressWindowRun& inWindow) {
    ProgressScope scope(progress, mode == PasteMode::Mono ? u"Please wait... Converting from Mono."
                                                          : u"Please wait... Converting from Mbi.");
    // An empty clipboard returns before the UndoStep is created.
    if (clipboard::plainText().empty()) return false;
    // The replacement and any correction write-back in insertMono fall within this one step.
    UndoStep step(editor);
    return insertMono(editor, progress, mode, malayalam, inWindow);
}

bool pasteFmlCommand(Editor& editor, Progress& progress) {
    ProgressScope scope(progress, u"Please wait.... Converting from FML/GIST-ML Series");
    const std::u16string clip = clipboard::plainText();
    if (clip.empty()) return false;
    // With a selection, the pasted text takes the format at its start; otherwise it takes the
    // insertion format.
    const CharFormat format = editor.selectionLength() > 0 ? editor.formatAt(editor.selectionStart())
                                                           : editor.insertionFormat();
    UndoStep step(editor);
    // With no selection, the length is 0, so this inserts at the caret.
    editor.replaceRange(editor.selectionStart(), editor.selectionLength(),
                        import::formattedText(fmlToMl(clip), format));
    return true;
}

namespace {

// The whole file, or an error box naming it with the reason.
std::optional<std::string> readImportFile(Dialogs& dialogs, const QString& file) {
    std::string bytes;
    const FileResult read = readWholeFile(pathOf(file), bytes);
    if (read.ok) return bytes;
    dialogs.error(QStringLiteral("Pexira!"),
                  QStringLiteral("Could not read %1:\n%2").arg(file, QString::fromStdString(read.error)));
    return std::nullopt;
}

bool importPanchamiFile(Editor& editor, Progress& progress, const std::string& bytes, const ImportSettings& settings) {
    ProgressScope scope(progress, kImportingPanchamiStatus);
    const std::size_t start = editor.selectionStart();
    const std::size_t length = editor.selectionLength();
    PanchamiFonts fonts;
    // The Malayalam format starts from the selection or caret format, then takes font name and
    // size from the settings. The English format copies it and changes only the font name, so both
    // use the same size.
    fonts.malayalam = length > 0 ? editor.formatAt(start) : editor.insertionFormat();
    fonts.malayalam.fontName = settings.malayalam.fontName;
    fonts.malayalam.pointSize = settings.malayalam.pointSize;
    fonts.english = fonts.malayalam;
    fonts.english.fontName = settings.englishFont;
    // insertPanchami returns the whole new document; an empty result (cancelled) returns before
    // any undo step or edit.
    const std::optional<RichText> document = insertPanchami(editor.richText(), start, length, bytes, fonts, progress);
    if (!document) return false;
    UndoStep step(editor);
    editor.replaceRange(0, editor.length(), *document);
    return true;
}

}  // namespace

bool importCommand(Editor& editor, Progress& progress, Dialogs& dialogs, XtgFontKind& kind,
                   const ImportSettings& settings, QString& importType) {
    QStringList filters{QStringLiteral("Mono XTG File (*.xtg)"), QStringLiteral("Panchami Files (*.pan)")};
    // "pan" in any case puts the Panchami filter first.
    if (settings.importType.toUpper() == QLatin1String("PAN")) filters.swapItemsAt(0, 1);
    const QString file = dialogs.openFileName(QStringLiteral("Import Mono XTG / Panchami"), filters.join(";;"));
    // The file type is decided by the extension, not the chosen filter. A cancelled dialog (empty
    // name) or any other extension returns false with no message.
    const QString upper = file.toUpper();
    if (upper.endsWith(QLatin1String(".XTG"))) {
        const std::optional<std::string> bytes = readImportFile(dialogs, file);
        if (!bytes) return false;
        // `kind` is passed by reference, so importXtg can update it for the next import.
        const RichText document = importXtg(*bytes, kind);
        {
            UndoStep step(editor);
            editor.replaceRange(0, editor.length(), document);
        }
        // importType is set only after an import succeeds.
        importType = QStringLiteral("XTG");
        return true;
    }
    if (upper.endsWith(QLatin1String(".PAN"))) {
        const std::optional<std::string> bytes = readImportFile(dialogs, file);
        if (!bytes || !importPanchamiFile(editor, progress, *bytes, settings)) return false;
        importType = QStringLiteral("PAN");
        return true;
    }
    return false;
}

}  // namespace pexira
