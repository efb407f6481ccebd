// Manorama and Panchari: one table, Panchari with one entry changed.
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// current | next | output: 0xEF and 0xF0 are the subscript LA sign, 0xEE doubles a consonant
constexpr std::array<std::string_view, 13> kManoramaPairs = {
    "B5 | EF or F0 | A2",
    "B7 | EF or F0 | A5",
    "BA | EE | A8",
    "C9 | EF or F0 | B9",
    "CC | EE | BA",
    "CC | EF or F0 | BB",
    "CE | EF | BE",
    "CF | EE | BF",
    "D5 | EE | C6",
    "D6 | EF | C7",
    "D8 | EF | C9",
    "D9 | EF or F0 | CB",
    "DC | EF or F0 | C3",
};

// one-code rules: row = high hex digit, column = low digit
constexpr Grid kManorama = {
    "0x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "1x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "2x  =      =      27     2F     2A     =      2B     22     =      =      =      =      =      =      =      =",
    "3x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "4x  59     A1     A7     A6     2A     AA     A9     AB     AE     AD     AF     B6     B4     B8     BD     BC",
    "5x  A4     2727   2222   2E     CA     C5     C0     C2     B3     AC     C4     28     C4     29     =      FE",
    "6x  =      E2     7A     79     7B     5C70   A3     B1     5C76   B2     B0     =      63715D DE     =      E1",
    "7x  D7     DB     D5     D9     D4     DC     DF     B5     E4     58765C B7     66     BE     =      4A     =",
    "8x  =      =      A8     B9     BA     CB     BB     BF     C3     C7     C9     CE     C6     =      =      =",
    "9x  =      =      =      =      =      =      FE     FE     2E     2E     2E     2E     2E     =      =      2E",
    "Ax  =      =      77     78     =      41     42     43     4375   44     4475   45     4575   D3     46     47",
    "Bx  7346   A5     48     486D   4875   49     4A     4B     4C     4D     4E     4F     50     51     52     53",
    "Cx  54     55     56     57     58     59     5A     5B     5C     5D     =      5E     5F     60     61     62",
    "Dx  A2     =      2A     2A     =      68     69     6A     6B     6C     E4     C8     65     67     6D     6E",
    "Ex  6F     70     71     72     =      =      73     74     7373   =      FE     FE     75     76     =      =",
    "Fx  =      =      6E     70     71     71     70     2E     63     64     =      =      =      =      =      =",
};

// source | Manorama | Panchari
constexpr std::array<std::string_view, 1> kPanchariChanges = {
    "A1 | = | 76",
};

}  // namespace

// Three consonants accept only EF as the second code. CE then EF gives BE, but CE then F0 matches
// no rule, so CE takes row Cx, column E and gives 61; D6 and D8 behave the same way. The same pair
// outputs also come from single bytes in row 8x, where 0x82 gives A8, 0x83 gives B9 and 0x8C gives
// C6.
constinit const LookupSpec manorama = gridLookup(kManorama, kManoramaPairs);
// Panchari starts from manorama, which must be declared above it, and applies kPanchariChanges.
// Byte 0xA1, whose Manorama cell is =, gives 76 in Panchari; the middle column matches that
// Manorama cell. Both objects are constinit, so derivedLookup is evaluated at compile time on a
// fully built manorama.
constinit const LookupSpec panchari = derivedLookup(manorama, kPanchariChanges);

}  // namespace pexira::import::tables
