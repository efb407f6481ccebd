// Target tables as data: a glyph table maps one ML-TT code to the codes of a
// target font; a replacement list is an ordered list of "codes → codes"
// rules. Both are built from text in the table notation (text/table_notation.h:
// 16 × 16 grids, change rows, replacement rows) or from range lists; a
// malformed table throws NotationError (a std::invalid_argument) naming the
// entry, so every table is checked the first time it is used (and by the
// tests).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "text/mltext.h"
#include "text/table_notation.h"

namespace pexira {

using Replacement = ReplacementRow;
using ReplacementList = std::vector<Replacement>;

// "76 76 → 76; 9E → 79 70;": rules separated by ";", in their order.
ReplacementList parseReplacements(std::string_view list);

// Replaces every occurrence of `find`, left to right, without overlap, in one
// pass. Returns the number of replacements.
std::size_t replaceAll(MlText& text, MlTextView find, MlTextView replace);

class GlyphTable {
public:
    // Every code gives itself.
    GlyphTable();

    // A 16 × 16 grid, one line a row: "| 4x | = | A5 | – | B5F0 | ... |" with
    // the row's high hex digit leading; "=" the code itself, "–" nothing,
    // otherwise the output codes. Lines that are not rows (the header, the
    // rule under it) are skipped; all 16 rows must be there.
    static GlyphTable fromGrid(std::string_view grid);

    // A range list: "00-2C =; 2D –; 41-4D 81-8D; B0 98 B8 99;". Two ranges
    // side by side map by distance, "=" passes, "–" drops, a code followed by
    // codes gives them. Codes not named pass. A code named twice is an error.
    static GlyphTable fromRanges(std::string_view list);

    // An ordered list of single-code substitutions ("AD → 40;"), each rule
    // acting on the result of the rules before it, as if each ran over the
    // whole text in turn.
    static GlyphTable fromSubstitutions(std::string_view list);

    // This table with the entries of a list of change rows changed:
    // "AF | E8 | B7;" gives AF the value B7 where this table gives E8. The
    // base value must be this table's ("=" the code itself).
    GlyphTable withDifferences(std::string_view list) const;

    const MlText& operator[](std::uint8_t code) const { return out_[code]; }

private:
    std::array<MlText, 256> out_;
};

}  // namespace pexira
