// Matweb: triples, then pairs, then one code. The RA sign comes before the
// consonant (7B first) as in ML-TT; 40 and 86 end in a space.
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// current | next | after | output (triples), then current | next | output
constexpr std::array<std::string_view, 22> kMatwebRules = {
    "45 | FA | 61 | B5",
    "4A | FA | 6E | A3",
    "59 | FA | 5A | B0",
    "4A | E9 | CE",
    "4A | EB | A2",
    "4C | EB | A5",
    "4F | FE | A8",
    "58 | E5 | AE",
    "64 | E7 | B8",
    "64 | EB | B9",
    "66 | E8 | CF",
    "66 | EB | BB",
    "66 | FE | BA",
    "68 | EB | BE",
    "69 | FE | BF",
    "6B | EB | C3",
    "6C | FE | C6",
    "6D | EB | C7",
    "6E | E9 | E3",
    "6F | E6 | CA",
    "6F | EB | C9",
    "70 | EB | CB",
};

// one-code rules: row = high hex digit, column = low digit
constexpr Grid kMatwebGrid = {
    "0x  =          =          =          =          =          =          =          =          =          =          =          =          =          =          =          =",
    "1x  =          =          =          =          =          =          =          =          =          =          =          =          =          =          =          =",
    "2x  =          =          6576A1     DF         A4         28         A3         =          =          =          =          =          =          –          =          =",
    "3x  =          =          =          =          =          =          =          =          =          =          =          =          B0         =          B5         =",
    "4x  4B76B220   =          =          =          =          5C         =          =          =          6B72       49         4A         4B         4C         4D         4E",
    "5x  4F         50         51         52         53         54         55         56         57         58         59         28         –          29         7BE3       FE",
    "6x  27         5A         5B         45         5D         5E         5F         60         61         62         63         65         68         69         6A         6B",
    "7x  6C         66         67         64         C0         B3         C2         C4         AC         7B6B       D8         7B5F       5072       D0         DE         –",
    "8x  –          –          CC         AA         D6         4B765A     6A76497220 D4         AB         B1         B2         7B5D       AF         B4         –          C8",
    "9x  7B4C       7B5E       6276AF     6C72       7B6C       D1         BE         7B50       BD         D9         E4         557650     BC         D2         –          A7",
    "Ax  –          7BBC       6B766172   6B767B58   6B764972   5872       7B58       DB         D5         557656     B6         7B5B       E1         FE         5B72       AE",
    "Bx  677668     7B69       2A         6972       D7         5C72       7BDE       2E         7BD4       E0         58765C     D3         A1         7B55       7B61       –",
    "Cx  6276A1     627661     627658     6A767B5D   7BE0       CE         7B49       4972       C5         DA         DD         A6         5A72       52764F     7B5A       7B60",
    "Dx  6072       7B53       527650     B7         7BB4       5C70       A9         67764E     7B68       627649     6776B6     6776AF     7B4B       4B72       DC         4B7660",
    "Ex  BF         79         7B         7649       7661       765C       766B       765D       765B       7653       6D         7666       765E       7658       765C       6E",
    "Fx  6F         70         71         72         7A         70         73         74         75         77         76         AD         78         72         7668       7BB5",
};

// Builds the Matweb spec from kMatwebGrid and the 22 rows of kMatwebRules. The first three rows
// have four fields and all take 0xFA as the second code. The other nineteen have three fields and
// run in ascending order of current code, then next code. 0x4A starts both kinds: 0x4A 0xFA 0x6E
// gives A3, 0x4A 0xE9 gives CE, and 0x4A alone reads row 4x, column A of the grid, which holds 49.
LookupSpec matwebSpec() {
    // A grid cell may hold several output bytes: 0x40 gives the four bytes 4B 76 B2 20 and 0x86
    // gives the five bytes 6A 76 49 72 20. Cells holding a dash, such as 0x2D, 0x80 and 0xBF, use
    // a separate marker from the = cells.
    LookupSpec spec = gridLookup(kMatwebGrid, kMatwebRules);
    return spec;
}

}  // namespace

// matwebSpec is not constexpr, so this is dynamic initialization, unlike the constinit specs in
// the Revathi, Saroja and Shreelipi tables. Its order relative to static initializers in other
// translation units is unspecified, so code that reads matweb from such an initializer cannot
// count on it being set.
const LookupSpec matweb = matwebSpec();

}  // namespace pexira::import::tables
