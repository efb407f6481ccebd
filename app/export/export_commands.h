// The "Copy to..." entries 6 to 23 and "Correct Chandrakala Bug" on the
// window's editor.
#pragma once

#include <QByteArray>

#include <functional>

#include "app/unicode/unicode_clipboard.h"
#include "export/copy_to_font.h"
#include "export/correct_chandrakala.h"
#include "richtext/editor.h"
#include "richtext/progress.h"

namespace pexira {

class Dialogs;

// Writes an HTML page and opens it (openHtmlPage; tests give their own).
using PageOpener = std::function<OpenPageResult(const QByteArray& page)>;

struct CopyToSettings {
    bool openHtml = false;  // "OpenHTML" is exactly "True": Matweb writes its page
    CharFormat malayalam;   // the default Malayalam font, of a selection taken as plain text
};

// Runs one entry: with fewer than 2 characters selected the whole document,
// corrected first (one undo step, kept after a cancel), else the selection
// alone. The result goes on the clipboard once, at the end, or for Matweb
// with `openHtml` into a page. Esc stops it with no message and the
// clipboard unchanged. Returns whether the document changed.
bool copyToFontCommand(Editor& editor, Progress& progress, Dialogs& dialogs, const CopyToMember& member,
                       const CopyToSettings& settings, const PageOpener& openPage);

}  // namespace pexira
