// pexira-cli convert --legacy-fonts and the font names of pexira-cli formats.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "import/members.h"
#include "richtext/rtf.h"
#include "tests/cli/run_cli.h"
#include "tests/legacy/legacy_documents.h"
#include "text/mltext.h"

namespace pexira {
namespace {

using testing::cli;
using testing::CliRun;

const CharFormat kEnglish{u"Times New Roman", 10.0};

QByteArray utf8(std::u16string_view text) { return QByteArray::fromStdString(encodeUtf8(text)); }

class LegacyCli : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sentences_ = test::sentences(test::dictionaryWords(1999), 5); }
    void SetUp() override {
        if (sentences_.size() < 3) GTEST_SKIP() << "the Malayalam spelling dictionary (package hunspell-ml) is not installed";
    }
    static inline std::vector<std::u16string> sentences_;

    // Sentences in MLW, Haritha and Shreelipi between English runs in two
    // fonts, written as RTF; `expected` is its Unicode.
    static std::string document(std::u16string& expected) {
        RichText doc;
        const struct {
            std::string_view target;
            std::u16string_view font;
        } legacy[] = {{"mlw", u"MLW-TTRevathi"}, {"haritha", u"Haritha"}, {"shreelipi", u"Shree-Mal-0702"}};
        const std::u16string english[] = {u"(Reuters) ", u" \u2014 \"AP\" & <b>"};
        for (std::size_t i = 0; i < 3; ++i) {
            const std::u16string& s = sentences_[i];
            doc.append(test::copyTo(test::mlttOf(s), *copyToMemberByCliName(legacy[i].target)),
                       CharFormat{std::u16string(legacy[i].font), 14.0});
            expected += s;
            if (i < 2) {
                doc.append(english[i], i == 0 ? kEnglish : CharFormat{u"Arial", 9.0});
                expected += english[i];
            }
        }
        return writeRtf(doc);
    }
};

TEST_F(LegacyCli, ConvertsLegacyRunsForEveryOutput) {
    std::u16string expected;
    const QByteArray rtf = QByteArray::fromStdString(document(expected));
    for (const char* to : {"rtf", "mltt", "unicode", "html"}) {
        SCOPED_TRACE(to);
        const CliRun run = testing::convert("rtf", to, rtf, {"--legacy-fonts"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("MLW-TTRevathi (MLW-TTRevathi): ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("Haritha (Haritha): ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("Shreelipi (Shree-Mal-...) (Shree-Mal-0702): ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("kept as English: Times New Roman, Arial")) << run.err.toStdString();
        if (std::string_view(to) == "rtf") {
            const RichText back = readRtf(run.out.toStdString(), kEnglish);
            EXPECT_EQ(test::unicodeOf(back), expected);
            EXPECT_EQ(back.formatAt(0).fontName, u"ML-Pexira");
            EXPECT_EQ(back.formatAt(0).pointSize, 14.0);
        } else if (std::string_view(to) == "unicode") {
            EXPECT_EQ(run.out, utf8(expected) + "\r\n");
        } else if (std::string_view(to) == "html") {
            for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(run.out.contains(utf8(sentences_[i])));
            EXPECT_TRUE(run.out.contains("&quot;AP&quot; &amp; &lt;b&gt;") || run.out.contains("\"AP\" &amp; &lt;b&gt;"));
        } else {
            EXPECT_TRUE(run.out.contains("(Reuters) "));
            const CliRun viaRtf = testing::convert("rtf", "rtf", rtf, {"--legacy-fonts"});
            const RichText back = readRtf(viaRtf.out.toStdString(), kEnglish);
            EXPECT_EQ(run.out.toStdString(), bytesOfText(back.text()));
        }
    }
    // Without the flag the runs stay in their fonts.
    const CliRun plain = testing::convert("rtf", "unicode", rtf);
    ASSERT_EQ(plain.status, 0);
    EXPECT_NE(plain.out, utf8(expected) + "\r\n");
}

TEST(LegacyCliOptions, TheFlagNeedsRtfInput) {
    for (const char* from : {"mltt", "text", "manorama"}) {
        const CliRun run = testing::convert(from, "unicode", "abc", {"--legacy-fonts"});
        EXPECT_EQ(run.status, 2) << from;
        EXPECT_TRUE(run.err.contains("--legacy-fonts needs --from rtf")) << run.err.toStdString();
    }
}

TEST(LegacyCliOptions, ADocumentWithoutLegacyRunsIsSaidSo) {
    const CliRun run = testing::convert("rtf", "rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 hello}", {"--legacy-fonts"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.contains("no runs in legacy Malayalam fonts")) << run.err.toStdString();
}

TEST(LegacyCliOptions, FormatsNamesTheFontFamiliesOnTheRtfLine) {
    const CliRun run = cli({"formats"});
    ASSERT_EQ(run.status, 0);
    QByteArray rtfLine;
    for (const QByteArray& line : run.out.split('\n')) {
        if (line.startsWith("rtf\t")) rtfLine = line;
    }
    ASSERT_TRUE(rtfLine.startsWith("rtf\tboth\tRich Text Format document; --legacy-fonts")) << rtfLine.toStdString();
    for (const char* family : {" MLW-TT* (mlw),", " MLB-TT* (mlb),", " Manorama* (manorama),", " Thoolika* (thoolika),",
                               " Shree-Mal-* (shreelipi),", " Karthika* (karthika),"}) {
        EXPECT_TRUE(rtfLine.contains(family)) << family;
    }
    const CliRun help = cli({"convert", "--help"});
    EXPECT_TRUE(help.out.contains("--legacy-fonts"));
}

}  // namespace
}  // namespace pexira
