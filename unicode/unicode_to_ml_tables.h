// The data of the Unicode to ML-TT conversion: the code point table, the
// ligature table and the final glyph fixes. ML-TT glyph strings are written as
// their characters ("Cu") or, outside ASCII, as "\xNN" escapes of their
// codes; code points in hexadecimal. unicode_to_ml.cpp walks these tables.
#pragma once

#include <cstdint>
#include <string_view>

namespace pexira::unicode_to_ml_data {

// ---- Code point table -----------------------------------------------------

// Code points first..last to the ML-TT codes from `code` on.
struct CodePointRange {
    char16_t first;
    char16_t last;
    std::uint8_t code;
};

inline constexpr CodePointRange kCodePointRanges[] = {
    {0x0D15, 0x0D28, 0x49},  // KA ... NA: "I" ... backslash
    {0x0D2A, 0x0D39, 0x5D},  // PA ... HA: "]" ... "l"
    {0x0D3E, 0x0D43, 0x6D},  // AA sign ... vocalic R sign: "m" ... "r"
    {0x0D66, 0x0D6F, 0x30},  // Malayalam digits: "0" ... "9"
};

struct CodePointGlyphs {
    char16_t codePoint;
    std::u16string_view glyphs;
};

// clang-format off
inline constexpr CodePointGlyphs kCodePoints[] = {
    {0x0D02, u"w"},  {0x0D03, u"x"},
    {0x0D05, u"A"},  {0x0D06, u"B"},  {0x0D07, u"C"}, {0x0D08, u"Cu"}, {0x0D09, u"D"}, {0x0D0A, u"Du"}, {0x0D0B, u"E"},
    {0x0D0C, u"\xC2"},
    {0x0D0E, u"F"},  {0x0D0F, u"G"},  {0x0D10, u"sF"},
    {0x0D12, u"H"},  {0x0D13, u"Hm"}, {0x0D14, u"Hu"},
    {0x0D46, u"s"},  {0x0D47, u"t"},  {0x0D48, u"ss"},
    {0x0D4A, u"sm"}, {0x0D4B, u"tm"}, {0x0D4C, u"su"},
    {0x0D4D, u"v"},  {0x0D57, u"u"},
    {0x0D60, u"\xC0"}, {0x0D61, u"\xC2"},
    {0x0D7A, u"\xAC"}, {0x0D7B, u"\xB3"}, {0x0D7C, u"\xC0"}, {0x0D7D, u"\xC2"}, {0x0D7E, u"\xC4"},
    {0x0D7F, u"\x49\x76\xC4"},
};
// clang-format on

// The joiners become placeholders: six glyphs "*!*!*!" for ZERO WIDTH
// NON-JOINER and two "!!" for ZERO WIDTH JOINER. They are marked as
// placeholders, so that no "*" or "!" of the input is ever taken for one, and
// end as hyphenation marks: "--" and "-".
inline constexpr char16_t kNonJoiner = 0x200C;
inline constexpr char16_t kJoiner = 0x200D;
inline constexpr std::u16string_view kNonJoinerPlaceholder = u"*!*!*!";
inline constexpr std::u16string_view kJoinerPlaceholder = u"!!";
inline constexpr std::u16string_view kNonJoinerEnd = u"--";
inline constexpr std::u16string_view kJoinerEnd = u"-";

// ---- Ligature table -------------------------------------------------------
//
// X "v" followed by Y becomes the ligature. Y 0x2121 ("21 21") is the joiner
// placeholder.

inline constexpr std::uint16_t J = 0x2121;

struct Ligature {
    std::uint8_t ligature;
    std::uint8_t x;
    std::uint16_t y;
};

// clang-format off
inline constexpr Ligature kLigatures[] = {
    {0xA1, 0x49, 0x49}, {0xA2, 0x49, 0x65}, {0xA3, 0x49, 0x6A}, {0xA4, 0x4B, 0x4B},
    {0xA5, 0x4B, 0x65}, {0xA6, 0x4D, 0x49}, {0xA7, 0x4D, 0x4D}, {0xA8, 0x4E, 0x4E},
    {0xA9, 0x52, 0x4E}, {0xAA, 0x52, 0x52}, {0xAB, 0x53, 0x53}, {0xAC, 0x57, J},
    {0xAD, 0x57, 0x53}, {0xAE, 0x57, 0x57}, {0xAF, 0x58, 0x58}, {0xB0, 0x58, 0x59},
    {0xB1, 0x5A, 0x5A}, {0xB2, 0x5A, 0x5B}, {0xB3, 0x5C, J},    {0xB4, 0x5C, 0x58},
    {0xB5, 0x5C, 0x5A}, {0xB6, 0x5C, 0x5C}, {0xB7, 0x5C, 0x61}, {0xB8, 0x5D, 0x5D},
    {0xB9, 0x5D, 0x65}, {0xBA, 0x5F, 0x5F}, {0xBB, 0x5F, 0x65}, {0xBC, 0x61, 0x5D},
    {0xBD, 0x61, 0x61}, {0xBE, 0x61, 0x65}, {0xBF, 0x62, 0x62}, {0xC0, 0x63, J},
    {0xC2, 0x65, J},    {0xC3, 0x65, 0x65}, {0xC4, 0x66, J},    {0xC5, 0x66, 0x66},
    {0xC6, 0x68, 0x68}, {0xC7, 0x69, 0x65}, {0xC8, 0x69, 0x69}, {0xC9, 0x6B, 0x65},
    {0xCA, 0x6B, 0x6B}, {0xCB, 0x6C, 0x65}, {0xCD, 0x55, 0x55}, {0xCE, 0x49, 0x53},
    {0xCF, 0x5F, 0x5B}, {0xD0, 0x5F, 0x5A}, {0xD1, 0x4E, 0x4F}, {0xD2, 0x6C, 0x61},
    {0xD3, 0x6C, 0x5C}, {0xD4, 0x5C, 0x5B}, {0xD5, 0x58, 0x6B}, {0xD6, 0x50, 0x50},
    {0xD7, 0x57, 0x61}, {0xD8, 0x6B, 0x59}, {0xD9, 0x5C, 0x59}, {0xDA, 0x50, 0x52},
    {0xDB, 0x58, 0x60}, {0xDC, 0x4B, 0x61}, {0xDD, 0x69, 0x4E}, {0xDE, 0x57, 0x55},
    {0xDF, 0x58, 0x61}, {0xE0, 0x49, 0x58}, {0xE2, 0x5C, 0x64}, {0xE2, 0xB3, 0x64},
    {0xE3, 0x6A, 0x53}, {0xE4, 0x64, 0x64},
};
// clang-format on

// ---- Glyphs that the assembly treats as punctuation ----------------------

inline constexpr std::u16string_view kPunctuation = u" !%&()+,-./0123456789:;";

// ---- Final fixes ----------------------------------------------------------

struct GlyphFix {
    std::u16string_view find;
    std::u16string_view replace;
};

// F1
inline constexpr GlyphFix kFixF1[] = {
    {u"\x7B\x73", u"\x73\x7B"},
    {u"\x7B\x74", u"\x74\x7B"},
    {u"\x6B\x76\xE4", u"\xCC"},
    {u"\x73\x7B\x73", u"\x73\x73\x7B"},
    {u"\x6B\x76\x74\xE4", u"\x74\xCC"},
    {u"\x6B\x76\x73\xE4", u"\x73\xCC"},
};

// F2
inline constexpr GlyphFix kFixF2[] = {
    {u"sn", u"ns"},
    {u"so", u"os"},
};

// F3: X followed by one of these becomes "ss", X and the pattern's last
// letter, when X is printable ASCII other than the backslash and the braces.
inline constexpr std::u16string_view kFixF3[] = {u"ssr", u"ssy", u"ssz"};
inline constexpr std::u16string_view kFixF3NotBefore = u"\\{}";

// Run at the end even after a cancel, then the placeholders.
inline constexpr GlyphFix kFixAlways[] = {
    {u"Ivk", u"I-vk"},
    {u"kvI", u"k-vI"},
};

}  // namespace pexira::unicode_to_ml_data
