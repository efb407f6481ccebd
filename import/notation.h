// The notation the source-encoding tables are written in, and its reader.
//
// A grid is 16 rows, one per high hex digit of the source code, each led by
// that digit ("4x") and followed by 16 cells, one per low digit:
//   =       the code itself
//   –       nothing (the code is dropped)
//   5C70    the ML-TT codes 5C 70, two hex digits a code
// A rule row is "current | next | output" (a pair) or "current | next |
// after | output" (a triple); a position may list alternatives ("EF or F0").
// A change row is "source | base | derived": the entry of a derived table
// that differs from its base, with the base's entry written out so that the
// two can be held against each other. A replacement row is "find | with",
// codes in hex, spaces allowed. Codes above 0xFF are written "U+2260".
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "text/mltext.h"

namespace pexira::import {

// A table that does not follow the notation (a programming error: the
// tables are compiled in and checked by the tests).
struct NotationError : std::logic_error {
    using std::logic_error::logic_error;
};

using Grid = std::array<std::string_view, 16>;

// What a cell says about a code.
struct Cell {
    bool self = false;  // "=": the code itself
    MlText output;      // otherwise the codes ("–": none)
};

// The 256 cells of a grid, indexed by source code.
std::array<Cell, 256> readGrid(const Grid& grid);

// One cell: "=", "–" or hex codes.
Cell readCell(std::string_view cell);

// Hex codes, two digits a code, spaces ignored: "5E 76 73" or "5E7673".
MlText readCodes(std::string_view hex);

// One source code: "B5" or "U+2260".
char16_t readSourceCode(std::string_view token);

struct RuleRow {
    // Alternatives for each position after the first: one list for a pair
    // rule, two for a triple rule.
    char16_t first = 0;
    std::vector<std::vector<char16_t>> following;
    MlText output;
};
RuleRow readRule(std::string_view row);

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
ReplacementRow readReplacement(std::string_view row);
std::vector<ReplacementRow> readReplacements(std::span<const std::string_view> rows);

}  // namespace pexira::import
