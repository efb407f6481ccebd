// pexira-cli convert --rehyphenate / --remove-hyphens: the passes run on the
// document between reading and writing, removal first.
#include <gtest/gtest.h>

#include "run_cli.h"

namespace {

using pexira::testing::CliRun;
using pexira::testing::convert;

TEST(CliHyphenation, PassesOnMlttText) {
    struct Case {
        const char* what;
        QByteArray in;
        QStringList flags;
        QByteArray out;
    };
    const Case cases[] = {
        {"no flag changes nothing", "IaIa", {}, "IaIa"},
        {"rehyphenate", "IaIa sIam", {"--rehyphenate"}, "I-a-I-a sI-am"},
        {"remove", "I-a-I-a", {"--remove-hyphens"}, "IaIa"},
        {"removal runs first, whatever the order given", "I--aIa", {"--rehyphenate", "--remove-hyphens"}, "I-a-I-a"},
        {"two characters are not walked", "Ia", {"--rehyphenate"}, "Ia"},
        {"text in an English font gets no marks", "IaIa", {"--rehyphenate", "--ml-font", "Arial"}, "IaIa"},
        {"glyph codes above 0x7F", "I\xC3\xFE" "a", {"--rehyphenate"}, "I-\xC3-\xFE-a"},
    };
    for (const Case& c : cases) {
        const CliRun r = convert("mltt", "mltt", c.in, c.flags);
        EXPECT_EQ(r.status, 0) << c.what << ": " << r.err.toStdString();
        EXPECT_EQ(r.out, c.out) << c.what;
    }
}

TEST(CliHyphenation, RtfToRtfKeepsFontsAndTestsThemAsEachPassDoes) {
    // f1 is "ML-" as written, f2 only once upper-cased, f0 English.
    const QByteArray rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}{\\f1 ML-Pexira;}{\\f2 ml-Pexira;}}"
        "\\f0 IaIa \\f1 IaIa \\f2 IaIa\\par}";
    const CliRun hyphenated = convert("rtf", "rtf", rtf, {"--rehyphenate"});
    ASSERT_EQ(hyphenated.status, 0) << hyphenated.err.toStdString();
    EXPECT_TRUE(hyphenated.out.startsWith("{\\rtf1"));
    EXPECT_TRUE(hyphenated.out.contains("ML-Pexira")) << hyphenated.out.toStdString();
    const CliRun text = convert("rtf", "mltt", hyphenated.out, {});
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    EXPECT_EQ(text.out, "IaIa I-a-I-a I-a-I-a");

    const CliRun removed = convert("rtf", "mltt", hyphenated.out, {"--remove-hyphens"});
    ASSERT_EQ(removed.status, 0) << removed.err.toStdString();
    EXPECT_EQ(removed.out, "IaIa IaIa I-a-I-a") << "\"ml-\" is not \"ML-\" when marks are removed";
}

}  // namespace
