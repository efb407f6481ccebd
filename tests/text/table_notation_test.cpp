// The table notation: what a well-formed table says and which slips the
// reader refuses, so that a mistyped table fails at once.
#include <gtest/gtest.h>

#include <string>

#include "text/table_notation.h"

namespace pexira {
namespace {

// Writes text as its characters' two-digit hex bytes separated by spaces, such as "58 76 5C", so
// expectations read like the notation.
std::string hexOf(MlTextView text) {
    std::string out;
    char buf[4];
    for (char16_t c : text) {
        std::snprintf(buf, sizeof buf, "%02X", unsigned(codeOfChar(c)));
        out += (out.empty() ? "" : " ") + std::string(buf);
    }
    return out;
}

// A grid in which every code gives itself, its cells apart by `separator`.
std::array<std::string, 16> identityRows(std::string_view separator) {
    std::array<std::string, 16> rows;
    for (int hi = 0; hi < 16; ++hi) {
        // Each row starts with its high digit and "x", such as "4x", and the loop adds 16 "="
        // cells, each keeping its own code.
        rows[hi] = std::string(1, "0123456789ABCDEF"[hi]) + "x";
        for (int lo = 0; lo < 16; ++lo) rows[hi] += std::string(separator) + "=";
    }
    return rows;
}

Grid gridOf(const std::array<std::string, 16>& rows) {
    Grid grid;
    for (int i = 0; i < 16; ++i) grid[i] = rows[i];
    return grid;
}

TEST(Notation, Cells) {
    // "=" keeps the cell's own code, while an en dash gives a cell with no output.
    EXPECT_TRUE(readCell("=").self);
    const Cell dash = readCell("\u2013");
    EXPECT_FALSE(dash.self);
    EXPECT_TRUE(dash.output.empty());
    // Digits written together are read in pairs.
    EXPECT_EQ(hexOf(readCell("58765C").output), "58 76 5C");
    EXPECT_EQ(hexOf(readCodes("5E 76 73")), "5E 76 73");
    // A source code is either "U+" with four hex digits or two hex digits, which give the
    // character of that value.
    EXPECT_EQ(readSourceCode("U+2260"), u'\u2260');
    EXPECT_EQ(readSourceCode("B5"), u'\u00B5');
}

TEST(Notation, SlipsAreRefused) {
    // A lone digit, a non-hex digit, an empty cell, a hyphen in place of the dash, a two-digit
    // "U+" code and lowercase hex are all refused.
    for (const char* bad : {"5", "5G", "", "-", "U+22", "b5"}) {
        EXPECT_THROW(readCell(bad), NotationError) << bad;
    }
    // Each of these rows has the wrong shape for its kind and must throw.
    EXPECT_THROW(readRule("B5 | A2"), NotationError);
    EXPECT_THROW(readRule("B5 | EF | ="), NotationError);
    EXPECT_THROW(readChange("81 | 41"), NotationError);
    EXPECT_THROW(readReplacement("7C"), NotationError);
}

TEST(Notation, GridRowsAreCheckedForTheirDigitAndSixteenCells) {
    const std::array<std::string, 16> rows = identityRows("  ");
    Grid grid = gridOf(rows);
    EXPECT_NO_THROW(readGrid(grid));

    Grid wrongLead = grid;
    std::string swapped(grid[5]);
    swapped[0] = '6';
    wrongLead[5] = swapped;
    EXPECT_THROW(readGrid(wrongLead), NotationError);

    Grid shortRow = grid;
    // Removing the last three characters, the two-space separator and one "=", leaves fifteen
    // cells.
    const std::string fifteen(grid[3].substr(0, grid[3].size() - 3));
    shortRow[3] = fifteen;
    EXPECT_THROW(readGrid(shortRow), NotationError);
}

TEST(Notation, GridCellsMayStandBetweenBars) {
    std::array<std::string, 16> rows = identityRows(" | ");
    // Row 4 is written between bars, with a bar before "4x" and one at the end. Its first four
    // cells are =, C5, a dash and 88EB, and 12 more "=" bring it to 16.
    rows[4] = "| 4x | = | C5 | \u2013 | 88EB";
    for (int i = 0; i < 12; ++i) rows[4] += " | =";
    rows[4] += " |";
    const std::array<MlText, 256> values = readGridValues(gridOf(rows));
    EXPECT_EQ(hexOf(values[0x40]), "40");
    EXPECT_EQ(hexOf(values[0x41]), "C5");
    EXPECT_EQ(hexOf(values[0x42]), "");
    EXPECT_EQ(hexOf(values[0x43]), "88 EB");
    // Rows that were not edited keep their identity values.
    EXPECT_EQ(hexOf(values[0xFF]), "FF");
}

TEST(Notation, RowsOfEachKind) {
    const ChangeRow change = readChange("AF | E8 | B7 40");
    EXPECT_EQ(change.source, u'\u00AF');
    EXPECT_EQ(hexOf(change.base.output), "E8");
    EXPECT_EQ(hexOf(change.derived.output), "B7 40");

    // The arrow passed in is the separator between the text to find and its replacement.
    const ReplacementRow arrow = readReplacement("76 76 \u2192 76", "\u2192");
    EXPECT_EQ(hexOf(arrow.find), "76 76");
    EXPECT_EQ(hexOf(arrow.with), "76");

    // A middle field may list alternatives joined by "or", and each field becomes one set of
    // following codes.
    const RuleRow triple = readRule("B5 | EF or F0 | U+2260 | 41");
    EXPECT_EQ(triple.first, u'\u00B5');
    ASSERT_EQ(triple.following.size(), 2u);
    EXPECT_EQ(triple.following[0], (std::vector<char16_t>{0xEF, 0xF0}));
    EXPECT_EQ(triple.following[1], (std::vector<char16_t>{0x2260}));
    EXPECT_EQ(hexOf(triple.output), "41");
}

TEST(Notation, ListEntriesAreTheNonEmptyPiecesBetweenSemicolons) {
    struct Case {
        std::string_view list;
        std::vector<std::string_view> entries;
    };
    // Pieces are trimmed and empty ones dropped, so ";; 41 ;" gives the single entry "41".
    const Case cases[] = {
        {"", {}},
        {"41 42;", {"41 42"}},
        {"\n41 | = | 42; 43 | 44 | =;\n", {"41 | = | 42", "43 | 44 | ="}},
        {";; 41 ;", {"41"}},
    };
    for (const Case& c : cases) EXPECT_EQ(listEntries(c.list), c.entries) << c.list;
}

}  // namespace
}  // namespace pexira
