// MYM Plassery on the Unicode clipboard: one pair, then one code.
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// current | next | output
constexpr std::array<std::string_view, 1> kPlasseryRules = {
    "U+007C | U+006C | C3",
};

// one-code rules: row = high hex digit, column = low digit
constexpr Grid kPlasseryGrid = {
    "0x  =                =                =                =                =                =                =                =                =                =                =                =                =                =                =                =",
    "1x  =                =                =                =                =                =                =                =                =                =                =                =                =                =                =                =",
    "2x  =                31               21               33               34               35               37               3F               39               30               38               45               =                C5               =                21212D3A292D2121",
    "3x  BD               42               43               44               46               47               A1               AB               AF               B6               78               =                28               A3               29               22",
    "4x  32               =                60               4F               56               74               77               4C               AD               6F               51               4A               66               77               A7               75",
    "5x  5E               AA               64               67               59               71               7A               6A               5B               79               AC               B3               76               C4               36               FE",
    "6x  7B               6D               5F               4E               55               73               53               4B               6C               6E               50               49               65               61               5C               48",
    "7x  5D               52               63               6B               58               70               68               69               5A               62               57               C0               21213B292121     C2               72               =",
    "8x  =                =                =                =                =                =                =                =                =                =                =                =                =                =                =                =",
    "9x  =                AE               CA               22               2727             =                =                =                =                =                =                =                =                =                =                =",
    "Ax  =                D5               2A               6371             58762D5C         C3               7076             =                =                DD               =                2B               2F               FE               6370             =",
    "Bx  =                =                DF               DB               2727             95               22               2E               =                =                77               2A               A6               B8               B1               B4",
    "Cx  =                E2               =                =                =                26               =                =                =                25               =                =                =                28               =                =",
    "Dx  DE               =                =                29               =                =                =                A4               3A               =                D2               =                =                =                =                CC",
    "Ex  =                B670             =                =                A9               C8               5770             B5               =                D8               =                =                C6               E1765A           =                =",
    "Fx  D4               5C70             A8               E1               =                =                BC               2F               3D               BF               DC               =                6276A1           E4               B0               =",
};

// Builds the MYM Plassery spec from kPlasseryGrid and one pair rule. Unlike the other pair tables,
// this rule names its codes in U+ form: U+007C, the vertical bar, followed by U+006C, lowercase l,
// gives C3. The bar alone reads row 7x, column C of the grid and yields the six bytes 21 21 3B 29
// 21 21, so the pair gives one byte where the bar alone gives six. 0xA5 alone also gives C3.
LookupSpec plasserySpec() {
    // Most grid entries fall in 0x21 to 0x7E and 0x91 to 0xFF, and rows 0x, 1x and 8x are all =.
    // Most cells give one byte, but some give runs: 0x2F gives the eight bytes 21 21 2D 3A 29 2D
    // 21 21, and 0xA4 gives 58 76 2D 5C. Some outputs repeat: 0x94 and 0xB4 both give 27 27, 0x93
    // and 0xB6 both give 22, and 0x5F and 0xAD both give FE.
    LookupSpec spec = gridLookup(kPlasseryGrid, kPlasseryRules);
    // The spec is returned as gridLookup built it, with no high-code rows or high-code default set
    // here, unlike mlRevathiSpec.
    return spec;
}

}  // namespace

// plasserySpec is not constexpr, so plassery is set at dynamic initialization. A static
// initializer in another translation unit that reads plassery is not ordered against it.
const LookupSpec plassery = plasserySpec();

}  // namespace pexira::import::tables
