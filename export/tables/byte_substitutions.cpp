// The two targets that substitute single codes instead of converting glyph by
// glyph. Each list runs in its order, every rule on the whole (Malayalam)
// text; the last MLW rule repeats one before it and changes nothing more.
#include "export/target_tables.h"

namespace pexira::tables {

// "&6. EG / KV Series".
extern const std::string_view kEgSubstitutions = R"(
AD → 40;
)";

// "&8. MLW-TTRevathi".
extern const std::string_view kMlwSubstitutions = R"(
A9 → F4; AD → EF; B6 → F3; B7 → F2; C2 → F0; C3 → F1; C3 → F1;
)";

}  // namespace pexira::tables
