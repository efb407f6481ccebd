// MLRevathi text on the Unicode clipboard: Mac OS Roman characters, most of them the
// ML-TT code of their Mac OS Roman byte. Codes above U+00FF without a rule are dropped.
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// one-code rules: row = high hex digit, column = low digit
constexpr Grid kMlRevathiGrid = {
    "0x  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "1x  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "2x  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "3x  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "4x  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "5x  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "6x  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "7x  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "8x  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "9x  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "Ax  CA   E4   =    =    DB   B4   FE   A4   AC   =    BB   C7   C2   FE   A8   =",
    "Bx  A1   =    =    =    AB   =    A6   E1   =    =    BC   C8   =    =    =    C0",
    "Cx  CB   =    5C70 CC   =    =    AE   =    =    =    =    =    =    =    =    =",
    "Dx  =    =    =    =    =    CD   =    =    AF   =    =    =    =    =    =    A7",
    "Ex  =    =    =    =    =    =    BE   =    =    =    =    =    =    =    =    =",
    "Fx  =    =    =    =    =    =    =    D6   BF   =    =    =    =    =    =    D8",
};

// codes above U+00FF | output
constexpr std::array<std::string_view, 38> kMlRevathiHigh = {
    "U+0152 | CE",
    "U+0153 | CF",
    "U+0178 | D9",
    "U+0192 | C4",
    "U+0394 | C6",
    "U+03A9 | BD",
    "U+03BC | B5",
    "U+03C0 | B9",
    "U+2013 | D0",
    "U+2014 | D1",
    "U+2018 | D4",
    "U+2019 | D5",
    "U+201A | B364",
    "U+201C | D2",
    "U+201D | D3",
    "U+201E | E3",
    "U+2021 | E0",
    "U+2022 | A5",
    "U+2026 | C9",
    "U+2030 | E4",
    "U+2039 | DC",
    "U+203A | DD",
    "U+2044 | DA",
    "U+2122 | AA",
    "U+2202 | B6",
    "U+220F | B8",
    "U+2211 | B7",
    "U+2219 | E1",
    "U+221A | C3",
    "U+221E | B0",
    "U+222B | BA",
    "U+2248 | C5",
    "U+2260 | AD",
    "U+2264 | B2",
    "U+2265 | B3",
    "U+25CA | D7",
    "U+F001 | DE",
    "U+F002 | DF",
};

// Builds the MLRevathi spec in two parts. gridLookup covers single codes up to 0xFF, where only
// rows Ax to Fx hold entries: 30 cells, with 0xC2 giving the two bytes 5C 70. The assignments that
// follow add the code points above 0xFF.
LookupSpec mlRevathiSpec() {
    LookupSpec spec = gridLookup(kMlRevathiGrid);
    // The 38 high-code rows run in ascending code-point order and each gives one code point and
    // its output. Most outputs are one byte, but U+201A gives B3 64. U+F001 and U+F002 lie in the
    // Unicode Private Use Area.
    spec.highCodes = kMlRevathiHigh;
    // These assignments run after gridLookup returns, so they replace whatever gridLookup stored
    // in highCodes and highDefault.
    spec.highDefault = HighCodes::Drop;
    return spec;
}

}  // namespace

// mlRevathiSpec is not constexpr, so mlRevathi is set at dynamic initialization, while
// kMlRevathiHigh, which it refers to, is already a constant.
const LookupSpec mlRevathi = mlRevathiSpec();

}  // namespace pexira::import::tables
