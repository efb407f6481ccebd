// The page-layout entries on the window's editor: Copy to Mono, Mbi and FML,
// File > Export... and Import..., Paste from Mono, MBI and FML, and the Mono
// copy of the selection (Ctrl+Shift+C).
#pragma once

#include <QString>

#include <functional>

#include "publishing/mono_export.h"
#include "publishing/mono_paste.h"
#include "publishing/panchami_import.h"
#include "publishing/tagged_text.h"
#include "publishing/xtg_import.h"
#include "richtext/editor.h"
#include "richtext/progress.h"

namespace pexira {

class Dialogs;

struct MonoExportSettings {
    QString exportType;  // "TXT" or "XTG", any case
    QString exportFile;  // the proposed answer
    QString folder;      // where a relative answer is taken
    publishing::XtgFonts fonts;
};

// Copy to "3. Mono" (F11): corrects the document (one undo step), asks for
// the file and writes the Mono text or XPress Tags into it through a
// temporary file. Returns whether the document changed.
bool exportMonoCommand(Editor& editor, Progress& progress, Dialogs& dialogs, const MonoExportSettings& settings);

// Ctrl+Shift+C: the selection as Mono onto the clipboard.
void copyMonoSelection(Editor& editor, Dialogs& dialogs);

// Copy to "4. Mbi" and "5. FML": onto the clipboard. Return whether the
// document changed (the correction).
bool copyMbiCommand(Editor& editor, Progress& progress);
bool copyFmlCommand(Editor& editor, Progress& progress);

struct TaggedExportSettings {
    QString defaultExport;  // "FML (*.txt)", "MBI (*.txt)", "EG (*.txt)"
    publishing::FmlTagFonts fml;
    publishing::MbiTagFonts mbi;
};

// File > Export...: `lastFilter` is the filter the dialog showed last, kept
// by the caller from one export to the next. Returns whether the document
// changed.
bool exportTaggedCommand(Editor& editor, Progress& progress, Dialogs& dialogs, const TaggedExportSettings& settings,
                         int& lastFilter);

// Runs a piece of work while the progress window ("frmProgress") shows over
// the main window, and returns when the work has ended.
using ProgressWindowRun = std::function<void(const std::function<void()>& work)>;

// The clipboard's 8-bit text converted and put in place of the selection in
// `malayalam` (through `inWindow` when it is given), then the corrections on
// what was inserted; the caret after it. Returns whether anything was
// inserted. Edit > Paste after the Ctrl key runs it in its own busy state.
bool insertMono(Editor& editor, Progress& progress, publishing::PasteMode mode, const CharFormat& malayalam,
                const ProgressWindowRun& inWindow);

// Paste from "3. Mono" (with `inWindow`, the progress window) and "4. MBI"
// (without): insertMono in the busy state, one undo step.
bool pasteMonoCommand(Editor& editor, Progress& progress, publishing::PasteMode mode, const CharFormat& malayalam,
                      const ProgressWindowRun& inWindow);

// Paste from "5. FML or GIST-ML": the substitutions, inserted at the caret
// in the font there.
bool pasteFmlCommand(Editor& editor, Progress& progress);

struct ImportSettings {
    QString importType;   // the "Import" setting: "PAN" shows the Panchami filter first
    CharFormat malayalam; // "Font" and "FontSize": converted Panchami glyphs
    std::u16string englishFont;  // "FontE": Latin text of a Panchami file, at the Malayalam size
};

// File > Import...: an .xtg file replaces the document, a .pan file is put
// in place of the selection and the document rehyphenated; either is one
// undo step, and a cancelled Panchami import changes nothing. A file that
// cannot be read is reported and the document stays. `kind` carries the XTG
// font kind from one import to the next; `importType` becomes the "Import"
// setting. Returns whether the document changed.
bool importCommand(Editor& editor, Progress& progress, Dialogs& dialogs, publishing::XtgFontKind& kind,
                   const ImportSettings& settings, QString& importType);

}  // namespace pexira
