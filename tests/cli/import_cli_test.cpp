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
                             "jaya", "haritha", "aps-eml", "karthika", "vaartha"}) {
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
}

}  // namespace
