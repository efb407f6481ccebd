// The clipboard as the Edit commands use it: plain text in the Windows-1252
// characters that carry glyph codes byte for byte, and rich text as RTF.
//
// Text goes out in every form a reader may ask for (see ClipboardText). Text
// comes in as other programs offer it: X11's 8-bit forms STRING and
// text/plain are Latin-1, so a character U+0080-U+009F read from them is the
// byte of the same value, which the 8-bit readings below take as its glyph
// code.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class QMimeData;

namespace pexira::clipboard {

// Makes 8-bit text the clipboard's only content. A character that has no
// Windows-1252 byte goes out as "?" in every form, as it would in any 8-bit
// text.
void putPlainText(std::u16string_view text);

// Makes the editor's characters the clipboard's only content (Edit > Copy and
// Cut): the Unicode forms carry each character as it is, Unicode typed or
// pasted into English runs too; the 8-bit forms carry the Windows-1252 bytes,
// "?" for a character that has none. NULs are dropped.
void putEditorText(std::u16string_view text);

// The same content for the editor's own paths (the primary selection, a drag).
QMimeData* editorTextData(std::u16string_view text);

// The clipboard's text as other programs offer it, NULs kept; empty when the
// clipboard holds none. Text offered only as X11's text/plain is read as
// Latin-1, as STRING is.
std::u16string text();

// 8-bit text: each character with a Windows-1252 byte as itself, a character
// U+0080-U+009F as the character of its byte, any other as "?".
std::u16string eightBitOf(std::u16string_view text);

// The clipboard's text as 8-bit text (eightBitOf), NULs dropped.
std::u16string plainText();

// The clipboard's text as Unicode, NULs dropped.
std::u16string unicodeText();

// Whether `text` holds Malayalam letters (U+0D00-U+0D7F) or the joiners
// ZWJ and ZWNJ: text that Windows-1252 cannot carry and that the Unicode
// conversion turns into glyph codes.
bool holdsMalayalam(std::u16string_view text);

// `text` as 8-bit characters, the characters U+0080-U+009F as those of their
// bytes, without the characters that have no Windows-1252 byte; `dropped`
// counts them.
std::u16string windows1252Only(std::u16string_view text, std::size_t& dropped);

// The RTF source of the clipboard's rich text ("text/rtf" or
// "application/rtf"; HTML does not count), when it holds some that starts
// with "{\rtf".
std::optional<std::string> richText();

// Whether there is non-empty text, and whether there is rich text, to paste.
bool hasText();
bool hasRichText();

}  // namespace pexira::clipboard
