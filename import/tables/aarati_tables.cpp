// Aarati, Akhila and OldMal on the Unicode clipboard: one lookup in three forms.
// Akhila is the base; OldMal changes two entries and Aarati one more. The
// pairs and the codes above U+00FF are the same in all three forms.
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// current | next | output: U+007D is the subscript LA sign, U+007B the doubling sign
constexpr std::array<std::string_view, 13> kAkhilaRules = {
    "U+005E | U+007D | C3",
    "U+0062 | U+007B | BA",
    "U+0062 | U+007D | BB",
    "U+0063 | U+007B | A8",
    "U+0067 | U+007D | A5",
    "U+006B | U+007D | A2",
    "U+006D | U+007D | BE",
    "U+0070 | U+007D | B9",
    "U+0073 | U+007D | C7",
    "U+0076 | U+007B | C6",
    "U+0078 | U+007D | C9",
    "U+0079 | U+007B | BF",
    "U+00D9 | U+007D | C3",
};

// one-code rules: row = high hex digit, column = low digit
constexpr Grid kAkhilaGrid = {
    "0x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "1x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "2x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "3x  =        =        =        =        =        =        =        =        =        =        =        =        67       =        63       =",
    "4x  =        42       60       4F       5B       74       AC       4C       6C       6F       51       4A       C4       B7       B3       48",
    "5x  5E       55       C0       6A       53       71       7A       A9       D5       79       72       76       44       6D       65       FE",
    "6x  46       41       5F       4E       5A       73       57       4B       77       6E       50       49       C2       61       5C       75",
    "7x  5D       4D       64       69       58       70       68       52       6B       62       7B       =        43       =        47       =",
    "8x  =        =        =        CC       =        =        =        DC       =        =        6B762D5E =        =        =        =        =",
    "9x  =        =        =        =        =        =        =        =        =        56       66       =        59       =        =        =",
    "Ax  =        DA       D1       6B762DA1 =        DE       577654   =        E3       5D762D5C D2       DF       E0       =        78       65762D5D",
    "Bx  =        =        52762D50 D4       D6       =        =        =        =        =        =        =        4C762D5C 65762DA1 6B762D5D 62762DA1",
    "Cx  CE       E4       6B762D49 =        A1       A4       A7       AA       AB       AE       AF       B0       B1       B2       B6       B8",
    "Dx  BD       A3       C8       CA       C5       E4       D9       D3       =        65       54       =        A6       4B762DB2 AD       B4",
    "Ex  B5       BC       =        7B69     45       5C70     6A7654   CF       CD       D0       C9       71       =        =        =        =",
    "Fx  =        =        =        =        =        =        627649   FE       58762D5C E1       D7       E2       6B762D58 6B762D5C DD       6A7657",
};

// codes above U+00FF | output
constexpr std::array<std::string_view, 29> kAkhilaHigh = {
    "U+0102 | 7B5D",
    "U+0107 | 7B69",
    "U+010D | 7B49",
    "U+0113 | 7B4B",
    "U+0117 | 7B58",
    "U+0120 | 6C72",
    "U+0125 | 4972",
    "U+0129 | 6172",
    "U+013A | 70",
    "U+013B | 71",
    "U+0146 | 5870",
    "U+0147 | 4B70",
    "U+0153 | 59",
    "U+0161 | 66",
    "U+016A | 6970",
    "U+016B | 4970",
    "U+016C | 4971",
    "U+016D | A170",
    "U+016E | AF70",
    "U+0170 | 5C70",
    "U+0171 | B670",
    "U+0173 | 6370",
    "U+0174 | A171",
    "U+0175 | B670",
    "U+2013 | FE",
    "U+2018 | 22",
    "U+2019 | 27",
    "U+201C | 2222",
    "U+201D | 2727",
};

// source | Akhila | OldMal
constexpr std::array<std::string_view, 2> kOldMalChanges = {
    "E6 | 6A7654 | 67",
    "EA | C9     | 63",
};

// source | OldMal | Aarati
constexpr std::array<std::string_view, 1> kAaratiChanges = {
    "BB | = | 6A7654",
};

// Reading a cell: code 0x62 alone takes row 6x column 2, which holds 5F, while the pair rule turns
// 0x62 followed by 0x7D into BB instead.
LookupSpec akhilaSpec() {
    LookupSpec spec = gridLookup(kAkhilaGrid, kAkhilaRules);
    // Codes above U+00FF have no grid cell, since the sixteen rows end at 0xFF; they are matched
    // only through these rows. For example, U+2018 gives 22 and U+201C gives 2222.
    spec.highCodes = kAkhilaHigh;
    return spec;
}

}  // namespace

// Namespace-scope objects in one translation unit are initialized in the order they are defined.
// akhila therefore exists, with its highCodes already set, before oldMal is derived from it. In
// the same way oldMal exists before aarati.
const LookupSpec akhila = akhilaSpec();
// Each change row names a source code, its output in the base form and its output in the new form.
// Here E6 and EA are changed from Akhila's outputs.
const LookupSpec oldMal = derivedLookup(akhila, kOldMalChanges);
// Derived from oldMal, not from akhila, so Aarati carries both of OldMal's changes as well as its
// own row for BB.
const LookupSpec aarati = derivedLookup(oldMal, kAaratiChanges);

}  // namespace pexira::import::tables
