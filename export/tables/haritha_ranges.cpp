// Haritha ("&16. Haritha").
//
// Two ranges side by side ("41-4D 81-8D") map each code onto the code at the
// same distance in the second; "=" after a range passes its codes; "–" drops
// a code; a code followed by bytes gives those bytes ("B0 98 B8 99" is one
// code giving three). Codes not named pass unchanged.
#include "export/target_tables.h"

namespace pexira::tables {

extern const std::string_view kHarithaRanges = R"(
00-21 =; 22 27; 23 2A; 24-3B =; 3C 24; 3D =; 3E 24; 3F-A0 =; A1 7C; A2-A4 A1-A3; A5-A7 A8-AA; A8 AE;
A9 B3; AA-AB B9-BA; AC-AD BD-BE; AE C1; AF-B0 C3-C4; B1-B4 C9-CC; B5 CE; B6-B7 D0-D1; B8-B9 D4-D5;
BA-BE D8-DC; BF-C2 E0-E3; C3-C5 E6-E8; C6 EA; C7-C8 ED-EE; C9-CA FB-FC; CB FF; CC 6B 76 E2; CD BC;
CE 7D; CF D7; D0 D6; D1 B0; D2 FE; D3 FD; D4 CF; D5 C8; D6 B1; D7 C2; D8 F6; D9 CD; DA B2; DB C6;
DC A7; DD EB; DE C0; DF C7; E0 7E; E1 A6; E2 D2; E3 F0; E4 E2; E5 5C 70; E6-FD =; FE AD; FF =;
)";

}  // namespace pexira::tables
