// MatwebGlyph: one Malayalam code on its own, when no quad, triple or pair
// rule takes the window (clipboard form; on the page CR gives "<br>" CR LF).
//
// Read by row (the code's high hex digit) and column (its low hex digit): "="
// is the code itself, "–" nothing, otherwise the target codes in hex, two
// digits a code.
#include "export/target_tables.h"

namespace pexira::tables {

extern const std::string_view kMatwebGlyphGrid = R"(
| hi\lo | x0 | x1 | x2 | x3 | x4 | x5 | x6 | x7 | x8 | x9 | xA | xB | xC | xD | xE | xF |
|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|
| 0x | = | = | = | = | = | = | = | = | = | = | = | = | = | 0D0A | = | = |
| 1x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 2x | = | = | 60 | = | 2E | = | = | = | = | = | = | = | = | – | = | = |
| 3x | = | = | = | = | = | = | = | = | = | = | = | = | 28 | = | 29 | = |
| 4x | = | = | = | = | = | 63 | = | = | = | 4A | 4B | 4C | 4D | 4E | 4F | 50 |
| 5x | 51 | 52 | 53 | 54 | 55 | 56 | 57 | 58 | 59 | 5A | 61 | 62 | 45 | 64 | 65 | 66 |
| 6x | 67 | 68 | 69 | 6A | 73 | 6B | 71 | 72 | 6C | 6D | 6E | 6F | 70 | EA | EF | F0 |
| 7x | F1 | F2 | F3 | F6 | F7 | F8 | FA | F9 | FC | E1 | F4 | E2 | E1F1 | E1F2 | = | = |
| 8x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 9x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| Ax | = | BC | 4AEB | 26 | 24 | 4CEB | CB | 9F | 4FFE | D6 | 83 | 88 | 78 | FB | AF | 8C |
| Bx | 3C | 89 | 8A | 75 | 8D | 3E | AA | D3 | 64E7 | 64EB | 66FE | 66EB | 9C | 98 | 96 | E0 |
| Cx | 74 | 9A | 76 | 6BEB | 77 | C8 | 6CFE | 6DEB | 8F | 6FEB | 6FE6 | 70EB | 82 | 56FA56 | C5 | 66E8 |
| Dx | 7D | 95 | 9D | BB | 87 | A8 | 84 | B4 | 7A | 99 | C9 | A7 | DE | CA | 7E | 23 |
| Ex | B9 | AC | 7573 | 6EE9 | 9A | 6BE7 | 4AF1 | BCF1 | CBF1 | 58F1 | 6AF1 | 45F1 | AAF1 | C0 | D5 | – |
| Fx | – | – | – | – | – | – | – | – | – | – | – | – | – | – | 5F | = |
)";

}  // namespace pexira::tables
