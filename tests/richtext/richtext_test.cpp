/*
 * Checks RichText, which stores every break as CR LF, keeps character formats as merged runs,
 * keeps an alignment per paragraph and splits its text into segments at each break. The tests
 * cover break normalization and position snapping, then run merging, edits and format queries,
 * then paragraphs and equality. They end with random edits checked after every step against a
 * plain string that holds one CharFormat per character.
 */
#include "richtext/richtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace pexira {
namespace {

// Two unstyled formats that differ only in font name and point size, so a test can tell which run
// a character came from.
const CharFormat kMl{u"ML-Pexira", 12.0, false, false, false, false, 0};
const CharFormat kEn{u"Times New Roman", 10.0, false, false, false, false, 0};

// Takes its argument by value, so the constant passed in stays unchanged and a bold copy comes
// back.
CharFormat bold(CharFormat f) {
    f.bold = true;
    return f;
}

// A lone CR or a lone LF each counts as its own break, so "\n\r" is two breaks and "\r\r\n\n" is
// three (CR, CR LF, LF); U+2028 and U+2029 are breaks too.
TEST(RichTextBreaks, EveryKindOfLineEndBecomesOneBreak) {
    struct Case {
        std::u16string_view in;
        std::u16string_view out;
    };
    const Case cases[] = {
        {u"a\r\nb", u"a\r\nb"}, {u"a\rb", u"a\r\nb"},       {u"a\nb", u"a\r\nb"},
        {u"a\n\rb", u"a\r\n\r\nb"}, {u"\r\r\n\n", u"\r\n\r\n\r\n"}, {u"", u""},
        {u"a\u2028b\u2029c", u"a\r\nb\r\nc"},
    };
    for (const Case& c : cases) {
        const RichText r = RichText::plain(c.in, kEn);
        EXPECT_EQ(r.text(), c.out);
        // There is one segment more than there are breaks, so even empty text has one segment.
        EXPECT_EQ(r.segments().size(), std::size_t(std::count(c.out.begin(), c.out.end(), u'\n')) + 1);
    }
}

// adoptPlain takes the text over when its breaks are CR LF already and
// otherwise normalizes it; either way it builds what plain() builds.
TEST(RichTextBreaks, AdoptPlainBuildsWhatPlainBuilds) {
    const std::u16string_view cases[] = {
        u"", u"one line", u"a\r\nb\r\n", u"\r\n\r\n", u"a\nb", u"a\rb", u"a\r\nb\rc", u"ends in CR\r",
        u"a\u2028b\u2029c", u"\r\n\n",
    };
    // Segments and run count are compared as well, because == compares formats character by
    // character and would not notice runs that are split differently.
    for (const std::u16string_view c : cases) {
        const RichText adopted = RichText::adoptPlain(std::u16string(c), kEn);
        const RichText copied = RichText::plain(c, kEn);
        EXPECT_TRUE(adopted == copied) << std::string(c.begin(), c.end());
        EXPECT_EQ(adopted.segments().size(), copied.segments().size());
        EXPECT_EQ(adopted.runCount(), copied.runCount());
    }
}

// In "ab\r\ncd" the CR is at 2 and the LF at 3: snap moves 3 forward to 4, leaves 2 and 4 alone,
// and clamps 99 to the size, 6.
TEST(RichTextBreaks, APositionBetweenCrAndLfMeansAfterTheLf) {
    const RichText r = RichText::plain(u"ab\r\ncd", kEn);
    EXPECT_EQ(r.snap(3), 4u);
    EXPECT_EQ(r.snap(2), 2u);
    EXPECT_EQ(r.snap(4), 4u);
    EXPECT_EQ(r.snap(99), 6u);
}

TEST(RichTextRuns, AdjacentRunsInOneFormatMerge) {
    RichText r;
    r.append(u"ab", kMl);
    r.append(u"cd", kMl);
    r.append(u"ef", kEn);
    const auto runs = r.runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].length, 4u);
    EXPECT_EQ(*runs[1].format, kEn);
}

// Replacing 4 characters at 2 in "AAAAbbbb" takes out "AAbb", leaving "AA" in kMl, "xy" in bold
// kEn and "bb" in kEn: three runs.
TEST(RichTextRuns, ReplaceKeepsTheFormatsAroundTheEdit) {
    RichText r;
    r.append(u"AAAA", kMl);
    r.append(u"bbbb", kEn);
    r.replace(2, 4, u"xy", bold(kEn));
    EXPECT_EQ(r.text(), u"AAxybb");
    EXPECT_EQ(r.formatAt(1), kMl);
    EXPECT_EQ(r.formatAt(2), bold(kEn));
    EXPECT_EQ(r.formatAt(3), bold(kEn));
    EXPECT_EQ(r.formatAt(4), kEn);
    EXPECT_EQ(r.runCount(), 3u);
}

// Across "abcd" only bold differs between the two runs, so only bold comes back empty; a range
// inside one run gives that run's value.
TEST(RichTextRuns, RangeFormatReportsMixedValuesAsEmpty) {
    RichText r;
    r.append(u"ab", kMl);
    r.append(u"cd", bold(kMl));
    const RangeFormat mixed = r.rangeFormat(0, 4);
    EXPECT_FALSE(mixed.bold.has_value());
    EXPECT_EQ(mixed.italic, false);
    EXPECT_EQ(mixed.fontName, kMl.fontName);
    EXPECT_EQ(mixed.pointSize, 12.0);
    EXPECT_EQ(r.rangeFormat(2, 2).bold, true);
    EXPECT_EQ(r.rangeFormat(0, 2).bold, false);
}

// Positions 2 to 5 span the end of the kMl run and the start of the kEn run; each keeps its own
// font, and positions 1 and 6 are untouched.
TEST(RichTextRuns, ApplyFormatChangesOnlyTheGivenFieldsInsideTheRange) {
    RichText r;
    r.append(u"abcd", kMl);
    r.append(u"efgh", kEn);
    FormatChange change;
    change.italic = true;
    change.pointSize = 10.5;
    r.applyFormat(2, 4, change);
    EXPECT_EQ(r.formatAt(1), kMl);
    CharFormat ml = kMl, en = kEn;
    ml.italic = en.italic = true;
    ml.pointSize = en.pointSize = 10.5;
    EXPECT_EQ(r.formatAt(2), ml);
    EXPECT_EQ(r.formatAt(5), en);
    EXPECT_EQ(r.formatAt(6), kEn);
}

// The text is "one\r\ntwo\r\nthree", with "three" at 10. A line break does not end a paragraph, so
// aligning the range 0..1 also centres "two" at 5.
TEST(RichTextParagraphs, AlignmentCoversWholeParagraphsAcrossLineBreaks) {
    RichText r;
    r.append(u"one", kEn);
    r.appendBreak(BreakKind::Line, kEn);
    r.append(u"two", kEn);
    r.appendBreak(BreakKind::Paragraph, kEn);
    r.append(u"three", kEn);
    r.setAlignment(0, 1, Alignment::Center);
    EXPECT_EQ(r.alignmentAt(0), Alignment::Center);
    EXPECT_EQ(r.alignmentAt(5), Alignment::Center);  // "two", joined by a line break
    EXPECT_EQ(r.alignmentAt(10), Alignment::Left);
    const auto segments = r.segments();
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].breakAfter, BreakKind::Line);
    EXPECT_EQ(segments[1].breakAfter, BreakKind::Paragraph);
    EXPECT_EQ(segments[2].start, 10u);
    EXPECT_EQ(segments[2].length, 5u);
    EXPECT_TRUE(segments[2].last);
}

TEST(RichTextParagraphs, SliceAndReplaceCarryParagraphsAndLineBreaks) {
    RichText r;
    r.append(u"left", kEn);
    r.appendBreak(BreakKind::Paragraph, kEn);
    r.append(u"mid", kEn);
    r.appendBreak(BreakKind::Line, kEn);
    r.append(u"dle", kEn);
    // This is the paragraph that holds "mid" and "dle", after the only paragraph break.
    r.setLastParagraphAlignment(Alignment::Right);
    // In "left\r\nmid\r\ndle" the paragraph break is at 4 and 5, and the line break is at 9 and
    // 10.
    const RichText middle = r.slice(6, 8);  // "mid\r\ndle"
    EXPECT_EQ(middle.text(), u"mid\r\ndle");
    EXPECT_EQ(middle.segments()[0].breakAfter, BreakKind::Line);
    EXPECT_EQ(middle.alignmentAt(0), Alignment::Right);

    RichText target = RichText::plain(u"[]", kMl);
    // A length of 0 inserts the slice between the brackets with its own formats, while the
    // brackets keep kMl; the closing bracket moves to 9.
    target.replace(1, 0, middle);
    EXPECT_EQ(target.text(), u"[mid\r\ndle]");
    EXPECT_EQ(target.segments()[0].breakAfter, BreakKind::Line);
    EXPECT_EQ(target.formatAt(0), kMl);
    EXPECT_EQ(target.formatAt(1), kEn);
    EXPECT_EQ(target.formatAt(9), kMl);

    // Deleting a break joins its two paragraphs.
    r.erase(4, 2);
    // Once the paragraph break is gone, the line break at 7 and 8 is the only break left, so the
    // second segment starts at 9.
    EXPECT_EQ(r.text(), u"leftmid\r\ndle");
    EXPECT_EQ(r.segments().size(), 2u);
    EXPECT_EQ(r.segments()[1].start, 9u);
}

// b differs from a only at position 2 until that character gets kEn's font and size, since the
// styles already match. Alignment is part of equality as well.
TEST(RichTextEquality, ComparesFormatsCharacterByCharacter) {
    RichText a;
    a.append(u"ab", kMl);
    a.append(u"c", kEn);
    RichText b = RichText::plain(u"abc", kMl);
    EXPECT_FALSE(a == b);
    FormatChange toEnglish;
    toEnglish.fontName = kEn.fontName;
    toEnglish.pointSize = kEn.pointSize;
    b.applyFormat(2, 1, toEnglish);
    EXPECT_TRUE(a == b);
    b.setAlignment(0, 0, Alignment::Center);
    EXPECT_FALSE(a == b);
}

// Random edits against a plain reference that keeps one format per character.
TEST(RichTextProperty, RandomEditsMatchACharacterByCharacterModel) {
    // The fixed seed makes every run of the test produce the same edits.
    std::mt19937 rng(1234);
    // CR and LF in the alphabet give pieces with lone CRs, lone LFs and CR LF pairs.
    const std::u16string alphabet = u"ab\r\nc";
    const CharFormat formats[] = {kMl, kEn, bold(kMl), bold(kEn)};
    auto pick = [&rng](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };

    for (int round = 0; round < 200; ++round) {
        RichText doc;
        std::u16string refText;
        std::vector<CharFormat> refFormats;
        for (int step = 0; step < 30; ++step) {
            std::u16string piece;
            for (std::size_t n = pick(5); n > 0; --n) piece += alphabet[pick(alphabet.size())];
            const CharFormat& f = formats[pick(4)];
            // Both ends are snapped so that neither falls between a CR and its LF; end lies
            // between pos and the size.
            const std::size_t pos = doc.snap(pick(doc.size() + 1));
            const std::size_t end = doc.snap(pos + pick(doc.size() - pos + 1));
            // About one step in three with a non-empty range changes formats instead of text.
            if (pick(3) == 0 && end > pos) {
                FormatChange change;
                change.fontName = f.fontName;
                change.pointSize = f.pointSize;
                change.bold = f.bold;
                doc.applyFormat(pos, end - pos, change);
                // The four formats differ only in font, size and bold, so setting those three
                // fields amounts to giving each character the whole of f.
                for (std::size_t i = pos; i < end; ++i) refFormats[i] = f;
            } else {
                // The model holds the normalized piece, whose length can differ from the raw one:
                // "a\rb" grows from 3 to 4 characters.
                const std::u16string normal = RichText::normalizeBreaks(piece);
                doc.replace(pos, end - pos, piece, f);
                refText.replace(pos, end - pos, normal);
                refFormats.erase(refFormats.begin() + std::ptrdiff_t(pos), refFormats.begin() + std::ptrdiff_t(end));
                refFormats.insert(refFormats.begin() + std::ptrdiff_t(pos), normal.size(), f);
            }
            ASSERT_EQ(doc.text(), refText);
            for (std::size_t i = 0; i < refText.size(); ++i) ASSERT_EQ(doc.formatAt(i), refFormats[i]) << i;
            // One segment per break, each starting after its LF.
            const auto segments = doc.segments();
            // Each segment starts 2 past the end of the previous one, skipping its CR LF, and the
            // first starts at 0.
            std::size_t start = 0;
            for (const auto& s : segments) {
                ASSERT_EQ(s.start, start);
                start = s.start + s.length + 2;
            }
            ASSERT_EQ(segments.back().start + segments.back().length, refText.size());
            // A slice put back in place changes nothing.
            const std::size_t a = doc.snap(pick(doc.size() + 1));
            const std::size_t b = doc.snap(a + pick(doc.size() - a + 1));
            RichText copy = doc;
            copy.replace(a, b - a, doc.slice(a, b - a));
            ASSERT_TRUE(copy == doc);
        }
    }
}

}  // namespace
}  // namespace pexira
