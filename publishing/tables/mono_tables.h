// The Mono and MBI lookup tables as written: the 16 x 16 glyph grid and the
// pair, triple and quad lists, each key and result as hex bytes.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace pexira::publishing {

// One list row: ML-TT key codes, then the result codes ("7B 5F" -> "7B").
struct SequenceRow {
    std::string_view key;
    std::string_view result;
};

// A replaced row of the MBI set: which table, its key and its MBI result.
enum class MonoTable { Glyph, Pair, Triple, Quad };
struct ReplacedRow {
    MonoTable table;
    std::string_view key;
    std::string_view result;
};

// Row n of the grid is the line for codes n0-nF, led by "nx": sixteen cells,
// "=" for the code itself, "–" for nothing, otherwise the Mono bytes in hex.
extern const std::array<std::string_view, 16> kMonoGlyphGrid;
extern const std::span<const SequenceRow> kMonoPairs;
extern const std::span<const SequenceRow> kMonoTriples;
extern const std::span<const SequenceRow> kMonoQuads;
// The rows in which MBI differs from Mono.
extern const std::span<const ReplacedRow> kMbiReplacedRows;

}  // namespace pexira::publishing
