// PML-...-CS and Panchami: one lookup in two forms, PML the base. Codes 0x41 to
// 0x79 are Latin text and never reach it, so the rows 4x to 7x matter only
// below 0x41. 0x12 gives a space in both forms.
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// current | next | output: 0xEB is the subscript LA sign
constexpr std::array<std::string_view, 17> kPmlRules = {
    "88 | E9 | CE",
    "88 | EB | A2",
    "8A | EA | A4",
    "8A | EB | A5",
    "B0 | EC | CD",
    "B2 | EB | B9",
    "C4 | EB | BE",
    "DD | E8 | 5FAF",
    "DD | EB | BB",
    "DD | EF | D0",
    "F2 | EB | C3",
    "F4 | E3 | C8",
    "F4 | EB | C7",
    "F5 | E9 | E3",
    "F6 | E6 | CA",
    "F6 | EB | C9",
    "F7 | EB | CB",
};

// one-code rules: row = high hex digit, column = low digit
constexpr Grid kPmlGrid = {
    "0x  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "1x  =    =    20   =    =    =    =    =    =    =    =    =    =    =    =    =",
    "2x  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "3x  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "4x  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "5x  =    =    =    =    =    =    =    =    =    =    =    =    =    =    FE   =",
    "6x  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "7x  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "8x  =    =    43   44   45   46   47   48   49   4A   4B   4C   4D   =    =    =",
    "9x  =    22   27   =    =    =    =    =    59   5A   5B   5C   56   =    =    60",
    "Ax  =    6D   6E   6F   74   73   72   7A   71   70   75   79   77   FE   76   78",
    "Bx  55   7B   5D   B5   A1   B7   B8   AF   AB   A7   5E   58   A3   =    C5   42",
    "Cx  B1   A8   B4   57   61   41   A6   52   AA   B6   E2   51   D5   CC   B0   DB",
    "Dx  53   50   D6   4F   D1   A9   DD   E4   BC   AD   B2   D3   D4   5F   4E   DE",
    "Ex  BF   C6   BA   7669 7661 7657 766B 765D AF   7653 764B 7666 7655 7658 765C 765A",
    "Fx  62   63   65   68   69   6A   6B   6C   66   67   64   C0   B3   C2   C4   AC",
};

// Panchami's own pair, tried before PML's
constexpr std::array<std::string_view, 1> kPanchamiRules = {
    "DD | E8 | CF",
};

// source | PML | Panchami
constexpr std::array<std::string_view, 1> kPanchamiChanges = {
    "E8 | AF | 765B",
};

LookupSpec panchamiSpec() {
    LookupSpec spec = derivedLookup(pml, kPanchamiChanges);
    spec.rules = kPanchamiRules;
    return spec;
}

}  // namespace

const LookupSpec pml = gridLookup(kPmlGrid, kPmlRules);
const LookupSpec panchami = panchamiSpec();

}  // namespace pexira::import::tables
