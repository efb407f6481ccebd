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

// The RTF source of the clipboard's rich text ("text/rtf" or
// "application/rtf"; HTML does not count), when it holds some that starts
// with "{\rtf".
std::optional<std::string> richText();

// Whether there is non-empty text, and whether there is rich text, to paste.
bool hasText();
bool hasRichText();

}  // namespace pexira::clipboard
