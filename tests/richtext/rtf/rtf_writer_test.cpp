// Writing RTF: what the file holds, and that reading it back gives the same
// document.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "text/mltext.h"
#include "richtext/rtf.h"
#include "rtf_test_support.h"

namespace pexira {
namespace {

using rtftest::describe;
using rtftest::Doc;
using rtftest::enFormat;
using rtftest::mlFormat;
using rtftest::with;

// Reading our own files must not depend on the reader's default.
const CharFormat kOddDefault{u"Some Other Font", 31, true, true, true, true, 0xABCDEF};

void expectRoundTrip(const RichText& doc) {
    const std::string rtf = writeRtf(doc);
    const RichText back = readRtf(rtf, kOddDefault);
    EXPECT_EQ(rtftest::firstDifference(back, doc), "") << (rtf.size() < 3000 ? rtf : rtf.substr(0, 3000) + "...");
    EXPECT_TRUE(back == doc);
}

// The part of the output after the header (font and colour tables).
std::string body(const std::string& rtf) {
    const std::size_t at = rtf.find("\\pard");
    return at == std::string::npos ? rtf : rtf.substr(at);
}

std::u16string allCodes() {
    std::u16string s;
    for (int b = 1; b < 256; ++b) {
        if (b != '\r' && b != '\n') s += charOfCode(std::uint8_t(b));
    }
    return s;
}

TEST(RtfWriter, RoundTripsEveryAttribute) {
    const CharFormat ml = mlFormat();
    const CharFormat en = enFormat(10.5);
    Doc doc;
    doc.text(u"plain ", en)
        .text(u"bold ", with(en, true))
        .text(u"italic ", with(en, false, true))
        .text(u"under ", with(en, false, false, true))
        .text(u"struck ", with(en, false, false, false, true))
        .text(u"red ", with(en, false, false, false, false, 0xFF0000))
        .text(u"all ", with(en, true, true, true, true, 0x0080FF))
        .text(u"black", with(en, false, false, false, false, 0x000000))
        .text(u"white", with(en, false, false, false, false, 0xFFFFFF))
        .par(Alignment::Center);
    for (const double size : {0.5, 7.5, 10.0, 10.5, 12.0, 13.5, 72.0, 1638.0}) {
        doc.text(u"size", CharFormat{u"Arial", size, false, false, false, false, 0});
        doc.text(u"\u00A1", CharFormat{u"ML-Pexira", size, true, false, false, false, 0x00FF00});
    }
    doc.par(Alignment::Right).text(u"\u00A1\u00A2a", ml).line(with(ml, true)).text(u"next line", en).par(Alignment::Center);
    expectRoundTrip(doc);
}

TEST(RtfWriter, RoundTripsParagraphStructure) {
    const CharFormat en = enFormat();
    struct Case {
        const char* name;
        RichText doc;
    };
    const Case cases[] = {
        {"empty", Doc()},
        {"empty, centred", Doc().align(Alignment::Center)},
        {"one paragraph", Doc().text(u"a", en)},
        {"ends with a paragraph break", Doc().text(u"a", en).par()},
        {"ends with a line break", Doc().text(u"a", en).line()},
        {"empty paragraphs between", Doc().text(u"a", en).par().par(Alignment::Right).par().text(u"b", en)},
        {"only breaks", Doc().par().line().par(Alignment::Center).line()},
        {"line breaks keep one alignment per paragraph",
         Doc().text(u"a", en).line().text(u"b", en).par(Alignment::Right).text(u"c", en).line().align(Alignment::Center)},
        {"break characters in their own format",
         Doc().text(u"a", en).par(Alignment::Left, with(mlFormat(20), true)).text(u"b", en).line(enFormat(7))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRoundTrip(c.doc);
    }
}

TEST(RtfWriter, RoundTripsText) {
    struct Case {
        const char* name;
        RichText doc;
    };
    const Case cases[] = {
        {"every code but NUL, CR and LF in a Malayalam run", Doc().text(allCodes(), mlFormat())},
        {"the same codes in an English run", Doc().text(allCodes(), enFormat())},
        {"English text beyond Windows-1252",
         Doc().text(u"\u0436\u20AC\U0001F600\uFFFF\uF0A1\u0D05\u2011\uFEFF ok", enFormat())},
        {"Malayalam run with characters that have no byte", Doc().text(u"a\u0D05\u2011\uFFFDb", mlFormat())},
        {"RTF syntax in text", Doc().text(u"{\\rtf1 \\par}\\'41 \\u65?", enFormat()).text(u"{}\\", mlFormat())},
        {"spaces after control words", Doc().text(u" a ", with(enFormat(), true)).text(u"  b", enFormat())},
        {"digits and letters after control words", Doc().text(u"1", with(enFormat(), true)).text(u"-2x", enFormat())},
        {"font names to escape",
         Doc().text(u"a", CharFormat{u"Caf\u00E9 {Sans}; \\x \u0416", 10, false, false, false, false, 0})
             .text(u"b", CharFormat{u"ML-Caf\u00E9", 12, false, false, false, false, 0})},
        {"long text without spaces", Doc().text(std::u16string(5000, u'a'), mlFormat())},
        {"long text of escapes", Doc().text(std::u16string(3000, u'\u00A1') + std::u16string(1000, u'{'), mlFormat())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRoundTrip(c.doc);
    }
}

TEST(RtfWriter, RoundTripsGeneratedDocuments) {
    // Random documents over a small alphabet that holds every kind of
    // character the writer treats differently.
    const std::u16string alphabet = u"a Z9-;?\\{}\t\u0001\u001F\u007F\u0081\u00A0\u00AD\u00A1\u00FF\u20AC\u0436\uF041\U0001F600";
    const CharFormat formats[] = {mlFormat(), enFormat(), with(enFormat(10.5), true, true), with(mlFormat(9), false, false, true, true, 0x112233),
                                  CharFormat{u"ml-lower", 30, false, true, false, false, 0xFFFFFF}};
    std::mt19937 rng(20240601);
    for (int n = 0; n < 300; ++n) {
        Doc doc;
        const int pieces = int(rng() % 20);
        for (int i = 0; i < pieces; ++i) {
            const CharFormat& f = formats[rng() % std::size(formats)];
            switch (rng() % 6) {
                case 0: doc.par(Alignment(rng() % 3), f); break;
                case 1: doc.line(f); break;
                default: {
                    std::u16string s;
                    for (int k = int(rng() % 300); k > 0; --k) {
                        const char16_t c = alphabet[rng() % alphabet.size()];
                        // In a Malayalam run U+F041 is how symbol fonts write 0x41.
                        s += c == u'\uF041' && isMalayalamFont(f.fontName) ? u'A' : c;
                    }
                    doc.text(s, f);
                }
            }
        }
        doc.align(Alignment(rng() % 3));
        SCOPED_TRACE(n);
        expectRoundTrip(doc);
        if (HasFailure()) break;
    }
}

TEST(RtfWriter, MalayalamPrivateUseComesBackAsItsByte) {
    // U+F000-U+F1FF in a Malayalam run is written as \uN and read as the glyph
    // code of its low byte, the way symbol fonts carry codes.
    const RichText back = readRtf(writeRtf(Doc().text(u"\uF041\uF1A1", mlFormat())), kOddDefault);
    EXPECT_EQ(back.text(), u"A\u00A1");
}

TEST(RtfWriter, WritesTheDocumentFrame) {
    const std::string rtf = writeRtf(Doc().text(u"a", mlFormat()).text(u"b", enFormat()).get());
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff0", 0), 0u) << rtf;
    EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fnil\\fcharset0 ML-Pexira;}{\\f1\\fnil\\fcharset0 Times New Roman;}}"),
              std::string::npos)
        << rtf;
    EXPECT_NE(rtf.find("{\\colortbl;\\red0\\green0\\blue0;}"), std::string::npos) << rtf;
    EXPECT_EQ(rtf.back(), '}');
    int depth = 0;
    for (const char c : rtf) {
        depth += c == '{' ? 1 : c == '}' ? -1 : 0;
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
}

TEST(RtfWriter, WritesRunsParagraphsAndCharacters) {
    const CharFormat ml = mlFormat();
    const CharFormat en = enFormat(10.5);
    struct Case {
        const char* name;
        RichText doc;
        std::string body;
    };
    const Case cases[] = {
        {"Malayalam codes from 0x80 as \\'xx, never \\- \\~ or \\u",
         Doc().text(u"a\u00A1\u00AD\u00A0\u0081\u201A\u00FF\t\u0001", ml),
         "\\pard\\ql\\cf1 a\\'a1\\'ad\\'a0\\'81\\'82\\'ff\\tab\\'01\\par\r\n}"},
        {"English: \\'xx for Windows-1252, \\uN? beyond, negative above 0x7FFF",
         Doc().text(u"\u20AC\u00E9\u0436\uF0A1\U0001F600", en),
         "\\pard\\ql\\fs21\\cf1\\'80\\'e9\\u1078?\\u-3935?\\u-10179?\\u-8704?\\par\r\n}"},
        {"escapes and a delimiter before text", Doc().text(u"{a}\\ b", with(ml, true)),
         "\\pard\\ql\\b\\cf1\\{a\\}\\\\ b\\par\r\n}"},
        {"attributes change as runs do",
         Doc().text(u"a", en).text(u"b", with(en, true, true, true, true, 0xFF0000)).text(u"c", ml),
         "\\pard\\ql\\fs21\\cf1 a\\b\\i\\ul\\strike\\cf2 b\\f1\\fs24\\b0\\i0\\ulnone\\strike0\\cf1 c\\par\r\n}"},
        {"\\line inside a paragraph, \\pard for each paragraph",
         Doc().text(u"a", ml).line(ml).text(u"b", ml).par(Alignment::Right, ml).text(u"c", ml).align(Alignment::Center),
         "\\pard\\qr\\cf1 a\\line b\\par\r\n\\pard\\qc c\\par\r\n}"},
        {"NUL is left out", Doc().text(std::u16string(u"a\0b", 3), ml), "\\pard\\ql\\cf1 ab\\par\r\n}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(body(writeRtf(c.doc)), c.body);
    }
}

TEST(RtfWriter, SizesAreHalfPoints) {
    for (const auto& [size, word] : std::vector<std::pair<double, std::string>>{
             {10.5, "\\fs21 "}, {10.25, "\\fs21 "}, {10.74, "\\fs21 "}, {12.0, ""}, {8.0, "\\fs16 "}, {0.0, "\\fs1 "}, {99999, "\\fs3276 "}}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(body(writeRtf(Doc().text(u"x", mlFormat(size)))), "\\pard\\ql" + word.substr(0, word.size() - 1) + "\\cf1 x\\par\r\n}");
    }
}

TEST(RtfWriter, KeepsLinesShort) {
    const std::u16string words = u"word \u00A1\u00A2 \u0436 {x} ";
    std::u16string longText;
    while (longText.size() < 20000) longText += words;
    Doc doc;
    doc.text(longText, mlFormat()).par().text(std::u16string(20000, u'a'), enFormat()).par().text(longText, with(enFormat(), true));
    const std::string rtf = writeRtf(doc);
    std::size_t lineStart = 0, longest = 0, lines = 0;
    for (std::size_t i = rtf.find("\r\n"); i != std::string::npos; i = rtf.find("\r\n", lineStart)) {
        longest = std::max(longest, i - lineStart);
        lineStart = i + 2;
        ++lines;
    }
    EXPECT_LE(longest, 260u);
    EXPECT_GT(lines, 200u);
    std::size_t crlf = 0;
    for (std::size_t i = rtf.find("\r\n"); i != std::string::npos; i = rtf.find("\r\n", i + 2)) ++crlf;
    EXPECT_EQ(std::count(rtf.begin(), rtf.end(), '\n'), std::ptrdiff_t(crlf)) << "every break is CR LF";
    EXPECT_EQ(std::count(rtf.begin(), rtf.end(), '\r'), std::ptrdiff_t(crlf)) << "every break is CR LF";
    EXPECT_TRUE(readRtf(rtf, kOddDefault) == doc.get());
}

}  // namespace
}  // namespace pexira
