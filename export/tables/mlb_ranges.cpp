// MLB-TTRevathi ("&7. MLB-TTRevathi").
//
// Two ranges side by side ("41-4D 81-8D") map each code onto the code at the
// same distance in the second; "=" after a range passes its codes; "–" drops
// a code; a code followed by bytes gives those bytes ("B0 98 B8 99" is one
// code giving three). Codes not named pass unchanged.
#include "export/target_tables.h"

namespace pexira::tables {

extern const std::string_view kMlbRanges = R"(
00-2C =; 2D –; 2E-40 =; 41-4D 81-8D; 4E FC; 4F-5D 8F-9D; 5E FD; 5F-7B A1-BD; 7C-A0 =; A1-AF BE-CC;
B0 98 B8 99; B1-D1 CD-ED; D2 AE B8 A3; D3 AE B8 9C; D4 9C B8 9B; D5 98 B8 AD; D6-E3 EE-FB; E4 DD;
E5-FF =;
)";

}  // namespace pexira::tables
