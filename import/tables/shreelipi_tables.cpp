// Shreelipi: the Shree-Mal-... fonts, and the Shree5... fonts with nine entries changed.
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// current | next | output: 0xE6 is the subscript LA sign, 0xFF doubles a consonant
constexpr std::array<std::string_view, 19> kShreelipiPairs = {
    "57 | E6 | A2",
    "57 | 9B | CE",
    "59 | E6 | A5",
    "5C | FF | A8",
    "6B | D7 | B8",
    "6B | E6 | B9",
    "6D | C9 | D0",
    "6D | E6 | BB",
    "6D | FF | BA",
    "6D | 9C | CF",
    "6F | E6 | BE",
    "70 | FF | BF",
    "73 | E6 | C3",
    "76 | FF | C6",
    "77 | E6 | C7",
    "78 | 9B | E3",
    "79 | E6 | C9",
    "79 | F5 | CA",
    "7A | E6 | CB",
};

// one-code rules: row = high hex digit, column = low digit
constexpr Grid kShreelipi = {
    "0x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "1x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "2x  =        =        =        =        =        =        FE       =        =        =        =        =        =        =        =        =",
    "3x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "4x  78       =        =        =        =        =        =        =        =        46       47       48       6D       4F       7B       70",
    "5x  71       72       73       74       75       77       76       49       4A       4B       4C       =        4E       6E       50       51",
    "6x  52       53       54       55       56       57       58       59       5A       5B       5C       5D       5E       5F       60       61",
    "7x  62       63       64       65       66       67       68       69       6A       6B       6C       =        79       6F       7A       =",
    "8x  =        =        4D       A3       A2       A5       B9       BB       A8       BA       C3       C6       =        =        =        =",
    "9x  =        52       91       22       =        2E       FE       FE       C7       =        =        7653     765B     =        =        AB",
    "Ax  =        C0       B3       E2       C2       C4       AC       =        A1       E0       =        A4       =        =        E1       DC",
    "Bx  A7       D1       D6       DA       AA       A9       =        =        CD       AE       AD       =        DE       D7       AF       =",
    "Cx  B0       58762D5C DB       D5       DF       7658     527650   B1       B2       767A     =        A6       D4       B4       B5       D9",
    "Dx  B6       =        BC       B7       765C     B8       =        765D     6B7649   =        BD       BE       7661     =        =        62762D49",
    "Ex  6276A1   BF       6370     E4       65762D49 65762DA1 7666     C5       7B69     DD       C8       6A762D49 E3       =        =        6B762D64",
    "Fx  CC       6B762D58 D8       6B762D5E CA       766B     =        =        D3       D2       CB       CE       CF       D0       C9       7668",
};

// source | Shree-Mal-... | Shree5...
constexpr std::array<std::string_view, 9> kShreelipi5Changes = {
    "4D | 4F | 6E",
    "4E | 7B | 6F",
    "5B | = | 4D",
    "5D | 6E | 4F",
    "7B | = | A3",
    "7D | 6F | 7B",
    "82 | 4D | 2C",
    "B6 | = | 52 76 50",
    "B7 | = | AB",
};

}  // namespace

// Builds the Shree-Mal-... spec from kShreelipi and 19 pair rows. 0xE6 is the next code in nine
// rows and 0xFF in four, and 0x6D leads four rows. For example, 0x6D then 0xE6 gives BB and 0x6D
// then 0xFF gives BA. 0x6D alone reads row 6x, column D of the grid, which holds 5F, and 0xE6
// alone reads row Ex, column 6, the bytes 76 66. Both declarations are constinit, so each
// initializer must be a constant expression.
constinit const LookupSpec shreelipi = gridLookup(kShreelipi, kShreelipiPairs);
// Shree5... takes shreelipi and changes nine codes, and each row gives the source code, its
// Shree-Mal-... entry and the new output. Four rows swap outputs in pairs: 0x4D and 0x5D trade 4F
// and 6E, and 0x4E and 0x7D trade 7B and 6F. The codes 0x5B, 0x7B, 0xB6 and 0xB7 are = in the base
// and gain outputs here, with 0xB6 giving the three bytes 52 76 50.
constinit const LookupSpec shreelipi5 = derivedLookup(shreelipi, kShreelipi5Changes);

}  // namespace pexira::import::tables
