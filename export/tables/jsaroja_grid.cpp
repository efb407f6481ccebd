// J*Saroja ("&22. J*Saroja").
//
// Read by row (the code's high hex digit) and column (its low hex digit): "="
// is the code itself, "–" nothing, otherwise the target codes in hex, two
// digits a code.
#include "export/target_tables.h"

namespace pexira::tables {

extern const std::string_view kJSarojaGrid = R"(
| hi\lo | x0 | x1 | x2 | x3 | x4 | x5 | x6 | x7 | x8 | x9 | xA | xB | xC | xD | xE | xF |
|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|
| 0x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 1x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 2x | = | E0 | DE | = | E5 | E6 | E7 | 22 | E9 | EA | D7 | EC | = | – | = | ED |
| 3x | = | = | = | = | = | = | = | = | = | = | EE | EF | = | E2 | = | = |
| 4x | = | 4C | 3A | 54 | 4B | DA | 74 | 5D | 51 | 64 | 44 | 7A | 5A | 62 | 76 | 56 |
| 5x | 77 | 57 | 42 | 6D | 41 | 7D | 40 | 6E | 66 | 46 | 70 | 50 | 72 | 65 | 45 | 7E |
| 6x | 3E | = | 75 | 67 | 79 | 68 | 78 | 71 | 69 | 43 | 3C | 63 | 7C | 6C | 6A | 4A |
| 7x | 6B | 6F | 7B | = | 53 | 4F | 5B | 3B | C8 | 55 | 49 | 59 | = | = | = | = |
| 8x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 9x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| Ax | = | 29 | DC | CA | CF | = | 28 | 2A | 26 | D6 | C9 | 4D | 4E | 21 | D1 | 5C |
| Bx | D2 | 60 | D3 | 52 | D4 | D5 | 27 | D8 | 2F | = | 5E | DD | D9 | 2B | = | 24 |
| Cx | 47 | = | 48 | 23 | 58 | 3D | 25 | = | CC | = | CD | = | = | = | 645B6D | = |
| Dx | = | = | = | = | = | CE | = | = | = | = | = | = | = | = | = | = |
| Ex | 645B66 | = | 5279 | = | CB | = | = | = | = | = | = | = | = | = | = | = |
| Fx | = | = | = | = | = | = | = | = | = | = | = | = | = | = | 2D | = |
)";

}  // namespace pexira::tables
