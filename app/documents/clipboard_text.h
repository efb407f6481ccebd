// Our text on the clipboard, in every form a reader may ask for: the Unicode
// forms ("text/plain" and "text/plain;charset=utf-8", which Qt offers on X11
// as UTF8_STRING too) hold the characters, and the 8-bit forms (X11's STRING,
// TEXT and text/plain, Latin-1 by the X rules) hold their Windows-1252 bytes.
#pragma once

#include <QByteArray>
#include <QMimeData>

#include <string_view>

namespace pexira {

class ClipboardText : public QMimeData {
    Q_OBJECT
public:
    // `text` as it is for the Unicode forms; the 8-bit forms get each
    // character's Windows-1252 byte, "?" for a character that has none.
    explicit ClipboardText(std::u16string_view text);

    // The bytes of the 8-bit forms. Qt's xcb plugin would make STRING and
    // TEXT the Latin-1 form of the Unicode text, "?" for every glyph code
    // from 0x80 to 0x9F; x11_clipboard serves these instead.
    const QByteArray& eightBit() const { return eightBit_; }

private:
    QByteArray eightBit_;
};

}  // namespace pexira
