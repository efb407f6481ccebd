/*
 * Holds the data for turning ML-TT codes into the Mono encoding and its MBI variant: a 16 x 16
 * grid of single-code results, lists keyed by sequences of two, three and four codes, and the few
 * rows where the MBI result replaces the Mono one. The arrays are constexpr and private to this
 * file; the named objects at the end are the only way other code reaches them, as a copy of the
 * grid and as spans over the lists. A grid cell may hold several bytes written together, such as
 * "49BD" for 49 then BD, while the list rows separate their bytes with spaces.
 */
#include "publishing/tables/mono_tables.h"

namespace pexira::publishing {
namespace {

// clang-format off
constexpr std::array<std::string_view, 16> kGrid{
    //   x0   x1   x2   x3   x4   x5   x6   x7   x8   x9   xA   xB   xC   xD   xE   xF
    "0x  –    –    –    –    –    –    –    =    –    =    =    –    –    =    –    –",
    "1x  –    –    –    –    –    –    –    –    –    –    –    –    –    –    –    –",
    "2x  =    =    45   –    2A   =    20   =    =    =    =    =    =    =    =    =",
    "3x  =    =    =    =    =    =    =    =    =    =    =    =    28   =    29   =",
    "4x  20   22   23   24   3C   40   41   42   44   =    =    =    =    =    =    =",
    "5x  =    =    =    =    =    =    =    =    =    =    =    =    =    =    =    =",
    "6x  =    =    =    =    74   64   6A   BB   65   66   67   68   69   6C   72   73",
    "7x  75   =    6E   9E   A5   6D   6F   47   48   70   76   77   –    –    –    –",
    "8x  –    –    –    –    –    –    –    –    –    –    –    –    –    –    –    –",
    "9x  –    –    –    –    –    –    –    –    –    –    –    –    –    –    –    –",
    "Ax  –    7C   49BD 6B   AD   4BBD A3   9F   4E81 B0   83   88   82   9B   FC   8C",
    "Bx  A2   A9   8A   84   8D   78   7E   D3   5DB6 5DBD 5F81 5FBD 9C   98   96   85",
    "Cx  86   9A   AB   64BD 79   A8   6581 66BD 8F   68BD 68B7 69BD EE   556F55 C5 5FB8",
    "Dx  7D   95   9D   A1   87   F6   AA   FD   7A   99   C9   F4   DE   A7   FE   A4",
    "Ex  B9   =    8474 67B5 9A   D5   –    –    –    –    –    –    –    –    –    –",
    "Fx  –    –    –    –    –    –    –    –    –    –    –    –    –    –    BF   –",
};

// In the order in which they are tested.
constexpr SequenceRow kPairs[] = {
    {"7B 5F", "7B"}, {"7B 5D", "8B"}, {"7B 4C", "90"}, {"7B 5E", "91"}, {"7B 6C", "94"}, {"7B E0", "C4"},
    {"7B 49", "C6"}, {"7B 50", "C8"}, {"7B 5A", "CE"}, {"7B 60", "CF"}, {"7B 53", "D1"}, {"7B 68", "D8"},
    {"7B 4B", "DC"}, {"7B 69", "E2"}, {"7B B5", "E6"}, {"7B D4", "E9"}, {"7B B4", "D4"}, {"7B BC", "EA"},
    {"7B 55", "EB"}, {"7B 6B", "ED"}, {"7B 58", "F3"}, {"7B 5B", "F9"}, {"7B DE", "FF"}, {"7B E3", "B1"},
    {"6C 72", "93"}, {"49 72", "C7"}, {"5A 72", "CC"}, {"60 72", "D0"}, {"4B 72", "DD"}, {"69 72", "E3"},
    {"50 72", "E4"}, {"5C 72", "E5"}, {"6B 72", "EC"}, {"58 72", "F2"}, {"5B 72", "FA"}, {"5D 72", "5D BC"},
    {"68 72", "65 BC"}, {"61 72", "61 BC"},
};

// Keys of three codes; a result may be one byte or two, as "69 76 61" gives "66 B2".
constexpr SequenceRow kTriples[] = {
    {"65 76 A1", "80"},    {"65 76 5D", "64 B6"}, {"62 76 A1", "C0"},    {"62 76 AF", "92"},
    {"62 76 61", "C1"},    {"62 76 58", "C2"},    {"52 76 4F", "CD"},    {"52 76 50", "D2"},
    {"67 76 AF", "DB"},    {"67 76 4E", "D7"},    {"67 76 49", "D9"},    {"67 76 B6", "DA"},
    {"4B 76 60", "DF"},    {"4B 76 5A", "E0"},    {"4B 76 B2", "E7"},    {"55 76 50", "FB"},
    {"55 76 56", "F7"},    {"69 76 61", "66 B2"}, {"69 76 5C", "66 B3"}, {"6B 76 58", "68 B4"},
    {"6B 76 49", "68 A6"}, {"6B 76 5C", "68 B3"}, {"6B 76 5E", "68 AE"}, {"6B 76 5D", "68 B6"},
    {"A3 76 61", "6B B2"}, {"5D 76 58", "5D B4"}, {"5D 76 5C", "5D B3"}, {"6A 76 61", "67 B2"},
    {"49 76 6B", "49 B7"}, {"5E 76 66", "5E BD"},
};

// Keys of four codes; results run from one byte ("AC") to three ("68 B4 6E").
constexpr SequenceRow kQuads[] = {
    {"6A 76 49 72", "AC"}, {"6A 76 7B 5D", "C3"}, {"6B 76 49 72", "F1"},
    {"6B 76 7B 58", "F0"}, {"6B 76 61 72", "EF"}, {"6B 76 58 72", "68 B4 6E"},
};

//  table              key         MBI result   (Mono result)
constexpr ReplacedRow kMbiRows[] = {
    {MonoTable::Glyph,  "73",       "E8"},      // 9E
    {MonoTable::Glyph,  "A4",       "F5"},      // AD
    {MonoTable::Glyph,  "A8",       "4E 3E"},   // 4E 81
    {MonoTable::Glyph,  "B4",       "43"},      // 8D
    {MonoTable::Glyph,  "BA",       "5F 3E"},   // 5F 81
    {MonoTable::Pair,   "7B 4C",    "CB"},      // 90
    {MonoTable::Triple, "65 76 A1", "26"},      // 80
};
// clang-format on

}  // namespace

// A copy of the sixteen views, which still point into the literals above.
const std::array<std::string_view, 16> kMonoGlyphGrid = kGrid;
// Of the 38 pair keys, the first 24 start with 7B and the other 14 end with 72; "7B 5F" gives back
// just 7B.
const std::span<const SequenceRow> kMonoPairs = kPairs;
const std::span<const SequenceRow> kMonoTriples = kTriples;
const std::span<const SequenceRow> kMonoQuads = kQuads;
// Each row overrides the Mono result for the named table and key, and its trailing comment keeps
// the Mono value: glyph 73, "9E" in grid row 7, column 3, becomes E8 in MBI, and the triple "65 76
// A1" gives 26 instead of 80.
const std::span<const ReplacedRow> kMbiReplacedRows = kMbiRows;

}  // namespace pexira::publishing
