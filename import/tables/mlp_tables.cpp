// MLP_ Series: pairs, then one code; BC, BD and BE are the fractions written out.
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// current | next | output
constexpr std::array<std::string_view, 23> kMlpRules = {
    "4D | AB | C8",
    "4D | E2 | C7",
    "62 | AA | C6",
    "63 | E2 | BE",
    "68 | A5 | B8",
    "68 | E2 | B9",
    "69 | AE | A4",
    "69 | E2 | A5",
    "6B | D8 | CE",
    "6B | E2 | A2",
    "6D | A2 | CA",
    "6D | E2 | C9",
    "6E | E2 | C3",
    "75 | E2 | CB",
    "79 | AA | BA",
    "79 | D9 | CF",
    "79 | DA | D0",
    "79 | E2 | BB",
    "7A | DC | E2",
    "E3 | AA | BF",
    "F2 | AA | A8",
    "F3 | D8 | E3",
    "F8 | D5 | CD",
};

// one-code rules: row = high hex digit, column = low digit
constexpr Grid kMlpGrid = {
    "0x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "1x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "2x  =      =      =      2E     2A     =      =      =      =      =      =      =      =      =      =      =",
    "3x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "4x  =      47     67     57     41     42     43     44     5E     4C     64     4A     59     69     =      5B",
    "5x  51     AC     A6     46     A1     4D     7A     C4     77     60     48     29     2F     28     2A     FE",
    "6x  27     74     68     61     75     6D     6E     70     5D     4B     63     49     58     6B     65     5A",
    "7x  50     C0     6F     =      71     6C     5C     C2     76     5F     B3     28     B7     29     A7     =",
    "8x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "9x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "Ax  =      765C   766B   7658   7661   765D   FE     D2     2E2E   E0     764E   7669   =      FE     764B   FE",
    "Bx  CC     2BFE   32     33     =      =      =      2E     2C     31     AE     E4     312F34 312F32 332F34 D3",
    "Cx  D4     D5     52     D6     C3     D7     D8     D9     DA     DB     DC     DD     B5     DE     DF     527650",
    "Dx  =      B1     E1     B0     58765C 7655   BF     =      7653   765B   765A   7657   7664   =      =      D1",
    "Ex  FE     A9     7666   62     66     AA     54     AD     AF     B4     BC     53     A3     B2     BD     45",
    "Fx  =      4F     4E     6A     72     79     AB     2F     55     7B     C5     78     56     =      =      B6",
};

// Builds the MLP_ spec from kMlpGrid and 23 pair rows, which run in ascending order of current
// code, then next code. Nine rows take 0xE2 as the next code, and 0x79 leads four rows. For
// example, 0x79 then 0xAA gives BA. 0x79 alone reads row 7x, column 9 of the grid, which holds 5F,
// and 0xAA alone reads row Ax, column A, the two bytes 76 4E.
LookupSpec mlpSpec() {
    // Rows 0x, 1x, 3x, 8x and 9x of the grid are = throughout. Several cells, including 0x5F,
    // 0xA6, 0xAD, 0xAF and 0xE0, all give FE.
    LookupSpec spec = gridLookup(kMlpGrid, kMlpRules);
    return spec;
}

}  // namespace

// mlpSpec is not constexpr, so mlp is set during this translation unit's dynamic initialization.
// Its order against static initializers in other translation units is unspecified.
const LookupSpec mlp = mlpSpec();

}  // namespace pexira::import::tables
