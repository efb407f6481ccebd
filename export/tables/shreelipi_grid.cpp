// Shreelipi ("&10. Shreelipi (512 or 502)").
//
// Read by row (the code's high hex digit) and column (its low hex digit): "="
// is the code itself, "–" nothing, otherwise the target codes in hex, two
// digits a code.
#include "export/target_tables.h"

namespace pexira::tables {

extern const std::string_view kShreelipiGrid = R"(
| hi\lo | x0 | x1 | x2 | x3 | x4 | x5 | x6 | x7 | x8 | x9 | xA | xB | xC | xD | xE | xF |
|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|
| 0x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 1x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 2x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 3x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 4x | 2A | = | = | = | = | = | 49 | 4A | 4B | 57 | 58 | 59 | 5A | 82 | 5C | 4D |
| 5x | 5E | 5F | 60 | 61 | 62 | 63 | 64 | 65 | 66 | 67 | 68 | 69 | 6A | 6B | 6C | 6D |
| 6x | 6E | 6F | 70 | 71 | 72 | 73 | 74 | 75 | 76 | 77 | 78 | 79 | 7A | 4C | 5D | 7D |
| 7x | 4F | 50 | 51 | 52 | 53 | 54 | 56 | 55 | 40 | 7C | 7E | 4E | = | = | = | = |
| 8x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 9x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| Ax | = | A8 | 57E6 | 83 | AB | 59E6 | CB | B0 | 5CFF | B5 | B4 | 9F | A6 | BA | B9 | BE |
| Bx | C0 | C7 | C8 | A2 | CD | CE | D0 | D3 | D5 | 6BE6 | 6DFF | 6DE6 | D2 | DA | DB | E1 |
| Cx | A1 | E3 | A4 | 73E6 | A5 | E7 | 76FF | 77E6 | EA | 79E6 | F4 | 7AE6 | F0 | B8 | 579B | 6D9C |
| Dx | 6DC9 | B1 | F9 | F8 | CC | C3 | B2 | BD | F2 | CF | B3 | C2 | AF | E9 | BC | C4 |
| Ex | A9 | AE | A3 | 789B | E3 | 6A4F | 574F | A84F | CB4F | 654F | 714F | 6A4F | D04F | E0 | = | = |
| Fx | = | = | = | = | = | = | = | = | = | = | = | = | = | = | 96 | = |
)";

}  // namespace pexira::tables
