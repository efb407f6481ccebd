// Baraha ("&21. Baraha").
//
// Read by row (the code's high hex digit) and column (its low hex digit): "="
// is the code itself, "–" nothing, otherwise the target codes in hex, two
// digits a code.
#include "export/target_tables.h"

namespace pexira::tables {

extern const std::string_view kBarahaGrid = R"(
| hi\lo | x0 | x1 | x2 | x3 | x4 | x5 | x6 | x7 | x8 | x9 | xA | xB | xC | xD | xE | xF |
|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|
| 0x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 1x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 2x | = | = | = | = | = | = | = | = | = | = | = | = | = | – | = | = |
| 3x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 4x | = | = | = | = | = | = | = | = | = | 4B | 2D | 4D | 4E | 4F | 50 | 51 |
| 5x | 52 | 53 | 54 | 55 | 56 | 57 | 58 | 59 | 5A | 61 | 62 | 63 | 64 | 65 | 66 | 67 |
| 6x | 68 | 69 | 6A | 6B | 6C | 6D | 6E | 6F | 70 | 71 | 72 | 73 | 74 | 78 | 79 | 7A |
| 7x | A1 | A2 | A3 | A4 | A5 | A6 | A7 | 49 | 4A | F5 | FB | F6 | = | = | = | = |
| 8x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 9x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| Ax | = | AF | 4BF8 | B1 | 4DDE | 4DF8 | B4 | B5 | B6 | BA | BB | BC | A8 | BD | 59EA | C0 |
| Bx | C1 | C5 | C6 | A9 | C7 | C9 | CB | CD | 65F0 | 65F8 | CE | 67F8 | CC | CF | 69F8 | D0 |
| Cx | AA | 6CF7 | AB | 6DF8 | AC | D7 | D1 | 71F8 | 71FC | 73F8 | 73FE | 74F8 | D4 | 57E8 | 4BE6 | 67EE |
| Dx | 67ED | 50E2 | D6 | D5 | CA | C4 | B8 | BF | D3 | C8 | B9 | C2 | B3 | D2 | BE | C3 |
| Ex | B0 | B2 | A9F7 | 72E6 | = | = | = | = | = | = | = | = | = | = | = | = |
| Fx | = | = | = | = | = | = | = | = | = | = | = | = | = | = | 2D | = |
)";

}  // namespace pexira::tables
