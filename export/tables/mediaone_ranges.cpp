// MediaOne ("&20. MediaOne").
//
// Two ranges side by side ("41-4D 81-8D") map each code onto the code at the
// same distance in the second; "=" after a range passes its codes; "–" drops
// a code; a code followed by bytes gives those bytes ("B0 98 B8 99" is one
// code giving three). Codes not named pass unchanged.
#include "export/target_tables.h"

namespace pexira::tables {

extern const std::string_view kMediaOneRanges = R"(
00-2C =; 2D –; 2E-40 =; 41-4C A1-AC; 4D 86; 4E-7B AE-DB; 7C-A0 =; A1 82; A2 A9 83; A3 84; A4 89;
A5 AB 83; A6 8A; A7 8C; A8 AE 5B; A9 5E; AA-AC 92-94; AD-B1 98-9C; B2 DC; B3 8B; B4-B8 DD-E1;
B9 BD 83; BA BF 5B; BB BF 83; BC-BD E2-E3; BE C1 83; BF C2 5B; C0 E4; C1 C4 5D; C2 E5; C3 C5 83;
C4 E6; C5 C6 C6; C6 C8 5B; C7 C9 83; C8 E7; C9 CB 83; CA CB E8; CB CC 83; CC-CD E9-EA; CE A9 D6 B3;
CF-D1 EC-EE; D2 CC D6 C1; D3-E1 F0-FE; E2 8B 5D; E3 CA D6 B3; E4 C4 5D; E5-FD =; FE 2D; FF =;
)";

}  // namespace pexira::tables
