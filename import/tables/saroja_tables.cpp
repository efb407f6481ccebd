// J*Saroja and J*Mlm*Jaya: one table in two forms.
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// one-code rules: row = high hex digit, column = low digit
constexpr Grid kSaroja = {
    "0x  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "1x  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "2x  =    AD   2727 C3   BF   C6   A8   B6   A6   A1   A7   BD   =    FE   =    B8",
    "3x  =    =    =    =    =    =    =    =    =    =    42   77   6A   C5   60   =",
    "4x  56   54   52   69   4A   5E   59   C0   C2   7A   6F   44   41   AB   AC   75",
    "5x  5B   48   B3   74   43   79   4F   51   C4   7B   4C   76   AF   47   BA   FE",
    "6x  B1   =    4D   6B   49   5D   58   63   65   68   6E   70   6D   53   57   71",
    "7x  5A   67   5C   =    46   62   4E   50   66   64   4B   72   6C   55   5F   =",
    "8x  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "9x  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "Ax  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "Bx  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "Cx  =    =    =    =    =    =    =    =    =    AA   A3   E4   C8   CA   D5   A4",
    "Dx  =    AE   B0   B2   B4   B5   A9   2A   B7   BC   45   5C70 A2   BB   22   2727",
    "Ex  21   3A   3D   22   27   26   25   26   2E   28   29   EC   2B   2F   3A   3B",
    "Fx  28   2E   29   =    =    =    =    =    =    =    =    =    =    =    =    =",
};

// source | J*Saroja | J*Mlm*Jaya
constexpr std::array<std::string_view, 3> kJayaChanges = {
    "27 | B6 | =",
    "5E | BA | B6",
    "DE | 22 | BA",
};

}  // namespace

// J*Saroja comes straight from kSaroja, whose entries sit in 0x21 to 0x7E and 0xC9 to 0xF2.
// constinit requires this call to be a constant expression.
constinit const LookupSpec jsaroja = gridLookup(kSaroja);
// J*Mlm*Jaya changes three codes, and each row gives the source code, its J*Saroja entry and the
// Jaya output. The outputs shift along a chain: B6, held by 0x27 in J*Saroja, moves to 0x5E, and
// BA, held by 0x5E, moves to 0xDE, which gives 22 in J*Saroja. The Jaya column for 0x27 is =.
constinit const LookupSpec jaya = derivedLookup(jsaroja, kJayaChanges);

}  // namespace pexira::import::tables
