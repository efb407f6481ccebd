// PML ("&14. PML-....-CS"); the Panchami form is this grid with the
// differences in kPanchamiDifferences.
//
// Read by row (the code's high hex digit) and column (its low hex digit): "="
// is the code itself, "–" nothing, otherwise the target codes in hex, two
// digits a code.
#include "export/target_tables.h"

namespace pexira::tables {

extern const std::string_view kPmlGrid = R"(
| hi\lo | x0 | x1 | x2 | x3 | x4 | x5 | x6 | x7 | x8 | x9 | xA | xB | xC | xD | xE | xF |
|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|
| 0x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 1x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 2x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 3x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 4x | = | C5 | BF | 82 | 83 | 84 | 85 | 86 | 87 | 88 | 89 | 8A | 8B | 8C | DE | D3 |
| 5x | D1 | CB | C7 | D0 | 7E | B0 | 9C | C3 | BB | 98 | 99 | 9A | 9B | B2 | BA | DD |
| 6x | 9F | C4 | F0 | F1 | FA | F2 | F8 | F9 | F3 | F4 | F5 | F6 | F7 | A1 | A2 | A3 |
| 7x | A9 | A8 | A6 | A5 | A4 | AA | AE | AC | AF | AB | A7 | B1 | = | = | = | = |
| 8x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 9x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| Ax | = | B4 | 88EB | BC | 8AEA | 8AEB | C6 | B9 | C1 | D5 | C8 | B8 | FF | D9 | C3E5 | E8 |
| Bx | CE | C0 | DA | FC | C2 | B3 | C9 | B5 | B6 | B2EB | E2 | DDEB | D8 | = | C4EB | E0 |
| Cx | FB | D7 | FD | F2EB | FE | BE | E1 | F4EB | F4E3 | F6EB | F6E6 | F7EB | CD | B0EC | 88E9 | DDAE9A |
| Dx | DDEF | D4 | F7AEC4 | DB | DC | CC | D2 | C3AEC4 | F6AE98 | 9BAE98 | D1AEC7 | CF | 8AAEC4 | D6 | DF | BBAEC4 |
| Ex | 88AEBB | 8AAE9B | CA | F5E9 | D7 | 9BA9 | = | = | = | = | = | = | = | = | = | = |
| Fx | = | = | = | = | = | = | = | = | = | = | = | = | = | = | 5E | = |
)";

}  // namespace pexira::tables
