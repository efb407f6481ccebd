// pexira-cli detect as a script runs it: the lines it prints, its exit
// statuses, standard input and files, and the word list option.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "run_cli.h"

namespace pexira::testing {
namespace {

// Two lines of Malayalam Unicode text, long enough for detect to recognise.
const QByteArray kUnicode = QByteArray(
    "സ്വയം നെയ്യ് ജില്ല ബന്ധം അവരുടെ പല്ലക്ക് മെയ് ഇര വെള്ളപ്പൊക്കം അല്ല സത്രം നിശ്ചിതമായ\n"
    "കെട്ട് കൈവശം ചിന്തകൻ സത്യസന്ധത ആഭരണം കിളി നിര മൈൽ ബാലൻ ഇടവഴി ക്രൂരത പൂവ്\n");

TEST(DetectCli, PrintsTheLikelyEncodingsBestFirst) {
    // The sample is first converted into mlw, so detect must name mlw as the best match.
    const CliRun mlw = convert("unicode", "mlw", kUnicode);
    ASSERT_EQ(mlw.status, 0);
    const CliRun run = cli({"detect"}, mlw.out);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // Each output line is name, score and a preview, separated by tabs.
    const QList<QByteArray> lines = run.out.split('\n');
    ASSERT_GE(lines.size(), 2);
    // The output ends in a newline, so the last piece of the split is empty.
    EXPECT_TRUE(lines.back().isEmpty());
    // Starting at 1.0 checks that the first score is at most 1; after that each score may not
    // exceed the one before it.
    double last = 1.0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split('\t');
        ASSERT_EQ(fields.size(), 3) << lines[i].toStdString();
        const double score = fields[1].toDouble();
        EXPECT_GT(score, 0.7);
        EXPECT_LE(score, last);
        last = score;
    }
    EXPECT_TRUE(lines[0].startsWith("mlw\t")) << lines[0].toStdString();
    // The preview of the best match must be the sample's opening words as read in that encoding.
    EXPECT_TRUE(lines[0].endsWith("\tസ്വയം നെയ്യ് ജില്ല ബന്ധം അവരുടെ പല്ലക്ക്")) << lines[0].toStdString();
}

TEST(DetectCli, ReadsAFileAndUtf8) {
    QTemporaryDir dir;
    const QString path = dir.filePath("text.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kUnicode);
    file.close();
    const CliRun run = cli({"detect", path});
    EXPECT_EQ(run.status, 0);
    // A UTF-8 file named as the argument must rank unicode first.
    EXPECT_TRUE(run.out.startsWith("unicode\t")) << run.out.toStdString();
}

// Status 3 means nothing was recognised and comes with the exact message shown. Status 1 is a
// missing input or word list, and status 2 is bad usage. Where the table leaves the message empty,
// only a non-empty stderr is required.
TEST(DetectCli, ExitStatuses) {
    const struct {
        const char* what;
        QStringList args;
        QByteArray input;
        int status;
        QByteArray err;
    } cases[] = {
        {"empty input", {"detect"}, "", 3, "pexira-cli: no Malayalam encoding recognised\n"},
        {"English", {"detect", "-"}, "The committee met on Tuesday to discuss the budget for the coming year.\n", 3,
         "pexira-cli: no Malayalam encoding recognised\n"},
        {"random bytes", {"detect"}, QByteArray::fromHex("00ff13a7c280e3b8d4917f0a55aa01fe"), 3,
         "pexira-cli: no Malayalam encoding recognised\n"},
        {"a missing file", {"detect", "/nonexistent/text"}, "", 1, ""},
        {"a missing word list", {"detect", "--words", "/nonexistent/ml.dic"}, kUnicode, 1, ""},
        {"two inputs", {"detect", "a", "b"}, "", 2, ""},
        {"an unknown option", {"detect", "--to", "x"}, "", 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CliRun run = cli(c.args, c.input);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.out.isEmpty());
        if (c.err.isEmpty()) {
            EXPECT_FALSE(run.err.isEmpty());
        } else {
            EXPECT_EQ(run.err, c.err);
        }
    }
}

TEST(DetectCli, WordsNamesTheWordList) {
    QTemporaryDir dir;
    const QString path = dir.filePath("ml.dic");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A list with almost none of the sample's words.
    file.write("1\nഅമ്മ\n");
    file.close();
    // Hardly a word of the text is in this list: the score falls, and
    // the text is no longer recognised.
    const CliRun run = cli({"detect", "--words", path}, kUnicode);
    EXPECT_EQ(run.status, 3);
    // Without --words the same text is recognised, so the status 3 above comes from the word list
    // alone.
    EXPECT_EQ(cli({"detect"}, kUnicode).status, 0);
}

TEST(DetectCli, IsInTheHelp) {
    const CliRun help = cli({"detect", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: pexira-cli detect [OPTION]... [IN]\n"));
    EXPECT_TRUE(help.out.contains("--words FILE"));
    EXPECT_TRUE(cli({"--help"}).out.contains("\n  detect "));
}

}  // namespace
}  // namespace pexira::testing
