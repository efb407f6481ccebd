// RE_iNFOM-Kaveri on the Unicode clipboard: both the C1 position and, for some bytes,
// the Windows-1252 character of the same byte have rules.
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// one-code rules: row = high hex digit, column = low digit
constexpr Grid kKaveriGrid = {
    "0x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "1x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "2x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "3x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "4x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "5x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      FE",
    "6x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "7x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "8x  =      =      41     42     43     44     45     46     47     48     49     4A     4B     4C     4D     4E",
    "9x  4F     =      =      =      =      =      50     51     52     53     54     55     56     57     =      59",
    "Ax  =      5A     5B     5C     5D     5E     5F     60     61     62     63     65     68     69     6A     6B",
    "Bx  6C     66     67     64     C0     B3     C2     C4     AC     A1     A3     E1     A6     A7     A8     D1",
    "Cx  D6     DA     A9     527650 AA     AB     AD     DE     AF     B0     DB     DF     D5     B1     B2     B4",
    "Dx  D9     B5     D4     B6     B7     B8     BA     BC     BD     BF     C3     C6     C5     E4     E2     DD",
    "Ex  D8     CC     D3     D2     6D     6E     6F     70     71     72     7A     73     74     75     7B     77",
    "Fx  79     76     78     7669   7661   7657   766B   765D   765B   7653   764B   7666   58     7658   41     765A",
};

// codes above U+00FF | output
constexpr std::array<std::string_view, 16> kKaveriHigh = {
    "U+0152 | 4B",
    "U+0160 | 49",
    "U+0161 | 54",
    "U+0178 | 59",
    "U+0192 | 42",
    "U+02C6 | 47",
    "U+2013 | 50",
    "U+201E | 43",
    "U+2020 | 45",
    "U+2021 | 46",
    "U+2022 | C4",
    "U+2026 | 44",
    "U+2030 | 48",
    "U+2039 | 4A",
    "U+203A | 55",
    "U+2122 | 53",
};

// The grid only reaches codes up to 0xFF, so the list of higher code points is attached afterwards
// as highCodes. Nothing else in the spec returned by gridLookup is changed.
LookupSpec kaveriSpec() {
    LookupSpec spec = gridLookup(kKaveriGrid);
    // The list mirrors the C1 cells. U+2013 is the Windows-1252 character of byte 0x96, and both
    // it and U+0096 (row 9x, column 6) give 50; likewise U+2122 and U+0099 both give 53, and
    // U+0178 and U+009F both give 59. kKaveriHigh is a namespace-scope constexpr array, so it
    // lives for the whole program, and its entries are in ascending code order.
    spec.highCodes = kKaveriHigh;
    return spec;
}

}  // namespace

// kaveri is dynamically initialized at startup because kaveriSpec assigns a field after calling
// gridLookup. A static initializer in another translation unit that reads it too early would see a
// zero-initialized object.
const LookupSpec kaveri = kaveriSpec();

}  // namespace pexira::import::tables
