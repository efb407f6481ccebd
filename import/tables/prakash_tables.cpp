// Prakash: pairs, then one code.
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// current | next | output
constexpr std::array<std::string_view, 16> kPrakashRules = {
    "24 | 91 | A5",
    "3A | 91 | A2",
    "3F | AE | A8",
    "40 | 91 | C7",
    "4F | 91 | B9",
    "4F | 8B | B8",
    "51 | AE | BA",
    "51 | B0 | D0",
    "51 | 91 | BB",
    "53 | 91 | BE",
    "54 | AE | BF",
    "57 | 91 | C3",
    "5A | AE | C6",
    "5D | 91 | C9",
    "5D | 92 | CA",
    "5E | 91 | CB",
};

// one-code rules: row = high hex digit, column = low digit
constexpr Grid kPrakashGrid = {
    "0x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "1x  =      =      =      =      =      =      =      =      =      =      =      =      =      =      =      =",
    "2x  =      =      77     78     4B     4D     486D77 =      42     43     41     44     21     =      27     B7",
    "3x  =      =      =      =      =      =      =      =      =      =      49     4A     2B     4C     B8     4E",
    "4x  69     50     51     52     53     77     55     56     57     58     59     5A     5B     5C     57     5D",
    "5x  5E     5F     60     61     62     63     64     65     66     67     68     =      6A     6B     6C     E4",
    "6x  =      4F     D3     D5     DA     6D     6E     6F     70     71     72     72     =      73     74     C0",
    "7x  C4     C2     B3     AC     6B765E 6B765D =      A1     45     C3     C6     79     7A     527650 7B     =",
    "8x  =      =      =      =      =      =      7970   7971   =      7658   765C   765D   7661   =      =      =",
    "9x  =      7666   766B   DE     DF     =      E1     =      =      =      A6     A7     D1     =      =      =",
    "Ax  =      BA     A3     3B     3A     3F     =      22     =      FE     A5     A8     =      =      7668   =",
    "Bx  765A   DE     DF     E1     =      =      D6     =      =      =      E0     A4     =      =      =      A9",
    "Cx  AB     577654 AD     AE     D7     AF     58765C B1     B2     D8     DB     B4     D9     B5     D4     B6",
    "Dx  =      BD     BF     6B765C DD     C8     6A70   =      C9     CA     C5     AA     =      =      2D     2727",
    "Ex  22     25     5C70   2F     2C     2E     FE     25     2A     3D     6B7658 627649 28     29     28     29",
    "Fx  =      =      46     47     45     =      48     =      75     =      49766B BC     CC     =      =      A2",
};

// Builds the Prakash spec from kPrakashGrid and 16 pair rows ordered by current code. The next
// code is 0x91 in nine rows and 0xAE in four, and 0x51 leads three rows while 0x4F and 0x5D lead
// two each. For example, 0x24 then 0x91 gives A5. 0x24 alone reads row 2x, column 4, which holds
// 4B, and 0x91 alone reads row 9x, column 1, the two bytes 76 66.
LookupSpec prakashSpec() {
    // Some grid cells give three bytes, such as 0x26 with 48 6D 77 and 0xFA with 49 76 6B. Other
    // cells share an output: 0x22 and 0x45 both give 77.
    LookupSpec spec = gridLookup(kPrakashGrid, kPrakashRules);
    return spec;
}

}  // namespace

// prakashSpec is not constexpr, so prakash is set at dynamic initialization, in an unspecified
// order against other translation units.
const LookupSpec prakash = prakashSpec();

}  // namespace pexira::import::tables
