/*
 * Checks ml2Matweb, which turns the Malayalam runs of a RichText into Matweb codes by matching
 * windows from its quad, triple and pair replacement lists, longest first. In page mode it also
 * escapes HTML characters, inserts a font tag at each switch between English and Malayalam, and
 * writes line breaks as <br>. matwebPage then wraps such a body in a fixed HTML page. Most
 * conversions go through one helper with a progress that never cancels, while CancelInEitherPass
 * sets a progress to cancel after a given number of reports.
 */
#include "export/matweb.h"

#include <gtest/gtest.h>

#include "export/target_tables.h"
#include "tests/export/export_test_util.h"

namespace pexira {
namespace {

using test::codes;
using test::Doc;
using test::hex;

// ml2Matweb takes its flags as allMalayalam then page, the reverse of this helper's order. A
// cancelled run fails the EXPECT and returns "cancelled", which matches no expected code string.
MlText matweb(const RichText& source, bool page = false, bool allMalayalam = false) {
    SilentProgress progress;
    const std::optional<MlText> out = ml2Matweb(source, allMalayalam, page, progress);
    EXPECT_TRUE(out.has_value());
    return out.value_or(u"cancelled");
}

constexpr std::u16string_view kEnglishTag = u"<Font Face=\"Times New Roman\" Size=\"4\">";
constexpr std::u16string_view kMalayalamTag = u"<Font Face=\"Matweb\" Size=\"6\">";

// Three checks for every rule. Its find alone gives its with. Followed by 0x49 the rule still
// fires, and the lone 49 becomes 4A. With a "-" inserted after the first character the window
// still matches and the mark vanishes.
TEST(Matweb, EachRuleAloneBeforeAConsonantAndSplitByAMark) {
    for (const ReplacementList* rules : {&matwebQuad(), &matwebTriple(), &matwebPair()}) {
        for (const Replacement& r : *rules) {
            SCOPED_TRACE(hex(r.find));
            EXPECT_EQ(hex(matweb(RichText::plain(r.find, test::ml()))), hex(r.with));
            // 0x49 alone gives 4A.
            EXPECT_EQ(hex(matweb(RichText::plain(r.find + u"I", test::ml()))), hex(r.with + codes("4A")));
            MlText split = r.find;
            split.insert(1, 1, u'-');
            EXPECT_EQ(hex(matweb(RichText::plain(split, test::ml()))), hex(r.with));
        }
    }
}

TEST(Matweb, LongerWindowsWin) {
    // "6B 76 49 72" is a quad; its tail "49 72" a pair.
    EXPECT_EQ(hex(matweb(Doc().ml("6B 76 49 72"))), "A4");
    // Without the leading 6B no quad applies, and the three codes come out as two.
    EXPECT_EQ(hex(matweb(Doc().ml("76 49 72"))), "FA C7");
    EXPECT_EQ(hex(matweb(Doc().ml("6B 76 2D 49 72"))), "A4");
}

TEST(Matweb, GlyphsLineBreaksAndEdgeCodes) {
    // A line break in Malayalam text grows an extra 0A: 0D 0A becomes 0D 0A 0A.
    EXPECT_EQ(hex(matweb(Doc().ml("49 0D 0A 49"))), "4A 0D 0A 0A 4A");
    // B0, B5 and A3 give 3C, 3E and 26, the codes that page mode writes as &lt;, &gt; and &amp;.
    EXPECT_EQ(hex(matweb(Doc().ml("B0 B5 A3"))), "3C 3E 26");
    // Six input codes give only two output codes, so some of these end codes produce nothing.
    EXPECT_EQ(hex(matweb(Doc().ml("EF F0 F8 FD FE FF"))), "5F FF");
    EXPECT_EQ(hex(matweb(Doc().ml("CD 7C"))), "56 FA 56 E1 F1");
    // A character with no ML-TT code passes through unchanged.
    EXPECT_EQ(matweb(RichText::plain(u"\u0D15", test::ml())), u"\u0D15");
}

TEST(Matweb, EnglishTextAndFontTests) {
    // English characters are copied, CR as CR LF; marks stay in English text.
    EXPECT_EQ(hex(matweb(Doc().en(u"a-\r\nb"))), "61 2D 0D 0A 0A 62");
    // The font test takes the name as stored.
    EXPECT_EQ(hex(matweb(Doc().in(test::font(u"Ml-Old"), "49 2D"))), "49 2D");
    // Only the window's first character is tested.
    EXPECT_EQ(hex(matweb(Doc().ml("6B 76").en(u"Ir"))), "A4");
    // A plain-text selection is Malayalam throughout.
    EXPECT_EQ(hex(matweb(Doc().en(u"I-"), false, true)), "4A");
}

TEST(Matweb, PageByteForByte) {
    // Traced through page mode: "a<b&" is escaped, and the switch to Malayalam adds its tag. 49
    // gives J, B0 B5 A3 26 give the four entities, the mark is dropped, 0D 0A gives "<br>\r\n\n",
    // and 6B 72 gives I. The switch back adds the English tag before the last break and "&gt;".
    // The body opens with no tag because the page already starts in English.
    const RichText source = Doc().en(u"a<b&").ml("49 B0 B5 A3 26 2D 0D 0A 6B 72").en(u"\r\n>");
    const MlText body = matweb(source, true);
    EXPECT_EQ(body, u"a&lt;b&amp;" + std::u16string(kMalayalamTag) + u"J&lt;&gt;&amp;&amp;<br>\r\n\nI" +
                        std::u16string(kEnglishTag) + u"<br>\r\n\n&gt;");
    EXPECT_EQ(matwebPage(body),
              u"<html>\r\n<head>\r\n"
              u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=x-user-defined\">\r\n"
              u"</head>\r\n<body> " +
                  std::u16string(kEnglishTag) + u"\r\n" + body + u"\r\n</font></body>\r\n</html>\r\n\r\n");
}

TEST(Matweb, EmptyDocumentGivesAnEmptyPageBody) {
    EXPECT_EQ(matweb(RichText()), u"");
    const MlText page = matwebPage(u"");
    EXPECT_NE(page.find(std::u16string(kEnglishTag) + u"\r\n\r\n</font></body>"), MlText::npos);
}

TEST(Matweb, CancelInEitherPass) {
    // 500 characters, so the two report counts below, 10 and 700, are meant to land in different
    // passes. Either cancel must make ml2Matweb return nullopt.
    const RichText source = RichText::plain(std::u16string(500, u'I'), test::ml());
    for (int after : {10, 700}) {
        SilentProgress progress;
        progress.cancelAfterReports(after);
        EXPECT_FALSE(ml2Matweb(source, false, false, progress)) << after;
    }
}

}  // namespace
}  // namespace pexira
