/*
 * Holds the data for reading Mono and MBI codes back as ML-TT: a 16 x 16 grid with one cell per
 * code, a short list of codes whose MBI reading overrides the grid, and numbered look-ahead rules
 * that let a code combine with the character after it. It mirrors the forward tables, so Mono 9E,
 * the result for ML-TT 73, reads back as 73 in row 9, column E. As in the forward grid, a cell may
 * pack several bytes: "4B765A765B" is five.
 */
#include "publishing/tables/mono_to_ml.h"

namespace pexira::publishing {
namespace {

// clang-format off
constexpr std::array<std::string_view, 16> kGrid{
    //   x0     x1     x2     x3     x4       x5     x6     x7     x8         x9     xA     xB     xC       xD     xE     xF
    "0x  =     =      =      =      =        =      =      =      =          =      =      =      =        =      =      =",
    "1x  =     =      =      =      =        =      =      =      =          =      =      =      =        =      =      =",
    "2x  =     =      41     42     43       =      =      =      =          =      =      =      =        =      =      =",
    "3x  =     =      =      =      =        =      =      =      =          =      =      =      44       =      –      =",
    "4x  45    46     47     2A     48       22     2F     77     78         =      =      =      =        =      =      =",
    "5x  =     =      =      =      =        =      =      =      =          =      =      =      =        =      =      =",
    "6x  =     =      =      =      65       68     69     6A     6B         6C     66     A3     6D       75     72     76",
    "7x  79    =      6E     6F     64       70     7A     7B     B5         C4     D8     7B5F   A1       D0     B6     =",
    "8x  6576A1 =     AC     AA     B3       BF     C0     D4     AB         =      B2     7B5D   AF       B4     C4     C8",
    "9x  7B4C  7B5E   6276AF 6C72   7B6C     D1     BE     =      BD         D9     E4     AD     BC       D2     73     A7",
    "Ax  =     D3     B0     A6     DF       74     7649   DD     C5         B1     D6     C2     6A764972 A4     765E   =",
    "Bx  A9    7BE3   7661   765C   7658     7653   765D   766B   765B       E0     58765C 67     72       7666   7B61   FE",
    "Cx  6276A1 627661 627658 6A767B5D 7BE0 CE     7B49   4972   7B50       DA     28     29     5A72     52764F 7B5A   7B60",
    "Dx  6072  7B53   527650 B7     7BB4     5C70   677668 67764E 7B68       677649 6776B6 6776AF 7B4B     4B72   4B7661 4B7660",
    "Ex  4B765A 4B765C 7B69 6972   5072     5C72   7BB5   4B765A765B =      7BD4   7BBC   7B55   6B72     7B6B   CC     6B766172",
    "Fx  6B767B58 6B764972 5872 7B58 DB   =      D5     557656 7654       7B5B   5B72   557650 AE       D7     DE     7BDE",
};

//   code  MBI result   (Mono result)
constexpr CodeResult kMbiRows[] = {
    {"26", "65 76 A1"},  // 26
    {"3E", "3E"},        // nothing
    {"43", "B4"},        // 2A
    {"46", "C4"},        // 2F
    {"CA", "C8"},        // 28
    {"CB", "7B 4C"},     // 29
    {"D5", "D2"},        // 5C 70
    {"E8", "73"},        // E8
    {"F5", "A4"},        // F5
};

// Grouped by rule number. Rule 3, for example, reads 5D followed by B6 as B8 and consumes the B6,
// while a B6 met on its own becomes "76 5D". In rule 5 the consonant rows come before the "*" row,
// so 5E with BD gives "5E 76 66", and any unlisted code keeps its own result with "76 66"
// appended.
constexpr LookAheadRow kRules[] = {
    // 1. The pair marker after N, _, b, e.
    {1, "4E", "marker", "A8"}, {1, "5F", "marker", "BA"}, {1, "62", "marker", "BF"}, {1, "65", "marker", "C6"},
    // 2. W + AF; AF alone.
    {2, "57", "AF", "AE"}, {2, "AF", "", "76 57"},
    // 3. ] + B6; B6 alone.
    {3, "5D", "B6", "B8"}, {3, "B6", "", "76 5D"},
    // 4. h + B7; B7 alone.
    {4, "68", "B7", "CA"}, {4, "B7", "", "76 6B"},
    // 5. BD after a consonant.
    {5, "49", "BD", "A2"}, {5, "4B", "BD", "A5"}, {5, "5D", "BD", "B9"}, {5, "5F", "BD", "BB"},
    {5, "61", "BD", "BE"}, {5, "64", "BD", "C3"}, {5, "66", "BD", "C7"}, {5, "68", "BD", "C9"},
    {5, "69", "BD", "CB"}, {5, "5E", "BD", "5E 76 66"}, {5, "*", "BD", "+76 66"},
};
// clang-format on

}  // namespace

const std::array<std::string_view, 16> kMonoToMlGrid = kGrid;
// 3E has no Mono reading ("–" in the grid) but reads as itself in MBI, where it is the pair
// marker.
const std::span<const CodeResult> kMbiToMlRows = kMbiRows;
const std::span<const LookAheadRow> kLookAheadRules = kRules;

}  // namespace pexira::publishing
