// MLW-TTRevathi, MLB-TTRevathi and MLBW-Revathi: one code at a time.
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// every code gives itself
constexpr Grid kIdentity = {
    "0x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "1x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "2x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "3x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "4x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "5x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "6x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "7x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "8x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "9x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "Ax  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "Bx  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "Cx  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "Dx  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "Ex  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "Fx  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
};

// source | = | MLW: the 24 codes that do not give themselves
constexpr std::array<std::string_view, 24> kMlwChanges = {
    "82 | = | 2C",
    "84 | = | 2C 2C",
    "86 | = | 2B",
    "87 | = | 2B",
    "88 | = | 2E",
    "89 | = | 2E",
    "8B | = | 8B 20",
    "92 | = | 91",
    "94 | = | 93",
    "95 | = | 2E",
    "96 | = | FE",
    "97 | = | FE",
    "A9 | = | FE",
    "AD | = | FE",
    "B6 | = | FE",
    "B7 | = | 2E",
    "C2 | = | 2E",
    "C3 | = | 2E",
    "EF | = | AD",
    "F0 | = | C2",
    "F1 | = | C3",
    "F2 | = | B7",
    "F3 | = | B6",
    "F4 | = | A9",
};

// one-code rules: row = high hex digit, column = low digit
constexpr Grid kMlb = {
    "0x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "1x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "2x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "3x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "4x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "5x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "6x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "7x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
    "8x  =  41 42 43 44 45 46 47 48 49 4A 4B 55 4D 4E 4F",
    "9x  50 4A 52 53 54 55 56 57 58 59 5A 5B 5C 5D –  –",
    "Ax  =  5F 60 61 62 63 64 65 66 67 68 69 6A 6B 6C 6D",
    "Bx  6E 6F 70 71 72 73 74 75 76 77 78 79 7A 7B A1 A2",
    "Cx  A3 A3 A5 A6 A7 A8 A9 AA AB AC AD AE AF B1 B2 B3",
    "Dx  B4 B5 B6 B7 B8 B9 BA BB BC BD BE BF C0 E4 C2 C3",
    "Ex  C4 C5 C6 C7 C8 C9 CA CB CC CD CE CF D0 D1 D6 D7",
    "Fx  D8 D9 DA DB DC DD DE DF E0 E1 E2 E3 4E 5E =  =",
};

// source | MLB | MLBW
constexpr std::array<std::string_view, 17> kMlbwChanges = {
    "81 | 41 | =",
    "8C | 55 | 4C",
    "8D | 4D | =",
    "8E | 4E | =",
    "8F | 4F | =",
    "90 | 50 | =",
    "91 | 4A | 51",
    "9D | 5D | =",
    "9E | – | =",
    "9F | – | 6B",
    "AD | 6B | FE",
    "BF | A2 | 41",
    "C1 | A3 | A4",
    "C2 | A5 | 4D",
    "D5 | B9 | 4F",
    "D7 | BB | 50",
    "E3 | C7 | 5D",
};

// This spec is constant-evaluated over the all-= grid and sits in the unnamed namespace, so it is
// seen only here, where it serves as mlw's base. Being constexpr, it requires gridLookup to be
// usable in constant expressions with a Grid argument.
constexpr LookupSpec kIdentitySpec = gridLookup(kIdentity);

}  // namespace

// MLW applies 24 changes to the identity base. Each row gives a source code, = for the base entry,
// and the new output. Outputs may be several bytes written with spaces: 0x84 gives 2C 2C and 0x8B
// gives 8B 20. With constinit, the compiler rejects this line unless the initializer is a constant
// expression, so the spec is set before any dynamic initializer runs.
constinit const LookupSpec mlw = derivedLookup(kIdentitySpec, kMlwChanges);
// MLB comes straight from kMlb, whose entries start at 0x81. 0x9E and 0x9F hold the dash marker,
// and 0xFE and 0xFF are =.
constinit const LookupSpec mlb = gridLookup(kMlb);
// MLBW is MLB with 17 changes, and mlb is declared first so that it exists here. Each row's middle
// field repeats MLB's grid entry: 0x8C holds 55 in kMlb and gives 4C in MLBW.
constinit const LookupSpec mlbw = derivedLookup(mlb, kMlbwChanges);

}  // namespace pexira::import::tables
