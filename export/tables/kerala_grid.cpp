// Kerala ("&23. Kerala").
//
// Read by row (the code's high hex digit) and column (its low hex digit): "="
// is the code itself, "–" nothing, otherwise the target codes in hex, two
// digits a code.
#include "export/target_tables.h"

namespace pexira::tables {

// Parsed by GlyphTable::fromGrid into keralaTable(). Worked reads: code 41 (row 4x, column x1)
// gives A5; A2 gives the two codes B5 F0; CC gives three, D8 A1 DA; 2D gives nothing, so that code
// is dropped. Rows 0x to 3x apart from 2D, and all of rows 8x, 9x and Fx, pass unchanged. EB and
// EE both give C8 F3, and 7C and 7D give 63 F6 and 63 F5. Any edit must keep two hex digits for
// each code in a cell and all sixteen columns in each row.
extern const std::string_view kKeralaGrid = R"(
| hi\lo | x0 | x1 | x2 | x3 | x4 | x5 | x6 | x7 | x8 | x9 | xA | xB | xC | xD | xE | xF |
|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|
| 0x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 1x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 2x | = | = | = | = | = | = | = | = | = | = | = | = | = | – | = | = |
| 3x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 4x | = | A5 | A6 | A7 | A9 | AB | AE | AF | B2 | B5 | B6 | B7 | B8 | B9 | BA | BB |
| 5x | BC | BD | BE | BF | C0 | C1 | C2 | C3 | C4 | C5 | C6 | C7 | C8 | C9 | CB | CC |
| 6x | CD | CE | CF | F8 | F9 | DC | 7B | DD | D5 | D6 | D7 | D8 | D9 | DE | F2 | E0 |
| 7x | E1 | E2 | E3 | E6 | E7 | EC | ED | A2 | A3 | 63 | 62 | 64 | 63F6 | 63F5 | = | = |
| 8x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 9x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| Ax | = | 41 | B5F0 | 66 | 50 | B7EF | 43 | 42 | BAEE | 46 | 45 | 47 | 59 | 49 | 48 | 4A |
| Bx | 6A | 67 | 69 | 58 | 4C | 77 | 4B | 7A | 4D | C9EF | CCEE | CCEF | 4F | 4E | 7C | CFEE |
| Cx | 56 | DA | 57 | DCEF | 5A | 55 | D5EE | D6EF | DB | D8EF | 54 | D9EF | D8A1DA | C1A1C1 | B5A1BF | CCEDC7 |
| Dx | CCEDC6 | BAA1BB | D9EDCE | AD | 74 | 72 | BCEDBC | 70 | D8EDC5 | 73 | BCEDBE | 71 | 75 | D6EDBA | 6D | 76 |
| Ex | B5EDC4 | 6F | 61 | D7EDBF | 78 | DCEDC9 | B5F3 | 41F3 | 43F3 | C3F3 | F8F3 | C8F3 | 4BF3 | CFED41 | C8F3 | = |
| Fx | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
)";

}  // namespace pexira::tables
