// The target tables held against the independent statements made about them:
// the summary of each converter, its runs of consecutive codes, the codes it
// passes, and how the two-form tables differ.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "export/copy_to_font.h"
#include "export/target_tables.h"
#include "tests/export/export_test_util.h"

namespace pexira {
namespace {

using test::codes;
using test::hex;

// One character, the code's own, which is what a table gives for a code it passes unchanged.
MlText self(int code) { return MlText(1, charOfCode(std::uint8_t(code))); }

// "=" the code itself, else hex codes.
MlText expected(std::string_view value, int code) { return value == "=" ? self(code) : codes(value); }

// One row per converter. keepsMark says whether 0x2D gives "-" or nothing, and multiCodeOutputs
// counts the codes whose output is longer than one character. The c fields hold the expected
// outputs at codes 41, 61, A2, CC, D2, E6 and FE, as hex or "=" for the code itself.
struct Summary {
    const char* name;
    const GlyphTable& (*table)();
    bool keepsMark;
    int multiCodeOutputs;
    const char* c41;
    const char* c61;
    const char* cA2;
    const char* cCC;
    const char* cD2;
    const char* cE6;
    const char* cFE;
};

// For example, the Kerala row expects 0x41 to give A5, 0xCC to give D8 A1 DA, 0xFE to pass, and 37
// codes to have multi-code outputs.
const Summary kSummaries[] = {
    {"MLB", mlbTable, false, 5, "81", "A3", "BF", "E8", "AE B8 A3", "=", "="},
    {"Shreelipi", shreelipiTable, true, 23, "=", "6F", "57 E6", "F0", "F9", "57 4F", "96"},
    {"Anagha", anaghaTable, false, 14, "61", "6D", "6B 7D", "83", "AA", "=", "="},
    {"PML", pmlTable, true, 28, "C5", "C4", "88 EB", "CD", "F7 AE C4", "=", "5E"},
    {"Thoolika", thoolikaTable, true, 17, "=", "68", "4A EB", "CD", "C2", "=", "96"},
    {"Haritha", harithaTable, true, 2, "=", "=", "A1", "6B 76 E2", "FE", "=", "AD"},
    {"Aarati", aaratiTable, false, 23, "61", "6D", "6B 7D", "83", "AA", "6B 75", "="},
    {"MediaOne", mediaOneTable, false, 21, "A1", "C1", "A9 83", "E9", "CC D6 C1", "=", "2D"},
    {"Baraha", barahaTable, false, 22, "=", "69", "4B F8", "D4", "D6", "=", "2D"},
    {"JSaroja", jSarojaTable, false, 3, "4C", "=", "DC", "=", "=", "=", "2D"},
    {"Kerala", keralaTable, false, 37, "A5", "CE", "B5 F0", "D8 A1 DA", "D9 ED CE", "B5 F3", "="},
};

TEST(TargetTables, MatchTheirSummaries) {
    for (const Summary& s : kSummaries) {
        SCOPED_TRACE(s.name);
        const GlyphTable& t = s.table();
        EXPECT_EQ(t[0x2D], s.keepsMark ? MlText(u"-") : MlText());
        int multi = 0;
        // The comparison is a bool, which adds 1 for each code whose output has two or more
        // characters.
        for (int code = 0; code < 256; ++code) multi += t[std::uint8_t(code)].size() > 1;
        EXPECT_EQ(multi, s.multiCodeOutputs);
        const std::pair<int, const char*> columns[] = {{0x41, s.c41}, {0x61, s.c61}, {0xA2, s.cA2}, {0xCC, s.cCC},
                                                       {0xD2, s.cD2}, {0xE6, s.cE6}, {0xFE, s.cFE}};
        for (const auto& [code, value] : columns) {
            // Both sides go through hex so that a mismatch prints codes; the streamed code names
            // the column that failed.
            EXPECT_EQ(hex(t[std::uint8_t(code)]), hex(expected(value, code))) << "code " << std::hex << code;
        }
    }
}

// Every summarised table must give CR, LF, space and each code from 80 to A0 unchanged. Manorama
// isn't in the list because it writes 0D as 0D 0A and drops LF and 80 to A0.
TEST(TargetTables, PassCrLfSpaceAnd80ToA0) {
    for (const Summary& s : kSummaries) {
        SCOPED_TRACE(s.name);
        for (int code : {0x0D, 0x0A, 0x20}) EXPECT_EQ(s.table()[std::uint8_t(code)], self(code));
        for (int code = 0x80; code <= 0xA0; ++code) EXPECT_EQ(s.table()[std::uint8_t(code)], self(code)) << code;
    }
}

// A run maps codes from through to, inclusive, one for one onto consecutive single codes starting
// at target.
struct CodeRun {
    const char* name;
    const GlyphTable& (*table)();
    int from, to, target;
};

// For example, Kerala's run 49 to 5D starts at B5, so 0x50 must give B5 + (0x50 - 0x49) = BC.
const CodeRun kRuns[] = {
    {"Shreelipi", shreelipiTable, 0x46, 0x48, 0x49}, {"Shreelipi", shreelipiTable, 0x49, 0x4C, 0x57},
    {"Shreelipi", shreelipiTable, 0x50, 0x6C, 0x5E}, {"Shreelipi", shreelipiTable, 0x70, 0x75, 0x4F},
    {"Anagha", anaghaTable, 0xAE, 0xB2, 0xC9},       {"Aarati", aaratiTable, 0xAE, 0xB2, 0xC9},
    {"PML", pmlTable, 0x43, 0x4D, 0x82},             {"PML", pmlTable, 0x59, 0x5C, 0x98},
    {"PML", pmlTable, 0x68, 0x6C, 0xF3},             {"PML", pmlTable, 0x6D, 0x6F, 0xA1},
    {"Thoolika", thoolikaTable, 0x49, 0x59, 0x4A},   {"Thoolika", thoolikaTable, 0x5A, 0x63, 0x61},
    {"Thoolika", thoolikaTable, 0x68, 0x6C, 0x6C},   {"Thoolika", thoolikaTable, 0x6D, 0x72, 0xA1},
    {"Thoolika", thoolikaTable, 0x73, 0x75, 0xA8},   {"Baraha", barahaTable, 0x4B, 0x58, 0x4D},
    {"Baraha", barahaTable, 0x59, 0x6C, 0x61},       {"Baraha", barahaTable, 0x6D, 0x6F, 0x78},
    {"Baraha", barahaTable, 0x70, 0x76, 0xA1},       {"Baraha", barahaTable, 0xA6, 0xA8, 0xB4},
    {"Baraha", barahaTable, 0xA9, 0xAB, 0xBA},       {"JSaroja", jSarojaTable, 0x24, 0x26, 0xE5},
    {"Kerala", keralaTable, 0x41, 0x43, 0xA5},       {"Kerala", keralaTable, 0x49, 0x5D, 0xB5},
    {"Kerala", keralaTable, 0x5E, 0x62, 0xCB},       {"Kerala", keralaTable, 0x68, 0x6C, 0xD5},
    {"Kerala", keralaTable, 0x6F, 0x72, 0xE0},
};

TEST(TargetTables, RunsOfConsecutiveCodes) {
    for (const CodeRun& r : kRuns) {
        for (int code = r.from; code <= r.to; ++code) {
            EXPECT_EQ(hex(r.table()[std::uint8_t(code)]), hex(self(r.target + code - r.from)))
                << r.name << " code " << std::hex << code;
        }
    }
}

// Manorama's expansions are checked case by case. Sixteen codes give three characters with ED in
// the middle, E6 to EC give two with E1 second, A2 gives B5 F0, and 0D gives 0D 0A. Every other
// code gives at most one character.
TEST(TargetTables, ManoramaMultiCodeOutputs) {
    const GlyphTable& t = manoramaTable();
    const std::set<int> threeCodes{0xCC, 0xCD, 0xCE, 0xCF, 0xD0, 0xD1, 0xD2, 0xD3,
                                   0xD6, 0xD8, 0xDA, 0xDD, 0xE0, 0xE3, 0xE5, 0xED};
    for (int code = 0; code < 256; ++code) {
        const MlText& out = t[std::uint8_t(code)];
        if (threeCodes.count(code)) {
            ASSERT_EQ(out.size(), 3u) << std::hex << code;
            EXPECT_EQ(out[1], charOfCode(0xED)) << std::hex << code;
        } else if (code >= 0xE6 && code <= 0xEC) {
            ASSERT_EQ(out.size(), 2u) << std::hex << code;
            EXPECT_EQ(out[1], charOfCode(0xE1)) << std::hex << code;
        } else if (code == 0xA2) {
            EXPECT_EQ(out, codes("B5 F0"));
        } else if (code == 0x0D) {
            EXPECT_EQ(out, codes("0D 0A"));
        } else {
            EXPECT_LE(out.size(), 1u) << std::hex << code;
        }
    }
    // Two inputs, 0x23 and 0x41, share the single output A5.
    EXPECT_EQ(t[0x23], codes("A5"));
    EXPECT_EQ(t[0x41], codes("A5"));
}

// Manorama drops LF, "@", 7C to A0 and EF to FF, and keeps the listed ASCII and the mark. With 0D
// giving 0D 0A, an input CR LF ends as one CR LF, as in WorkedExamples, where 49 0D 0A 49 gives B5
// 0D 0A B5.
TEST(TargetTables, ManoramaKeepsOnlyTheAsciiItNames) {
    const GlyphTable& t = manoramaTable();
    EXPECT_EQ(t[0x0A], MlText());
    EXPECT_EQ(t[0x40], MlText());
    EXPECT_EQ(t[0x2D], MlText(u"-"));
    for (int code : {0x20, 0x21, 0x24, 0x25, 0x26, 0x28, 0x30, 0x39, 0x3F}) EXPECT_EQ(t[std::uint8_t(code)], self(code));
    for (int code = 0x7C; code <= 0xA0; ++code) EXPECT_EQ(t[std::uint8_t(code)], MlText()) << std::hex << code;
    for (int code = 0xEF; code <= 0xFF; ++code) {
        // FE is left out of this loop and isn't checked here.
        if (code != 0xFE) {
            EXPECT_EQ(t[std::uint8_t(code)], MlText()) << std::hex << code;
        }
    }
}

// The codes where two tables differ.
std::set<int> differences(const GlyphTable& a, const GlyphTable& b) {
    // All 256 codes are compared, so the set lists every code at which the outputs differ.
    std::set<int> diff;
    for (int code = 0; code < 256; ++code) {
        if (a[std::uint8_t(code)] != b[std::uint8_t(code)]) diff.insert(code);
    }
    return diff;
}

TEST(TargetTables, SecondFormsDifferInTheListedCodesOnly) {
    // The second forms are pinned exactly: Panchami differs from PML only at AF and CF. The values
    // at those codes are then stated for each side.
    EXPECT_EQ(differences(pmlTable(), panchamiTable()), (std::set<int>{0xAF, 0xCF}));
    EXPECT_EQ(panchamiTable()[0xAF], codes("B7"));
    EXPECT_EQ(pmlTable()[0xCF], codes("DD AE 9A"));
    EXPECT_EQ(panchamiTable()[0xCF], codes("DD E8"));

    // Aarati differs from Akhila at three codes, and at EA it appends 75 to the code.
    EXPECT_EQ(differences(akhilaTable(), aaratiTable()), (std::set<int>{0x63, 0x67, 0xEA}));
    EXPECT_EQ(aaratiTable()[0xEA], codes("EA 75"));

    EXPECT_EQ(differences(akhilaTable(), anaghaTable()),
              (std::set<int>{0x22, 0x23, 0x24, 0x65, 0x7C, 0x7D, 0xC1, 0xC3, 0xD5, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA,
                             0xEB, 0xEC, 0xED, 0xEE}));
    // This is the same contrast WorkedExamples shows through the CLI: Anagha writes C1 as 72 72,
    // while Akhila keeps it.
    EXPECT_EQ(anaghaTable()[0xC1], codes("72 72"));
    EXPECT_EQ(akhilaTable()[0xC1], codes("C1"));
}

TEST(TargetTables, OldmalIsAkhila) {
    const CopyToMember* akhila = copyToMemberById("copy18");
    const CopyToMember* oldmal = copyToMemberById("copy19");
    ASSERT_TRUE(akhila && oldmal);
    // Comparing addresses shows the two members share one table object, not merely tables with the
    // same content.
    EXPECT_EQ(&akhila->table(), &oldmal->table());
}

TEST(TargetTables, RangeListsSpellOneCodeAsSeveralBytes) {
    // Range lists can give one input code a spelling of several bytes, while neighbouring codes
    // keep single-byte outputs.
    EXPECT_EQ(mlbTable()[0xB0], codes("98 B8 99"));
    EXPECT_EQ(mlbTable()[0x41], codes("81"));
    EXPECT_EQ(mlbTable()[0x4D], codes("8D"));
    EXPECT_EQ(mlbTable()[0x7C], codes("7C"));
    EXPECT_EQ(mediaOneTable()[0xCE], codes("A9 D6 B3"));
    EXPECT_EQ(mediaOneTable()[0xAB], codes("93"));
    EXPECT_EQ(harithaTable()[0xE5], codes("5C 70"));
    EXPECT_EQ(harithaTable()[0xA3], codes("A2"));
}

TEST(TargetTables, ByteSubstitutions) {
    // eg differs from a default-constructed GlyphTable only at 0xAD, which it maps to 40.
    EXPECT_EQ(differences(GlyphTable(), egTable()), std::set<int>{0xAD});
    EXPECT_EQ(egTable()[0xAD], codes("40"));
    // mlw differs from a default-constructed table at six codes; two of those outputs are pinned
    // below.
    EXPECT_EQ(differences(GlyphTable(), mlwTable()), (std::set<int>{0xA9, 0xAD, 0xB6, 0xB7, 0xC2, 0xC3}));
    EXPECT_EQ(mlwTable()[0xA9], codes("F4"));
    EXPECT_EQ(mlwTable()[0xC3], codes("F1"));
}

TEST(TargetTables, SubstitutionsActOnTheResultOfEarlierRules) {
    // Rules apply in order to the table's current outputs. 41→42 makes 41 give 42, then 42→43
    // rewrites every 42 output, so 41 and 42 both end at 43.
    const GlyphTable t = GlyphTable::fromSubstitutions("41 → 42; 42 → 43;");
    EXPECT_EQ(t[0x41], codes("43"));
    EXPECT_EQ(t[0x42], codes("43"));
}

TEST(TargetTables, MalformedDataIsRefused) {
    // A grid row is a label followed by sixteen "=" cells.
    const char* row = "| 0x | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = | = |\n";
    std::string fifteenRows;
    for (int i = 0; i < 15; ++i) {
        std::string r = row;
        // Replaces the "0" of the label "0x" with the row digit, giving rows 0x to Ex and leaving
        // Fx out.
        r[2] = "0123456789ABCDEF"[i];
        fifteenRows += r;
    }
    EXPECT_THROW(GlyphTable::fromGrid(fifteenRows), std::invalid_argument);  // row Fx missing
    // An Fx row with a single cell must be refused.
    EXPECT_THROW(GlyphTable::fromGrid(fifteenRows + "| Fx | = |\n"), std::invalid_argument);
    // Appending the 0x row again gives that label twice.
    EXPECT_THROW(GlyphTable::fromGrid(fifteenRows + row), std::invalid_argument);  // 0x twice
    EXPECT_THROW(GlyphTable::fromRanges("41-43 =; 43 44;"), std::invalid_argument);
    // The source range has three codes and the target range has four.
    EXPECT_THROW(GlyphTable::fromRanges("41-43 81-84;"), std::invalid_argument);
    EXPECT_THROW(GlyphTable::fromRanges("41-43 81 82;"), std::invalid_argument);
    // "4G" contains a character that isn't a hex digit.
    EXPECT_THROW(GlyphTable::fromRanges("4G 81;"), std::invalid_argument);
    EXPECT_THROW(GlyphTable().withDifferences("41 42 / 43;"), std::invalid_argument);
    EXPECT_THROW(parseReplacements("41 42;"), std::invalid_argument);
    // A single hex digit can't form a code.
    EXPECT_THROW(readCodes("4"), std::invalid_argument);
}

}  // namespace
}  // namespace pexira
