// A meaning's two spellings: Unicode Malayalam in word lists, ML-TT glyphs in
// the dictionary file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/mltext.h"

namespace pexira {

// Why a Unicode meaning cannot be stored, or nothing.
enum class MeaningProblem { LatinOrDigit, NoGlyph, ControlCharacter };

struct MeaningGlyphs {
    MlText glyphs;
    std::optional<MeaningProblem> problem;
};

// The ML-TT glyphs of a Unicode meaning, the same the Unicode → ML-TT
// conversion of the command line gives. A meaning holding a Latin letter or a
// digit, a control character, or a character that has no glyph code (written
// "?"), is refused, and so is one that gives no glyphs at all.
MeaningGlyphs meaningGlyphs(std::u16string_view unicode);

// A stored meaning read back as Unicode (conjoining chillu spelling).
std::u16string meaningUnicode(MlTextView glyphs);

}  // namespace pexira
