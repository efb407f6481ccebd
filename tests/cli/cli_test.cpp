// pexira-cli as a script sees it: arguments, standard streams, exit status, files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

#include "run_cli.h"

#include "text/mltext.h"

namespace {

using pexira::testing::cli;
using pexira::testing::CliRun;

QByteArray allBytesButLineBreaks() {
    QByteArray bytes;
    for (int c = 0; c < 256; ++c) {
        if (c != '\r' && c != '\n') bytes.append(char(c));
    }
    return bytes;
}

// Each non-empty line of the formats listing must hold exactly three tab-separated fields: the
// name, a direction of "in", "out" or "both", and a non-empty third field. The names must include
// rtf, mltt and text.
TEST(CliFormats, ListsEachFormatWithItsDirection) {
    const CliRun r = cli({"formats"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QStringList names;
    // The listing ends with a newline, so the split leaves an empty last piece, which the check
    // below skips.
    for (const QByteArray& line : r.out.split('\n')) {
        if (line.isEmpty()) continue;
        const QList<QByteArray> fields = line.split('\t');
        ASSERT_EQ(fields.size(), 3) << line.toStdString();
        EXPECT_TRUE(fields[1] == "in" || fields[1] == "out" || fields[1] == "both") << line.toStdString();
        EXPECT_FALSE(fields[2].isEmpty());
        names << QString::fromUtf8(fields[0]);
    }
    for (const char* name : {"rtf", "mltt", "text"}) EXPECT_TRUE(names.contains(name)) << name;
}

// Each case feeds stdin and compares stdout. mltt output ends every line with CR LF and text
// output with LF, whatever breaks came in. Text input loses its byte-order mark and treats a lone
// CR as a break. An mltt byte of 0x80 or above becomes a two-byte UTF-8 sequence in text. Empty
// input gives empty output and status 0.
TEST(CliConvert, ConvertsBetweenFormats) {
    struct Case {
        const char* from;
        const char* to;
        QByteArray input;
        QByteArray output;
    };
    const Case cases[] = {
        {"mltt", "mltt", "a\rb\nc\r\nd\n", "a\r\nb\r\nc\r\nd\r\n"},
        {"mltt", "mltt", allBytesButLineBreaks(), allBytesButLineBreaks()},
        {"mltt", "text", "I\xA1\r\nx", "I\xC2\xA1\nx"},
        {"text", "mltt", "caf\xC3\xA9\n\xE2\x82\xAC", "caf\xE9\r\n\x80"},
        {"text", "text", "\xEF\xBB\xBFone\r\ntwo\rthree", "one\ntwo\nthree"},
        {"mltt", "mltt", "", ""},
    };
    for (const Case& c : cases) {
        const CliRun r = cli({"convert", "--from", c.from, "--to", c.to}, c.input);
        EXPECT_EQ(r.status, 0) << c.from << "->" << c.to << ": " << r.err.toStdString();
        EXPECT_EQ(r.out, c.output) << c.from << "->" << c.to;
    }
}

TEST(CliConvert, MalayalamBytesTravelThroughRtfInTheDefaultFont) {
    // RTF cannot carry NUL; every other glyph code makes the round trip.
    const QByteArray glyphs = allBytesButLineBreaks().mid(1);
    // The RTF must start with its header and name the ML-Pexira font by default, and reading it
    // back must give the same glyph bytes.
    const CliRun rtf = cli({"convert", "--from", "mltt", "--to", "rtf"}, glyphs);
    ASSERT_EQ(rtf.status, 0) << rtf.err.toStdString();
    EXPECT_TRUE(rtf.out.startsWith("{\\rtf"));
    EXPECT_TRUE(rtf.out.contains("ML-Pexira"));
    const CliRun back = cli({"convert", "--from", "rtf", "--to", "mltt"}, rtf.out);
    ASSERT_EQ(back.status, 0) << back.err.toStdString();
    EXPECT_EQ(back.out, glyphs);
}

// RTF font sizes are in half-points, so "--ml-size 10.5" must appear as \fs21 and "--en-size=9" as
// \fs18. Both "--opt value" and "--opt=value" forms are accepted.
TEST(CliConvert, FontOptionsOverrideTheDefaults) {
    const CliRun r = cli({"convert", "--from", "mltt", "--to", "rtf", "--ml-font", "ML-Other", "--ml-size", "10.5"}, "abc");
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("ML-Other"));
    EXPECT_TRUE(r.out.contains("\\fs21"));
    const CliRun en = cli({"convert", "--from", "text", "--to", "rtf", "--en-font=Arial", "--en-size=9"}, "abc");
    EXPECT_TRUE(en.out.contains("Arial"));
    EXPECT_TRUE(en.out.contains("\\fs18"));
}

TEST(CliConvert, CountsCharactersWrittenAsQuestionMarks) {
    // The input holds two three-byte UTF-8 characters that mltt cannot hold. Each becomes '?', the
    // run still succeeds, and stderr reports the count.
    const CliRun r = cli({"convert", "--from", "text", "--to", "mltt"}, "\xE0\xB4\x95\xE0\xB4\x95 ok");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "?? ok");
    EXPECT_TRUE(r.err.contains("2 character")) << r.err.toStdString();
}

TEST(CliConvert, WritesTheOutputFileOnlyOnSuccess) {
    QTemporaryDir dir;
    const QString in = dir.filePath("in.txt");
    const QString out = dir.filePath("out.rtf");
    QFile f(in);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("hello");
    f.close();

    // With -o the result goes to the file and nothing is written to stdout.
    CliRun ok = cli({"convert", "--from", "text", "--to", "rtf", "-o", out, in});
    ASSERT_EQ(ok.status, 0) << ok.err.toStdString();
    EXPECT_TRUE(ok.out.isEmpty());
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray first = written.readAll();
    written.close();
    EXPECT_TRUE(first.startsWith("{\\rtf"));

    // A failed conversion leaves the earlier file as it was and no stray files.
    CliRun bad = cli({"convert", "--from", "rtf", "--to", "rtf", "-o", out, in});
    EXPECT_EQ(bad.status, 1);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), first);
    // Two files means only in.txt and out.rtf: no temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    // Input comes from stdin here, and a failure must not create the named output file.
    CliRun none = cli({"convert", "--from", "rtf", "--to", "rtf", "-o", dir.filePath("new.rtf")}, "not rtf");
    EXPECT_EQ(none.status, 1);
    EXPECT_FALSE(QFile::exists(dir.filePath("new.rtf")));
}

// Waits until the process has a handler for SIGINT (its "SigCgt" mask).
bool handlesInterrupt(qint64 pid) {
    // Polls up to 300 times at 20 ms, about six seconds, before giving up.
    for (int i = 0; i < 300; ++i) {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                // The SigCgt field of /proc/<pid>/status is a hex mask in which bit n-1 is set
                // when signal n has a handler.
                if (line.startsWith("SigCgt:") && (line.mid(7).trimmed().toULongLong(nullptr, 16) & (1u << (SIGINT - 1)))) {
                    return true;
                }
            }
        }
        QThread::msleep(20);
    }
    return false;
}

TEST(CliConvert, CtrlCStopsWithStatus130AndWritesNothing) {
    QTemporaryDir dir;
    const QString out = dir.filePath("out.txt");
    QProcess p;
    p.start(PEXIRA_CLI, {"convert", "--from", "mltt", "--to", "unicode", "-o", out});
    ASSERT_TRUE(p.waitForStarted());
    // Ctrl+C once the program handles it (before that the signal's default
    // ends it, which a shell also reports as 130). Whether the signal finds
    // it reading its input or converting, it stops.
    ASSERT_TRUE(handlesInterrupt(p.processId()));
    // 8 MiB of input keeps the program busy reading or converting when the signal arrives.
    p.write(QByteArray(8 << 20, 'I'));
    ::kill(pid_t(p.processId()), SIGINT);
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    // NormalExit with code 130 means the program ended itself. QProcess reports a death by signal
    // as CrashExit.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 130);
    EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
    // No output file, not even a partial or temporary one, may remain.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

// Status 1 marks bad input or an unreadable file, and status 2 marks bad usage. In every case
// stdout stays empty and stderr starts with the program-name prefix.
TEST(CliErrors, BadInputAndBadUsageHaveTheirOwnStatus) {
    struct Case {
        QStringList args;
        QByteArray input;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"convert", "--from", "rtf", "--to", "mltt"}, "plain", 1, "not RTF"},
        {{"convert", "--from", "text", "--to", "mltt"}, "bad \xC3(", 1, "UTF-8"},
        {{"convert", "--from", "mltt", "--to", "mltt", "/no/such/file"}, "", 1, "/no/such/file"},
        {{"convert", "--from", "wordperfect", "--to", "mltt"}, "", 2, "unknown format"},
        {{"convert", "--from", "mltt", "--to", "mltt", "--shout"}, "", 2, "unknown option"},
        {{"convert", "--to", "mltt"}, "", 2, "--from"},
        {{"convert", "--from", "mltt", "--to", "mltt", "--ml-size", "big"}, "", 2, "--ml-size"},
        {{"convert", "--from", "mltt", "--to", "mltt", "a", "b"}, "", 2, "one input"},
        {{"frobnicate"}, "", 2, "unknown command"},
        {{}, "", 2, "no command"},
    };
    for (const Case& c : cases) {
        const CliRun r = cli(c.args, c.input);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith("pexira-cli: "));
    }
}

}  // namespace
