// pexira-cli's paste-from formats as a script sees them: hex in, ML-TT,
// RTF or Unicode out, and the exit statuses.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "run_cli.h"

namespace {

using pexira::testing::cli;
using pexira::testing::CliRun;
using pexira::testing::convert;

QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

TEST(CliImport, Examples) {
    struct Case {
        const char* from;
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"manorama", "B5 EF", "A2"},
        {"manorama", "B5", "49"},
        {"manorama", "EF", "EF"},
        {"manorama", "B5 EF EF", "A2 EF"},
        {"manorama", "CC EE EF", "BA EF"},
        {"manorama", "E6 D8 ED C8", "6B 76 73 5C"},
        {"manorama", "E6 E6 D8 ED C9", "6B 76 73 73 5D"},
        {"panchari", "A1", "76"},
        {"kerala", "B5 41", "49 A1"},
        {"kerala", "F0", "76 66"},
        {"kerala", "E5", ""},
        {"mlb", "9E 9F", ""},
        {"mlbw", "9E 9F", "9E 6B"},
        {"mlw", "8B", "8B 20"},
        {"thoolika", "E3", "76 69"},
        {"kalakaumudi", "79", "63 70 5A 20"},
        {"shreelipi", "57 9B", "CE"},
        {"shreelipi5", "B6", "52 76 50"},
        {"malayalam", "6B 7C", "A2"},
        {"malayalam-abe", "64 5E", "A2"},
        {"jacobs", "5C 48 61", "6B 76 74"},
        {"jsaroja", "27", "B6"},
        {"jaya", "27", "27"},
        {"haritha", "F1", "6A 76 2D 57"},
        {"aps-eml", "BD", "31 2F 32"},
        {"eg", "61 7C 62", "61 AD 62"},
        {"vaartha", "7C 7D", "AD 5C"},
        {"karthika", "E5", "65 76 5D"},
        {"manorama", "B5 00 EF", "A2"},                       // NUL bytes are dropped
        {"manorama", "41 0D 0A 42 0D 43 0A 44", "A1 0D 0A A7 0D 0A A6 0D 0A 2A"},
        {"manorama", "", ""},
        {"karthika", "", ""},
    };
    for (const Case& c : cases) {
        const CliRun r = convert(c.from, "mltt", hex(c.in));
        EXPECT_EQ(r.status, 0) << c.from << " " << c.in << ": " << r.err.toStdString();
        EXPECT_EQ(r.out.toHex(' ').toUpper(), QByteArray(c.out)) << c.from << ": " << c.in;
    }
}

QByteArray utf8(const char16_t* text) { return QString::fromUtf16(text).toUtf8(); }

// The look-ahead members (bytes in), PML and Panchami (bytes in, rehyphenated)
// and the Unicode-text members (UTF-8 in): hex of the ML-TT out.
TEST(CliImport, LookAheadPmlAndUnicodeMembers) {
    struct Case {
        const char* from;
        QByteArray in;
        const char* out;
    };
    const Case cases[] = {
        {"mlrevathi", utf8(u"\u2260"), "AD"},
        {"mlrevathi", utf8(u"\u201A"), "B3 64"},
        {"mlrevathi", utf8(u"\u0100"), ""},
        {"kaveri", utf8(u"\u0082"), "41"},
        {"kaveri", utf8(u"\u201A"), "82"},
        {"malayalee", utf8(u"d\u00B9"), "A2"},
        {"malayalee", utf8(u"d"), "49"},
        {"aarati", utf8(u"\u00BB"), "6A 76 54"},
        {"akhila", utf8(u"\u00BB"), "BB"},
        {"oldmal", utf8(u"\u00EA"), "63"},
        {"lalit", utf8(u"("), "42"},
        {"akruti", utf8(u"A"), "7A"},
        {"plassery", utf8(u"|l"), "C3"},
        {"ponnib", utf8(u"a\u0081"), "61 41"},
        {"aarati", utf8(u"a\r\nb\rc\nd"), "41 0D 0A 5F 0D 0A 4E 0D 0A 5A"},
        {"pml", hex("61"), "61"},
        {"pml", hex("5E"), "2D"},
        {"pml", hex("F4 E3"), "C8"},
        {"pml", hex("DD E8"), "5F AF"},
        {"panchami", hex("DD E8"), "CF"},
        {"pml", hex("31 0D 0A 32"), "31 0D 0A 0D 0A 32"},
        {"pml", hex("C5 C5 C5"), "41 2D 41 2D 41"},
        {"pml", hex("C5 61 C5"), "41 2D 61 41"},
        {"matweb", hex("59 FA 5A"), "B0"},
        {"matweb", hex("59 FA 41"), "58 76 41"},
        {"chowara", hex("7A FF"), "A4"},
        {"prakash", hex("5D 92"), "CA"},
        {"mlp", hex("BC"), "31 2F 34"},
        {"anagha", hex("80"), ""},
        {"anagha", hex("2D"), "FF"},
    };
    for (const Case& c : cases) {
        const CliRun r = convert(c.from, "mltt", c.in);
        EXPECT_EQ(r.status, 0) << c.from << ": " << r.err.toStdString();
        EXPECT_EQ(r.out.toHex(' ').toUpper(), QByteArray(c.out)) << c.from << ": " << c.in.toHex(' ').toStdString();
    }
}

TEST(CliImport, ReadingUnicodeText) {
    // A byte-order mark is skipped; the text ends at its first NUL, which stderr reports.
    const CliRun bom = convert("kaveri", "mltt", "\xEF\xBB\xBF" + utf8(u"\u0082"));
    EXPECT_EQ(bom.out.toHex(' ').toUpper(), QByteArray("41"));
    const CliRun nul = convert("kaveri", "mltt", utf8(u"\u0082") + QByteArray(1, '\0') + "xyz");
    EXPECT_EQ(nul.status, 0);
    EXPECT_EQ(nul.out.toHex(' ').toUpper(), QByteArray("41"));
    EXPECT_TRUE(nul.err.contains("NUL") && nul.err.contains("not converted")) << nul.err.toStdString();
    // Invalid UTF-8 is an error and writes nothing.
    const CliRun invalid = convert("aarati", "mltt", "a\xFF");
    EXPECT_EQ(invalid.status, 1);
    EXPECT_TRUE(invalid.out.isEmpty());
    EXPECT_TRUE(invalid.err.contains("UTF-8")) << invalid.err.toStdString();
    const CliRun empty = convert("aarati", "mltt", "");
    EXPECT_EQ(empty.status, 0);
    EXPECT_TRUE(empty.out.isEmpty());
    // A character outside the BMP is two code units, each kept: "?" twice in ML-TT, itself in RTF.
    const CliRun astral = convert("aarati", "mltt", utf8(u"a\U0001F600"));
    EXPECT_EQ(astral.status, 0);
    EXPECT_EQ(astral.out, "A??");
    EXPECT_TRUE(astral.err.contains("2 character(s)")) << astral.err.toStdString();
    const CliRun rtf = convert("aarati", "rtf", utf8(u"\u0D15\U0001F600"));
    EXPECT_TRUE(rtf.out.contains("\\u3349?") && rtf.out.contains("\\u-10179?")) << rtf.out.toStdString();
    const CliRun unicodeBack = convert("rtf", "rtf", rtf.out);
    EXPECT_EQ(unicodeBack.out, rtf.out);
}

TEST(CliImport, PonniBAndPmlKeepTheirLatinTextInTheEnglishFontAtTheMalayalamSize) {
    const CliRun ponnib = convert("ponnib", "rtf", utf8(u"a\u0081"), {"--en-font", "Courier", "--ml-size", "15"});
    ASSERT_EQ(ponnib.status, 0) << ponnib.err.toStdString();
    EXPECT_TRUE(ponnib.out.contains("{\\f0\\fnil\\fcharset0 Courier;}{\\f1\\fnil\\fcharset0 ML-Pexira;}"))
        << ponnib.out.toStdString();
    EXPECT_TRUE(ponnib.out.contains("\\fs30\\cf1 a\\f1 A")) << ponnib.out.toStdString();
    const CliRun pml = convert("pml", "rtf", hex("C5 61 C5"), {"--en-font", "Courier", "--ml-size", "15"});
    ASSERT_EQ(pml.status, 0) << pml.err.toStdString();
    EXPECT_TRUE(pml.out.contains("\\fcharset0 ML-Pexira;}{\\f1\\fnil\\fcharset0 Courier;}")) << pml.out.toStdString();
    EXPECT_TRUE(pml.out.contains("\\fs30\\cf1 A-\\f1 a\\f0 A")) << pml.out.toStdString();
}

TEST(CliImport, TheResultIsOneMalayalamRunInTheMalayalamFont) {
    const CliRun r = convert("manorama", "rtf", hex("B5 EF"), {"--ml-font", "ML-Test", "--ml-size", "15"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("ML-Test")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("\\fs30")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("\\'a2")) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains("Times New Roman")) << r.out.toStdString();

    const CliRun unicode = convert("manorama", "unicode", hex("B5 EF"));
    ASSERT_EQ(unicode.status, 0);
    EXPECT_EQ(unicode.out, QString::fromUtf16(u"\u0D15\u0D4D\u0D32").toUtf8() + "\r\n");
}

TEST(CliImport, KarthikaReadsRichTextWithItsRuns) {
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 ML-TTKarthika;}}\\f0 a|\\f1 \\'e5}";
    const CliRun r = convert("karthika", "rtf", rtf);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("\\f0") && r.out.contains("Arial")) << r.out.toStdString();
    const CliRun bytes = convert("karthika", "mltt", rtf);
    EXPECT_EQ(bytes.out.toHex(' ').toUpper(), QByteArray("61 79 71 65 76 5D"));
    // Anything else is 8-bit text, "{" included.
    const CliRun plain = convert("karthika", "mltt", "{\\rt|");
    EXPECT_EQ(plain.out, QByteArray("{\\rt") + hex("79 71"));
}

TEST(CliImport, AnyBytesConvert) {
    QByteArray all;
    for (int i = 0; i < 256; ++i) all += char(i);
    for (const char* name : {"eg", "manorama", "panchari", "mlw", "mlb", "mlbw", "thoolika", "kalakaumudi",
                             "shreelipi5", "shreelipi", "kerala", "malayalam", "malayalam-abe", "jacobs", "jsaroja",
                             "jaya", "haritha", "aps-eml", "karthika", "vaartha", "chowara", "anagha", "matweb",
                             "panchami", "pml", "prakash", "mlp"}) {
        const CliRun r = convert(name, "rtf", all + all);
        EXPECT_EQ(r.status, 0) << name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith("{\\rtf1")) << name;
    }
}

TEST(CliImport, ErrorsAndTheFormatList) {
    EXPECT_EQ(convert("manorama2", "mltt", "x").status, 2);
    EXPECT_EQ(convert("mltt", "panchari", "x").status, 2);  // input only
    QTemporaryDir dir;
    EXPECT_EQ(cli({"convert", "--from", "manorama", "--to", "mltt", dir.filePath("missing")}).status, 1);

    const CliRun formats = cli({"formats"});
    ASSERT_EQ(formats.status, 0);
    // Manorama is also a Copy to target: one entry, read both ways.
    EXPECT_TRUE(formats.out.contains("manorama\tboth\tPaste from 7. Manorama")) << formats.out.toStdString();
    EXPECT_TRUE(formats.out.contains("mlbw\tin\tPaste from 11. MLBW-Revathi")) << formats.out.toStdString();
    EXPECT_TRUE(formats.out.contains("shreelipi5\tin\tPaste from 15. Shreelipi (Shree5...)"));
    EXPECT_TRUE(formats.out.contains("\nponnib\tin\tPaste from 41. PonniB (Unicode text as UTF-8)"));
    // The Copy to targets that are Paste from members too now read as well.
    for (const char* name : {"anagha", "matweb", "panchami", "pml", "aarati", "akhila", "oldmal"}) {
        EXPECT_EQ(formats.out.count(QByteArray("\n") + name + "\tboth\t"), 1) << name;
    }
}

}  // namespace
