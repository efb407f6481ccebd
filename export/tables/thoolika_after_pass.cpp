// Thoolika's after-pass, run in this order on the whole output once the
// glyphs are converted: "e®q" becomes "eë", then "e®-q" becomes "eë" (the
// second also drops the hyphenation mark between the codes).
#include "export/target_tables.h"

namespace pexira::tables {

extern const std::string_view kThoolikaAfterPass = R"(
65 AE 71 → 65 EB; 65 AE 2D 71 → 65 EB;
)";

}  // namespace pexira::tables
