// Corrections and the replacement chains on the rich-text model.
#include <gtest/gtest.h>

#include "import/corrections.h"
#include "import/replacements.h"
#include "import_test_util.h"

namespace pexira::import {
namespace {

using testing::hexOf;
using testing::ml;

const CharFormat kMl{u"ML-Pexira", 12};
const CharFormat kMlBold{u"ML-Pexira", 12, true};
const CharFormat kEnglish{u"Times New Roman", 10};

std::string corrected(std::string_view hex) {
    RichText doc = RichText::plain(ml(hex), kMl);
    TextRange none;
    applyCorrections(doc, none);
    return hexOf(doc.text());
}

TEST(Corrections, Steps) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"74 6B 76 58", "6B 76 74 58"},                 // step 2, whatever follows
        {"73 6B 76 5C", "6B 76 73 5C"},                 // step 6 at the very start
        {"49 73 6B 76 5C 41", "49 6B 76 73 5C 41"},
        {"73 73 6B 76 5D", "6B 76 73 73 5D"},           // step 7, then step 25
        {"73 73 5E 76 66", "5E 76 73 73 66"},           // step 1 before step 9
        {"73 67 76 4E", "67 76 73 4E"},
        {"73 6B 76 4E", "73 6B 76 4E"},                 // a consonant no step names
        {"B3 64", "E2"},
        {"B3 2D 64", "B3 2D 64"},                       // a hyphenation mark is a code like any other
        {"74 6B 76 74 6B 76", "6B 76 74 6B 76 74"},
        {"74 74 6B 76", "74 6B 76 74"},                 // what a step puts in is not searched again
        {"53 6B 76 5C", "53 6B 76 5C"},                 // no case folding: "S" is not "s"
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(corrected(c.in), c.out) << c.in;
}

TEST(Corrections, AnOccurrenceAcrossTwoRunsTakesTheFormatOfItsFirstCharacter) {
    RichText doc = RichText::plain(ml("41 73 6B"), kMl);
    doc.append(ml("76 5C 42"), kMlBold);
    TextRange none;
    const std::optional<TextRange> changed = applyCorrections(doc, none);
    EXPECT_EQ(hexOf(doc.text()), "41 6B 76 73 5C 42");
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->start, 1u);
    EXPECT_EQ(changed->length, 4u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(doc.formatAt(i), kMl) << i;
    EXPECT_EQ(doc.formatAt(5), kMlBold);
}

TEST(Corrections, EnglishTextOfTheDocumentIsLeftAloneButInsertedTextIsNot) {
    RichText doc = RichText::plain(u"tkv says skv\\", kEnglish);
    doc.append(ml("74 6B 76"), kMl);
    doc.appendBreak(BreakKind::Paragraph, kMl);
    doc.append(u"tkv", kEnglish);
    const std::size_t pastedAt = doc.size() - 3;
    TextRange inserted{pastedAt, 3};
    applyCorrections(doc, inserted);
    EXPECT_EQ(doc.text(), u"tkv says skv\\kvt\r\nkvt");
    EXPECT_EQ(inserted.start, pastedAt);
    EXPECT_EQ(inserted.length, 3u);
    EXPECT_EQ(doc.formatAt(0), kEnglish);
    EXPECT_EQ(doc.formatAt(doc.size() - 1), kEnglish);
}

TEST(Corrections, AnOccurrenceTouchingEnglishOutsideTheInsertedTextStays) {
    RichText doc = RichText::plain(u"t", kEnglish);
    doc.append(ml("6B 76"), kMl);
    TextRange none;
    EXPECT_FALSE(applyCorrections(doc, none));
    EXPECT_EQ(doc.text(), u"tkv");
}

TEST(Corrections, ParagraphsKeepTheirAlignment) {
    RichText doc = RichText::plain(ml("73 6B 76 5C"), kMl);
    doc.appendBreak(BreakKind::Paragraph, kMl);
    doc.append(ml("74 6B 76"), kMl);
    doc.setAlignment(0, 1, Alignment::Right);
    doc.setAlignment(doc.size() - 1, 1, Alignment::Center);
    TextRange none;
    applyCorrections(doc, none);
    EXPECT_EQ(hexOf(doc.text()), "6B 76 73 5C 0D 0A 6B 76 74");
    EXPECT_EQ(doc.alignmentAt(0), Alignment::Right);
    EXPECT_EQ(doc.alignmentAt(doc.size() - 1), Alignment::Center);
}

TEST(Replacements, InsertedRangeAndChangedRangeFollowGrowingReplacements) {
    const std::vector<ReplacementRow> steps = {{ml("E5"), ml("65 76 5D")}, {ml("7C"), ml("79 71")}};
    RichText doc = RichText::plain(ml("E5 41"), kMl);
    doc.append(u"|", kEnglish);
    doc.append(ml("42 7C 43"), kEnglish);
    TextRange inserted{3, 3};  // the English "B|C" was just pasted
    const std::optional<TextRange> changed = replaceInDocument(doc, steps, inserted);
    EXPECT_EQ(hexOf(doc.text()), "65 76 5D 41 7C 42 79 71 43");
    EXPECT_EQ(inserted.start, 5u);
    EXPECT_EQ(inserted.length, 4u);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->start, 0u);
    EXPECT_EQ(changed->end(), 8u);
}

TEST(Replacements, OnTextInListedOrder) {
    const std::vector<ReplacementRow> steps = {{ml("7C"), ml("AD")}, {ml("7D"), ml("5C")}};
    EXPECT_EQ(hexOf(replaceInText(ml("7C 7D 61 7C"), steps)), "AD 5C 61 AD");
    const std::vector<ReplacementRow> chained = {{ml("41"), ml("42")}, {ml("42"), ml("43")}};
    EXPECT_EQ(hexOf(replaceInText(ml("41 42"), chained)), "43 43");
}

}  // namespace
}  // namespace pexira::import
