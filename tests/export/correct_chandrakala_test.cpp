/*
 * Checks correctChandrakala, which edits a RichText in place and returns how many replacements it
 * made. Runs of the virama code v collapse, and twelve single codes are spelled out as two or
 * three codes. Only Malayalam-font text is touched. A match may span format changes, taking the
 * format of its first character, but never English text. Line breaks, paragraph breaks and
 * alignments stay where they were.
 */
#include "export/correct_chandrakala.h"

#include <gtest/gtest.h>

#include "tests/export/export_test_util.h"

namespace pexira {
namespace {

using test::codes;
using test::Doc;
using test::hex;

TEST(CorrectChandrakala, RunsOfViramaCollapse) {
    // The three virama steps run once each: most runs end as one "v", eleven as two.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1},  {7, 1},
                                         {8, 1}, {9, 1}, {10, 1}, {11, 2}, {12, 1}, {13, 1}};
    for (const auto& [length, left] : cases) {
        // The run sits between two k so that only the run itself can change.
        RichText doc = RichText::plain(u"k" + std::u16string(std::size_t(length), u'v') + u"k", test::ml());
        correctChandrakala(doc);
        EXPECT_EQ(doc.text(), u"k" + std::u16string(std::size_t(left), u'v') + u"k") << length;
    }
}

TEST(CorrectChandrakala, SpellsOutEachLigature) {
    const std::pair<const char*, const char*> cases[] = {
        {"9E", "79 70"}, {"9F", "79 71"}, {"E5", "65 76 5D"}, {"E6", "49 70"}, {"E7", "A1 70"},
        {"E8", "A6 70"}, {"E9", "57 70"}, {"EA", "63 70"},    {"EB", "5C 70"}, {"EC", "B6 70"},
        {"ED", "62 76 A1"}, {"EE", "5C 70"},
    };
    for (const auto& [from, to] : cases) {
        // Each code stands alone between two 41s and counts as one replacement. E5 and ED give
        // three codes with a v inside.
        RichText doc = Doc().ml("41").ml(from).ml("41");
        EXPECT_EQ(correctChandrakala(doc), 1u) << from;
        EXPECT_EQ(hex(doc.text()), hex(codes("41") + codes(to) + codes("41"))) << from;
    }
}

TEST(CorrectChandrakala, LigatureStepsComeAfterTheViramaSteps) {
    // ED gives "bv¡" after the virama steps have run: a "v" before it stays.
    RichText doc = Doc().ml("76 ED");
    correctChandrakala(doc);
    EXPECT_EQ(hex(doc.text()), "76 62 76 A1");
}

TEST(CorrectChandrakala, LeavesEnglishTextAlone) {
    RichText doc = Doc().en(u"caf\u00E9 savvy \u00ED").ml("76 76 E9").en(u"vv");
    // The v pair collapsing and E9 being spelled out make 2. The English v letters and accented
    // letters around them stay as typed.
    EXPECT_EQ(correctChandrakala(doc), 2u);
    EXPECT_EQ(doc.text(), u"caf\u00E9 savvy \u00EDvWpvv");
}

TEST(CorrectChandrakala, NeverMatchesAcrossEnglishText) {
    RichText doc = Doc().ml("76").en(u"v").ml("76");
    // The English v splits the Malayalam ones into two single v, so there is no run to collapse.
    EXPECT_EQ(correctChandrakala(doc), 0u);
    EXPECT_EQ(doc.text(), u"vvv");
}

TEST(CorrectChandrakala, MatchesAcrossFormatChangesAndKeepsTheFirstFormat) {
    CharFormat bold = test::ml();
    bold.bold = true;
    CharFormat folded = test::font(u"ml-other");  // the test upper-cases
    RichText doc = Doc().in(bold, "49 76").in(folded, "76 76").ml("E6");
    // The three v across the bold run and the other-font run become one bold v, and E6 gives two
    // characters in the plain format. That makes 2 replacements, and nothing of the other font's
    // run is left.
    EXPECT_EQ(correctChandrakala(doc), 2u);
    EXPECT_EQ(doc.text(), u"IvIp");
    EXPECT_TRUE(doc.formatAt(1).bold);   // the "v" took the format of the first "v"
    EXPECT_EQ(doc.formatAt(2), test::ml());
    EXPECT_EQ(doc.formatAt(3), test::ml());
}

TEST(CorrectChandrakala, KeepsParagraphs) {
    RichText doc = Doc().ml("E6 41");
    doc.appendBreak(BreakKind::Line, test::ml());
    doc.append(codes("76 76"), test::ml());
    doc.appendBreak(BreakKind::Paragraph, test::ml());
    doc.append(codes("ED"), test::ml());
    doc.setLastParagraphAlignment(Alignment::Right);
    doc.setAlignment(0, 1, Alignment::Center);
    RichText expected = Doc().ml("49 70 41");
    expected.appendBreak(BreakKind::Line, test::ml());
    expected.append(codes("76"), test::ml());
    expected.appendBreak(BreakKind::Paragraph, test::ml());
    expected.append(codes("62 76 A1"), test::ml());
    expected.setLastParagraphAlignment(Alignment::Right);
    expected.setAlignment(0, 1, Alignment::Center);

    // E6, the v pair and ED make 3. The break kinds and both alignments must be where they were
    // before.
    EXPECT_EQ(correctChandrakala(doc), 3u);
    EXPECT_EQ(doc, expected);
    ASSERT_EQ(doc.segments().size(), 3u);
    EXPECT_EQ(doc.segments()[0].breakAfter, BreakKind::Line);
    EXPECT_EQ(doc.segments()[0].alignment, Alignment::Center);
    EXPECT_EQ(doc.segments()[2].alignment, Alignment::Right);
}

TEST(CorrectChandrakala, UnchangedDocumentReportsNothing) {
    RichText doc = Doc().ml("49 76 41").en(u"v");
    const RichText before = doc;
    // With nothing changed the count is 0 and the document equals its copy. An empty document
    // gives 0 too.
    EXPECT_EQ(correctChandrakala(doc), 0u);
    EXPECT_EQ(doc, before);
    RichText empty;
    EXPECT_EQ(correctChandrakala(empty), 0u);
}

}  // namespace
}  // namespace pexira
