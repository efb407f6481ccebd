// Anagha: pairs, then one code; many codes from 0x80 on are dropped, the
// hyphen-minus gives FF, and 2D inside outputs is a hyphenation mark.
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// current | next | output
constexpr std::array<std::string_view, 13> kAnaghaRules = {
    "48 | 7D | CB",
    "5E | 7D | C3",
    "62 | 7B | BA",
    "62 | 7D | BB",
    "63 | 7B | A8",
    "67 | 7D | A5",
    "6B | 7D | A2",
    "6D | 7D | BE",
    "70 | 7D | B9",
    "73 | 7D | C7",
    "76 | 7B | C6",
    "78 | 7D | C9",
    "79 | 7B | BF",
};

// one-code rules: row = high hex digit, column = low digit
constexpr Grid kAnaghaGrid = {
    "0x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "1x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "2x  =        =        =        2E       2E       =        =        =        =        =        =        =        =        FF       =        =",
    "3x  =        =        =        =        =        =        =        =        =        =        =        =        67       =        63       =",
    "4x  =        42       60       4F       5B       74       –        4C       6C       6F       51       4A       C4       B7       B3       48",
    "5x  5E       55       C0       6A       53       71       7A       A9       D5       79       72       76       44       6D       65       FE",
    "6x  46       41       5F       4E       5A       73       57       4B       77       6E       50       49       C2       61       5C       75",
    "7x  5D       4D       64       69       58       70       68       52       6B       62       7B       =        43       =        47       –",
    "8x  –        –        2C       CC       –        –        –        DC       –        –        –        –        –        –        –        –",
    "9x  –        –        –        –        –        –        –        –        –        56       66       –        59       –        –        –",
    "Ax  –        DA       D1       6B762DA1 –        DE       577654   77       E3       5D765C   D2       DF       E0       2A       78       65765D",
    "Bx  2F       FE       52762D50 D4       D6       –        –        –        –        –        77       –        4C765C   65762DA1 –        62762DA1",
    "Cx  CE       –        6B7649   –        A1       A4       A7       AA       AB       AE       AF       B0       B1       B2       B6       B8",
    "Dx  BD       A3       C8       CA       C5       E4       D9       D3       =        65       77       =        A6       4B762DB2 AD       B4",
    "Ex  B5       BC       –        –        45       5C70     6A7654   CF       CD       D0       –        –        –        –        –        –",
    "Fx  –        –        –        –        –        –        –        FE       D5       E1       D7       E2       6B762D58 6B762D5C DD       6A7657",
};

// The pair rows are combined with the grid. A 0x48 followed by 0x7D gives CB. A 0x48 followed by
// anything else falls back to its own cell, row 4x column 8, which holds 6C.
LookupSpec anaghaSpec() {
    // Apart from the first row (48 then 7D), these pair rows match the first twelve of Akhila's.
    // Akhila's rows name their codes in U+ form, while these use bare hex. The grid also marks
    // cells with "–" as well as "=". This includes codes 0x46 and 0x7F, which lie below 0x80.
    LookupSpec spec = gridLookup(kAnaghaGrid, kAnaghaRules);
    return spec;
}

}  // namespace

// Defined in its own translation unit, so nothing here depends on the order in which other tables
// are initialized.
const LookupSpec anagha = anaghaSpec();

}  // namespace pexira::import::tables
