// pexira-cli's page-layout formats, run as a script runs them.
#include <gtest/gtest.h>

#include <QFile>

#include "tests/cli/run_cli.h"

namespace pexira {
namespace {

using testing::convert;

// This writes bytes in the tests' own notation, upper-case hex pairs separated by spaces, such as
// "0D 0A".
QByteArray hexOf(const QByteArray& bytes) { return bytes.toHex(' ').toUpper(); }

// Each case holds one conversion: the format names as pexira-cli takes them, and the input and
// expected output bytes in hex.
struct Case {
    const char* from;
    const char* to;
    const char* in;   // hex
    const char* out;  // hex
};

TEST(PublishingCli, WorkedExamples) {
    // Mono output ends with CR LF even for empty input, while the mbi and fml results here do not.
    // Pasting a lone "3E" yields nothing from mono but keeps 3E from mbi, so each mode has its own
    // pair marker.
    const Case cases[] = {
        {"mltt", "mono", "6B 76 49 72", "F1 0D 0A"},
        {"mltt", "mono", "6B 76 2D 49 72", "F1 0D 0A"},
        {"mltt", "mono", "6B 76 49 2D 72", "68 A6 2D 6E 0D 0A"},
        {"mltt", "mono", "7B 41", "77 22 0D 0A"},
        {"mltt", "mono", "45", "40 0D 0A"},
        {"mltt", "mono", "52 76 50 72", "D2 6E 0D 0A"},
        {"mltt", "mono", "", "0D 0A"},
        {"mltt", "mbi", "73", "E8"},
        {"mltt", "mbi", "7B 4C", "CB"},
        {"mltt", "mbi", "44", "3C"},  // escapes off
        {"mltt", "fml", "AD 41 0D 0A AD", "EF 41 0D 0A EF"},
        {"mono", "mltt", "4E 81", "A8"},
        {"mono", "mltt", "61 BD", "BE"},
        {"mono", "mltt", "78 BD", "B5 76 66"},
        {"mono", "mltt", "3E", ""},
        {"mbi", "mltt", "4E 81", "4E 81"},
        {"mbi", "mltt", "4E 3E", "A8"},
        {"mbi", "mltt", "3E", "3E"},
        {"fml", "mltt", "EF F4", "AD A9"},
    };
    for (const Case& c : cases) {
        // Each conversion runs pexira-cli. A non-zero status prints its stderr, so a refused case
        // shows why.
        const testing::CliRun run = convert(c.from, c.to, QByteArray::fromHex(c.in));
        EXPECT_EQ(run.status, 0) << c.from << " " << c.to << " " << c.in << ": " << run.err.toStdString();
        EXPECT_EQ(hexOf(run.out), QByteArray(c.out)) << c.from << " " << c.to << " " << c.in;
    }
}

TEST(PublishingCli, ChandrakalaCorrectionComesFirst) {
    // The correction spells out ligatures such as 9E before the scan.
    const QByteArray corrected = convert("mltt", "mltt", "\x9E").out;
    EXPECT_EQ(convert("mltt", "mono", "\x9E").out, convert("mltt", "mono", corrected).out);
}

TEST(PublishingCli, XpressTagsFile) {
    // With no options, the ML font tag is "Mono760" at size 12, and "E" comes out as the escaped
    // "<\@>". Empty input writes only the two opening tags and CR LF.
    EXPECT_EQ(convert("mltt", "mono-xtg", "E").out, "<*J><*p(00.0,00.0,00.0,9.0)><f\"Mono760\"z12><\\@>\r\n");
    EXPECT_EQ(convert("mltt", "mono-xtg", "").out, "<*J><*p(00.0,00.0,00.0,9.0)>\r\n");
    // The four tag options replace the font and size in the tag. The size is written as given,
    // "10.5".
    EXPECT_EQ(convert("mltt", "mono-xtg", "E",
                      {"--tag-ml-font", "Mono761", "--tag-ml-size", "10.5", "--tag-en-font", "Arial", "--tag-en-size",
                       "9"})
                  .out,
              "<*J><*p(00.0,00.0,00.0,9.0)><f\"Mono761\"z10.5><\\@>\r\n");
    // English text through RTF, and back.
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}{\\f1 ML-Pexira;}}\\f1 k\\f0 a<b}";
    // The RTF's f1 run is ML-Pexira, so "k" is Malayalam and becomes "h". The f0 run "a<b" is
    // English: it is tagged with the Arial font at size 9 given on the command line, and its "<"
    // is escaped.
    const testing::CliRun out = convert("rtf", "mono-xtg", rtf, {"--tag-en-font", "Arial", "--tag-en-size", "9"});
    EXPECT_EQ(out.out, "<*J><*p(00.0,00.0,00.0,9.0)><f\"Mono760\"z12>h<f\"Arial\"z9>a<\\<>b\r\n");
    // Reading the XPress Tags file back drops the tags and undoes the escape. The result starts
    // with a line end, and the English "a<b" returns as 61 3C 62.
    EXPECT_EQ(hexOf(convert("mono-xtg", "mltt", out.out).out), "0D 0A 6B 61 3C 62");
}

TEST(PublishingCli, InDesignFiles) {
    // Every InDesign writer starts its output with these same four header lines, which the
    // expected outputs below include.
    const QByteArray header =
        "<ASCII-WIN>\r\n<Version:6><FeatureSet:InDesign-Roman><ColorTable:=<Black:COLOR:CMYK:Process:0,0,0,1>>\r\n"
        "<DefineParaStyle:NormalParagraphStyle=<Nextstyle:NormalParagraphStyle>>\r\n"
        "<ParaStyle:NormalParagraphStyle><pMinGlyphScale:0.930000>\r\n";
    // In the FML writer, the ML code AD becomes EF, and a <0x2011> tag comes before the "m". The
    // default font is FRE-ROVaverov at size 12 with leading 12, and a size option sets the leading
    // as well: 11 and 11.
    EXPECT_EQ(convert("mltt", "indesign-fml", "m\xAD").out,
              header + "<cLeading:12><cFont:FRE-ROVaverov><cSize:12><0x2011>m\xEF\r\n");
    EXPECT_EQ(convert("mltt", "indesign-fml", "m", {"--tag-ml-font", "F", "--tag-ml-size", "11"}).out,
              header + "<cLeading:11><cFont:F><cSize:11><0x2011>m\r\n");
    // The EG flavour writes the same structure but uses the EG Revathi font, and the same AD comes
    // out as "|".
    EXPECT_EQ(convert("mltt", "indesign-eg", "m\xAD").out,
              header + "<cLeading:12><cFont:EG Revathi><cSize:12><0x2011>m|\r\n");
    // MBI keeps leading 9 whatever the size, and "Ir" comes out as the single code C7.
    EXPECT_EQ(convert("mltt", "indesign-mbi", "Ir").out, header + "<cLeading:9><cFont:Mbi760><cSize:12>\xC7\r\n");
    EXPECT_EQ(convert("mltt", "indesign-mbi", "I", {"--tag-ml-font", "M", "--tag-ml-size", "8"}).out,
              header + "<cLeading:9><cFont:M><cSize:8>I\r\n");
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0 a}";
    // An English-only RTF file is written in the --tag-en-font at size 8 unless a size is given.
    // The leading stays 12 for EG and 9 for MBI.
    EXPECT_EQ(convert("rtf", "indesign-eg", rtf, {"--tag-en-font", "Arial"}).out,
              header + "<cLeading:12><cFont:Arial><cSize:8>a\r\n");
    EXPECT_EQ(convert("rtf", "indesign-mbi", rtf, {"--tag-en-font", "Arial", "--tag-en-size", "7"}).out,
              header + "<cLeading:9><cFont:Arial><cSize:7>a\r\n");
}

TEST(PublishingCli, TagOptionsOnlyWhereReadAndSizesMustBePositive) {
    // Each writer accepts only the tag options it reads. Each case here is refused: an option on a
    // format that does not take it, or a size of zero, below zero, not a number or empty, or an
    // empty font name.
    const std::pair<const char*, QStringList> refused[] = {
        {"mono", {"--tag-ml-font", "X"}},
        {"mbi", {"--tag-en-size", "8"}},
        {"rtf", {"--tag-ml-size", "8"}},
        {"indesign-fml", {"--tag-en-size", "8"}},
        {"indesign-eg", {"--tag-ml-font", "X"}},
        {"indesign-eg", {"--tag-ml-size", "12"}},
        {"mono-xtg", {"--tag-ml-size", "0"}},
        {"mono-xtg", {"--tag-en-size", "-3"}},
        {"mono-xtg", {"--tag-en-size", "big"}},
        {"indesign-mbi", {"--tag-ml-size", ""}},
        {"indesign-mbi", {"--tag-ml-font", ""}},
    };
    for (const auto& [to, flags] : refused) {
        // A refused option gives exit status 2 and writes nothing to stdout.
        const testing::CliRun run = convert("mltt", to, "I", flags);
        EXPECT_EQ(run.status, 2) << to << " " << flags.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(PublishingCli, PanchamiFile) {
    const QString file = QStringLiteral(PEXIRA_PUBLISHING_DATA "/two_lines.pan");
    // An empty line first, Latin text kept ("^" as "-"), then rehyphenated.
    const QByteArray expected = "0D 0A 41 62 2D 43 2D C7 20 0D 0A CF 76 2D 5B 30 7A 79";
    // The file is converted once by its path and once by its bytes; both must give the same ML-TT.
    const testing::CliRun named = testing::cli({"convert", "--from", "pan", "--to", "mltt", file});
    EXPECT_EQ(named.status, 0) << named.err.toStdString();
    EXPECT_EQ(hexOf(named.out), expected);
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(hexOf(convert("pan", "mltt", in.readAll()).out), expected);

    // The fonts: Latin text in --en-font at --ml-size.
    const QByteArray rtf = convert("pan", "rtf", "Ab\xC1",
                                   {"--ml-font", "ML-Karthika", "--ml-size", "16", "--en-font", "Arial"}).out;
    EXPECT_TRUE(rtf.contains("ML-Karthika;") && rtf.contains("Arial;")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\fs32")) << rtf.toStdString();
    EXPECT_FALSE(rtf.contains("Times")) << rtf.toStdString();

    // A missing file is named; the format has no writer.
    const testing::CliRun missing = testing::cli({"convert", "--from", "pan", "--to", "mltt", file + ".gone"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains((file + ".gone").toUtf8())) << missing.err.toStdString();
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_EQ(convert("mltt", "pan", "I").status, 2);
}

}  // namespace
}  // namespace pexira
