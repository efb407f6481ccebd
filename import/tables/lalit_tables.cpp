// Lalit on the Unicode clipboard: one code at a time.
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// one-code rules: row = high hex digit, column = low digit
constexpr Grid kLalitGrid = {
    "0x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "1x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "2x  =        =        77       78       4B       4D       486D77   =        42       43       41       44       21       =        27       95",
    "3x  =        =        =        =        =        =        =        =        =        =        49       4A       2B       4C       B8       4E",
    "4x  69       50       51       52       53       54       55       56       57       58       59       5A       5B       5C       2A       5D",
    "5x  5E       5F       60       61       62       63       64       65       66       67       68       =        6A       6B       6C       E4",
    "6x  =        4F       D3       D5       DA       6D       6E       6F       70       71       72       =        =        73       74       C0",
    "7x  C4       C2       B3       AC       6B762D5E 6B765D   =        A1       45       C3       C6       79       7A       52762D50 7B       =",
    "8x  =        =        =        =        =        =        7970     7971     =        =        =        =        =        =        =        =",
    "9x  =        =        =        DE       DF       =        E1       =        =        =        A6       A7       D1       =        =        =",
    "Ax  =        BA       A3       3B       3A       3F       =        22       =        FE       A5       A8       =        =        =        =",
    "Bx  =        DE       DF       E1       =        =        D6       =        =        =        E0       A4       =        =        =        A9",
    "Cx  AB       577654   AD       AE       D7       AF       58765C   B1       B2       D8       DB       B4       D9       B5       D4       B6",
    "Dx  =        BD       BF       6B762D5C DD       C8       6A70     =        C9       CA       C5       AA       =        =        =        2727",
    "Ex  22       25       2A       2F       2C       2E       FE       2F       2A       3D       6B7658   627649   28       29       28       29",
    "Fx  =        =        46       47       45       =        48       =        75       =        49766B   BC       CC       =        =        A2",
};

// Wraps gridLookup for the Lalit grid. With no rule list and no highCodes set, the spec it returns
// is exactly what gridLookup(kLalitGrid) alone gives.
LookupSpec lalitSpec() {
    // Several bytes share an output: 0x93 and 0xB1 both give DE, 0x94 and 0xB2 both give DF, and
    // 0x96 and 0xB3 both give E1. Cells may hold several codes, as 0x74 gives 6B 76 2D 5E and 0x86
    // gives 79 70, so one input byte can become up to four output codes.
    LookupSpec spec = gridLookup(kLalitGrid);
    return spec;
}

}  // namespace

// lalit is dynamically initialized at startup through lalitSpec rather than marked constinit. A
// static initializer in another translation unit that reads it before this file's initializers
// have run would see a zero-initialized object.
const LookupSpec lalit = lalitSpec();

}  // namespace pexira::import::tables
