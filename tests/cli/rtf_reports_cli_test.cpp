// What `convert --from rtf` says about a document it could only partly read:
// a warning for a missing end or flattened nesting (the text is all there),
// an error for \bin data that is not there.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "run_cli.h"

namespace {

using pexira::testing::CliRun;
using pexira::testing::convert;

constexpr const char* kEndsEarly = "pexira-cli: The document ends early; part of it may be missing.\n";
constexpr const char* kFlattened =
    "pexira-cli: The document's groups are nested too deeply; the deepest were flattened and may have lost some "
    "formatting.\n";

TEST(CliRtfReports, DeepOrUnfinishedDocumentsKeepTheirTextAndSaySo) {
    const QByteArray open(100000, '{');
    const QByteArray close(100000, '}');
    struct Case {
        const char* name;
        QByteArray rtf;
        int status;
        QByteArray text;
        std::string err;
    };
    const Case cases[] = {
        {"complete", "{\\rtf1 plain}", 0, "plain", ""},
        {"100,000 groups deep, closed", "{\\rtf1 top" + open + "bottom" + close + "end}", 0, "topbottomend",
         kFlattened},
        {"100,000 groups deep, never closed", "{\\rtf1 top" + open + "bottom", 0, "topbottom",
         std::string(kEndsEarly) + kFlattened},
        {"a group left open", "{\\rtf1 a{\\b b}c", 0, "abc", kEndsEarly},
        {"\\bin past the end", "{\\rtf1 x\\bin50 abc}", 1, "", "pexira-cli: truncated binary data\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun r = convert("rtf", "text", c.rtf);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, c.text);
        EXPECT_EQ(r.err.toStdString(), c.err);
    }
}

TEST(CliRtfReports, TruncatedBinaryDataWritesNoFile) {
    QTemporaryDir dir;
    const QString out = dir.filePath("out.txt");
    const CliRun r = convert("rtf", "text", "{\\rtf1 x\\bin50 abc}", {"-o", out});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(QFile::exists(out));
}

}  // namespace
