// What Qt's xcb plugin does not do for the clipboard's 8-bit text: serve
// X11's Latin-1 forms with the text's bytes, and read another program's
// text/plain as Latin-1. Off X11 (Wayland, the offscreen platform) there are
// no such forms, and nothing here acts.
#pragma once

#include <QByteArray>

#include <optional>

class QMimeData;

namespace pexira::x11clipboard {

// From now on, another program that asks the clipboard or the primary
// selection for STRING, TEXT or text/plain while it holds our ClipboardText
// gets the text's 8-bit bytes, where Qt would give the Latin-1 form of its
// Unicode text ("?" for the glyph codes 0x80 to 0x9F). Other forms, and
// requests for several forms at once (MULTIPLE), are left to Qt.
void serveEightBitForms();

// The bytes of another program's clipboard text when text/plain is the only
// text form it offers. Qt reads that form as UTF-8; by the X rules it is
// Latin-1, and legacy 8-bit text arrives in it. Nothing when the owner
// offers STRING, TEXT, UTF8_STRING or text/plain;charset=utf-8 (which Qt
// reads right), or no text/plain.
std::optional<QByteArray> textPlainOnly(const QMimeData& clipboard);

}  // namespace pexira::x11clipboard
