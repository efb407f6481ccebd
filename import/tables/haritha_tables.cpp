// Haritha and APS-EML: one code at a time. Outputs with 2D hold a hyphenation mark after the virama.
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// one-code rules: row = high hex digit, column = low digit
constexpr Grid kHaritha = {
    "0x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "1x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "2x  =        =        =        7970     FE       =        =        =        =        =        =        =        =        =        =        =",
    "3x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        7971     =",
    "4x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "5x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "6x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "7x  =        =        =        =        =        =        =        =        =        =        =        =        A1       CE       E0       =",
    "8x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "9x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "Ax  =        A2       A3       A4       4B765A   4B76B2   E1       DC       A5       A6       A7       =        =        FE       A8       FE",
    "Bx  D1       D6       DA       A9       52764F   =        =        2E       527650   AA       AB       =        557656   AC       AD       577654",
    "Cx  DE       AE       D7       AF       B0       58765C   DB       DF       D5       B1       B2       B3       B4       D9       B5       D4",
    "Dx  B6       B7       E2       5D765C   B8       B9       D0       CF       BA       BB       BC       BD       BE       627649   6276A1   627658",
    "Ex  BF       C0       E4       C2       657649   65765D   C3       C4       C5       67764E   C6       DD       69765C   C7       C8       6A7649",
    "Fx  E3       6A762D57 6A762D5D 6A762D5E 6B762D49 6B7658   D8       6B765C   6B765D   6B765E   6B7661   C9       CA       D3       D2       CB",
};

// one-code rules: row = high hex digit, column = low digit; 0xBD gives 31 2F 32
constexpr Grid kApsEml = {
    "0x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "1x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "2x  =        =        54       A3       2A       78       C0       =        =        =        4D       45       =        FE       =        =",
    "3x  =        =        =        =        =        =        =        =        =        =        =        =        =        72       =        =",
    "4x  =        7A       53       57       41       42       43       44       5E       4C       68       4A       59       69       64       5B",
    "5x  51       62       79       47       6A       66       4E       4F       46       60       48       55       =        =        7B       52",
    "6x  22       =        77       61       76       6D       6E       70       5D       4B       63       49       58       6B       6C       5A",
    "7x  50       75       6F       74       71       65       5C       =        73       5F       =        56       =        67       =        =",
    "8x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "9x  =        =        =        =        =        C7       =        =        =        =        =        =        =        =        =        =",
    "Ax  =        A4       A9       BB       CB       DE       =        =        D7       =        =        C8       BA       =        =        =",
    "Bx  77       AE       CA       51       51       B2       C9       =        2C       E4       B1       C5       B5       312F32   B0       AB",
    "Cx  C2       B2       BD       A8       BE       B3       B9       A5       =        BB       A1       BF       AC       D4       B6       C4",
    "Dx  A9       B7       =        B8       =        A2       =        B4       A6       A7       C6       AF       AD       B4       E0       E1",
    "Ex  DC       D1       D6       527650   B4       557656   DB       DF       D9       E2       5D7658   D0       CF       62762D49 62762D58 C3",
    "Fx  65762D5D E3       6A7654   6A7657   6B7649   FE       FE       D8       CC       AA       BC       D3       DA       A3762D61 6B762D5E DD",
};

}  // namespace

// constinit makes the compiler evaluate gridLookup over the text grid, so the strings are parsed
// at compile time and haritha is ready before any dynamic initialization, unlike chowara or
// kaveri. No rule list is passed, so each byte maps through its own cell alone: 0x23 gives 79 70,
// 0x3E gives 79 71, and 0xE4 (row Ex, column 4) gives 65 76 49. A cell may hold up to four codes,
// as 0xF1 gives 6A 76 2D 57, and the same output may recur, as 0xB8 gives 52 76 50.
constinit const LookupSpec haritha = gridLookup(kHaritha);
// APS-EML is built the same way and is also constant-initialized. Its cells may repeat an output
// for different bytes: 0xB3 and 0xB4 both give 51, 0xA3 and 0xC9 both give BB, and 0xD7, 0xDD and
// 0xE4 all give B4. Several cells match Haritha's multi-code outputs exactly, such as 0xE3 giving
// 52 76 50 like Haritha's 0xB8. Others hold four codes, as 0xFD gives A3 76 2D 61.
constinit const LookupSpec apsEml = gridLookup(kApsEml);

}  // namespace pexira::import::tables
