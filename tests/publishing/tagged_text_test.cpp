// XPress Tags and InDesign tagged text against hand-written files.
#include <gtest/gtest.h>

#include "publishing/mono_export.h"
#include "publishing/tables/tagged_text_data.h"
#include "publishing/tagged_text.h"

#include <random>
#include "tests/publishing/publishing_test_util.h"

namespace pexira::publishing {
namespace {

using test::hexCodes;
using test::styled;

// All three InDesign writers begin with this exact header, and every expected file below starts
// with it.
const std::u16string kHeader =
    u"<ASCII-WIN>\r\n"
    u"<Version:6><FeatureSet:InDesign-Roman><ColorTable:=<Black:COLOR:CMYK:Process:0,0,0,1>>\r\n"
    u"<DefineParaStyle:NormalParagraphStyle=<Nextstyle:NormalParagraphStyle>>\r\n"
    u"<ParaStyle:NormalParagraphStyle><pMinGlyphScale:0.930000>\r\n";

// This exports with a progress object that never cancels and takes the value, so a test that uses
// it expects a file to be produced.
std::u16string xtg(const RichText& doc, const XtgFonts& fonts = {}) {
    SilentProgress progress;
    return ml2MonoXtg(doc, fonts, progress).value();
}

// Malayalam bold "kE", bold italic "{A"; English "a=b", "<" and a backslash
// in Arial; Malayalam "+".
RichText xtgSample() {
    RichText doc;
    doc.append(u"kE", styled(u"ML-Pexira", true));
    doc.append(u"{A", styled(u"ML-Pexira", true, true));
    doc.append(u"a=b", styled(u"Times New Roman"));
    doc.append(u"<\\", styled(u"Arial"));
    doc.append(u"+", styled(u"ML-Pexira"));
    return doc;
}

// The <B> tag opens once for the bold run, and <I> is added for bold italic. Each switch between
// Malayalam and English repeats the full font tag, and the English default here is Times New Roman
// at z8. Escapes such as <\@> and <\<> are written as tags.
TEST(XpressTags, HandWrittenFile) {
    EXPECT_EQ(xtg(xtgSample()),
              uR"(<*J><*p(00.0,00.0,00.0,9.0)><B><f"Mono760"z12>h<\@><I>w"<$><$><f"Times New Roman"z8>a)"
              uR"(<f"Mono760"z12>=<f"Times New Roman"z8>b<\<><\\><f"Mono760"z12>+)");
    // The XtgFonts fields go in this order: Malayalam font, Malayalam size, English font, English
    // size. A name with a space, "E 2", is written inside the quotes.
    EXPECT_EQ(xtg(xtgSample(), XtgFonts{u"M2", u"14.5", u"E 2", u"9"}),
              uR"(<*J><*p(00.0,00.0,00.0,9.0)><B><f"M2"z14.5>h<\@><I>w"<$><$><f"E 2"z9>a)"
              uR"(<f"M2"z14.5>=<f"E 2"z9>b<\<><\\><f"M2"z14.5>+)");
}

TEST(XpressTags, EnglishAfterSignGetsItsTagAgain) {
    // Even within one English run, the "=" is written in the Malayalam font. The English font tag
    // then has to be written again for the "b" that follows.
    RichText doc;
    doc.append(u"a=b", styled(u"Times New Roman"));
    EXPECT_EQ(xtg(doc), uR"(<*J><*p(00.0,00.0,00.0,9.0)><f"Times New Roman"z8>a<f"Mono760"z12>=)"
                        uR"(<f"Times New Roman"z8>b)");
}

TEST(XpressTags, SequencesAndEscapesOfMalayalam) {
    // A quad with its mark; escapes apply to single glyphs only.
    EXPECT_EQ(xtg(test::mlDoc("6B 76 2D 49 72 44 5C 45")),
              uR"(<*J><*p(00.0,00.0,00.0,9.0)><f"Mono760"z12>)" + hexCodes("F1") + uR"(<\<><\\><\@>)");
}

TEST(XpressTags, EmptyDocumentAndCancel) {
    // An empty document produces only the two opening tags, with no line end.
    EXPECT_EQ(xtg(RichText()), u"<*J><*p(00.0,00.0,00.0,9.0)>");
    SilentProgress progress;
    // A cancel at the second report yields no file and must close the progress scope.
    progress.cancelAfterReports(2);
    EXPECT_FALSE(ml2MonoXtg(xtgSample(), {}, progress));
    EXPECT_FALSE(progress.busy());
}

// Malayalam bold "m" (joiner before), "t" (joiner after), AD and a
// backslash; English "a\<" in Times and "b" in Arial; Malayalam italic "k".
RichText inDesignSample() {
    RichText doc;
    doc.append(u"m", styled(u"ML-Pexira", true));
    doc.append(u"t\u00AD\\", styled(u"ML-Pexira"));
    doc.append(u"a\\<\u00AD", styled(u"Times New Roman"));
    doc.append(u"b", styled(u"Arial"));
    // The font name is lower case, but the run is still written as Malayalam with the italic
    // typeface, so font names are matched without regard to case.
    doc.append(u"k", styled(u"ml-pexira", false, true));
    return doc;
}

TEST(InDesign, FmlAndEgFiles) {
    SilentProgress progress;
    // The bold run gets <cTypeface:Bold>, and an empty <cTypeface:> ends it. Joiner tags surround
    // the Malayalam text, AD becomes ï in Malayalam only, and backslashes are doubled. The Arial
    // "b" is written in Times New Roman, because the default English font replaces every English
    // font.
    EXPECT_EQ(exportFmlTagged(inDesignSample(), FmlFlavour::Fml, {}, progress).value(),
              kHeader +
                  uR"(<cTypeface:Bold><cLeading:12><cFont:FRE-ROVaverov><cSize:12><0x2011>m<cTypeface:>t<0x2011>ï\\)"
                  uR"(<cLeading:12><cFont:Times New Roman><cSize:8>a\\<)" + u"\u00AD" +
                  uR"(<cLeading:12><cFont:Times New Roman><cSize:8>b)"
                  uR"(<cTypeface:Italic><cLeading:12><cFont:FRE-ROVaverov><cSize:12>k)" + u"\r\n");
    // The Eg flavour ignores the Malayalam font and size it is given and keeps EG Revathi at 12.
    // Only the English font "Arial" is taken, which is why the command line refuses ML tag options
    // for indesign-eg.
    EXPECT_EQ(exportFmlTagged(inDesignSample(), FmlFlavour::Eg, FmlTagFonts{u"X", u"10", u"Arial"}, progress).value(),
              kHeader +
                  uR"(<cTypeface:Bold><cLeading:12><cFont:EG Revathi><cSize:12><0x2011>m<cTypeface:>t<0x2011>|\\)"
                  uR"(<cLeading:12><cFont:Arial><cSize:8>a\\<)" + u"\u00AD" +
                  uR"(<cLeading:12><cFont:Arial><cSize:8>b)"
                  uR"(<cTypeface:Italic><cLeading:12><cFont:EG Revathi><cSize:12>k)" + u"\r\n");
    // Only the start of the body is compared. It shows that the Malayalam size, 10, sets both the
    // leading and the size.
    EXPECT_EQ(exportFmlTagged(inDesignSample(), FmlFlavour::Fml, FmlTagFonts{u"F", u"10", u"E"}, progress)
                  .value()
                  .substr(kHeader.size(), 50),
              u"<cTypeface:Bold><cLeading:10><cFont:F><cSize:10><0");
}

TEST(InDesign, MbiFile) {
    SilentProgress progress;
    // Unlike FML, the MBI file escapes the English "<" as "\<" and doubles the backslash. The
    // leading stays 9 with either set of fonts.
    EXPECT_EQ(exportMbiTagged(inDesignSample(), {}, progress).value(),
              kHeader + uR"(<cLeading:9><cFont:Mbi760><cSize:12><0x2011>l¥<0x2011>›\\)"
                        uR"(<cLeading:9><cFont:Times New Roman><cSize:8>a\\\<)" + u"\u00AD" +
                        uR"(<cLeading:9><cFont:Times New Roman><cSize:8>b)"
                        uR"(<cLeading:9><cFont:Mbi760><cSize:12>h)" + u"\r\n");
    EXPECT_EQ(exportMbiTagged(inDesignSample(), MbiTagFonts{u"M", u"11", u"E", u"7"}, progress).value(),
              kHeader + uR"(<cLeading:9><cFont:M><cSize:11><0x2011>l¥<0x2011>›\\)"
                        uR"(<cLeading:9><cFont:E><cSize:7>a\\\<)" + u"\u00AD" +
                        uR"(<cLeading:9><cFont:E><cSize:7>b)"
                        uR"(<cLeading:9><cFont:M><cSize:11>h)" + u"\r\n");
}

TEST(InDesign, MbiLigaturesJoinAroundJoinersAndMarks) {
    const std::pair<const char*, std::u16string_view> cases[] = {
        {"49 72", u"Ç"},                    // row 1
        {"A3 76 2D 61", u"k<0x2011>²"},     // row 3: across a mark
        {"A3 76 61", u"k<0x2011>²"},        // row 4
        {"5D 76 5C", uR"(]<0x2011>³)"},     // row 51: the escaped backslash
        {"62 76 58", u"Â"},                 // row 72
    };
    SilentProgress progress;
    for (const auto& [codes, body] : cases) {
        const std::u16string file = exportMbiTagged(test::mlDoc(codes), {}, progress).value();
        EXPECT_EQ(file, kHeader + u"<cLeading:9><cFont:Mbi760><cSize:12>" + std::u16string(body) + u"\r\n")
            << codes;
    }
    // Order: an earlier row's result is seen by the later rows.
    EXPECT_EQ(applyMbiLigatures(u"w<0x2011>I<0x2011>n"), u"w<0x2011>Ç");
}

// Each rule on the whole text, every occurrence left to right.
MlText ligaturesOneByOne(MlText text) {
    // This applies each rule in turn to the whole text, replacing every occurrence from left to
    // right. The search resumes after each replacement, so a rule never matches its own output,
    // but later rules see what earlier rules produced.
    for (const Replacement& rule : kMbiLigatures) {
        MlText out;
        std::size_t from = 0;
        for (std::size_t at = text.find(rule.from); at != MlText::npos; at = text.find(rule.from, from)) {
            out.append(text, from, at - from);
            out += rule.to;
            from = at + rule.from.size();
        }
        // The text after the last match is appended unchanged before the next rule runs.
        text = out + text.substr(from);
    }
    return text;
}

TEST(InDesign, MbiLigaturesAsEachRuleOnTheWholeText) {
    // Random text of the patterns' characters and joiners: many ligatures,
    // some next to each other.
    std::u16string alphabet;
    for (const Replacement& rule : kMbiLigatures) {
        for (char16_t c : rule.from) {
            // The alphabet holds every character from the patterns except the joiner's own
            // characters. The joiner is added as a whole instead, so that random text can rebuild
            // the joined patterns.
            if (alphabet.find(c) == std::u16string::npos && kJoiner.find(c) == std::u16string_view::npos) alphabet += c;
        }
    }
    // A fixed seed makes the random text the same on every run.
    std::mt19937 rng(7);
    MlText text;
    while (text.size() < 200000) {
        // About a third of the pieces are joiners, so many patterns occur, some of them next to
        // each other.
        if (rng() % 3 == 0) text += kJoiner;
        else text += alphabet[rng() % alphabet.size()];
    }
    const MlText expected = ligaturesOneByOne(text);
    // The text must shrink by more than 1000 characters, which shows that many ligatures really
    // applied.
    EXPECT_GT(text.size() - expected.size(), 1000u);
    // The strings are compared inside EXPECT_TRUE so that a failure does not print 200000
    // characters.
    EXPECT_TRUE(applyMbiLigatures(text) == expected);
}

TEST(InDesign, EmptyDocumentAndCancel) {
    SilentProgress progress;
    // An empty document still produces the full header followed by one CR LF, in each writer and
    // flavour.
    EXPECT_EQ(exportFmlTagged(RichText(), FmlFlavour::Fml, {}, progress).value(), kHeader + u"\r\n");
    EXPECT_EQ(exportFmlTagged(RichText(), FmlFlavour::Eg, {}, progress).value(), kHeader + u"\r\n");
    EXPECT_EQ(exportMbiTagged(RichText(), {}, progress).value(), kHeader + u"\r\n");
    SilentProgress mbi;
    // A cancel at the third report stops both the MBI and the FML writer, and each must close its
    // progress scope.
    mbi.cancelAfterReports(3);
    EXPECT_FALSE(exportMbiTagged(inDesignSample(), {}, mbi));
    EXPECT_FALSE(mbi.busy());
    SilentProgress fml;
    fml.cancelAfterReports(3);
    EXPECT_FALSE(exportFmlTagged(inDesignSample(), FmlFlavour::Fml, {}, fml));
    EXPECT_FALSE(fml.busy());
}

TEST(Fml, AdBecomesEfInMalayalamOnly) {
    RichText doc;
    doc.append(u"\u00ADa\u00AD", test::ml());
    doc.append(u"\u00AD", test::en());
    // Only the soft hyphens in the Malayalam run become EF. The one in the English run stays AD.
    EXPECT_EQ(replaceInMalayalam(doc, u'\u00AD', u'\u00EF'), u"\u00EFa\u00EF\u00AD");
}

}  // namespace
}  // namespace pexira::publishing
