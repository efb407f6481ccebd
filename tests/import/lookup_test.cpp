// The glyph lookups of the 8-bit members: the tables' structure, the worked
// cases of each member, and every pair rule walked from its own rows.
#include <gtest/gtest.h>

#include <set>

#include "import/members.h"
#include "import/scan.h"
#include "import/tables.h"
#include "import_test_util.h"

namespace pexira::import {
namespace {

using testing::codes;
using testing::hexOf;
using testing::ml;

// Runs a member's lookup on source codes written in hex, with the member's own look-ahead as the
// window, so each case converts as the registry builds it. For example, ("manorama", "B5 EF")
// passes Codes{0xB5, 0xEF} with manorama's window.
MlText convert(const Member& member, std::string_view hex) {
    return convertCodes(lookupOf(*member.lookup), codes(hex), member.lookAhead);
}

// Finds a member by its command-line name. The expectation writes the unknown name into the test
// output before the reference is returned.
const Member& byName(std::string_view cliName) {
    const Member* m = memberOfCliName(cliName);
    EXPECT_NE(m, nullptr) << cliName;
    return *m;
}

// A spec with no rules of its own and with a base takes its base's rules, following the chain
// upward. A spec with its own rules returns only those. Because the span itself is returned, the
// base-sharing check below can compare data pointers, which tests that the rule storage is the
// same and not just equal in content.
std::span<const std::string_view> rulesOf(const LookupSpec& spec) {
    return spec.rules.empty() && spec.base ? rulesOf(*spec.base) : spec.rules;
}

// Each lookup member with a spec must build its lookup without throwing. No rule may read more
// codes than the member's look-ahead window allows.
TEST(Lookups, EveryBuiltMemberReadsItsTablesAndItsRulesFitItsLookAhead) {
    int built = 0;
    for (const Member& m : members()) {
        if (m.conversion != Conversion::Lookup || !m.lookup) continue;
        ++built;
        const Lookup* lookup = nullptr;
        // ASSERT stops the test at the first table that fails to read, because the next line
        // dereferences the pointer.
        ASSERT_NO_THROW(lookup = &lookupOf(*m.lookup)) << m.title();
        EXPECT_LE(lookup->longestRule(), m.lookAhead) << m.title();
    }
    // Fixes the number of built lookup members, so adding or removing one fails here until the
    // count is changed.
    EXPECT_EQ(built, 31);
}

// For each derived/base pair, the codes named by the derived spec's change rows are gathered as a
// set, so two rows for one code count once. A code's single output must differ from the base
// exactly when it is listed. A listed change that repeats the base entry fails, and so does an
// unlisted difference.
TEST(Lookups, DerivedTablesDifferFromTheirBaseInExactlyTheListedEntries) {
    struct Case {
        const LookupSpec& derived;
        const LookupSpec& base;
        std::size_t listed;
    };
    const Case cases[] = {
        {tables::panchari, tables::manorama, 1},
        {tables::mlbw, tables::mlb, 17},
        {tables::jaya, tables::jsaroja, 3},
        {tables::shreelipi5, tables::shreelipi, 9},
    };
    for (const Case& c : cases) {
        std::set<char16_t> listed;
        for (std::string_view row : c.derived.changes) listed.insert(readChange(row).source);
        EXPECT_EQ(listed.size(), c.listed);
        const Lookup& derived = lookupOf(c.derived);
        const Lookup& base = lookupOf(c.base);
        // char16_t passes 0xFF to 0x100 without wrapping, so this loop ends after all 256 codes.
        for (char16_t code = 0; code <= 0xFF; ++code) {
            EXPECT_EQ(derived.single(code) != base.single(code), listed.count(code) == 1)
                << "code " << std::hex << int(code);
        }
        // Compares addresses, not contents: a derived lookup must use its base's rule array
        // itself.
        EXPECT_EQ(rulesOf(c.derived).data(), rulesOf(c.base).data()) << "a derived lookup keeps its base's pairs";
    }
    // MLW is written as the codes that do not give themselves.
    int changed = 0;
    // Counts the codes whose single output is not the ML-TT character of the same value. For MLW,
    // exactly 24 codes must fail to give themselves.
    for (char16_t code = 0; code <= 0xFF; ++code) {
        changed += lookupOf(tables::mlw).single(code) != MlText(1, charOfCode(std::uint8_t(code)));
    }
    EXPECT_EQ(changed, 24);
}

TEST(Lookups, WorkedCases) {
    struct Case {
        const char* member;
        const char* in;
        const char* out;
    };
    // Each case gives a member's command-line name, its input codes and the expected output in
    // hex. Traced: manorama "B5 EF" matches the pair rule and gives A2. "B5" alone takes its grid
    // entry 49. In "B5 EF EF" the pair consumes two codes and the last EF gives itself. Kerala
    // "E5" gives empty output, so a code can convert to nothing.
    const Case cases[] = {
        {"manorama", "B5 EF", "A2"},
        {"manorama", "B5 F0", "A2"},
        {"manorama", "B5", "49"},
        {"manorama", "EF", "EF"},
        {"manorama", "B5 EF EF", "A2 EF"},
        {"manorama", "CC EE EF", "BA EF"},       // a consumed code is not converted again
        {"manorama", "CE F0", "61 F0"},          // CE pairs with EF only
        {"manorama", "51 52 22 27", "27 27 22 22 27 22"},
        {"manorama", "5A 5C 44 D2 D3", "C4 C4 2A 2A 2A"},
        {"manorama", "98 9F F7 5F 96 EA", "2E 2E 2E FE FE FE"},
        {"manorama", "A8 79 6C", "43 75 58 76 5C 63 71 5D"},
        {"manorama", "A1", "A1"},
        {"panchari", "A1", "76"},
        {"panchari", "B5 EF A8", "A2 43 75"},
        {"kerala", "B5 EF", "A2"},
        {"kerala", "B5 F0", "A2"},
        {"kerala", "B5 41", "49 A1"},
        {"kerala", "F0", "76 66"},
        {"kerala", "E5", ""},
        {"kerala", "6B 6E 6C", "20 20 63 71 5D 20"},
        {"kerala", "EE EF F0 F1", "76 68 76 66 76 66 76 58"},
        {"shreelipi", "57 9B", "CE"},
        {"shreelipi", "57 E6", "A2"},
        {"shreelipi", "57", "49"},
        {"shreelipi5", "57 9B", "CE"},
        {"shreelipi5", "B6 82 4D", "52 76 50 2C 6E"},
        {"shreelipi", "B6 82 4D", "B6 4D 4F"},
        {"malayalam", "6B 7C", "A2"},
        {"malayalam", "7C", "76 66"},
        {"malayalam", "F0", "76 66"},
        {"malayalam", "5F EC", "FE 20 B3 64"},
        {"malayalam-abe", "64 5E", "A2"},
        {"malayalam-abe", "92 85", "2E 2E 2E"},
        {"jacobs", "2A 63", "A2"},
        {"jacobs", "2A 62", "49 62"},
        {"jacobs", "BD BE", "31 2F 32 33 2F 34"},
        {"mlw", "8B", "8B 20"},
        {"mlw", "EF F3 B6 41", "AD B6 FE 41"},
        {"mlb", "9E 9F", ""},
        {"mlbw", "9E 9F", "9E 6B"},
        {"mlb", "81 BF", "41 A2"},
        {"mlbw", "81 BF", "81 41"},
        {"thoolika", "E3 79", "76 69 63 70"},
        {"kalakaumudi", "79", "63 70 5A 20"},
        {"kalakaumudi", "AE", "76"},
        {"jsaroja", "27", "B6"},
        {"jaya", "27", "27"},
        {"jsaroja", "5E DE", "BA 22"},
        {"jaya", "5E DE", "B6 BA"},
        {"haritha", "F1 A4", "6A 76 2D 57 4B 76 5A"},
        {"haritha", "23 3E", "79 70 79 71"},
        {"aps-eml", "BD", "31 2F 32"},
        {"aps-eml", "ED FE", "62 76 2D 49 6B 76 2D 5E"},
    };
    // The result is compared as hex text, so a failure prints readable codes instead of raw
    // characters.
    for (const Case& c : cases) {
        EXPECT_EQ(hexOf(convert(byName(c.member), c.in)), c.out) << c.member << ": " << c.in;
    }
}

// Each pair rule, read from its own row: its first code followed by each
// partner gives the row's output; followed by another code, or last in the
// text, the first code takes its grid entry.
TEST(Lookups, EveryPairRuleWithItsPartnerAnotherCodeAndTheEnd) {
    // Placed after a rule's first code. The check expects the two codes to convert one by one, so
    // 0x20 must not be a partner of any first code.
    const Codes other = codes("20");
    for (const Member& m : members()) {
        if (m.conversion != Conversion::Lookup || !m.lookup) continue;
        // Derived specs carry changes instead of a grid, so this climbs the base chain to the spec
        // that owns one.
        const LookupSpec* root = m.lookup;
        while (!root->grid) root = root->base;
        const std::array<Cell, 256> grid = readGrid(*root->grid);
        const Lookup& lookup = lookupOf(*m.lookup);
        for (std::string_view row : rulesOf(*m.lookup)) {
            const RuleRow rule = readRule(row);
            // Rows with two following lists are triples. Here only pairs are walked.
            if (rule.following.size() != 1) continue;  // triples: member_registry_test.cpp
            // following[0] holds every alternative written for the second code, such as "FA or
            // FB", and each one is tried on its own.
            for (char16_t partner : rule.following[0]) {
                EXPECT_EQ(convertCodes(lookup, Codes{rule.first, partner}, m.lookAhead), rule.output)
                    << m.title() << ": " << row;
            }
            const MlText alone = lookup.single(rule.first);
            // The raw grid entry is checked only for root specs, because a derived spec's changes
            // may differ from its base's grid.
            if (!m.lookup->base) {
                const Cell& cell = grid[rule.first];
                // A self cell ("=") gives the ML-TT character of the same code. Any other cell
                // gives its stored output.
                EXPECT_EQ(alone, cell.self ? MlText(1, charOfCode(std::uint8_t(rule.first))) : cell.output) << row;
            }
            EXPECT_EQ(convertCodes(lookup, Codes{rule.first}, m.lookAhead), alone) << m.title() << ": " << row;
            // A first code followed by a non-partner must convert as two singles, so the rule does
            // not swallow a code it does not list.
            EXPECT_EQ(convertCodes(lookup, Codes{rule.first} + other, m.lookAhead), alone + lookup.single(other[0]))
                << m.title() << ": " << row;
        }
    }
}

// Rules of three codes, for the look-ahead-3 members: triples before pairs
// whatever order they are written in, nothing past the end, and the
// member's look-ahead bounds what a rule may read.
TEST(Lookups, TripleRules) {
    // An identity grid except for two entries: 0x59 gives 58, and 0xFF has the dash cell, which
    // gives no output.
    static const Grid grid = {
        "0x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
        "1x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
        "2x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
        "3x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
        "4x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
        "5x  =  =  =  =  =  =  =  =  =  58 =  =  =  =  =  =",
        "6x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
        "7x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
        "8x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
        "9x  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
        "Ax  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
        "Bx  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
        "Cx  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
        "Dx  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
        "Ex  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =",
        "Fx  =  =  =  =  =  =  =  =  =  =  =  =  =  =  =  \u2013",
    };
    // The pair on 59 FA is written before the triple on 59 FA 5A, so the cases show that triples
    // win whatever the row order. The third row lists two alternatives for its second code.
    static constexpr std::array<std::string_view, 3> rules = {
        "59 | FA | 58 76",
        "59 | FA | 5A | B0",
        "4A | FA or FB | 6E | A3",
    };
    const Lookup lookup(gridLookup(grid, rules));
    // The triple rows make the longest rule three codes.
    EXPECT_EQ(lookup.longestRule(), 3u);
    struct Case {
        const char* in;
        std::size_t window;
        const char* out;
    };
    // Traced: "59 FA 5A" with window 3 matches the triple and gives B0. With window 2 the triple
    // cannot be read, so the pair gives 58 76 and 5A gives itself. With window 1 no rule fits: 59
    // takes its grid entry 58, and FA and 5A give themselves. In "4A FA 6E FF" the FF gives
    // nothing. "4A FA" has no pair on 4A, so both codes give themselves.
    const Case cases[] = {
        {"59 FA 5A", 3, "B0"},
        {"59 FA 5A 5A", 3, "B0 5A"},
        {"59 FA 41", 3, "58 76 41"},
        {"59 FA", 3, "58 76"},
        {"59", 3, "58"},
        {"4A FB 6E", 3, "A3"},
        {"4A FA 6E FF", 3, "A3"},
        {"4A FA", 3, "4A FA"},
        {"59 FA 5A", 2, "58 76 5A"},
        {"59 FA 5A", 1, "58 FA 5A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hexOf(convertCodes(lookup, codes(c.in), c.window)), c.out) << c.in << " / " << c.window;
    }
}

// A listed code above 0xFF converts by its row under either setting. An unlisted one, U+0D15 here,
// passes through under the spec's default and is removed under Drop.
TEST(Lookups, CodesAboveFFKeepOrDropAsTheMemberSays) {
    static const Grid& grid = *tables::mlb.grid;
    static constexpr std::array<std::string_view, 1> listed = {"U+2260 | AD"};
    LookupSpec keep = gridLookup(grid);
    keep.highCodes = listed;
    // Copying keep means both specs share the grid and the listed row, and differ only in
    // highDefault.
    LookupSpec drop = keep;
    drop.highDefault = HighCodes::Drop;
    EXPECT_EQ(hexOf(convertCodes(Lookup(keep), codes("U+2260 U+0D15 41"), 1)), "AD U+0D15 41");
    EXPECT_EQ(hexOf(convertCodes(Lookup(drop), codes("U+2260 U+0D15 41"), 1)), "AD 41");
}

// A grid in which every code gives itself.
Grid identityGrid() {
    // The rows are built once, on the first call. Each one is the high hex digit, then "x", then
    // sixteen "  =" cells, for example "5x  =  = …".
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

// A change row reads "source | base entry | new entry". On an identity grid, "41 | = | 42 43"
// states the base entry correctly. "41 | 41 41 | 42" claims a base entry the grid does not have,
// so building that lookup throws NotationError.
TEST(Notation, AChangeMustStateTheBaseEntryAsItIs) {
    static const Grid grid = identityGrid();
    static const LookupSpec base = gridLookup(grid);
    static constexpr std::array<std::string_view, 1> right = {"41 | = | 42 43"};
    static constexpr std::array<std::string_view, 1> wrong = {"41 | 41 41 | 42"};
    const Lookup derived(derivedLookup(base, right));
    EXPECT_EQ(hexOf(derived.single(0x41)), "42 43");
    EXPECT_THROW(Lookup(derivedLookup(base, wrong)), NotationError);
    // Checks the same output as ML text directly, beside its hex form.
    EXPECT_EQ(derived.single(0x41), ml("42 43"));
}

}  // namespace
}  // namespace pexira::import
