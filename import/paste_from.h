// A "Paste from..." member run on an editor: the clipboard's text converted
// into ML-TT and inserted at the caret, as one undo step.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "import/members.h"
#include "import/replacements.h"
#include "import/source_text.h"
#include "richtext/editor.h"
#include "richtext/progress.h"

namespace pexira::import {

// What the clipboard held when the command started.
struct ClipboardContent {
    std::u16string eightBitText;         // Windows-1252 characters, one per byte, no NULs
    std::optional<std::string> richText; // RTF source, for the members that read it
    std::u16string unicodeText = {};     // the Unicode text, for the members that read it
};

struct PasteOptions {
    CharFormat malayalam;       // the "Font" and "FontSize" settings
    bool stopOnCancel = false;  // the window's members go on; the command line stops
    std::u16string englishFont = {};  // the "FontE" setting, for the text PonniB and PML keep as it is
};

// The source codes of 8-bit text: each character's Windows-1252 byte (a
// character without one counts as "?"), NULs dropped.
Codes codesOfEightBitText(std::u16string_view text);
// The same from raw bytes.
Codes codesOfBytes(std::string_view bytes);
// The source codes of Unicode text: its UTF-16 code units up to the first NUL.
Codes codesOfUnicodeText(std::u16string_view text);

// Converted codes as text: one run in `format`, CR LF, lone CR and lone LF
// each one paragraph break.
RichText formattedText(MlTextView codes, const CharFormat& format);

// The member's conversion of the clipboard's text, without the editor: its
// source codes in `format` through convertSource. A cancel stops it when
// options.stopOnCancel is set, and always for PML and Panchami.
Converted convertClipboard(const Member& member, const ClipboardContent& content, const CharFormat& format,
                           const PasteOptions& options, Progress& progress);

// Runs the member: enters the busy state with its busy text; sets the
// Malayalam font first where the member does; inserts the converted text in
// place of the selection, or after it where the member keeps it; runs
// Corrections or the member's document replacements; leaves the caret at the
// end. PML and Panchami rehyphenate the whole document instead of running
// Corrections. Returns false when stopped by a cancel: nothing changed, except
// that PML and Panchami insert what they converted before it (without
// rehyphenating).
bool pasteFrom(Editor& editor, const Member& member, const ClipboardContent& content, const PasteOptions& options,
               Progress& progress);

// Replaces the range of the editor that a whole-document change touched:
// `after` is the document once changed, `changed` its range that differs.
void writeBack(Editor& editor, const RichText& after, const TextRange& changed);

}  // namespace pexira::import
