// Second forms of three tables, as differences from a base table. Each entry
// is a code, its value in the second form, "/", and its value in the base
// table ("=" the code itself); the base value is checked when the form is
// built, so a list that no longer matches its base cannot go unnoticed.
#include "export/target_tables.h"

namespace pexira::tables {

// Panchami ("&13. Panchami") on the PML grid.
extern const std::string_view kPanchamiDifferences = R"(
AF B7 / E8; CF DD E8 / DD AE 9A;
)";

// Aarati ("&17. Aarati") on the Akhila grid.
extern const std::string_view kAaratiDifferences = R"(
63 EA / 3E; 67 E6 / 3C; EA EA 75 / 3E 75;
)";

// Anagha ("&11. Anagha") on the Akhila grid.
extern const std::string_view kAnaghaDifferences = R"(
22 = / 27; 23 AD / =; 24 AD / =; 65 D9 / 5E; 7C = / 59 75; 7D = / 59 55; C1 72 72 / =;
C3 D9 7D / 5E 7D; D5 F8 / 58; E5 = / 3F; E6 = / 6B 75; E7 = / C4 75; E8 = / DC 75; E9 = / 66 75;
EA = / 3E 75; EB = / 6E 75; EC = / CE 75; ED = / BF; EE = / 6E 75;
)";

}  // namespace pexira::tables
