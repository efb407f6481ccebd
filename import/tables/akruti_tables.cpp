// Akruti on the Unicode clipboard: one code at a time.
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// one-code rules: row = high hex digit, column = low digit
constexpr Grid kAkrutiGrid = {
    "0x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "1x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "2x  =      =      =      A3     =      78     C0     =      =      =      4D     45     =      =      =      =",
    "3x  =      =      =      =      =      =      =      =      =      =      =      =      =      72     =      =",
    "4x  =      7A     53     57     41     42     43     44     5E     4C     68     4A     59     69     64     5B",
    "5x  51     62     79     47     6A     66     4E     4F     46     60     48     55     =      =      7B     52",
    "6x  22     =      77     61     76     6D     6E     70     5D     4B     63     49     58     6B     6C     5A",
    "7x  50     75     6F     74     71     65     5C     =      73     5F     =      56     =      67     =      =",
    "8x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "9x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "Ax  =      A4     A9     BB     CB     DE     =      =      D7     =      =      C8     BA     =      =      =",
    "Bx  =      AE     CA     D5     D5     B2     C9     C7     =      E4     B1     C5     B5     =      B0     AB",
    "Cx  C2     =      BD     A8     BE     B3     B9     A5     5C70   BB     A1     BF     AC     D4     B6     C4",
    "Dx  A9     B7     =      B8     =      A2     =      B4     A6     A7     C6     AF     AD     B4     E0     E1",
    "Ex  DC     D1     D6     527650 B4     557656 DB     DF     D9     E2     5D7658 D0     CF     627649 627658 C3",
    "Fx  65765D E3     6A7654 6A7657 6B7649 FE     FE     D8     CC     AA     BC     D3     DA     A37661 6B765E DD",
};

// Built from the grid alone, with no pair rows. Code 0x41 reads row 4x column 1, 7A, and code 0x23
// reads row 2x column 3, A3.
LookupSpec akrutiSpec() {
    LookupSpec spec = gridLookup(kAkrutiGrid);
    return spec;
}

}  // namespace

// Unlike akhila, no other form is derived from this lookup.
const LookupSpec akruti = akrutiSpec();

}  // namespace pexira::import::tables
