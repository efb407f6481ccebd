// Matweb's look-ahead rules: a window of four, three or two ML-TT codes that
// gives Matweb codes as a whole. A key matches only the whole window; the
// lists are tried quad, triple, pair, and then MatwebGlyph takes one code.
#include "export/target_tables.h"

namespace pexira::tables {

extern const std::string_view kMatwebQuad = R"(
6A 76 7B 53 → 5E; 6A 76 7B 5D → C3; 6A 76 49 72 → 86; 6B 76 49 72 → A4; 6B 76 61 72 → A2;
)";

extern const std::string_view kMatwebTriple = R"(
65 76 A1 → 22; 4B 76 B2 → 40; 55 76 56 → A9; 58 76 5C → BA; 62 76 A1 → C0; 52 76 4F → CD;
52 76 50 → D2; 67 76 49 → D9; 67 76 AF → DB; 4B 76 60 → DF; 62 76 AF → 92; 55 76 50 → 9B;
62 76 58 → C2; 67 76 4E → D7; 67 76 B6 → DA;
)";

extern const std::string_view kMatwebPair = R"(
6B 72 → 49; 7B E3 → 5E; 7B 6B → 79; 50 72 → 7C; 7B 5D → 8B; 7B 4C → 90; 7B 5E → 91; 7B 6C → 94;
7B 50 → 97; 58 72 → A5; 7B 58 → A6; 7B 5B → AB; 5B 72 → AE; 7B 69 → B1; 5C 72 → B5; 7B D4 → B8;
69 72 → B3; 7B DE → B6; 7B 55 → BD; 7B 61 → BE; 7B E0 → C4; 7B 49 → C6; 49 72 → C7; 5A 72 → CC;
7B 5A → CE; 7B 60 → CF; 60 72 → D0; 7B 4B → DC; 4B 72 → DD; 6C 72 → 93; 7B B4 → D4; 76 57 → E5;
76 5D → E7; 76 5B → E8; 76 66 → EB; 7B BC → A1; 7B 53 → D1; 7B 68 → D8; 7B B5 → FF;
)";

}  // namespace pexira::tables
