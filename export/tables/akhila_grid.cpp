// Akhila ("&18. Akhila", and "&19. Oldmal", which is the same table). Aarati
// and Anagha are this grid with the differences in kAaratiDifferences and
// kAnaghaDifferences.
//
// Read by row (the code's high hex digit) and column (its low hex digit): "="
// is the code itself, "–" nothing, otherwise the target codes in hex, two
// digits a code.
#include "export/target_tables.h"

namespace pexira::tables {

extern const std::string_view kAkhilaGrid = R"(
| hi\lo | x0 | x1 | x2 | x3 | x4 | x5 | x6 | x7 | x8 | x9 | xA | xB | xC | xD | xE | xF |
|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|
| 0x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 1x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 2x | = | = | 27 | = | = | = | = | = | = | = | = | = | = | – | = | = |
| 3x | = | = | = | = | = | = | = | = | = | = | = | = | 8B | = | 9B | = |
| 4x | = | 61 | 41 | 7C | 5C | E4 | 60 | 7E | 4F | 6B | 4B | 67 | 47 | 71 | 63 | 43 |
| 5x | 6A | 4A | 77 | 54 | DA | 51 | 99 | 66 | 74 | 9C | 64 | 44 | 6E | 70 | 50 | 62 |
| 6x | 42 | 6D | 79 | 3E | 72 | 5E | 9A | 3C | 76 | 73 | 53 | 78 | 48 | 5D | 69 | 49 |
| 7x | 75 | 55 | 5A | 65 | 45 | 6F | 5B | 68 | AE | 59 | 56 | 7A | 5975 | 5955 | = | = |
| 8x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 9x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| Ax | = | C4 | 6B7D | D1 | C5 | 677D | DC | C6 | 637B | 57 | C7 | C8 | 46 | DE | C9 | CA |
| Bx | CB | CC | CD | 4E | DF | E0 | CE | 4D | CF | 707D | 627B | 627D | E1 | D0 | 6D7D | 797B |
| Cx | 52 | = | 6C | 5E7D | 4C | D4 | 767B | 737D | D2 | 787D | D3 | 487D | 83 | E8 | C0 | E7 |
| Dx | E9 | A2 | AA | D7 | B3 | 58 | B4 | FA | = | D6 | A1 | = | 87 | FE | A5 | AB |
| Ex | AC | F9 | FB | A8 | D5 | 3F | 6B75 | C475 | DC75 | 6675 | 3E75 | 6E75 | CE75 | BF | 6E75 | = |
| Fx | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
)";

}  // namespace pexira::tables
