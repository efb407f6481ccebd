// The notation every conversion table is written in, and its one reader.
//
// Codes are hex, two digits a code, spaces allowed: "5E 76 73" or "5E7673";
// a source code above 0xFF is written "U+2260". A cell says what one code
// gives:
//   =       the code itself
//   –       nothing (the code is dropped)
//   5C70    the codes 5C 70
// A grid is 16 rows, one per high hex digit, each led by that digit ("4x")
// and followed by 16 cells, one per low digit; cells are separated by
// spaces or "|". A change row is "source | base | derived": an entry of a
// derived table that differs from its base, with the base's entry written
// out so that the two can be held against each other. A replacement row is
// "find | with" (or another separator the table names). A rule row is
// "current | next | output" (a pair) or "current | next | after | output"
// (a triple); a position may list alternatives ("EF or F0").
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "text/mltext.h"

namespace pexira {

// A table that does not follow the notation (a programming error: the
// tables are compiled in and checked by the tests). The message names the
// entry.
struct NotationError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

using Grid = std::array<std::string_view, 16>;

// What a cell says about a code.
struct Cell {
    bool self = false;  // "=": the code itself
    MlText output;      // otherwise the codes ("–": none)

    // What the cell gives for `code`.
    MlText valueFor(std::uint8_t code) const { return self ? MlText(1, charOfCode(code)) : output; }
};

// Hex codes, two digits a code, spaces ignored.
MlText readCodes(std::string_view hex);

// One code up to 0xFF: two hex digits.
std::uint8_t readCode(std::string_view token);

// One source code: "B5" or "U+2260".
char16_t readSourceCode(std::string_view token);

// One cell: "=", "–" or hex codes.
Cell readCell(std::string_view cell);

// The 256 cells of a grid, indexed by source code.
std::array<Cell, 256> readGrid(const Grid& grid);
// What each code of a grid gives.
std::array<MlText, 256> readGridValues(const Grid& grid);

// The pieces of `s` between separators, each trimmed.
std::vector<std::string_view> splitFields(std::string_view s, std::string_view separator);

// The entries of a list of entries ended by ";", trimmed, empty ones left out.
std::vector<std::string_view> listEntries(std::string_view list);

struct ChangeRow {
    char16_t source = 0;
    Cell base;
    Cell derived;
};
ChangeRow readChange(std::string_view row);

struct ReplacementRow {
    MlText find;
    MlText with;
};
ReplacementRow readReplacement(std::string_view row, std::string_view separator = "|");
std::vector<ReplacementRow> readReplacements(std::span<const std::string_view> rows);

struct RuleRow {
    // Alternatives for each position after the first: one list for a pair
    // rule, two for a triple rule.
    char16_t first = 0;
    std::vector<std::vector<char16_t>> following;
    MlText output;
};
RuleRow readRule(std::string_view row);

}  // namespace pexira
