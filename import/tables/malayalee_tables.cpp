// Malayalee 1 on the Unicode clipboard: pairs, then one code.
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// current | next | output
constexpr std::array<std::string_view, 13> kMalayaleeRules = {
    "U+003C | U+00B9 | CB",
    "U+003E | U+00B9 | BB",
    "U+003E | U+00BA | BA",
    "U+0043 | U+00B9 | C7",
    "U+0061 | U+00B9 | BE",
    "U+0063 | U+00B9 | C9",
    "U+0064 | U+00B9 | A2",
    "U+0065 | U+00B9 | B9",
    "U+0068 | U+00B9 | C3",
    "U+0069 | U+00BA | C6",
    "U+0075 | U+00BA | BF",
    "U+0076 | U+00BA | A8",
    "U+007A | U+00B9 | A5",
};

// one-code rules: row = high hex digit, column = low digit
constexpr Grid kMalayaleeGrid = {
    "0x  =      =      =      =      =      =      =      =      =      =      =      =      CA     =      =      =",
    "1x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "2x  =      D5     3A     2C     2A     FE     2F     B6     =      =      22     =      6A     42     60     55",
    "3x  =      =      =      =      =      =      =      =      =      =      =      2E     6C     =      5F     56",
    "4x  2222   77     52     69     4A     5E     59     C0     C2     7A     6F     44     41     E4     AC     75",
    "5x  5B     48     B3     74     43     79     4F     45     C4     7B     4C     2C     76     A1     FE     54",
    "6x  25     =      4D     6B     49     5D     58     63     65     68     6E     70     6D     53     57     71",
    "7x  5A     67     5C     =      46     62     4E     50     66     64     4B     72     47     AB     2A     =",
    "8x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "9x  =      22     27     2222   2727   =      =      =      =      =      =      =      =      =      =      =",
    "Ax  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "Bx  =      =      =      =      =      =      C8     CA     A4     =      =      78     =      =      =      =",
    "Cx  =      =      =      =      =      =      =      =      =      =      =      =      B8     A7     AA     AE",
    "Dx  D6     BD     C5     =      B1     =      =      =      =      AF     =      =      =      BC     AD     B2",
    "Ex  D3     D4     =      D7     =      DF     A6     D9     E1     DE     B7     =      =      =      A3     B4",
    "Fx  =      D5     B5     58765C =      DB     B0     =      =      A9     =      =      =      =      =      =",
};

// Built by gridLookup from the grid and the rule list, with no field changed afterwards.
LookupSpec malayaleeSpec() {
    // The rule rows name codes as U+ values rather than bare hex, and the second code is U+00B9 or
    // U+00BA: 3E then B9 gives BB, 3E then BA gives BA, and 3E alone falls to row 3x, column E and
    // gives 5F. Row 0x has one filled cell, 0x0C giving CA, the same output as 0xB7.
    LookupSpec spec = gridLookup(kMalayaleeGrid, kMalayaleeRules);
    return spec;
}

}  // namespace

// malayalee is dynamically initialized at startup through malayaleeSpec. A static initializer in
// another translation unit that reads it too early would see a zero-initialized object.
const LookupSpec malayalee = malayaleeSpec();

}  // namespace pexira::import::tables
