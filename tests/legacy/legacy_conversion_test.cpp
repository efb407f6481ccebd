// The whole-document conversion of legacy font runs: documents made from real
// Malayalam in the "Copy to..." encodings, alone and mixed with English, and
// the run handling (stretches across runs, formats, characters kept, the
// report).
#include <gtest/gtest.h>

#include <iostream>

#include "import/members.h"
#include "legacy/legacy_conversion.h"
#include "richtext/rtf.h"
#include "tests/legacy/legacy_documents.h"

namespace pexira::legacy {
namespace {

using test::kMalayalam;

const CharFormat kEnglish{u"Times New Roman", 10.0};

CharFormat font(std::u16string_view name, double size = 12.0) { return CharFormat{std::u16string(name), size}; }

// A font of each target's family, as a document names it.
struct TargetFont {
    std::string_view target;  // the copy-to and paste-from name
    std::u16string_view font;
};
const TargetFont kTargetFonts[] = {
    {"eg", u"EG-Series"},       {"mlb", u"MLB-TTRevathi"},        {"mlw", u"MLW-TTRevathi"},
    {"manorama", u"Manorama"},  {"shreelipi", u"Shree-Mal-0701"}, {"anagha", u"Anagha"},
    {"matweb", u"Matweb"},      {"panchami", u"Panchami"},        {"pml", u"PML-Kanika-CS"},
    {"thoolika", u"Thoolika"},  {"haritha", u"Haritha"},          {"aarati", u"Aarati"},
    {"akhila", u"Akhila"},      {"oldmal", u"OldMal"},            {"jsaroja", u"J*Saroja"},
    {"kerala", u"Kerala"},
};

const CopyToMember& target(std::string_view name) { return *copyToMemberByCliName(name); }
const import::Member& member(std::string_view name) { return *import::memberOfCliName(name); }

LegacyResult convert(const RichText& document, const FontTable& table = FontTable::builtIn()) {
    SilentProgress progress;
    std::optional<LegacyResult> result =
        convertLegacyFonts(document, table, LegacyOptions{u"ML-Pexira", u"Times New Roman"}, progress);
    EXPECT_TRUE(result);
    return result ? std::move(*result) : LegacyResult{};
}

// Through RTF, as a file brings it.
RichText viaRtf(const RichText& document) { return readRtf(writeRtf(document), kEnglish); }

class RealMalayalam : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sentences_ = test::sentences(test::dictionaryWords(997), 6); }
    void SetUp() override {
        if (sentences_.size() < 10) GTEST_SKIP() << "the Malayalam spelling dictionary (package hunspell-ml) is not installed";
    }
    // The sentences that the target and its paste-from member carry through
    // unchanged when pasted by hand.
    static std::vector<std::u16string> carried(std::string_view name) {
        std::vector<std::u16string> out;
        for (const std::u16string& s : sentences_) {
            const std::u16string legacy = test::copyTo(test::mlttOf(s), target(name));
            if (test::unicodeOf(test::pastedByHand(member(name), legacy)) == s) out.push_back(s);
        }
        return out;
    }
    static inline std::vector<std::u16string> sentences_;
};

// Every target alone: the document converts as a hand paste of the whole run
// does, and so back to the original Unicode wherever the two tables carry it.
TEST_F(RealMalayalam, EveryTargetAloneConvertsAsItsPasteDoes) {
    for (const TargetFont& t : kTargetFonts) {
        SCOPED_TRACE(std::string(t.target));
        std::size_t original = 0;
        for (const std::u16string& sentence : sentences_) {
            const std::u16string legacy = test::copyTo(test::mlttOf(sentence), target(t.target));
            RichText document;
            document.append(legacy, font(t.font));
            const LegacyResult result = convert(viaRtf(document));
            const std::u16string back = test::unicodeOf(result.text);
            ASSERT_EQ(back, test::unicodeOf(test::pastedByHand(member(t.target), legacy))) << encodeUtf8(sentence);
            original += back == sentence;
            ASSERT_EQ(result.report.families.size(), 1u);
            EXPECT_EQ(result.report.families[0].member, &member(t.target));
            EXPECT_EQ(result.report.families[0].characters, legacy.size());
        }
        std::cout << t.target << ": " << original << " of " << sentences_.size() << " sentences back as they were\n";
        EXPECT_GE(original * 2, sentences_.size());
    }
}

// Three legacy fonts (one of them on the Unicode route) and two English fonts
// over three paragraphs: the Malayalam comes back as it was written, the
// English runs and the paragraphs' alignment stay.
TEST_F(RealMalayalam, MixedDocumentComesBackAsItsUnicodeWithEnglishUntouched) {
    const std::vector<std::u16string> mlw = carried("mlw"), shree = carried("shreelipi"), aarati = carried("aarati");
    ASSERT_GE(mlw.size(), 2u);
    ASSERT_GE(shree.size(), 1u);
    ASSERT_GE(aarati.size(), 2u);
    const CharFormat arial{u"Arial", 9.0, true};
    const std::u16string english1 = u"Reuters, 12 May \u201Cquoted\u201D!! \u00A0\u20AC5 \u0100";
    const std::u16string english2 = u"-- (AP) \"page 2\"";

    RichText document;
    const auto legacy = [&](std::string_view name, std::u16string_view fontName, const std::u16string& s) {
        document.append(test::copyTo(test::mlttOf(s), target(name)), font(fontName));
    };
    legacy("mlw", u"MLW-TTRevathi", mlw[0]);
    document.append(u" ", kEnglish);
    document.append(english1, kEnglish);
    legacy("shreelipi", u"Shree-Mal-0701", shree[0]);
    document.appendBreak(BreakKind::Paragraph, kEnglish);
    document.setAlignment(0, 1, Alignment::Center);
    legacy("aarati", u"Aarati", aarati[0]);
    document.append(english2, arial);
    legacy("mlw", u"MLW-TTRevathi 2", mlw[1]);
    document.appendBreak(BreakKind::Line, kEnglish);
    legacy("aarati", u"Aarati", aarati[1]);
    document.setLastParagraphAlignment(Alignment::Right);

    const RichText read = viaRtf(document);
    const LegacyResult result = convert(read);
    EXPECT_EQ(test::unicodeOf(result.text), mlw[0] + u" " + english1 + shree[0] + u"\r\n" + aarati[0] + english2 +
                                                mlw[1] + u"\r\n" + aarati[1]);
    // The English runs, character for character and in their formats.
    for (const auto& [english, format] : {std::pair{english1, kEnglish}, std::pair{english2, arial}}) {
        const std::size_t at = result.text.text().find(english);
        ASSERT_NE(at, std::u16string::npos) << encodeUtf8(english);
        const RichText out = result.text.slice(at, english.size());
        EXPECT_EQ(out, read.slice(read.text().find(english), english.size()));
        EXPECT_EQ(out.formatAt(0).fontName, format.fontName);
        EXPECT_EQ(out.runCount(), 1u);
    }
    EXPECT_EQ(result.text.alignmentAt(0), Alignment::Center);
    EXPECT_EQ(result.text.alignmentAt(result.text.size() - 1), Alignment::Right);

    ASSERT_EQ(result.report.families.size(), 3u);
    EXPECT_EQ(result.report.families[0].member, &member("mlw"));
    EXPECT_EQ(result.report.families[0].fonts, (std::vector<std::u16string>{u"MLW-TTRevathi", u"MLW-TTRevathi 2"}));
    EXPECT_EQ(result.report.families[1].member, &member("shreelipi"));
    EXPECT_EQ(result.report.families[2].member, &member("aarati"));
    EXPECT_EQ(result.report.unknownFonts, (std::vector<std::u16string>{u"Times New Roman", u"Arial"}));
}

// A stretch of one family made of several runs is one text to the member: a
// pair or triple rule reads across the boundary, wherever the run is cut, and
// each piece keeps its own format.
TEST_F(RealMalayalam, LookAheadReadsAcrossRunBoundaries) {
    for (const auto& [name, fontName] : {std::pair{"manorama", u"Manorama"}, std::pair{"matweb", u"Matweb"},
                                         std::pair{"aarati", u"Aarati"}}) {
        SCOPED_TRACE(name);
        const std::u16string legacy = test::copyTo(test::mlttOf(sentences_[0] + u" " + sentences_[1]), target(name));
        RichText whole;
        whole.append(legacy, font(fontName));
        const std::u16string expected = test::unicodeOf(convert(whole).text);
        CharFormat bold = font(fontName);
        bold.bold = true;
        for (std::size_t cut = 1; cut < legacy.size(); ++cut) {
            RichText split;
            split.append(std::u16string_view(legacy).substr(0, cut), font(fontName));
            split.append(std::u16string_view(legacy).substr(cut), bold);
            const LegacyResult result = convert(split);
            ASSERT_EQ(test::unicodeOf(result.text), expected) << "cut at " << cut;
            EXPECT_FALSE(result.text.formatAt(0).bold);
            EXPECT_TRUE(result.text.formatAt(result.text.size() - 1).bold);
            EXPECT_EQ(result.text.formatAt(result.text.size() - 1).fontName, u"ML-Pexira");
        }
    }
}

TEST(LegacyRuns, MalayalamAndEnglishRunsStayAsTheyAre) {
    // An ML-TT run that Corrections would rewrite, next to a family that runs
    // Corrections: only the family's own text is corrected.
    const std::u16string correctable = u"\u0073\u006B\u0076\u0061";
    RichText document;
    document.append(correctable, kMalayalam);
    document.append(u"\u0041\u00E4", font(u"Manorama"));
    document.append(u"x\u00AD\u00A0!!\"\u20AC\u0D15", font(u"Unknown Sans"));
    const LegacyResult result = convert(document);
    EXPECT_EQ(result.text.slice(0, 4), RichText::plain(correctable, kMalayalam));
    const std::size_t tail = result.text.size() - 8;
    EXPECT_EQ(result.text.slice(tail, 8), RichText::plain(u"x\u00AD\u00A0!!\"\u20AC\u0D15", font(u"Unknown Sans")));
    EXPECT_EQ(result.report.unknownFonts, std::vector<std::u16string>{u"Unknown Sans"});
}

TEST(LegacyRuns, NoCharacterIsLost) {
    // A character without a Windows-1252 byte cannot be an 8-bit code: it is
    // kept as it is, and the codes around it still convert.
    RichText document;
    document.append(u"\u00E4\u0D15\u00E4", font(u"Manorama"));
    const LegacyResult result = convert(document);
    const RichText alone = convert(RichText::plain(u"\u00E4", font(u"Manorama"))).text;
    EXPECT_EQ(result.text.text(), alone.text() + u"\u0D15" + alone.text());
    EXPECT_EQ(result.report.families.at(0).characters, 3u);
}

TEST(LegacyRuns, SymbolFontPrivateUseCodesReadAsTheirByte) {
    RichText bytes, privateUse;
    bytes.append(u"\u00E4\u00EA", font(u"Manorama"));
    privateUse.append(u"\uF0E4\uF0EA", font(u"Manorama"));
    EXPECT_EQ(convert(privateUse).text, convert(bytes).text);
}

TEST(LegacyRuns, DocumentWithoutLegacyFontsIsReturnedUnchanged) {
    RichText document;
    document.append(u"abc", kEnglish);
    document.appendBreak(BreakKind::Paragraph, kEnglish);
    document.append(u"\u00E4", kMalayalam);
    const LegacyResult result = convert(document);
    EXPECT_EQ(result.text, document);
    EXPECT_FALSE(result.report.hasLegacyRuns());
    EXPECT_FALSE(surveyLegacyFonts(document, FontTable::builtIn()).hasLegacyRuns());
}

TEST(LegacyRuns, UserPatternsChooseTheMember) {
    RichText document;
    document.append(u"\u00E4\u00EA", font(u"Desk Font 3"));
    document.append(u"\u00E4\u00EA", font(u"Manorama"));
    FontTable table = FontTable::builtIn();
    table.addUserPatterns(parseUserPatterns(u"Desk Font=manorama; Manorama=mlw").patterns);
    const LegacyResult result = convert(document, table);
    ASSERT_EQ(result.report.families.size(), 2u);
    EXPECT_EQ(result.report.families[0].member, &member("manorama"));
    EXPECT_EQ(result.report.families[1].member, &member("mlw"));
    EXPECT_EQ(result.text.slice(0, 2).text(), convert(RichText::plain(u"\u00E4\u00EA", font(u"Manorama"))).text.text());
}

TEST(LegacyRuns, ReportLinesNameFamiliesCountsAndUnknownFonts) {
    RichText document;
    document.append(u"\u00E4\u00EA\u00E4", font(u"Manorama"));
    document.append(u"\u00E4", font(u"manorama2"));
    document.append(u"hello", kEnglish);
    EXPECT_EQ(reportLines(convert(document).report),
              (std::vector<std::string>{"Manorama (Manorama, manorama2): 4 characters converted",
                                        "fonts not known as legacy Malayalam fonts, kept as English: Times New Roman"}));
}

TEST(LegacyRuns, CancelLeavesNothing) {
    SilentProgress progress;
    progress.cancelAfterReports(1);
    RichText document;
    document.append(u"\u00E4", font(u"Manorama"));
    EXPECT_FALSE(convertLegacyFonts(document, FontTable::builtIn(), {}, progress));
}

}  // namespace
}  // namespace pexira::legacy
