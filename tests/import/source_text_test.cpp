// Source text in formats: the lookup scan's pieces and their formats, where
// the replacement members run their steps, the formats PonniB and PML write
// in, and what the quiet scan of the legacy-font conversion leaves out.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "import/members.h"
#include "import/scan.h"
#include "import/source_text.h"
#include "import_test_util.h"

namespace pexira::import {
namespace {

using testing::codes;
using testing::hexOf;

const CharFormat kA{u"Src A", 11, true};
const CharFormat kB{u"Src B", 12, false, true};
const CharFormat kC{u"Src C", 13};

const CharFormat* formatOfLetter(char letter) { return letter == 'A' ? &kA : letter == 'B' ? &kB : &kC; }

char letterOfFormat(const CharFormat& format) { return format == kA ? 'A' : format == kB ? 'B' : format == kC ? 'C' : '?'; }

// Codes from hex, one format letter per code ("ABB").
SourceText source(std::string_view hex, std::string_view letters) {
    SourceText s;
    s.codes = codes(hex);
    for (char letter : letters) {
        const CharFormat* format = formatOfLetter(letter);
        if (s.runs.empty() || s.runs.back().format != format) s.runs.push_back({0, format});
        ++s.runs.back().length;
    }
    if (s.runs.empty()) s.runs.push_back({0, &kA});
    return s;
}

// The runs of a result: "58 76@A / 41@B".
std::string piecesOf(const RichText& text) {
    std::string out;
    for (const RichText::Run& run : text.runs()) {
        if (!out.empty()) out += " / ";
        out += hexOf(std::u16string_view(text.text()).substr(run.start, run.length)) + "@" +
               letterOfFormat(*run.format);
    }
    return out;
}

// Every code gives itself, but for a pair and a triple rule.
const Lookup& pairAndTripleLookup() {
    static const std::array<std::string, 16> rows = [] {
        std::array<std::string, 16> r;
        for (int hi = 0; hi < 16; ++hi) {
            r[hi] = std::string(1, "0123456789ABCDEF"[hi]) + "x";
            for (int lo = 0; lo < 16; ++lo) r[hi] += "  =";
        }
        return r;
    }();
    static const Grid grid = [] {
        Grid g;
        for (int i = 0; i < 16; ++i) g[i] = rows[i];
        return g;
    }();
    static constexpr std::array<std::string_view, 2> rules = {"59 | FA | 58 76", "59 | FA | 5A | B0"};
    static const Lookup lookup(gridLookup(grid, rules));
    return lookup;
}

TEST(ScanSource, EachPieceTakesTheFormatOfTheRunItStartsIn) {
    struct Case {
        const char* codes;
        const char* formats;
        const char* pieces;
    };
    const Case cases[] = {
        {"41 42 43", "AAA", "41 42 43@A"},
        {"41 42 43", "ABA", "41@A / 42@B / 43@A"},
        {"59 FA 41", "ABB", "58 76@A / 41@B"},     // a pair read across a boundary
        {"59 FA 5A 41", "ABCA", "B0 41@A"},         // a triple swallows two runs
        {"41 59 FA", "ABB", "41@A / 58 76@B"},
        {"59 FA 5A", "AAB", "B0@A"},
        {"0D 0A 41", "AAB", "0D 0A@A / 41@B"},      // a break read from the codes
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SilentProgress progress;
        const std::optional<RichText> text =
            scanSource(pairAndTripleLookup(), source(c.codes, c.formats), ScanOptions{3, u"", false}, progress);
        ASSERT_TRUE(text) << c.codes;
        EXPECT_EQ(piecesOf(*text), c.pieces) << c.codes << " in " << c.formats;
    }
}

TEST(ScanSource, OneFormatGivesTheScanOfTheCodesInIt) {
    const std::array<const char*, 3> inputs = {"59 FA 5A 59 FA 41", "0D 41 0A 0D 0A 0D", ""};
    for (const Member* member : {memberOfCliName("manorama"), memberOfCliName("aarati")}) {
        for (const char* hex : inputs) {
            SilentProgress progress;
            const Lookup& lookup = lookupOf(*member->lookup);
            const ScanOptions options{member->lookAhead, u"", false};
            const std::optional<MlText> plain = scanCodes(lookup, codes(hex), options, progress);
            const std::optional<RichText> formatted =
                scanSource(lookup, SourceText::inOneFormat(codes(hex), kB), options, progress);
            ASSERT_TRUE(plain && formatted);
            EXPECT_EQ(*formatted, RichText::plain(*plain, kB)) << member->title() << ": " << hex;
        }
    }
}

TEST(ConvertSource, WhereTheReplacementMembersRunTheirSteps) {
    struct Case {
        const char* member;
        ReplacementsOn on;
        const char* in;
        const char* out;
        bool leavesStepsToTheDocument;
    };
    const Case cases[] = {
        {"karthika", ReplacementsOn::PlainText, "E6 7C", "E6 7C", true},
        {"karthika", ReplacementsOn::FormattedText, "E6 7C", "49 70 79 71", false},
        {"eg", ReplacementsOn::PlainText, "61 7C 62", "61 AD 62", false},
        {"eg", ReplacementsOn::FormattedText, "61 7C 62", "61 AD 62", false},
    };
    for (const Case& c : cases) {
        SilentProgress progress;
        SourceOptions options;
        options.replacements = c.on;
        const Converted converted =
            convertSource(*memberOfCliName(c.member), SourceText::inOneFormat(codes(c.in), kA), options, progress);
        EXPECT_EQ(hexOf(converted.text.text()), c.out) << c.member << " " << int(c.on);
        EXPECT_EQ(!converted.documentSteps.empty(), c.leavesStepsToTheDocument) << c.member << " " << int(c.on);
        EXPECT_FALSE(converted.cancelled);
    }
}

TEST(ConvertSource, ReplacementsOnFormattedTextKeepTheFormatOfEachCode) {
    SilentProgress progress;
    SourceOptions options;
    options.replacements = ReplacementsOn::FormattedText;
    const Converted converted = convertSource(*memberOfCliName("karthika"), source("E6 7C 41", "ABC"), options, progress);
    EXPECT_EQ(piecesOf(converted.text), "49 70@A / 79 71@B / 41@C");
}

TEST(ConvertSource, PonniBAndPmlWriteInTheFirstFormatWithTheMalayalamFont) {
    struct Case {
        const char* member;
        const char* in;  // a kept Latin code, then one converted in the Malayalam font
    };
    const Case cases[] = {{"pml", "41 E4"}, {"panchami", "41 E4"}, {"ponnib", "61 E4"}};
    for (const Case& c : cases) {
        SilentProgress progress;
        SourceOptions options;
        options.malayalam.fontName = u"ML-Pexira";
        options.malayalam.pointSize = 20;
        options.englishFont = u"Courier";
        const Converted converted = convertSource(*memberOfCliName(c.member), source(c.in, "BC"), options, progress);
        ASSERT_GE(converted.text.size(), 2u) << c.member;
        CharFormat malayalam = kB;
        malayalam.fontName = u"ML-Pexira";
        malayalam.pointSize = 20;
        CharFormat english = malayalam;
        english.fontName = u"Courier";
        EXPECT_EQ(converted.text.formatAt(0), english) << c.member;
        EXPECT_EQ(converted.text.formatAt(converted.text.size() - 1), malayalam) << c.member;
    }
}

TEST(ConvertSource, PmlReadsNoNulCodes) {
    SilentProgress progress;
    const Converted converted =
        convertSource(*memberOfCliName("pml"), SourceText::inOneFormat(codes("41 00 42"), kA), {}, progress);
    EXPECT_EQ(converted.text.text(), u"AB");
}

TEST(ConvertSource, AQuietLookupScanShowsNoCountAndSetsNoPosition) {
    for (const bool reports : {true, false}) {
        SilentProgress progress;
        ProgressScope scope(progress, u"busy");
        SourceOptions options;
        options.lookupReportsProgress = reports;
        const Member& aarati = *memberOfCliName("aarati");
        ASSERT_FALSE(aarati.countPrefix.empty());
        convertSource(aarati, SourceText::inOneFormat(Codes(50, u'A'), kA), options, progress);
        EXPECT_EQ(progress.statuses > 0, reports);
        EXPECT_EQ(progress.reports > 0, reports);
    }
}

}  // namespace
}  // namespace pexira::import
