// The data of the ML-TT to Unicode conversion: the glyph table, the
// reordering rules, the fix-up list and the virama tidy. ML-TT codes are
// written as hexadecimal bytes (in strings as "\xNN", the Windows-1252
// character of the byte), Unicode as code points. ml_to_unicode.cpp walks
// these tables; nothing here is logic.
#pragma once

#include <cstdint>
#include <string_view>

namespace pexira::ml_to_unicode_data {

// ---- Glyph table: one code ------------------------------------------------

// Codes first..last read as consecutive code points starting at `reading`.
struct CodeRange {
    std::uint8_t first;
    std::uint8_t last;
    char16_t reading;
};

inline constexpr CodeRange kCodeRanges[] = {
    {0x49, 0x5C, 0x0D15},  // "I" to the backslash: KA ... NA
    {0x5D, 0x6C, 0x0D2A},  // "]" to "l": PA ... HA
    {0x6D, 0x72, 0x0D3E},  // "m" to "r": AA sign ... vocalic R sign
};

struct CodeReading {
    std::uint8_t code;
    std::u16string_view reading;
};

// clang-format off
inline constexpr CodeReading kCodes[] = {
    // independent vowels
    {0x41, u"\u0D05"}, {0x42, u"\u0D06"}, {0x43, u"\u0D07"}, {0x44, u"\u0D09"}, {0x45, u"\u0D0B"},
    {0x46, u"\u0D0E"}, {0x47, u"\u0D0F"}, {0x48, u"\u0D12"},
    // signs
    {0x73, u"\u0D46"}, {0x74, u"\u0D47"}, {0x75, u"\u0D57"}, {0x76, u"\u0D4D"}, {0x77, u"\u0D02"}, {0x78, u"\u0D03"},
    {0x79, u"\u0D4D\u0D2F"}, {0x7A, u"\u0D4D\u0D35"}, {0x7B, u"\u0D4D\u0D30"},
    {0x7C, u"\u0D4D\u0D2F\u0D41"}, {0x7D, u"\u0D4D\u0D2F\u0D42"},
    // the text hyphen; the hyphenation mark and CR are dropped; LF is a line break
    {0xFE, u"-"},
    {0x2D, u""}, {0x0D, u""},
    {0x0A, u"\r\n"},

    // ligatures (the chillu codes AC, B3, C0, C2, C4 are in kChillus)
    {0xA1, u"\u0D15\u0D4D\u0D15"},             {0xA2, u"\u0D15\u0D4D\u0D32"}, {0xA3, u"\u0D15\u0D4D\u0D37"},
    {0xA4, u"\u0D17\u0D4D\u0D17"},             {0xA5, u"\u0D17\u0D4D\u0D32"}, {0xA6, u"\u0D19\u0D4D\u0D15"},
    {0xA7, u"\u0D19\u0D4D\u0D19"},             {0xA8, u"\u0D1A\u0D4D\u0D1A"}, {0xA9, u"\u0D1E\u0D4D\u0D1A"},
    {0xAA, u"\u0D1E\u0D4D\u0D1E"},             {0xAB, u"\u0D1F\u0D4D\u0D1F"},
    {0xAD, u"\u0D23\u0D4D\u0D1F"},             {0xAE, u"\u0D23\u0D4D\u0D23"}, {0xAF, u"\u0D24\u0D4D\u0D24"},
    {0xB0, u"\u0D24\u0D4D\u0D25"},             {0xB1, u"\u0D26\u0D4D\u0D26"}, {0xB2, u"\u0D26\u0D4D\u0D27"},
                                               {0xB4, u"\u0D28\u0D4D\u0D24"}, {0xB5, u"\u0D28\u0D4D\u0D26"},
    {0xB6, u"\u0D28\u0D4D\u0D28"},             {0xB7, u"\u0D28\u0D4D\u0D2E"}, {0xB8, u"\u0D2A\u0D4D\u0D2A"},
    {0xB9, u"\u0D2A\u0D4D\u0D32"},             {0xBA, u"\u0D2C\u0D4D\u0D2C"}, {0xBB, u"\u0D2C\u0D4D\u0D32"},
    {0xBC, u"\u0D2E\u0D4D\u0D2A"},             {0xBD, u"\u0D2E\u0D4D\u0D2E"}, {0xBE, u"\u0D2E\u0D4D\u0D32"},
    {0xBF, u"\u0D2F\u0D4D\u0D2F"},                                            {0xC1, u"\u0D31\u0D4D\u0D31"},
                                               {0xC3, u"\u0D32\u0D4D\u0D32"},
    {0xC5, u"\u0D33\u0D4D\u0D33"},             {0xC6, u"\u0D35\u0D4D\u0D35"}, {0xC7, u"\u0D36\u0D4D\u0D32"},
    {0xC8, u"\u0D36\u0D4D\u0D36"},             {0xC9, u"\u0D38\u0D4D\u0D32"}, {0xCA, u"\u0D38\u0D4D\u0D38"},
    {0xCB, u"\u0D39\u0D4D\u0D32"},   {0xCC, u"\u0D38\u0D4D\u0D31\u0D4D\u0D31"}, {0xCD, u"\u0D21\u0D4D\u0D21"},
    {0xCE, u"\u0D15\u0D4D\u0D1F"},             {0xCF, u"\u0D2C\u0D4D\u0D27"}, {0xD0, u"\u0D2C\u0D4D\u0D26"},
    {0xD1, u"\u0D1A\u0D4D\u0D1B"},       {0xD2, u"\u0D39\u0D4D\u200C\u0D2E"}, {0xD3, u"\u0D39\u0D4D\u0D28"},
    {0xD4, u"\u0D28\u0D4D\u0D27"},             {0xD5, u"\u0D24\u0D4D\u0D38"}, {0xD6, u"\u0D1C\u0D4D\u0D1C"},
    {0xD7, u"\u0D23\u0D4D\u0D2E"},             {0xD8, u"\u0D38\u0D4D\u0D25"}, {0xD9, u"\u0D28\u0D4D\u0D25"},
    {0xDA, u"\u0D1C\u0D4D\u0D1E"},             {0xDB, u"\u0D24\u0D4D\u0D2D"}, {0xDC, u"\u0D17\u0D4D\u0D2E"},
    {0xDD, u"\u0D36\u0D4D\u0D1A"},             {0xDE, u"\u0D23\u0D4D\u0D21"}, {0xDF, u"\u0D24\u0D4D\u0D2E"},
    {0xE0, u"\u0D15\u0D4D\u0D24"},             {0xE1, u"\u0D17\u0D4D\u0D28"}, {0xE2, u"\u0D28\u0D4D\u0D31"},
    {0xE3, u"\u0D37\u0D4D\u0D1F"},             {0xE4, u"\u0D31\u0D4D\u0D31"}, {0xE5, u"\u0D32\u0D4D\u0D2A"},
    {0xE6, u"\u0D15\u0D41"},       {0xE7, u"\u0D15\u0D4D\u0D15\u0D41"}, {0xE8, u"\u0D19\u0D4D\u0D15\u0D41"},
    {0xE9, u"\u0D23\u0D41"},                   {0xEA, u"\u0D30\u0D41"},       {0xEB, u"\u0D28\u0D41"},
    {0xEC, u"\u0D28\u0D4D\u0D28\u0D41"}, {0xED, u"\u0D2F\u0D4D\u0D15\u0D4D\u0D15"},
};
// clang-format on

// The chillu codes: consonant + virama + ZERO WIDTH JOINER, or the atomic
// chillu character. These five rows are all that the atomic option changes.
struct ChilluReading {
    std::uint8_t code;
    std::u16string_view joined;
    std::u16string_view atomic;
};

inline constexpr ChilluReading kChillus[] = {
    {0xAC, u"\u0D23\u0D4D\u200D", u"\u0D7A"},  // chillu NN
    {0xB3, u"\u0D28\u0D4D\u200D", u"\u0D7B"},  // chillu N
    {0xC0, u"\u0D30\u0D4D\u200D", u"\u0D7C"},  // chillu RR (of RA)
    {0xC2, u"\u0D32\u0D4D\u200D", u"\u0D7D"},  // chillu L
    {0xC4, u"\u0D33\u0D4D\u200D", u"\u0D7E"},  // chillu LL
};

// ---- Glyph table: two codes (only where a rule asks for a pair) ----------

struct PairReading {
    std::u16string_view pair;
    std::u16string_view reading;
};

inline constexpr PairReading kPairs[] = {
    {u"\x43\x75", u"\u0D08"},  // "Cu" II
    {u"\x44\x75", u"\u0D0A"},  // "Du" UU
    {u"\x73\x46", u"\u0D10"},  // "sF" AI
    {u"\x48\x6D", u"\u0D13"},  // "Hm" OO
    {u"\x48\x75", u"\u0D14"},  // "Hu" AU
    {u"\x5C\x70", u"\u0D28\u0D41"},  // "\p" NU
    {u"\x73\x73", u"\u0D48"},  // "ss" AI sign
    {u"\x73\x6D", u"\u0D4A"},  // "sm" O sign
    {u"\x74\x6D", u"\u0D4B"},  // "tm" OO sign
    {u"\x73\x75", u"\u0D4C"},  // "su" AU sign
    // "tu": the EE sign and the AU length mark. Without this row the pair
    // would come back as the Latin letters "t" and "u".
    {u"\x74\x75", u"\u0D47\u0D57"},
};

// ---- Reordering rules -----------------------------------------------------
//
// Each rule tests the character at the walk's position (c0) and up to three
// after it (c1-c3), writes its outputs in order and moves on by `consumes`.
// The first rule that matches applies.

// A test of one character: it is one of `set`; with `orEnd`, a position past
// the end of the text matches too. An empty set without `orEnd` matches
// anything.
struct CharTest {
    std::u16string_view set;
    bool orEnd = false;
};

// One output: the glyph table's reading of the character at c<at>, of a fixed
// ML-TT string, or fixed code points.
struct Output {
    enum Kind : std::uint8_t { None, GlyphAt, GlyphOf, CodePoints };
    Kind kind = None;
    std::uint8_t at = 0;
    std::u16string_view text;
};

struct Rule {
    CharTest c[4];
    Output out[4];
    std::uint8_t consumes;
};

constexpr CharTest is(std::u16string_view set) { return {set, false}; }
constexpr CharTest isOrEnd(std::u16string_view set) { return {set, true}; }
inline constexpr CharTest any{};
constexpr Output G(std::uint8_t at) { return {Output::GlyphAt, at, {}}; }
constexpr Output G(std::u16string_view glyphs) { return {Output::GlyphOf, 0, glyphs}; }
constexpr Output U(std::u16string_view codePoints) { return {Output::CodePoints, 0, codePoints}; }

// The consonants after which a virama stays visible: NA, YA, RA, RRA, LA, LLA,
// LLLA, VA, SA.
inline constexpr std::u16string_view kVisibleViramaBefore = u"\x5C\x62\x63\x64\x65\x66\x67\x68\x6B";

// The ten code points of the chillu RR before SA + virama + RRA + virama + RRA + EE sign.
inline constexpr std::u16string_view kChilluRrBeforeSrrEe =
    u"\u0D30\u0D4D\u200D\u200C\u0D38\u0D4D\u0D31\u0D4D\u0D31\u0D47";

// clang-format off
inline constexpr Rule kRules[] = {
    /*  1 */ {{is(u"s"), is(u"s"), is(u"{")},                          {G(3), G(u"{"), G(u"ss")},     4},
    // The AI sign before a consonant with a YA or VA sign goes behind the
    // whole cluster; rule 4 alone would put it between the consonant and its
    // virama.
    /* 1a */ {{is(u"s"), is(u"s"), any, is(u"y")},                     {G(2), G(u"y"), G(u"ss")},     4},
    /* 1b */ {{is(u"s"), is(u"s"), any, is(u"z")},                     {G(2), G(u"z"), G(u"ss")},     4},
    /*  2 */ {{is(u"f"), is(u"-"), is(u"n")},                          {U(u"\u0D61")},                3},
    /*  3 */ {{is(u"]"), is(u"v"), is(u"\x5C")},                       {G(u"]"), U(u"\u0D4D"), G(u"\x5C")}, 3},
    /*  4 */ {{is(u"s"), is(u"s")},                                    {G(2), G(u"ss")},              3},
    /*  5 */ {{is(u"v"), isOrEnd(kVisibleViramaBefore)},               {U(u"\u0D4D\u200C"), G(1)},    2},
    /*  6 */ {{is(u"v"), is(u"-"), isOrEnd(kVisibleViramaBefore)},     {U(u"\u0D4D\u200C")},          2},
    /*  7 */ {{is(u"v"), is(u"st")},                                   {U(u"\u0D4D\u200C")},          1},
    /*  8 */ {{is(u"v"), is(u"-"), is(u"st")},                         {U(u"\u0D4D\u200C")},          2},
    /*  9 */ {{is(u"s"), any, is(u"m")},                               {G(1), G(u"sm")},              3},
    /* 10 */ {{is(u"t"), any, is(u"m")},                               {G(1), G(u"tm")},              3},
    /* 11 */ {{is(u"s"), any, is(u"u")},                               {G(1), G(u"su")},              3},
    /* 12 */ {{is(u"t"), any, is(u"u")},                               {G(1), G(u"tu")},              3},
    /* 13 */ {{is(u"s"), is(u"{")},                                    {G(2), G(u"{"), G(u"s")},      3},
    /* 14 */ {{is(u"t"), is(u"{")},                                    {G(2), G(u"{"), G(u"t")},      3},
    /* 15 */ {{is(u"s"), any, is(u"y")},                               {G(1), G(u"y"), G(u"s")},      3},
    /* 16 */ {{is(u"t"), any, is(u"y")},                               {G(1), G(u"y"), G(u"t")},      3},
    /* 17 */ {{is(u"C"), is(u"u")},                                    {G(u"Cu")},                    2},
    /* 18 */ {{is(u"D"), is(u"u")},                                    {G(u"Du")},                    2},
    /* 19 */ {{is(u"H"), is(u"u")},                                    {G(u"Hu")},                    2},
    /* 20 */ {{is(u"H"), is(u"m")},                                    {G(u"Hm")},                    2},
    /* 21 */ {{is(u"s"), is(u"F")},                                    {G(u"sF")},                    2},
    /* 22 */ {{is(u"t"), any, is(u"z")},                               {G(1), U(u"\u0D4D\u0D35\u0D47")}, 3},
    /* 23 */ {{is(u"s"), any, is(u"z")},                               {G(1), U(u"\u0D4D\u0D35\u0D46")}, 3},
    /* 24 */ {{is(u"\xC0"), is(u"t"), is(u"\xCC")},                    {U(kChilluRrBeforeSrrEe)},     3},
    /* 25 */ {{is(u"\xC0"), is(u"-"), is(u"t"), is(u"\xCC")},         {U(kChilluRrBeforeSrrEe)},     4},
    /* 26 */ {{is(u"{ts")},                                            {G(1), G(0)},                  2},
    /* 27 */ {{is(u"\xE4"), is(u"y")},                                 {G(u"\xE4"), U(u"\u0D3F\u0D2F")}, 2},
    /* 28 */ {{any},                                                   {G(0)},                        1},
};
// clang-format on

// ---- Fix-ups on the converted text, in this order -------------------------

struct FixUp {
    std::u16string_view find;
    std::u16string_view replace;
};

// clang-format off
inline constexpr FixUp kFixUps[] = {
    /*  1 */ {u"\u0D28\u0D4D\u200D\u0D46\u0D31",       u"\u0D28\u0D4D\u0D31\u0D46"},
    /*  2 */ {u"\u0D28\u0D4D\u200D\u0D31",             u"\u0D28\u0D4D\u0D31"},
    /*  3 */ {u"\u0D38\u0D47\u0D4D\u200C\u0D28",       u"\u0D38\u0D4D\u0D28\u0D47"},
    /*  4 */ {u"\u0D2F\u0D46\u0D4D\u0D15\u0D4D\u0D15\u0D3E", u"\u0D2F\u0D4D\u0D15\u0D4D\u0D15\u0D4A"},
    /*  5 */ {u"\u0D2F\u0D46\u0D4D\u0D15\u0D4D\u0D15",  u"\u0D2F\u0D4D\u200C\u0D15\u0D4D\u0D15\u0D46"},
    /*  6 */ {u"\u0D38\u0D46\u0D4D\u0D2A",             u"\u0D38\u0D4D\u200C\u0D2A\u0D46"},
    /*  7 */ {u"\u0D38\u0D47\u0D4D\u0D2A\u0D3E",       u"\u0D38\u0D4D\u200C\u0D2A\u0D4B"},
    /*  8 */ {u"\u0D38\u0D47\u0D4D\u0D2A",             u"\u0D38\u0D4D\u200C\u0D2A\u0D47"},
    /*  9 */ {u"\u0D38\u0D4D\u0D15",                   u"\u0D38\u0D4D\u200C\u0D15"},
    /* 10 */ {u"\u0D37\u0D4D\u0D15",                   u"\u0D37\u0D4D\u200C\u0D15"},
    /* 11 */ {u"\u0D26\u0D48\u0D4D\u0D35",             u"\u0D26\u0D4D\u0D35\u0D48"},
    /* 12 */ {u"\u0D7B\u0D46\u0D31",                   u"\u0D28\u0D4D\u0D31\u0D46"},
    /* 13 */ {u"\u0D7B\u0D47\u0D31",                   u"\u0D28\u0D4D\u0D31\u0D47"},
    /* 14 */ {u"\u0D2B\u0D46\u0D4D\u200C\u0D33",       u"\u0D2B\u0D4D\u0D33\u0D46"},
    /* 15 */ {u"\u0D2B\u0D47\u0D4D\u200C\u0D33",       u"\u0D2B\u0D4D\u0D33\u0D47"},
    /* 16 */ {u"\u0D39\u0D4D\u0D2E",                   u"\u0D39\u0D4D\u200C\u0D2E"},
    /* 17 */ {u"\u0D07\u0D28\u0D4D\u200D\u0D38\u0D4D\u0D31\u0D4D\u0D31\u0D3F\u0D31\u0D4D\u0D31\u0D3F\u0D2F\u0D42\u0D1F\u0D4D\u0D1F",
              u"\u0D07\u0D28\u0D4D\u200D\u0D38\u0D4D\u0D31\u0D4D\u0D31\u0D3F\u0D31\u0D4D\u0D31\u0D4D\u0D2F\u0D42\u0D1F\u0D4D\u0D1F"},
    /* 18 */ {u"\u0D07\u0D7B\u0D38\u0D4D\u0D31\u0D4D\u0D31\u0D3F\u0D31\u0D4D\u0D31\u0D3F\u0D2F\u0D42\u0D1F\u0D4D\u0D1F",
              u"\u0D07\u0D7B\u0D38\u0D4D\u0D31\u0D4D\u0D31\u0D3F\u0D31\u0D4D\u0D31\u0D4D\u0D2F\u0D42\u0D1F\u0D4D\u0D1F"},
    /* 19 */ {u"\u0D15\u0D41\u0D31\u0D4D\u0D31\u0D3F\u0D2F\u0D3E\u0D1F\u0D3F",
              u"\u0D15\u0D41\u0D31\u0D4D\u0D31\u0D4D\u0D2F\u0D3E\u0D1F\u0D3F"},
};
// clang-format on

// Entries 20 and 21 change ASCII, so they apply only to characters that came
// from Malayalam runs: a double quote becomes an apostrophe, a no-break space
// is removed.
inline constexpr char16_t kQuoteFind = u'"';
inline constexpr char16_t kQuoteReplace = u'\'';
inline constexpr char16_t kNoBreakSpace = u'\u00A0';

// ---- Virama tidy of the document's Malayalam runs, in this order ----------

inline constexpr FixUp kViramaTidy[] = {
    {u"vvvv", u"v"},
    {u"vvv", u"v"},
    {u"vv", u"v"},
    {u"v-f", u"vf"},
};

}  // namespace pexira::ml_to_unicode_data
