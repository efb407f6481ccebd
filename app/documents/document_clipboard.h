// The clipboard as the Edit commands use it: plain text in the Windows-1252
// characters that carry glyph codes byte for byte, and rich text as RTF.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pexira::clipboard {

// Makes `text` the clipboard's only content, as plain text. A character that
// has no Windows-1252 byte goes out as "?", as it would in any 8-bit text.
void putPlainText(std::u16string_view text);

// The clipboard's plain text read through the same map: each character with a
// Windows-1252 byte as itself, any other as "?". NULs are dropped. Empty when
// the clipboard holds no text.
std::u16string plainText();

// The clipboard's text as Unicode, NULs dropped; empty when it holds none.
std::u16string unicodeText();

// Whether `text` holds Malayalam letters (U+0D00-U+0D7F) or the joiners
// ZWJ and ZWNJ: text that Windows-1252 cannot carry and that the Unicode
// conversion turns into glyph codes.
bool holdsMalayalam(std::u16string_view text);

// `text` without the characters that have no Windows-1252 byte; `dropped`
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
