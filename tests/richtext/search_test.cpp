#include "richtext/search.h"

#include <gtest/gtest.h>

namespace pexira {
namespace {

const CharFormat kEn{u"Arial", 10.0, false, false, false, false, 0};

TEST(ReplaceAll, KeepsParagraphsAlignmentAndLineBreaks) {
    RichText doc;
    doc.append(u"a cat", kEn);
    doc.appendBreak(BreakKind::Line, kEn);
    doc.append(u"cat b", kEn);
    doc.appendBreak(BreakKind::Paragraph, kEn);
    doc.append(u"cat", kEn);
    doc.setAlignment(0, 1, Alignment::Center);
    doc.setLastParagraphAlignment(Alignment::Right);

    const ReplaceResult r = replaceAllText(doc, u"cat", u"lion", {});
    EXPECT_EQ(r.count, 3u);
    EXPECT_EQ(r.text.text(), u"a lion\r\nlion b\r\nlion");
    const auto segments = r.text.segments();
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].breakAfter, BreakKind::Line);
    EXPECT_EQ(segments[0].alignment, Alignment::Center);
    EXPECT_EQ(segments[1].alignment, Alignment::Center);
    EXPECT_EQ(segments[2].alignment, Alignment::Right);
}

TEST(ReplaceAll, AMatchAtTheStartKeepsTheFirstParagraphAlignment) {
    RichText doc = RichText::plain(u"cat", kEn);
    doc.setAlignment(0, 0, Alignment::Center);
    const ReplaceResult r = replaceAllText(doc, u"cat", u"dog", {});
    EXPECT_EQ(r.text.alignmentAt(0), Alignment::Center);
}

TEST(ReplaceAll, MatchesDoNotOverlapAndTheReplacementIsNotSearchedAgain) {
    const RichText doc = RichText::plain(u"aaaa", kEn);
    const ReplaceResult r = replaceAllText(doc, u"aa", u"aaa", {});
    EXPECT_EQ(r.count, 2u);
    EXPECT_EQ(r.text.text(), u"aaaaaa");
}

TEST(FindText, StartsAtTheGivenPositionAndStopsAtTheEnd) {
    const RichText doc = RichText::plain(u"abab", kEn);
    EXPECT_EQ(findText(doc, u"ab", 1, {}), 2);
    EXPECT_EQ(findText(doc, u"ab", 3, {}), -1);
    EXPECT_EQ(findText(doc, u"ab", 1000, {}), -1);
    EXPECT_EQ(findText(doc, u"ababab", 0, {}), -1);
}

TEST(FindText, FoldsLatinOneAndWindowsLettersInEnglishRuns) {
    const RichText doc = RichText::plain(u"\u00C9T\u00C9 \u0152UVRE", kEn);
    EXPECT_EQ(findText(doc, u"\u00E9t\u00E9", 0, {}), 0);
    EXPECT_EQ(findText(doc, u"\u0153uvre", 0, {}), 4);
    EXPECT_EQ(findText(doc, u"\u0153uvre", 0, {false, true}), -1);
}

}  // namespace
}  // namespace pexira
