// Every lookup of the member registry held against its own tables: each code
// alone against the grid and the codes listed above 0xFF, each pair and triple
// rule, its first codes followed by another code and alone at the end; the
// forms of the shared lookups; and the worked cases of the look-ahead and
// Unicode-text members.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "import/members.h"
#include "text/table_notation.h"
#include "import/pml.h"
#include "import/scan.h"
#include "import/tables.h"
#include "import_test_util.h"

namespace pexira::import {
namespace {

using testing::codes;
using testing::hexOf;

// The grid cells of a spec: its own grid, or its base's with the listed rows
// put in.
std::array<Cell, 256> cellsOf(const LookupSpec& spec) {
    // A spec with its own grid is read as it stands. Otherwise the base's cells are built
    // recursively, and each changed code's cell is replaced by its derived cell.
    if (spec.grid) return readGrid(*spec.grid);
    std::array<Cell, 256> cells = cellsOf(*spec.base);
    for (std::string_view row : spec.changes) cells[readChange(row).source] = readChange(row).derived;
    return cells;
}

// The rule rows in the order they are tried: a derived spec's own, then its base's.
std::vector<std::string_view> rulesOf(const LookupSpec& spec) {
    // Own rows come first, then the base's, matching the order in which they are tried. Unlike the
    // look-up test's version, a derived spec with rows of its own still gets its base's rows
    // appended.
    std::vector<std::string_view> rows(spec.rules.begin(), spec.rules.end());
    if (spec.base) {
        const std::vector<std::string_view> base = rulesOf(*spec.base);
        rows.insert(rows.end(), base.begin(), base.end());
    }
    return rows;
}

// Follows base links to the spec that has none. High-code rows and highDefault are always read
// from that spec.
const LookupSpec& root(const LookupSpec& spec) { return spec.base ? root(*spec.base) : spec; }

// Codes up to 0xFF come from the cells. Above that, the first root row whose source code matches
// gives its cell output. An unlisted code stays as itself under Keep and gives empty text
// otherwise. Example: mlrevathi's row for U+2260 gives AD.
MlText expectedSingle(const std::array<Cell, 256>& cells, const LookupSpec& spec, char16_t code) {
    if (code <= 0xFF) return cells[code].self ? MlText(1, charOfCode(std::uint8_t(code))) : cells[code].output;
    for (std::string_view row : root(spec).highCodes) {
        // A high-code row reads "U+2260 | AD": the source code is before the bar and the cell text
        // is after it.
        const std::size_t bar = row.find('|');
        if (readSourceCode(row.substr(0, bar)) == code) return readCell(row.substr(bar + 1)).output;
    }
    return root(spec).highDefault == HighCodes::Keep ? MlText(1, code) : MlText();
}

// One concrete code sequence of a rule row, with one alternative chosen at each position, and the
// row's output.
struct Expanded {
    Codes codes;
    MlText output;
};

// Each alternative of each rule row on its own, first match kept.
std::vector<Expanded> expandedRules(const LookupSpec& spec) {
    // Triples are expanded before pairs, as they are matched, and rows follow rulesOf order. seen
    // keeps only the first row for each sequence, so a derived row hides a base row for the same
    // codes. Example: "4A | FA or FB | 6E | A3" becomes 4A FA 6E and 4A FB 6E.
    std::vector<Expanded> out;
    std::set<Codes> seen;
    for (std::size_t length : {3u, 2u}) {
        for (std::string_view row : rulesOf(spec)) {
            const RuleRow rule = readRule(row);
            if (rule.following.size() + 1 != length) continue;
            for (char16_t second : rule.following[0]) {
                // For a pair, the single placeholder 0 lets the inner loop run once. It is never
                // added to the key.
                std::vector<char16_t> thirds = length == 3 ? rule.following[1] : std::vector<char16_t>{0};
                for (char16_t third : thirds) {
                    Codes key{rule.first, second};
                    if (length == 3) key += third;
                    if (seen.insert(key).second) out.push_back({key, rule.output});
                }
            }
        }
    }
    return out;
}

// One member that has a lookup: its title for traces, its spec and its look-ahead window.
struct Registered {
    std::string name;
    const LookupSpec* spec;
    std::size_t lookAhead;
};

// Takes every member that has a lookup spec, whatever its conversion kind.
std::vector<Registered> registeredLookups() {
    std::vector<Registered> out;
    for (const Member& m : members()) {
        if (m.lookup) out.push_back({m.title(), m.lookup, m.lookAhead});
    }
    return out;
}

// Every member must be available and have a command-line name. A repeated name would leave the set
// smaller than the member list.
TEST(MemberRegistry, EveryEntryFrom6To42IsBuiltAndNamedOnTheCommandLine) {
    std::set<std::string_view> names;
    for (const Member& m : members()) {
        EXPECT_TRUE(m.available()) << m.title();
        EXPECT_FALSE(m.cliName.empty()) << m.title();
        names.insert(m.cliName);
    }
    EXPECT_EQ(names.size(), members().size());
}

// Checks each code alone: all 256 codes, then each listed high code, then three unlisted high
// codes, which must follow the root's highDefault.
TEST(MemberRegistry, EachCodeAloneGivesItsGridEntryOrItsListedOutput) {
    for (const Registered& r : registeredLookups()) {
        SCOPED_TRACE(r.name);
        const Lookup& lookup = lookupOf(*r.spec);
        const std::array<Cell, 256> cells = cellsOf(*r.spec);
        for (char16_t code = 0; code <= 0xFF; ++code) {
            EXPECT_EQ(hexOf(convertCodes(lookup, Codes(1, code), r.lookAhead)),
                      hexOf(expectedSingle(cells, *r.spec, code)))
                << "code " << std::hex << int(code);
        }
        for (std::string_view row : root(*r.spec).highCodes) {
            const char16_t code = readSourceCode(row.substr(0, row.find('|')));
            EXPECT_EQ(convertCodes(lookup, Codes(1, code), r.lookAhead), expectedSingle(cells, *r.spec, code)) << row;
        }
        for (char16_t unlisted : {u'\u0D15', u'\uFFFD', u'\xD835'}) {
            EXPECT_EQ(convertCodes(lookup, Codes(1, unlisted), r.lookAhead),
                      expectedSingle(cells, *r.spec, unlisted));
        }
    }
}

// Each expanded rule is converted whole, then followed by 0x20, then without its last code. That
// last case is run both at the end of the text and before 0x20.
TEST(MemberRegistry, EveryRuleWithItsCodesFollowedByAnotherCodeAndAloneAtTheEnd) {
    const char16_t other = 0x20;  // starts no rule and follows none
    for (const Registered& r : registeredLookups()) {
        SCOPED_TRACE(r.name);
        const Lookup& lookup = lookupOf(*r.spec);
        const std::array<Cell, 256> cells = cellsOf(*r.spec);
        const std::vector<Expanded> rules = expandedRules(*r.spec);
        // Pair outputs are kept so that a triple whose first two codes are themselves a pair can
        // be checked.
        std::map<Codes, MlText> pairs;
        for (const Expanded& rule : rules) {
            // Every expanded rule must fit the member's window.
            EXPECT_LE(rule.codes.size(), r.lookAhead);
            if (rule.codes.size() == 2) pairs.emplace(rule.codes, rule.output);
        }
        const auto single = [&](char16_t c) { return expectedSingle(cells, *r.spec, c); };
        for (const Expanded& rule : rules) {
            const std::string row = hexOf(MlText(rule.codes.begin(), rule.codes.end()));
            EXPECT_EQ(hexOf(convertCodes(lookup, rule.codes, r.lookAhead)), hexOf(rule.output)) << row;
            EXPECT_EQ(convertCodes(lookup, rule.codes + other, r.lookAhead), rule.output + single(other)) << row;
            // Without its last code the rule does not match.
            const Codes head = rule.codes.substr(0, rule.codes.size() - 1);
            MlText headOut;
            if (head.size() == 2 && pairs.count(head)) {
                headOut = pairs[head];
            } else {
                for (char16_t c : head) headOut += single(c);
            }
            EXPECT_EQ(convertCodes(lookup, head, r.lookAhead), headOut) << row << " at the end";
            EXPECT_EQ(convertCodes(lookup, head + other, r.lookAhead), headOut + single(other)) << row << " then 20";
        }
    }
}

// The three shared lookups are compared over all 256 codes and akhila's listed high codes. They
// must differ only at BB, E6 and EA.
TEST(MemberRegistry, TheAaratiFormsDifferExactlyAtBBE6AndEA) {
    const Lookup& akhila = lookupOf(tables::akhila);
    const Lookup& oldMal = lookupOf(tables::oldMal);
    const Lookup& aarati = lookupOf(tables::aarati);
    std::set<char16_t> differ;
    std::vector<char16_t> all;
    for (char16_t c = 0; c <= 0xFF; ++c) all.push_back(c);
    // High codes are taken from akhila's rows only.
    for (std::string_view row : tables::akhila.highCodes) all.push_back(readSourceCode(row.substr(0, row.find('|'))));
    for (char16_t c : all) {
        if (akhila.single(c) != oldMal.single(c) || oldMal.single(c) != aarati.single(c)) differ.insert(c);
    }
    EXPECT_EQ(differ, (std::set<char16_t>{0xBB, 0xE6, 0xEA}));
    EXPECT_EQ(hexOf(akhila.single(0xBB)), "BB");
    EXPECT_EQ(hexOf(oldMal.single(0xBB)), "BB");
    EXPECT_EQ(hexOf(aarati.single(0xBB)), "6A 76 54");
    EXPECT_EQ(hexOf(akhila.single(0xE6)), "6A 76 54");
    EXPECT_EQ(hexOf(aarati.single(0xE6)), "67");
    EXPECT_EQ(hexOf(akhila.single(0xEA)), "C9");
    EXPECT_EQ(hexOf(oldMal.single(0xEA)), "63");
    for (const Lookup* form : {&oldMal, &aarati}) {
        // In the oldMal and aarati forms, the two codes U+0062 U+007D convert together to BB with
        // window 2. The one code U+0102 gives two output codes.
        EXPECT_EQ(hexOf(convertCodes(*form, codes("U+0062 U+007D"), 2)), "BB");
        EXPECT_EQ(hexOf(convertCodes(*form, codes("U+0102"), 2)), "7B 5D");
    }
}

TEST(MemberRegistry, PmlAndPanchamiDifferExactlyAtE8AloneAndDDE8) {
    std::vector<std::string> differ;
    for (int code = 0; code <= 0xFF; ++code) {
        // Each code is tried at the end of the text (nullopt) and before each of the 256 possible
        // next codes.
        std::vector<std::optional<std::uint8_t>> nexts{std::nullopt};
        for (int next = 0; next <= 0xFF; ++next) nexts.push_back(std::uint8_t(next));
        for (const std::optional<std::uint8_t>& next : nexts) {
            const PmlOutput pml = PML2ML(std::uint8_t(code), next, PmlForm::Pml);
            const PmlOutput panchami = PML2ML(std::uint8_t(code), next, PmlForm::Panchami);
            if (pml.output == panchami.output && pml.consumed == panchami.consumed) continue;
            // When both forms consume only the code, any difference lies in that code's own
            // output. The nullopt case records it once, so the 256 repeats are skipped.
            if (next && pml.consumed == 1 && panchami.consumed == 1) continue;  // the code alone, counted below
            char buffer[16];
            // The label is "DD E8" for a pair difference, or "E8" for a code at the end.
            std::snprintf(buffer, sizeof buffer, next ? "%02X %02X" : "%02X", code, next ? *next : 0);
            differ.push_back(buffer);
        }
    }
    EXPECT_EQ(differ, (std::vector<std::string>{"DD E8", "E8"}));
    // Only Panchami joins DD E8, consuming both codes to give CF. Pml gives 5F AF for the same
    // codes.
    const PmlOutput pair = PML2ML(0xDD, 0xE8, PmlForm::Panchami);
    EXPECT_EQ(hexOf(pair.output), "CF");
    EXPECT_EQ(pair.consumed, 2u);
    EXPECT_EQ(hexOf(PML2ML(0xDD, 0xE8, PmlForm::Pml).output), "5F AF");
    EXPECT_EQ(hexOf(PML2ML(0xE8, std::nullopt, PmlForm::Panchami).output), "76 5B");
    EXPECT_EQ(hexOf(PML2ML(0xE8, 0x20, PmlForm::Pml).output), "AF");
    // F4 followed by 20 converts alone and consumes one code.
    const PmlOutput alone = PML2ML(0xF4, 0x20, PmlForm::Pml);
    EXPECT_EQ(hexOf(alone.output), "69");
    EXPECT_EQ(alone.consumed, 1u);
    EXPECT_EQ(hexOf(PML2ML(0x12, std::nullopt, PmlForm::Panchami).output), "20");
}

// These members read Unicode text (inputs written U+…) or use a longer look-ahead. Traced: kaveri
// maps U+0082 to 41 but U+201A to 82. Malayalee "U+0064 U+0064" gives two singles, since 64 does
// not pair with itself. Matweb "45 FA 61 61" gives B5 5A.
TEST(MemberRegistry, WorkedCases) {
    struct Case {
        const char* member;
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"mlrevathi", "U+2260", "AD"},
        {"mlrevathi", "U+201A", "B3 64"},
        {"mlrevathi", "U+00C4", "C4"},
        {"mlrevathi", "U+0100", ""},
        {"mlrevathi", "U+00C2", "5C 70"},
        {"kaveri", "U+0082", "41"},
        {"kaveri", "U+201A", "82"},
        {"kaveri", "U+0080", "80"},  // the ML-TT code of the same value
        {"kaveri", "U+00C3", "52 76 50"},
        {"malayalee", "U+0064 U+00B9", "A2"},
        {"malayalee", "U+0064", "49"},
        {"malayalee", "U+0064 U+0064", "49 49"},
        {"plassery", "U+007C U+006C", "C3"},
        {"plassery", "U+007C", "21 21 3B 29 21 21"},
        {"plassery", "U+002F", "21 21 2D 3A 29 2D 21 21"},
        {"lalit", "U+0074", "6B 76 2D 5E"},
        {"akruti", "U+00EA", "5D 76 58"},
        {"aarati", "U+00BB", "6A 76 54"},
        {"akhila", "U+00BB", "BB"},
        {"aarati", "U+00D9 U+007D", "C3"},
        {"aarati", "U+201C", "22 22"},
        {"chowara", "7A FF", "A4"},
        {"chowara", "7A B8", "A5"},
        {"chowara", "B0", "76 69 20"},
        {"chowara", "7A", "4B"},
        {"prakash", "5D 91", "C9"},
        {"prakash", "5D 92", "CA"},
        {"prakash", "DE", "2D"},
        {"anagha", "80", ""},
        {"anagha", "2D", "FF"},
        {"anagha", "48 7D", "CB"},
        {"anagha", "A3", "6B 76 2D A1"},
        {"mlp", "BC", "31 2F 34"},
        {"mlp", "79 DA", "D0"},
        {"matweb", "59 FA 5A", "B0"},
        {"matweb", "59 FA 41", "58 76 41"},
        {"matweb", "59 FA", "58 76"},
        {"matweb", "4A EB", "A2"},
        {"matweb", "4A E9", "CE"},
        {"matweb", "45 FA 61 61", "B5 5A"},
        {"matweb", "40", "4B 76 B2 20"},
        {"matweb", "5C", ""},
    };
    for (const Case& c : cases) {
        // The name comes from the case table and is dereferenced without a check.
        const Member& m = *memberOfCliName(c.member);
        EXPECT_EQ(hexOf(convertCodes(lookupOf(*m.lookup), codes(c.in), m.lookAhead)), c.out)
            << c.member << ": " << c.in;
    }
}

}  // namespace
}  // namespace pexira::import
