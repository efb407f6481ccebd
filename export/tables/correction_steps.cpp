// The chandrakala correction, step by step in its order: the three virama
// steps collapse repeated viramas, the others spell ligatures out as separate
// glyphs ("yp", "ev]", "Ip", ..., "bv¡").
#include "export/target_tables.h"

namespace pexira::tables {

extern const std::string_view kChandrakalaSteps = R"(
76 76 76 76 → 76; 76 76 76 → 76; 76 76 → 76; 9E → 79 70; 9F → 79 71; E5 → 65 76 5D; E6 → 49 70;
E7 → A1 70; E8 → A6 70; E9 → 57 70; EA → 63 70; EB → 5C 70; EC → B6 70; ED → 62 76 A1; EE → 5C 70;
)";

}  // namespace pexira::tables
