#include "richtext/autoformat.h"

#include <gtest/gtest.h>

namespace pexira {
namespace {

const DefaultFonts kDefaults{u"ML-Pexira", 12.0, u"Times New Roman", 10.0};

CharFormat fmt(std::u16string font, double size, bool bold = false, bool italic = false, std::uint32_t color = 0,
               bool underline = false, bool strike = false) {
    return CharFormat{std::move(font), size, bold, italic, underline, strike, color};
}

struct FontCase {
    const char* name;
    CharFormat before;
    CharFormat after;
};

class AutoFormatFonts : public ::testing::TestWithParam<FontCase> {};

TEST_P(AutoFormatFonts, TakesTheDefaultsOfTheRunsLanguageAndKeepsTheRest) {
    const FontCase& c = GetParam();
    EXPECT_EQ(autoFormatted(c.before, kDefaults), c.after);

    SilentProgress progress;
    const AutoFormatResult result = autoFormat(RichText::plain(u"ab", c.before), kDefaults, progress);
    EXPECT_EQ(result.text, RichText::plain(u"ab", c.after));
}

INSTANTIATE_TEST_SUITE_P(
    Table, AutoFormatFonts,
    ::testing::Values(
        FontCase{"OtherMlFont", fmt(u"ML-Revathi", 20, true, false, 0xFF0000), fmt(u"ML-Pexira", 12, true, false, 0xFF0000)},
        FontCase{"PrefixInAnyCase", fmt(u"ml-karthika", 9, false, true), fmt(u"ML-Pexira", 12, false, true)},
        FontCase{"EnglishFont", fmt(u"Arial", 14, true, true, 0x00FF00), fmt(u"Times New Roman", 10, true, true, 0x00FF00)},
        FontCase{"NoDashIsEnglish", fmt(u"MLTT-Karthika", 12), fmt(u"Times New Roman", 10)},
        FontCase{"EmptyNameIsEnglish", fmt(u"", 12), fmt(u"Times New Roman", 10)},
        FontCase{"UnderlineAndStrikeStay", fmt(u"ML-Pexira", 30, false, false, 0, true, true),
                 fmt(u"ML-Pexira", 12, false, false, 0, true, true)}),
    [](const auto& info) { return info.param.name; });

// Two paragraphs, the first centred and holding a line break, the second right
// aligned; Malayalam and English runs in several formats.
RichText mixedDocument() {
    RichText t;
    t.append(u"\u00AA\u00CC", fmt(u"ML-Revathi", 16, true));
    t.append(u"ka", fmt(u"ML-Revathi", 16, false, true));
    t.appendBreak(BreakKind::Line, fmt(u"ML-Revathi", 16));
    t.append(u"Hello", fmt(u"Arial", 11, false, false, 0x0000FF));
    t.setLastParagraphAlignment(Alignment::Center);
    t.appendBreak(BreakKind::Paragraph, fmt(u"Arial", 11));
    t.append(u"x", fmt(u"ML-Pexira", 12));
    t.append(u"yz", fmt(u"Courier", 8, true));
    t.setLastParagraphAlignment(Alignment::Right);
    return t;
}

TEST(AutoFormat, KeepsTextBreaksAndAlignmentAndItsChangesGiveTheSameResult) {
    const RichText before = mixedDocument();
    SilentProgress progress;
    const AutoFormatResult result = autoFormat(before, kDefaults, progress);

    RichText expected;
    expected.append(u"\u00AA\u00CC", fmt(u"ML-Pexira", 12, true));
    expected.append(u"ka", fmt(u"ML-Pexira", 12, false, true));
    expected.appendBreak(BreakKind::Line, fmt(u"ML-Pexira", 12));
    expected.append(u"Hello", fmt(u"Times New Roman", 10, false, false, 0x0000FF));
    expected.setLastParagraphAlignment(Alignment::Center);
    expected.appendBreak(BreakKind::Paragraph, fmt(u"Times New Roman", 10));
    expected.append(u"x", fmt(u"ML-Pexira", 12));
    expected.append(u"yz", fmt(u"Times New Roman", 10, true));
    expected.setLastParagraphAlignment(Alignment::Right);
    EXPECT_EQ(result.text, expected);
    EXPECT_FALSE(result.cancelled);

    // The Malayalam runs and their line break form one change, the English
    // text and its paragraph break another; "x" is already right.
    ASSERT_EQ(result.changes.size(), 3u);
    EXPECT_EQ(result.changes[0].start, 0u);
    EXPECT_EQ(result.changes[0].length, 6u);
    EXPECT_EQ(result.changes[1].start, 6u);
    EXPECT_EQ(result.changes[1].length, 7u);
    EXPECT_EQ(result.changes[2].start, 14u);
    RichText applied = before;
    for (const auto& c : result.changes) applied.applyFormat(c.start, c.length, c.change);
    EXPECT_EQ(applied, expected);

    EXPECT_EQ(progress.begins, 1);
    EXPECT_EQ(progress.finishes, 1);
    EXPECT_EQ(progress.status, u"Please wait.... Autoformating");
    EXPECT_EQ(progress.message, u"");
}

TEST(AutoFormat, TextInTheDefaultsIsLeftAlone) {
    RichText t = RichText::plain(u"abc", fmt(u"ML-Pexira", 12, true));
    t.appendBreak(BreakKind::Paragraph, fmt(u"Times New Roman", 10));
    t.append(u"d", fmt(u"Times New Roman", 10, false, true));
    SilentProgress progress;
    const AutoFormatResult result = autoFormat(t, kDefaults, progress);
    EXPECT_TRUE(result.changes.empty());
    EXPECT_EQ(result.text, t);
    SilentProgress empty;
    EXPECT_TRUE(autoFormat(RichText(), kDefaults, empty).text.empty());
}

TEST(AutoFormat, ADefaultThatCannotBeAppliedLeavesThatAttribute) {
    // Settings that read as no font or as size 0 ("abc") change nothing of their kind.
    const DefaultFonts broken{u"", 0.0, u"Times New Roman", -3.0};
    RichText t = RichText::plain(u"a", fmt(u"ML-Revathi", 16));
    t.append(u"b", fmt(u"Arial", 9));
    SilentProgress progress;
    const AutoFormatResult result = autoFormat(t, broken, progress);
    RichText expected = RichText::plain(u"a", fmt(u"ML-Revathi", 16));
    expected.append(u"b", fmt(u"Times New Roman", 9));
    EXPECT_EQ(result.text, expected);
    ASSERT_EQ(result.changes.size(), 1u);
    EXPECT_FALSE(result.changes[0].change.pointSize);
}

TEST(AutoFormat, CancelLeavesTheTextAsItWasAndTheBusyState) {
    SilentProgress progress;
    progress.cancelAfterReports(1);
    const AutoFormatResult result = autoFormat(mixedDocument(), kDefaults, progress);
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.changes.empty());
    EXPECT_EQ(result.text, mixedDocument());
    EXPECT_FALSE(progress.busy());
    EXPECT_EQ(progress.finishes, 1);
}

}  // namespace
}  // namespace pexira
