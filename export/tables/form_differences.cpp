// Second forms of three tables, as change rows on a base table: each entry
// is "code | value in the base table | value in the second form" ("=" the
// code itself); the base value is checked when the form is built, so a list
// that no longer matches its base cannot go unnoticed.
#include "export/target_tables.h"

namespace pexira::tables {

// Panchami ("&13. Panchami") on the PML grid.
extern const std::string_view kPanchamiDifferences = R"(
AF | E8 | B7; CF | DD AE 9A | DD E8;
)";

// Aarati ("&17. Aarati") on the Akhila grid.
extern const std::string_view kAaratiDifferences = R"(
63 | 3E | EA; 67 | 3C | E6; EA | 3E 75 | EA 75;
)";

// Anagha ("&11. Anagha") on the Akhila grid.
extern const std::string_view kAnaghaDifferences = R"(
22 | 27 | =; 23 | = | AD; 24 | = | AD; 65 | 5E | D9; 7C | 59 75 | =; 7D | 59 55 | =; C1 | = | 72 72;
C3 | 5E 7D | D9 7D; D5 | 58 | F8; E5 | 3F | =; E6 | 6B 75 | =; E7 | C4 75 | =; E8 | DC 75 | =; E9 | 66 75 | =;
EA | 3E 75 | =; EB | 6E 75 | =; EC | CE 75 | =; ED | BF | =; EE | 6E 75 | =;
)";

}  // namespace pexira::tables
