// Kerala: pairs of a consonant and the LA or doubling sign, then one code.
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// current | next | output
constexpr std::array<std::string_view, 13> kKeralaPairs = {
    "B5 | EF or F0 | A2",
    "B7 | EF or F0 | A5",
    "BA | EE | A8",
    "C9 | EF or F0 | B9",
    "CC | EE | BA",
    "CC | EF or F0 | BB",
    "CE | EF or F0 | BE",
    "CF | EE | BF",
    "D5 | EE | C6",
    "D6 | EF or F0 | C7",
    "D8 | EF or F0 | C9",
    "D9 | EF or F0 | CB",
    "DC | EF or F0 | C3",
};

// one-code rules: row = high hex digit, column = low digit; 0x6B and 0x6E give a space, 0xE5 is dropped
constexpr Grid kKerala = {
    "0x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "1x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "2x  =        =        27       25       2A       =        2B       22       =        =        =        =        =        49       =        =",
    "3x  =        =        =        =        =        =        =        =        =        =        =        =        =        =        =        =",
    "4x  =        A1       A7       A6       2A       AA       A9       AB       AE       AD       AF       B6       B4       B8       BD       BC",
    "5x  A4       2727     22       2E       CA       C5       C0       C2       B3       AC       C4       28       C4       29       2E       FE",
    "6x  45       E2       7A       79       7B       5C70     A3       B1       5C76     B2       B0       20       63715D20 DE       20       E1",
    "7x  D7       DB       D5       D9       D4       DC       DF       B5       E4       58765C   B7       66       BE       =        =        =",
    "8x  =        =        2C       =        2C2C     =        =        =        =        =        =        =        =        =        =        =",
    "9x  =        22       27       22       2727     2E       FE       FE       =        =        =        =        =        =        =        =",
    "Ax  =        76       77       78       =        41       42       43       4375     44       4475     45       4575     D3       46       47",
    "Bx  7346     =        48       486D     4875     49       4A       4B       4C       4D       4E       4F       50       51       52       53",
    "Cx  54       55       56       57       58       59       5A       5B       5C       5D       =        5E       5F       60       61       62",
    "Dx  =        =        =        =        =        68       69       6A       6B       6C       E4       C8       65       67       6D       6E",
    "Ex  6F       70       71       72       72       –        73       74       7373     =        =        =        75       76       7668     7666",
    "Fx  7666     7658     6E       70       71       71       70       70       63       64       =        =        =        =        =        =",
};

}  // namespace

// A rule whose next column reads EF or F0 accepts either code: B5 then EF and B5 then F0 both give
// A2, while B5 without one of them takes row Bx, column 5 and gives 49. CC has two rules, EE
// giving BA and EF or F0 giving BB, and CC alone gives 5F from row Cx, column F. When no pair
// applies, EF or F0 on its own gives 76 66 from the grid. constinit makes gridLookup run at
// compile time, so kerala needs no startup code.
constinit const LookupSpec kerala = gridLookup(kKerala, kKeralaPairs);

}  // namespace pexira::import::tables
