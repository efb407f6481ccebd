// ML-TT glyph text: the one text type for Malayalam glyph codes, the Windows-1252
// mapping between bytes and characters, and the code classes the engines test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pexira {

// A string of ML-TT glyph codes. Each code (a byte 0x00-0xFF) is held as the
// Windows-1252 character of that byte: 0xA1 is U+00A1, 0x82 is U+201A, and the
// five bytes Windows-1252 leaves undefined are U+0081, U+008D, U+008F, U+0090,
// U+009D. Glyph codes have no case: never fold an MlText.
using MlText = std::u16string;
using MlTextView = std::u16string_view;

// The character that holds byte `code`.
char16_t charOfCode(std::uint8_t code);

// The byte of a character, or -1 when the character is outside Windows-1252
// (such a character has no glyph code and belongs to no class).
int codeOfChar(char16_t c);

// Bytes to characters, one character per byte.
MlText textOfBytes(std::string_view bytes);

// Characters to bytes. A character without a byte becomes '?' (0x3F); the
// number of such replacements is added to *replaced when it is given.
std::string bytesOfText(std::u16string_view text, std::size_t* replaced = nullptr);

// Named glyph classes.
enum class GlyphClass {
    Base,               // codes 0x49-0xE4: consonants, signs 0x6D-0x7D, ligatures up to 0xE4
    PreBase,            // the set "st{ "
    PostBase,           // the set "mnopqruvwxyz ¬³ÀÂÄâT "
    HyphenationLetter,  // codes 0x41-0xEF
    Chillu,             // 0xAC, 0xB3, 0xC0, 0xC2, 0xC4
    Virama,             // "v"
};

// Membership of one character.
bool isMember(GlyphClass cls, char16_t c);

// Membership of the character at `pos` of `text`. A position past the end (the
// empty string) is a member of the classes written as sets of characters
// (PreBase and PostBase) and of no other class.
bool isMemberAt(GlyphClass cls, std::u16string_view text, std::size_t pos);

// Special codes.
inline constexpr char16_t kHyphenationMark = u'-';    // 0x2D, a break point, not text
inline constexpr char16_t kTextHyphen = u'\u00FE';    // 0xFE, the hyphen that belongs to the text
inline constexpr char16_t kViramaChar = u'v';

// A run is Malayalam when its font name begins with "ML-". The usual test
// upper-cases the first three letters; a few operations compare them as stored.
bool isMalayalamFont(std::u16string_view fontName);
bool isMalayalamFontExactCase(std::u16string_view fontName);

}  // namespace pexira
