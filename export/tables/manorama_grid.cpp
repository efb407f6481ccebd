// Manorama ("&9. Manorama"): the one table that drops what it does not keep.
// CR gives CR LF and LF is dropped, so each line break gives one CR LF.
//
// Read by row (the code's high hex digit) and column (its low hex digit): "="
// is the code itself, "–" nothing, otherwise the target codes in hex, two
// digits a code.
#include "export/target_tables.h"

namespace pexira::tables {

extern const std::string_view kManoramaGrid = R"(
| hi\lo | x0 | x1 | x2 | x3 | x4 | x5 | x6 | x7 | x8 | x9 | xA | xB | xC | xD | xE | xF |
|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|
| 0x | – | – | – | – | – | – | – | – | – | – | – | – | – | 0D0A | – | – |
| 1x | – | – | – | – | – | – | – | – | – | – | – | – | – | – | – | – |
| 2x | = | = | 27 | A5 | = | = | = | 22 | = | = | = | = | = | = | = | = |
| 3x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |
| 4x | – | A5 | A6 | A7 | A9 | AB | AE | AF | B2 | B5 | B6 | B7 | B8 | B9 | BA | BB |
| 5x | BC | BD | BE | BF | C0 | C1 | C2 | C3 | C4 | C5 | C6 | C7 | C8 | C9 | CB | CC |
| 6x | CD | CE | CF | F8 | F9 | DC | 7B | DD | D5 | D6 | D7 | D8 | D9 | DE | DF | E0 |
| 7x | E1 | E2 | E3 | E6 | E7 | EC | ED | A2 | A3 | 63 | 62 | 64 | – | – | – | – |
| 8x | – | – | – | – | – | – | – | – | – | – | – | – | – | – | – | – |
| 9x | – | – | – | – | – | – | – | – | – | – | – | – | – | – | – | – |
| Ax | – | 41 | B5F0 | 66 | 50 | 81 | 43 | 42 | 82 | 46 | 45 | 47 | 59 | 49 | 48 | 4A |
| Bx | 6A | 67 | 69 | 58 | 4C | 77 | 4B | 7A | 4D | 83 | 84 | 86 | 4F | 4E | 7C | 87 |
| Cx | 56 | 78 | 57 | 88 | 5A | 55 | 8C | 89 | DB | 8A | 54 | 85 | D8ED78 | C1EDC1 | B5EDBF | CCEDC7 |
| Dx | CCEDC6 | BAEDBB | D9EDCE | D9EDC8 | 74 | 72 | BCEDBC | 70 | D8EDC5 | 73 | BCEDBE | 71 | 75 | D6EDBA | 6D | 76 |
| Ex | B5EDC4 | 6F | 61 | D7EDBF | 78 | DCEDC9 | B5E1 | 41E1 | 43E1 | C3E1 | F8E1 | C8E1 | 4BE1 | CFED41 | 65 | – |
| Fx | – | – | – | – | – | – | – | – | – | – | – | – | – | – | EB | – |
)";

}  // namespace pexira::tables
