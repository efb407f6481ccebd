// Chowara: pairs, then one code. The 2D inside outputs are hyphenation marks
// between a virama and its consonant; outputs ending in 20 end in a space.
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// current | next | output
constexpr std::array<std::string_view, 16> kChowaraRules = {
    "2C | B6 | E3",
    "3C | B8 | CB",
    "3E | B8 | BB",
    "3E | BB | D0",
    "43 | B0 | C8",
    "61 | B8 | BE",
    "63 | B3 | CA",
    "63 | B8 | C7",
    "64 | B6 | CE",
    "64 | B8 | A2",
    "65 | B4 | B8",
    "65 | B8 | B9",
    "68 | B4 | E5",
    "68 | B8 | C3",
    "7A | B8 | A5",
    "7A | FF | A4",
};

// one-code rules: row = high hex digit, column = low digit
constexpr Grid kChowaraGrid = {
    "0x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "1x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "2x  =        51       3A       3F       2A       FE       FE       B6       =        =        2727     =        6A       42       60       55",
    "3x  =        =        =        =        =        =        =        =        =        =        3B       2E       6C       =        5F       56",
    "4x  2220     77       52       69       4A       5E       59       C0       C2       7A       6F       44       41       E4       AC       75",
    "5x  5B       48       B3       74       43       79       4F       45       C4       7B       4C       2C       76       A1       FE       54",
    "6x  2A       =        4D       6B       49       5D       58       63       65       68       6E       70       6D       53       57       71",
    "7x  5A       67       5C       =        46       62       4E       50       66       64       4B       72       47       AB       2A       =",
    "8x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "9x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "Ax  =        2A       2A       2A       2A       2A       28       2E       29       =        =        =        =        FE       =        FE",
    "Bx  766920   762D61   762D57   762D6B   762D5D   762D5B   762D53   2E       762D66   762D58   762D5C   765A20   =        =        =        =",
    "Cx  =        =        =        =        28       2E       29       =        =        =        =        =        B8       A7       AA       AE",
    "Dx  D6       BD       C5       C3       B1       BF       C6       BA       A8       AF       =        =        5C7020   BC       AD       B2",
    "Ex  D3       D4       D2       D7       DC       DF       A6       D9       E1       DE       B7       D8       CC       E0       A3       B4",
    "Fx  E2       D5       B5       58762D5C DA       DB       B0       52762D50 D1       A9       DD       =        =        76       =        =",
};

// Builds the Chowara spec from the grid and the sixteen two-code rules. It sits in the unnamed
// namespace, so only this file can call it, and the single call below runs it once during static
// initialization.
LookupSpec chowaraSpec() {
    // A rule row applies only when its next code follows. For example, 3E then B8 gives BB and 3E
    // then BB gives D0, while a 3E followed by anything else takes row 3x, column E of the grid
    // and gives 5F. Grid cells may hold several codes, so 0x40 gives 22 20 and 0xF3 gives 58 76 2D
    // 5C.
    LookupSpec spec = gridLookup(kChowaraGrid, kChowaraRules);
    return spec;
}

}  // namespace

// Unlike the constinit tables in the other table files, chowara is dynamically initialized at
// startup by calling chowaraSpec. A static initializer in another translation unit that reads it
// before this file's initializers have run would therefore see a zero-initialized object, so code
// that runs during static initialization must not depend on it.
const LookupSpec chowara = chowaraSpec();

}  // namespace pexira::import::tables
