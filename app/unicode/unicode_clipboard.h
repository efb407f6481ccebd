// The Unicode conversions' link to the desktop: the clipboard's Unicode text
// and the HTML page opened in the browser.
#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

namespace pexira {

// The clipboard's text as other programs offer it (clipboard::text), or an
// empty string when it holds none.
std::u16string readClipboardUnicode();

// Makes `text` the clipboard's only content: every earlier format is gone.
void writeClipboardUnicode(std::u16string_view text);

struct OpenPageResult {
    bool ok = false;
    QString path;   // where the page was written (empty when it was not)
    QString error;  // what failed, for the user
};

// Writes `page` (the bytes of an HTML page) as "unicode.html" in a new folder
// of the temporary folder that only this user can enter, with an
// unpredictable name, and asks the desktop to open it with its default
// handler (never through a shell). A page that cannot be written is not
// opened. The page is left for the browser; the system's temporary-file
// cleaning removes it.
OpenPageResult openHtmlPage(const QByteArray& page);

}  // namespace pexira
