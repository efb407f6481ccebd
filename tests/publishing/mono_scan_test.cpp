// The Mono scan and its table sets: every list key, the hyphenation marks,
// the worked cases, and English text.
#include <gtest/gtest.h>

#include "publishing/mono_export.h"
#include "publishing/tables/mono_tables.h"
#include "tests/publishing/publishing_test_util.h"

namespace pexira::publishing {
namespace {

using test::hex;
using test::hexCodes;
using test::mlDoc;

std::string mono(std::string_view codes) { return hex(ml2Mono(mlDoc(codes))); }
std::string mbi(std::string_view codes) { return hex(ml2Mbi(mlDoc(codes), false)); }

// Key codes with a hyphenation mark put in before the third code.
std::string withMarkThird(std::string_view key) {
    return std::string(key.substr(0, 6)) + "2D " + std::string(key.substr(6));
}

std::string resultOf(const ReplacedRow* row, std::string_view fallback) {
    return hex(hexCodes(row ? row->result : fallback));
}

const ReplacedRow* mbiRow(MonoTable table, std::string_view key) {
    for (const ReplacedRow& row : kMbiReplacedRows) {
        if (row.table == table && row.key == key) return &row;
    }
    return nullptr;
}

TEST(MonoScan, EveryListKeyConvertsAsOneSequence) {
    struct Set {
        MonoTable table;
        std::span<const SequenceRow> rows;
    };
    for (const Set& set : {Set{MonoTable::Pair, kMonoPairs}, Set{MonoTable::Triple, kMonoTriples},
                           Set{MonoTable::Quad, kMonoQuads}}) {
        for (const SequenceRow& row : set.rows) {
            SCOPED_TRACE(std::string(row.key));
            EXPECT_EQ(mono(row.key), hex(hexCodes(row.result)));
            EXPECT_EQ(mbi(row.key), resultOf(mbiRow(set.table, row.key), row.result));
            if (set.table == MonoTable::Pair) {
                // No mark is skipped inside a pair: the mark stays, each code alone.
                const std::string split = mono(std::string(row.key.substr(0, 3)) + "2D " + std::string(row.key.substr(3)));
                EXPECT_EQ(split, hex(ml2Mono(mlDoc(row.key.substr(0, 2))) + u"-" + ml2Mono(mlDoc(row.key.substr(3)))));
            } else {
                // A mark at the third place is skipped and not written.
                EXPECT_EQ(mono(withMarkThird(row.key)), hex(hexCodes(row.result)));
            }
        }
    }
}

TEST(MonoScan, SingleCodesFollowTheGrid) {
    // Cells read off the grid by hand: "=", "–", one and several codes.
    const std::pair<const char*, const char*> cases[] = {
        {"07", "07"}, {"09", "09"},    {"0D 0A", "0D 0A"}, {"00", ""},      {"1F", ""},    {"22", "45"},
        {"23", ""},   {"26", "20"},    {"2D", "2D"},       {"3C", "28"},    {"45", "40"},  {"5C", "5C"},
        {"64", "74"}, {"7B", "77"},    {"7C", ""},         {"80", ""},      {"A0", ""},    {"A2", "49 BD"},
        {"A4", "AD"}, {"CD", "55 6F 55"}, {"CE", "C5"},    {"CF", "5F B8"}, {"E1", "E1"},  {"E2", "84 74"},
        {"E6", ""},   {"FE", "BF"},    {"FF", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(mono(in), out) << in;
}

TEST(MonoScan, MbiDiffersInItsSevenRows) {
    const std::pair<const char*, const char*> cases[] = {
        {"73", "E8"},    {"A4", "F5"}, {"A8", "4E 3E"}, {"B4", "43"}, {"BA", "5F 3E"},
        {"7B 4C", "CB"}, {"65 76 A1", "26"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(mbi(in), out) << in;
        EXPECT_NE(mono(in), out) << in;
    }
    EXPECT_EQ(mbi("6B 76 49 72"), "F1");
}

TEST(MonoScan, WorkedCases) {
    const std::pair<const char*, const char*> cases[] = {
        {"6B 76 49 72", "F1"},
        {"6B 76 2D 49 72", "F1"},          // the mark at the third place is skipped
        {"6B 76 49 2D 72", "68 A6 2D 6E"}, // the triple, then the mark and 72 alone
        {"7B 41", "77 22"},
        {"7B 5F", "7B"},
        {"6B 76 58 72", "68 B4 6E"},
        // After a triple the pair step does not run on its last code.
        {"52 76 50 72", "D2 6E"},
        {"65 76 A1 72", "80 6E"},
        // After a quad the same step goes on at the next code.
        {"6B 76 49 72 7B 5F", "F1 7B"},
        {"6A 76 49 72 52 76 50", "AC D2"},
        {"6B 76 49 72 49 72", "F1 C7"},
        // Keys never match past the end.
        {"6B 76", "68 6F"},
        {"6B 76 2D", "68 6F 2D"},
        {"7B", "77"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(mono(in), out) << in;
}

TEST(MonoScan, EnglishPassesAndOnlyTheFirstCodeIsFontTested) {
    RichText doc;
    doc.append(u"E{_<@", test::en());
    doc.append(hexCodes("45"), test::ml());
    EXPECT_EQ(hex(ml2Mono(doc)), hex(u"E{_<@@"));
    EXPECT_EQ(hex(ml2Mbi(doc, true)), hex(u"E{_<@@"));

    // A sequence that starts in Malayalam takes its codes whatever their font.
    RichText mixed;
    mixed.append(hexCodes("49"), test::ml());
    mixed.append(u"r", test::en());
    EXPECT_EQ(hex(ml2Mono(mixed)), "C7");
    RichText englishFirst;
    englishFirst.append(u"I", test::en());
    englishFirst.append(hexCodes("72"), test::ml());
    EXPECT_EQ(hex(ml2Mono(englishFirst)), "49 6E");
}

TEST(MonoScan, MbiEscapesReservedSingleGlyphs) {
    // 44 is "<" in MBI, 5C a backslash; "@" is not reserved there.
    EXPECT_EQ(hex(ml2Mbi(mlDoc("44 5C 45 3C"), true)), hex(uR"(\<\\@()"));
    EXPECT_EQ(hex(ml2Mbi(mlDoc("44 5C 45 3C"), false)), hex(uR"(<\@()"));
}

}  // namespace
}  // namespace pexira::publishing
