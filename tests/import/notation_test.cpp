// The table notation: what a well-formed table says and which slips the
// reader refuses, so that a mistyped table fails at once.
#include <gtest/gtest.h>

#include "import/lookup.h"
#include "import/notation.h"
#include "import_test_util.h"

namespace pexira::import {
namespace {

using testing::hexOf;
using testing::ml;

// Every cell is "=", so each code gives itself. The rows are built once, on the first call.
Grid identityGrid() {
    static const std::array<std::string, 16> rows = [] {
        std::array<std::string, 16> r;
        for (int hi = 0; hi < 16; ++hi) {
            r[hi] = std::string(1, "0123456789ABCDEF"[hi]) + "x";
            for (int lo = 0; lo < 16; ++lo) r[hi] += "  =";
        }
        return r;
    }();
    Grid grid;
    for (int i = 0; i < 16; ++i) grid[i] = rows[i];
    return grid;
}

// "=" marks a self cell. The dash cell is not self and gives nothing. Packed hex "58765C" reads as
// three codes. A two-digit source code is taken by value, so "B5" is U+00B5.
TEST(Notation, Cells) {
    EXPECT_TRUE(readCell("=").self);
    const Cell dash = readCell("\u2013");
    EXPECT_FALSE(dash.self);
    EXPECT_TRUE(dash.output.empty());
    EXPECT_EQ(hexOf(readCell("58765C").output), "58 76 5C");
    EXPECT_EQ(hexOf(readCodes("5E 76 73")), "5E 76 73");
    EXPECT_EQ(readSourceCode("U+2260"), u'\u2260');
    EXPECT_EQ(readSourceCode("B5"), u'\u00B5');
}

TEST(Notation, SlipsAreRefused) {
    // Refused: one digit, a non-hex digit, an empty cell, a hyphen instead of the dash, a short U+
    // code and lowercase hex.
    for (const char* bad : {"5", "5G", "", "-", "U+22", "b5"}) {
        EXPECT_THROW(readCell(bad), NotationError) << bad;
    }
    // "B5 | A2" has too few fields to be a rule. A rule's output may not be "=".
    EXPECT_THROW(readRule("B5 | A2"), NotationError);
    EXPECT_THROW(readRule("B5 | EF | ="), NotationError);
    // A change row needs the base entry between the source and the new entry.
    EXPECT_THROW(readChange("81 | 41"), NotationError);
    EXPECT_THROW(readReplacement("7C"), NotationError);
}

TEST(Notation, GridRowsAreCheckedForTheirDigitAndSixteenCells) {
    Grid grid = identityGrid();
    EXPECT_NO_THROW(readGrid(grid));

    Grid wrongLead = grid;
    std::string swapped(grid[5]);
    // Row 5 gets the lead digit of row 6.
    swapped[0] = '6';
    wrongLead[5] = swapped;
    EXPECT_THROW(readGrid(wrongLead), NotationError);

    Grid shortRow = grid;
    // Dropping the last "  =" leaves fifteen cells.
    const std::string fifteen(grid[3].substr(0, grid[3].size() - 3));
    shortRow[3] = fifteen;
    EXPECT_THROW(readGrid(shortRow), NotationError);
}

TEST(Notation, AChangeMustStateTheBaseEntryAsItIs) {
    static const Grid grid = identityGrid();
    static const LookupSpec base = gridLookup(grid);
    static constexpr std::array<std::string_view, 1> right = {"41 | = | 42 43"};
    static constexpr std::array<std::string_view, 1> wrong = {"41 | 41 41 | 42"};
    const Lookup derived(derivedLookup(base, right));
    EXPECT_EQ(hexOf(derived.single(0x41)), "42 43");
    EXPECT_THROW(Lookup(derivedLookup(base, wrong)), NotationError);
    EXPECT_EQ(derived.single(0x41), ml("42 43"));
}

}  // namespace
}  // namespace pexira::import
