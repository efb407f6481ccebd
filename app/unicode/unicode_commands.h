// The Convert menu's Unicode commands on the window's editor: copy the
// document or the selection as Unicode (or open it as a page), and paste
// Unicode or escaped UTF-8 text from the clipboard as ML-TT.
#pragma once

#include <QString>

#include "richtext/editor.h"
#include "richtext/progress.h"
#include "unicode/unicode_to_ml.h"

namespace pexira {

class Dialogs;

struct UnicodeCommandSettings {
    bool openHtml = false;          // "OpenHTML" is "True"
    QString unicodeFont;            // "UnicodeFont"
    CharFormat malayalam;           // the default Malayalam font and size
    CharFormat english;             // the English font of pasted text
};

// Returns whether the document changed (the whole-document form first tidies
// repeated viramas, as one undo step that stays after a cancel).
bool copyAsUnicode(Editor& editor, Progress& progress, Dialogs& dialogs, const UnicodeCommandSettings& settings,
                   bool atomicChillu);

// Unicode text as ML-TT glyphs in the two fonts, as Paste from Unicode
// converts it (the result starts with a line break).
UnicodeToMlResult convertFromUnicode(std::u16string_view unicode, const UnicodeCommandSettings& settings,
                                     Progress& progress);

// Both paste commands replace the selection and change the document.
void pasteFromUnicode(Editor& editor, Progress& progress, const UnicodeCommandSettings& settings);
void pasteFromUtf8(Editor& editor, Progress& progress, const UnicodeCommandSettings& settings);

}  // namespace pexira
