// Thoolika ("&15. Thoolika"); its after-pass is kThoolikaAfterPass.
//
// Read by row (the code's high hex digit) and column (its low hex digit): "="
// is the code itself, "–" nothing, otherwise the target codes in hex, two
// digits a code.
#include "export/target_tables.h"

namespace pexira::tables {

extern const std::string_view kThoolikaGrid = R"(
| hi\lo | x0 | x1 | x2 | x3 | x4 | x5 | x6 | x7 | x8 | x9 | xA | xB | xC | xD | xE | xF |
|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|
| 0x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 1x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 2x | = | = | 60 | 2E | 2A | = | = | = | = | = | = | = | = | = | = | = |
| 3x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 4x | = | = | = | = | = | = | = | = | = | 4A | 4B | 4C | 4D | 4E | 4F | 50 |
| 5x | 51 | 52 | 53 | 54 | 55 | 56 | 57 | 58 | 59 | 5A | 61 | 62 | 63 | 64 | 65 | 66 |
| 6x | 67 | 68 | 69 | 6A | 73 | 6B | 71 | 72 | 6C | 6D | 6E | 6F | 70 | A1 | A2 | A3 |
| 7x | A4 | A5 | A6 | A8 | A9 | AA | AE | AB | AF | AC | A7 | B1 | = | = | = | = |
| 8x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 9x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| Ax | = | B4 | 4AEB | C8 | 4CEA | 4CEB | C6 | B9 | B5 | D5 | BA | B6 | 78 | D9 | BB | B7 |
| Bx | CF | C0 | DA | 75 | C9 | 7A | BC | C1 | = | 64EB | E2 | 66EB | D8 | = | 68EB | E0 |
| Cx | 74 | D7 | 76 | BF | 77 | BE | E1 | 6DEB | 6DE3 | 6FEB | 6FE6 | 70EB | CD | 56EC | 4AE9 | 66E8 |
| Dx | 66EF | D4 | C2 | DB | DC | CB | D2 | C3 | CC | DD | D1 | CE | C4 | D6 | DF | C5 |
| Ex | C7 | DE | CA | 6EE9 | D7 | 63A4 | = | = | = | = | = | = | = | = | = | = |
| Fx | = | = | = | = | = | = | = | = | = | = | = | = | = | = | 96 | = |
)";

}  // namespace pexira::tables
