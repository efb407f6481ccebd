// PonniB: the Windows-1252 byte of each character from 0x80 on (the bytes below are
// English text and never reach the lookup).
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// one-code rules: row = high hex digit, column = low digit
constexpr Grid kPonniBGrid = {
    "0x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "1x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "2x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "3x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "4x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "5x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "6x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "7x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "8x  =  41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 5D 4F",
    "9x  50 51 52 53 54 55 56 57 58 59 5A 5B 5C 5D 50 6B",
    "Ax  =  5F 60 61 62 63 64 65 66 67 68 69 6A 6B 6C 6D",
    "Bx  6E 6F 70 71 72 73 74 75 76 77 78 79 7A 7B A1 A2",
    "Cx  A3 A4 A5 A6 A7 A8 A9 AA AB AC AD AE AF B1 B2 B3",
    "Dx  B4 B5 B6 B7 B8 B9 BA BB BC BD BE BF C0 E4 C2 C3",
    "Ex  C4 C5 C6 C7 C8 C9 CA CB CC CD CE 4F D0 D1 4D D7",
    "Fx  D8 D9 DA DB DC DD DE DF E0 E1 E2 E3 4E 5E =  41",
};

LookupSpec ponniBSpec() {
    LookupSpec spec = gridLookup(kPonniBGrid);
    return spec;
}

}  // namespace

const LookupSpec ponniB = ponniBSpec();

}  // namespace pexira::import::tables
