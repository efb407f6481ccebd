// Unicode to ML-TT: the "Paste from Unicode" conversion, its code point
// table, and the decoding of UTF-8 text that arrives as 8-bit characters
// with "%" escapes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/mltext.h"
#include "richtext/progress.h"
#include "richtext/richtext.h"

namespace pexira {

struct UnicodeToMlOptions {
    // The font of Malayalam glyphs, and of the punctuation written with them.
    CharFormat malayalam{u"ML-Pexira", 12.0};
    // The font of English text.
    CharFormat english{u"Arial", 10.0};
};

struct UnicodeToMlResult {
    // ML-TT glyphs in drawing order in the two fonts. It always begins with a
    // line break (CR LF, lone CR and lone LF of the input are each one break).
    RichText text;
    // The walk was cancelled: `text` holds what was converted until then.
    bool cancelled = false;
};

// Converts Unicode text, character by character, assembling ligatures and
// moving pre-base signs in front of their consonants as it writes.
UnicodeToMlResult convertUnicodeToMl(std::u16string_view unicode, const UnicodeToMlOptions& options,
                                     Progress& progress);

// The text of the document convertUnicodeToMl() gives, without its fonts
// (its breaks CR LF, as in a RichText); empty when cancelled.
std::optional<MlText> convertUnicodeToMlText(std::u16string_view unicode, Progress& progress);

// The glyph string of one code point; a code point the table does not hold
// gives itself. The joiners give the hyphenation marks they end as: "--" for
// ZERO WIDTH NON-JOINER, "-" for ZERO WIDTH JOINER (inside the conversion
// they are placeholders that no input character can be mistaken for).
MlText unicodeToMlGlyph(char16_t codePoint);

// UTF-8 bytes that another program shows as 8-bit characters, with "%"
// escapes: each "%" and the hexadecimal digits that the next two characters
// begin with become the byte of that value (0 when there are none); then the
// characters of code 255 are removed, each character becomes its
// Windows-1252 byte and the bytes up to the first zero byte are decoded as
// UTF-8. Empty when they are not valid UTF-8.
std::optional<std::u16string> decodeUtf8Text(std::u16string_view eightBitText);

// The same for the bytes of such text, read from a file: decodeUtf8Text of
// the text whose characters these bytes are.
std::optional<std::u16string> decodeUtf8EscapedBytes(std::string_view bytes);

}  // namespace pexira
