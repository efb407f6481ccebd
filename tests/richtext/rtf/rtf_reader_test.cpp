// Reading RTF as word processors write it, and input that is not well formed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "richtext/rtf.h"
#include "rtf_test_support.h"

namespace pexira {
namespace {

using rtftest::describe;
using rtftest::Doc;

// The caller's default: its font and colour fill in what a file leaves open;
// its size and styles must not show through.
const CharFormat kDefault{u"Fallback Sans", 9, true, true, true, true, 0x123456};

// The defaults of 12 pt and 0x123456 match what the reader gives when a file sets no size or
// colour: RTF's default size and kDefault's colour.
CharFormat fmt(std::u16string font, double size = 12, std::uint32_t color = 0x123456) {
    return CharFormat{std::move(font), size, false, false, false, false, color};
}
// The styles are set positionally as bold, italic, underline and strike, and any not passed are
// cleared.
CharFormat styled(CharFormat f, bool b, bool i = false, bool u = false, bool s = false) {
    f.bold = b;
    f.italic = i;
    f.underline = u;
    f.strike = s;
    return f;
}

struct Case {
    const char* name;
    std::string rtf;
    RichText expected;
};

// Comparing the describe() strings prints both documents readably on failure; SCOPED_TRACE adds
// the case name, and the RTF source follows.
void expectReads(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe(readRtf(c.rtf, kDefault)), describe(c.expected)) << c.rtf;
    }
}

// Only the exact bytes "{\rtf" at the very start count: a leading space or upper case fails, and
// nothing more after them is needed.
TEST(RtfReader, LooksLikeRtfTestsTheOpening) {
    EXPECT_TRUE(looksLikeRtf("{\\rtf1\\ansi x}"));
    EXPECT_TRUE(looksLikeRtf("{\\rtf"));
    EXPECT_FALSE(looksLikeRtf(" {\\rtf1}"));
    EXPECT_FALSE(looksLikeRtf("{\\RTF1}"));
    EXPECT_FALSE(looksLikeRtf("{\\rt"));
    EXPECT_FALSE(looksLikeRtf(""));
}

// kDefault has 9 pt and every style on, yet each expected run is 12 pt and unstyled, so only the
// caller's font and colour carry into the document.
TEST(RtfReader, CharacterFormats) {
    const CharFormat fb = fmt(u"Fallback Sans");
    const CharFormat arial = fmt(u"Arial");
    const CharFormat courier = fmt(u"Courier New");
    expectReads({
        {"no font table: the caller's font at RTF's 12 pt, no styles", R"({\rtf1\ansi abc})",
         Doc().text(u"abc", fb)},
        {"\\deff font for text before any \\f, undefined \\f falls back to it",
         R"({\rtf1\ansi\deff1{\fonttbl{\f0 Arial;}{\f1 Courier New;}}abc\f0 def\f7 ghi})",
         Doc().text(u"abc", courier).text(u"def", arial).text(u"ghi", courier)},
        {"\\deff naming no font gives the caller's font", R"({\rtf1\deff5{\fonttbl{\f0 Arial;}}abc\f0 d})",
         Doc().text(u"abc", fb).text(u"d", arial)},
        {"sizes in half points; \\fs0 and negative sizes are the default",
         R"({\rtf1 \fs21 a\fs24 b\fs0 c\fs-4 d\fs144 e\fs15 f})",
         Doc().text(u"a", fmt(u"Fallback Sans", 10.5)).text(u"bcd", fb).text(u"e", fmt(u"Fallback Sans", 72))
             .text(u"f", fmt(u"Fallback Sans", 7.5))},
        {"on and off forms",
         R"({\rtf1 \b a\b0 b\i c\i0 d\ul e\ulnone f\ul g\ul0 h\strike i\strike0 j\uldb k\ulc3 l\ulw m\ulnone\striked1 n\striked0 o\b1 p\b0\i1 q})",
         Doc().text(u"a", styled(fb, true)).text(u"b", fb).text(u"c", styled(fb, false, true)).text(u"d", fb)
             .text(u"e", styled(fb, false, false, true)).text(u"f", fb)
             .text(u"g", styled(fb, false, false, true)).text(u"h", fb)
             .text(u"i", styled(fb, false, false, false, true)).text(u"j", fb)
             .text(u"klm", styled(fb, false, false, true)).text(u"n", styled(fb, false, false, false, true))
             .text(u"o", fb).text(u"p", styled(fb, true)).text(u"q", styled(fb, false, true))},
        {"groups save and restore", R"({\rtf1 a{\b b{\i\fs30 c}d}e})",
         Doc().text(u"a", fb).text(u"b", styled(fb, true)).text(u"c", styled(fmt(u"Fallback Sans", 15), true, true))
             .text(u"d", styled(fb, true)).text(u"e", fb)},
        {"\\plain resets to the document's defaults",
         R"({\rtf1\deff0{\fonttbl{\f0 Arial;}{\f1 Courier New;}}{\colortbl;\red255\green0\blue0;}\f1\fs30\b\i\ul\strike\cf1 a\plain b})",
         Doc().text(u"a", styled(fmt(u"Courier New", 15, 0xFF0000), true, true, true, true)).text(u"b", arial)},
        {"colours: automatic and out-of-range entries take the caller's colour",
         R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green128\blue255;}a\cf1 b\cf2 c\cf0 d\cf9 e\cf-2 f})",
         Doc().text(u"a", fb).text(u"b", fmt(u"Fallback Sans", 12, 0xFF0000))
             .text(u"c", fmt(u"Fallback Sans", 12, 0x0080FF)).text(u"def", fb)},
        {"an explicit first colour, a last entry without its ';', components clamped",
         R"({\rtf1{\colortbl\red0\green0\blue255;\red1\green2\blue300}a\cf1 b})",
         Doc().text(u"a", fmt(u"Fallback Sans", 12, 0x0000FF)).text(u"b", fmt(u"Fallback Sans", 12, 0x0102FF))},
        {"hidden text is not document text", R"({\rtf1 a{\v hidden}b\v c\v0 d})", Doc().text(u"abd", fb)},
    });
}

// Each byte goes through the code page of the current font's charset: 204 is Cyrillic, 238 Central
// European and 161 Greek, and symbol fonts read as Windows-1252. \'81 and \'8d, which Windows-1252
// leaves unassigned, come through as U+0081 and U+008D.
TEST(RtfReader, EnglishTextDecoding) {
    const CharFormat arial = fmt(u"Arial");
    expectReads({
        {"Windows-1252 bytes and the character symbols",
         R"({\rtf1\ansi{\fonttbl{\f0\fcharset0 Arial;}}\f0 \'80\'93\'e9\'81\'8d\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote\~\-\_})",
         Doc().text(u"\u20AC\u201C\u00E9\u0081\u008D\u2014\u2013\u2022\u2018\u2019\u201C\u201D\u00A0\u00AD\u2011", arial)},
        {"the code page of each font's charset; symbol fonts as Windows-1252",
         R"({\rtf1\ansi{\fonttbl{\f0\fcharset204 Cyr;}{\f1\fcharset238 CE;}{\f2\fcharset161 Greek;}{\f3\fcharset2 Symbol;}{\f4\fcharset128 Mincho;}})"
         R"(\f0\'e0\'c1\f1\'b9\f2\'e1\f3\'b7\f4\'82})",
         Doc().text(u"\u0430\u0411", fmt(u"Cyr")).text(u"\u0105", fmt(u"CE")).text(u"\u03B1", fmt(u"Greek"))
             .text(u"\u00B7", fmt(u"Symbol")).text(u"\u201A", fmt(u"Mincho"))},
        {"\\ansicpg for fonts without a charset and raw bytes; \\fcharset0 is Windows-1252 still",
         "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Plain;}{\\f1\\fcharset0 Latin;}}\\f0\\'e0\xe1\\f1\\'e0\xe1}",
         Doc().text(u"\u0430\u0431", fmt(u"Plain")).text(u"\u00E0\u00E1", fmt(u"Latin"))},
        {"font names with escapes in their own code page, spaces trimmed, alternates skipped",
         R"({\rtf1{\fonttbl{\f0\fcharset0 Caf\'e9 Sans;}{\f1\fcharset204  \'cc\'ee\'e9 {\*\falt Other}  ;}{\f2\fnil\u1078? Font{\falt x};}}\f0 a\f1 b\f2 c})",
         Doc().text(u"a", fmt(u"Caf\u00E9 Sans")).text(u"b", fmt(u"\u041C\u043E\u0439")).text(u"c", fmt(u"\u0436 Font"))},
        {"a font table without groups", R"({\rtf1{\fonttbl\f0\fswiss Arial;\f1\froman Times;}\f1 a\f0 b})",
         Doc().text(u"a", fmt(u"Times")).text(u"b", arial)},
        {"\\uN, negative N, surrogate pairs; private-use stays in English runs",
         R"({\rtf1{\fonttbl{\f0 Arial;}}\f0\u1078?\u-10179?\u-8704?\u61601?\u3333?})",
         Doc().text(u"\u0436\U0001F600\uF0A1\u0D05", arial)},
        {"\\ucN fallbacks: bytes, characters and words count, a brace ends the skip",
         R"({\rtf1{\fonttbl{\f0 Arial;}}\f0\uc2\u1078\'3f\'3fa{\uc0\u1079 b}\u1080??c\uc1\u1081\'e0 d{\u1082}?e\u1083\emdash f})",
         Doc().text(u"\u0436a\u0437b\u0438c\u0439 d\u043A?e\u043Bf", arial)},
        {"escapes; CR and LF of the source are not text, but backslash-newline is \\par",
         "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 a\\{b\\}c\\\\d\r\ne\nf\\\r\ng}",
         Doc().text(u"a{b}c\\def", arial).par().text(u"g", arial)},
        {"tabs, table cells and rows", "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 a\\tab b\\cell c\\cell\\row d\te}",
         Doc().text(u"a\tb\tc\t", arial).par().text(u"d\te", arial)},
        {"NUL, CR and LF never enter the text, however written",
         R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 ML-Pexira;}}\uc0\f0 a\'00b\'0dc\'0ad\u0 e\u13 f\u10 g\'01\f1\'00\'0d\'0a\'09\'01\u61453 \u61440 h})",
         Doc().text(u"abcdefg\u0001", arial).text(u"\t\u0001h", fmt(u"ML-Pexira"))},
    });
}

// A font whose name starts with "ML-" once upper-cased makes its run glyph codes, and bytes are
// not decoded through a code page, so \'e0 under charset 204 and \ansicpg1251 gives U+00E0 rather
// than Cyrillic.
TEST(RtfReader, MalayalamRunsReadBytesAsGlyphCodes) {
    const CharFormat ml = fmt(u"ML-Pexira");
    expectReads({
        {"\\'xx, raw bytes and the symbols \\- \\~ give glyph codes",
         "{\\rtf1{\\fonttbl{\\f0\\fcharset0 ML-Pexira;}}\\f0 \\'a1\\'ad\\'81\\'8d\\'90\\'9d\\'80\\-\\~\xe9\xad raw}",
         Doc().text(u"\u00A1\u00AD\u0081\u008D\u0090\u009D\u20AC\u00AD\u00A0\u00E9\u00AD raw", ml)},
        {"the font's charset does not matter, the upper-cased ML- test does",
         R"({\rtf1\ansicpg1251{\fonttbl{\f0\fcharset204 ml-Cyr;}{\f1\fcharset2 ML-Sym;}{\f2 Ml-plain;}}\f0\'e0\f1\'b7\f2\'c1})",
         Doc().text(u"\u00E0", fmt(u"ml-Cyr")).text(u"\u00B7", fmt(u"ML-Sym")).text(u"\u00C1", fmt(u"Ml-plain"))},
        {"\\u in U+F000-U+F1FF is the low byte, other \\u as it is",
         R"({\rtf1{\fonttbl{\f0\fcharset2 ML-Pexira;}}\f0\u61601?\u-3935?\u61825\'81\u61472\'3f\u127\'7f\u129?\u3333?\u8218\'82\u61889?\u62017?})",
         Doc().text(u"\u00A1\u00A1\u0081 \u007F\u0081\u0D05\u201A\u00C1\uF241", ml)},
        {"text read before its font is defined keeps the font it was read in",
         R"({\rtf1 \f5\u61825?{\fonttbl{\f5 ML-X;}}\u61825?})",
         Doc().text(u"\uF181", fmt(u"Fallback Sans")).text(u"\u0081", fmt(u"ML-X"))},
        {"the caller's font decides when the file names none",
         "{\\rtf1 \\'a1\\u61601?}",
         Doc().text(u"\u00A1\uF0A1", fmt(u"Fallback Sans"))},
    });
    // With a Malayalam default font the same text is glyph codes.
    CharFormat mlDefault = kDefault;
    mlDefault.fontName = u"ML-Pexira";
    EXPECT_EQ(readRtf("{\\rtf1 \\'a1\\u61601?}", mlDefault).text(), u"\u00A1\u00A1");
}

// \pard resets alignment to left, and \qj reads as left. A \par takes the alignment in force when
// it is read, and the last paragraph without \par takes that of its text, even from inside a
// group. One final \par ends the last paragraph without adding an empty one; a second \par adds
// one.
TEST(RtfReader, Paragraphs) {
    const CharFormat fb = fmt(u"Fallback Sans");
    expectReads({
        {"alignment per paragraph, \\line joins segments of one paragraph; \\qj is left",
         R"({\rtf1 \qc a\par \pard\qr b\line c\par \pard d\par \qj e\par \pard\qc f})",
         Doc().text(u"a", fb).par(Alignment::Center).text(u"b", fb).line().text(u"c", fb).par(Alignment::Right)
             .text(u"d", fb).par().text(u"e", fb).par().text(u"f", fb).align(Alignment::Center)},
        {"the alignment in force at \\par counts", R"({\rtf1 \qc a\qr\par b})",
         Doc().text(u"a", fb).par(Alignment::Right).text(u"b", fb)},
        {"the last paragraph without \\par takes the alignment of its text", R"({\rtf1 a\par{\qc b}})",
         Doc().text(u"a", fb).par().text(u"b", fb).align(Alignment::Center)},
        {"a final \\par ends the last paragraph", R"({\rtf1 a\par })", Doc().text(u"a", fb)},
        {"two final \\par leave an empty paragraph", R"({\rtf1 a\par\pard\qc\par})",
         Doc().text(u"a", fb).par().align(Alignment::Center)},
        {"a document of one \\par is empty", R"({\rtf1 \par})", Doc()},
        {"a final \\line is kept", R"({\rtf1 a\line})", Doc().text(u"a", fb).line()},
        {"\\page and \\sect end paragraphs", R"({\rtf1 a\page b\sect c})",
         Doc().text(u"a", fb).par().text(u"b", fb).par().text(u"c", fb)},
        {"only the first top-level group is the document", "junk{\\rtf1 a}more{\\rtf1 b}",
         Doc().text(u"a", fb)},
    });
}

// In "a\r\nb\r\nc" the \par at 1 and 2 lies inside the bold group, so it is bold; b at 3 is not
// bold; the \line at 4 comes after \fs30 and so is 15 pt.
TEST(RtfReader, BreaksKeepTheFormatInForceAtThem) {
    const RichText rt = readRtf(R"({\rtf1 a{\b\par}b\fs30\line c})", kDefault);
    ASSERT_EQ(rt.text(), u"a\r\nb\r\nc");
    EXPECT_TRUE(rt.formatAt(1).bold);
    EXPECT_TRUE(rt.formatAt(2).bold);
    EXPECT_FALSE(rt.formatAt(3).bold);
    EXPECT_EQ(rt.formatAt(4).pointSize, 15);
}

// \bin6 inside a \pict takes the next six bytes raw. The braces and backslashes among them
// therefore neither close the group nor escape anything, and the \par after them stays inside the
// skipped picture. A field gives only its \fldrslt text, and the top-level \bin3 consumes xyz.
TEST(RtfReader, SkipsDestinationsThatAreNotText) {
    const std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman{\\*\\falt Times};}}\r\n"
        "{\\stylesheet{\\s0 Normal;}{\\s1 heading 1;}}\r\n"
        "{\\info{\\title The title}{\\author Someone}}{\\*\\generator Writer 1.0;}\r\n"
        "{\\*\\pgdsctbl{\\pgdsc0 Default Page Style;}}{\\*\\rsidtbl \\rsid123}\r\n"
        "{\\header header text\\par}{\\footer footer text}{\\headerl l}{\\footerf f}\r\n"
        "\\pard a{\\*\\unknowndest hidden}b{\\pict\\pngblip 89504e47}c{\\*\\shppict{\\pict 0102}}{\\nonshppict{\\pict 0304}}"
        "d{\\footnote note}e{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}}f\r\n"
        "{\\pict\\bin6 }{\\}\\\\\\par}g{\\listtext 1.\\tab}h{\\pntext \\'b7\\tab}i{\\annotation x}j{\\xe index}k{\\tc toc}l"
        "{\\object{\\*\\objdata 0102}{\\result{\\pict 00}}}m{\\shp{\\*\\shpinst{\\sp{\\sn a}{\\sv b}}}}n"
        "{\\*\\bkmkstart mark}o{\\*\\bkmkend mark}p\\bin3 xyzq\r\n}";
    const RichText rt = readRtf(rtf, kDefault);
    EXPECT_EQ(rt.text(), u"abcdelinkfghijklmnopq");
    // The \*\falt inside the font entry is skipped, so the name stays Times New Roman.
    EXPECT_EQ(rt.formatAt(0).fontName, u"Times New Roman");
}

TEST(RtfReader, MalformedInputReadsWhatItCan) {
    const CharFormat fb = fmt(u"Fallback Sans");
    // 100000 levels go far past the tracked depth, while 300 stay within it.
    const std::string deep(100000, '{');
    const std::string deepClose(100000, '}');
    const std::string shallow(300, '{');
    const std::string shallowClose(300, '}');
    // The NUL case passes its length, 12, because the NULs would otherwise end the const char*
    // string.
    expectReads({
        {"unclosed document", R"({\rtf1 abc)", Doc().text(u"abc", fb)},
        {"extra closing braces", R"({\rtf1 abc}}}}})", Doc().text(u"abc", fb)},
        {"closing braces before the document", R"(}}{\rtf1 x})", Doc().text(u"x", fb)},
        {"truncated \\'x at the end", R"({\rtf1 a\'4)", Doc().text(u"a4", fb)},
        {"broken \\'x is dropped, what follows is text", R"({\rtf1 a\'zzb\'4})", Doc().text(u"azzb4", fb)},
        {"backslash at the end", "{\\rtf1 a\\", Doc().text(u"a", fb)},
        {"huge size is clamped", R"({\rtf1 \fs99999999999999999999 a})", Doc().text(u"a", fmt(u"Fallback Sans", 1638))},
        {"\\u out of range is dropped, its fallback too", R"({\rtf1 \u99999999?a\u-99999999?b})", Doc().text(u"ab", fb)},
        {"huge and negative colour indexes", R"({\rtf1{\colortbl;\red1\green1\blue1;}\cf-5 a\cf99999999999 b})",
         Doc().text(u"ab", fb)},
        {"\\bin longer than the input", R"({\rtf1 x\bin99999999999 abc})", Doc().text(u"x", fb)},
        {"negative \\bin", R"({\rtf1 \bin-5 abc})", Doc().text(u"abc", fb)},
        {"huge \\uc skips up to the next brace", R"({\rtf1 \uc99999999999\u1078 ab{c}d})",
         Doc().text(u"\u0436cd", fb)},
        {"\\* at the top level does not hide the document", R"({\rtf1\*\pict a})", Doc().text(u"a", fb)},
        {"nesting within the limit keeps its text", "{\\rtf1 a" + shallow + "b" + shallowClose + "c}",
         Doc().text(u"abc", fb)},
        {"nesting past the limit keeps its text", "{\\rtf1 a" + deep + "b" + deepClose + "c}", Doc().text(u"abc", fb)},
        {"deep nesting never closed keeps its text", "{\\rtf1 a" + deep + "b", Doc().text(u"ab", fb)},
        {"a very long control word", "{\\rtf1 a\\" + std::string(1000000, 'x') + " b}", Doc().text(u"ab", fb)},
        {"not RTF at all", "plain text", Doc()},
        {"empty", "", Doc()},
        {"NUL bytes in the source", std::string("{\\rtf1 a\0b\0}", 12), Doc().text(u"ab", fb)},
    });
}

// Past the tracked depth, groups are flattened: every letter below is kept,
// formatting set inside a flattened group ends with it, and a destination
// skipped inside one stays skipped down to its own closing brace.
TEST(RtfReader, FlattensNestingPastTheTrackedDepth) {
    const CharFormat fb = fmt(u"Fallback Sans");
    CharFormat bold = fb;
    bold.bold = true;
    const auto open = [](int n) { return std::string(std::size_t(n), '{'); };
    const auto close = [](int n) { return std::string(std::size_t(n), '}'); };
    struct Case {
        const char* name;
        std::string rtf;
        RichText expected;
    };
    // The tracked depth lies between the two checked extremes: 500 nested groups inside the
    // document stay within it, as the check at the end shows, while 510 already go past it.
    const Case cases[] = {
        {"text at every level, down and back up",
         "{\\rtf1 a" + open(600) + "b" + open(100) + "c" + close(100) + "d" + close(600) + "e}",
         Doc().text(u"abcde", fb)},
        {"formatting of the deepest tracked level holds below it",
         "{\\rtf1 a" + open(510) + "\\b b" + open(50) + "c" + close(50) + "d" + close(510) + "e}",
         Doc().text(u"a", fb).text(u"bcd", bold).text(u"e", fb)},
        {"formatting set in a flattened group ends with it",
         "{\\rtf1 " + open(700) + "{\\b x}y" + close(700) + "}", Doc().text(u"x", bold).text(u"y", fb)},
        {"a skipped destination past the limit stays skipped inside",
         "{\\rtf1 " + open(700) + "{\\*\\gen hidden{more}still}shown" + close(700) + "}",
         Doc().text(u"shown", fb)},
        {"a hidden group past the limit", "{\\rtf1 " + open(600) + "{\\v gone}kept" + close(600) + "}",
         Doc().text(u"kept", fb)},
        {"a hundred thousand levels, never closed", "{\\rtf1 top" + open(100000) + "bottom",
         Doc().text(u"topbottom", fb)},
    };
    // Passing a report makes the reader record whether it flattened any groups, and every case
    // here must set it.
    for (const Case& c : cases) {
        RtfReadReport report;
        const RichText read = readRtf(c.rtf, fb, &report);
        EXPECT_EQ(describe(read), describe(c.expected)) << c.name;
        EXPECT_TRUE(report.flattened) << c.name;
    }
    RtfReadReport shallow;
    readRtf("{\\rtf1 " + open(500) + "x" + close(500) + "}", fb, &shallow);
    EXPECT_FALSE(shallow.flattened) << "nesting within the tracked depth is not reported";
}

// endedEarly means the input stopped before the document group closed, whether in text, in a
// nested group or in the font table. truncatedBinary means a \bin asked for more bytes than
// remained, which also counts as ending early. Bytes after the closing brace, input that is not
// RTF and empty input set neither flag.
TEST(RtfReader, ReportsADocumentWhoseEndIsMissing) {
    struct Case {
        const char* name;
        std::string rtf;
        bool endedEarly;
        bool truncatedBinary;
    };
    const Case cases[] = {
        {"complete", R"({\rtf1 abc})", false, false},
        {"complete, with bytes after it", R"({\rtf1 abc}}} junk)", false, false},
        {"cut inside the document group", R"({\rtf1 abc)", true, false},
        {"cut inside a nested group", R"({\rtf1 {\b abc})", true, false},
        {"cut in the font table", R"({\rtf1{\fonttbl{\f0 Times)", true, false},
        {"bin past the end", R"({\rtf1 x\bin50 abc})", true, true},
        {"bin that fits", "{\\rtf1 x\\bin2 ab}", false, false},
        {"not RTF", "plain", false, false},
        {"empty", "", false, false},
    };
    for (const Case& c : cases) {
        RtfReadReport report;
        readRtf(c.rtf, fmt(u"Fallback Sans"), &report);
        EXPECT_EQ(report.endedEarly, c.endedEarly) << c.name;
        EXPECT_EQ(report.truncatedBinary, c.truncatedBinary) << c.name;
    }
}

}  // namespace
}  // namespace pexira
