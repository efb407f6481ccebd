// pexira-cli stopped at every point of a conversion: by Ctrl+C at named steps
// (the PEXIRA_TEST_INTERRUPT_AT hook raises SIGINT there), by signals while it
// waits for input, and by kill -9 at random moments. The exit status says
// what happened: 130 nothing changed, 0 the output is complete; no temporary
// file is ever left behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <random>

#include <sys/types.h>

#include "run_cli.h"
#include "test_files.h"

namespace {

using Outcome = pexira::testing::CliRun;

Outcome run(const QStringList& args, const QString& interruptAt = {}) {
    return pexira::testing::cli(args, {}, interruptAt);
}

using pexira::testing::listing;
using pexira::testing::readAll;
using pexira::testing::sampleMltt;
using pexira::testing::writeAll;

TEST(CliInterrupt, TheStatusSaysWhetherTheOutputWasWritten) {
    struct Case {
        const char* step;
        bool oldFile;
        int status;
        bool newOutput;  // else the old file (or none) is there
        const char* message;
    };
    const Case cases[] = {
        {"read", true, 130, false, "pexira-cli: cancelled\n"},
        {"converted", true, 130, false, "pexira-cli: cancelled\n"},
        {"written", true, 130, false, "pexira-cli: cancelled\n"},
        {"linked", true, 130, false, "pexira-cli: cancelled\n"},
        {"linked", false, 130, false, "pexira-cli: cancelled\n"},
        {"renamed", true, 0, true,
         "pexira-cli: the conversion had already finished when it was interrupted; the output is complete\n"},
    };
    QTemporaryDir dir;
    const QString in = dir.filePath("in.mltt");
    const QString out = dir.filePath("out.txt");
    writeAll(in, sampleMltt(1000));
    const QStringList args{"convert", "--from", "mltt", "--to", "unicode", "-o", out, in};
    ASSERT_EQ(run(args).status, 0);
    const QByteArray expected = readAll(out);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + (c.oldFile ? " over an old file" : " to a new file"));
        QFile::remove(out);
        if (c.oldFile) writeAll(out, "old");
        const Outcome r = run(args, c.step);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err.toStdString(), c.message);
        EXPECT_EQ(readAll(out), c.newOutput ? expected : c.oldFile ? QByteArray("old") : QByteArray("<missing>"));
        EXPECT_EQ(listing(dir.path()), c.oldFile || c.newOutput ? QStringList({"in.mltt", "out.txt"})
                                                                : QStringList({"in.mltt"}));
    }
}

TEST(CliInterrupt, StandardOutputFollowsTheSameRule) {
    QTemporaryDir dir;
    const QString in = dir.filePath("in.mltt");
    writeAll(in, sampleMltt(10));
    const QStringList args{"convert", "--from", "mltt", "--to", "unicode", in};
    const Outcome stopped = run(args, "converted");
    EXPECT_EQ(stopped.status, 130);
    EXPECT_TRUE(stopped.out.isEmpty());
    const Outcome late = run(args, "renamed");
    EXPECT_EQ(late.status, 0);
    EXPECT_EQ(late.out, run(args).out);
    EXPECT_TRUE(late.err.contains("already finished"));
}

// Waits until the process handles `signal` (its "SigCgt" mask).
bool handles(qint64 pid, int signal) {
    for (int i = 0; i < 300; ++i) {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("SigCgt:") && (line.mid(7).trimmed().toULongLong(nullptr, 16) & (1ull << (signal - 1))))
                    return true;
            }
        }
        QThread::msleep(20);
    }
    return false;
}

TEST(CliInterrupt, ASignalEndsAWaitForInput) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGTERM");
        QTemporaryDir dir;
        const QString out = dir.filePath("out.txt");
        QProcess p;
        p.start(PEXIRA_CLI, {"convert", "--from", "mltt", "--to", "unicode", "-o", out});
        ASSERT_TRUE(p.waitForStarted());
        ASSERT_TRUE(handles(p.processId(), signal));
        p.write("some input, then nothing more for now");
        ASSERT_TRUE(p.waitForBytesWritten(5000));
        QThread::msleep(100);
        ::kill(pid_t(p.processId()), signal);
        // The input stays open: only the signal can end the wait.
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 130);
        EXPECT_EQ(listing(dir.path()), QStringList());
    }
}

// kill -9 at random moments of a conversion that writes a large file: the
// output is always the complete old or the complete new file, and no
// temporary file remains.
TEST(CliInterrupt, KillAtRandomMomentsLeavesTheOldOrTheNewFile) {
    QTemporaryDir dir;
    const QString in = dir.filePath("in.mltt");
    const QString out = dir.filePath("out.rtf");
    writeAll(in, sampleMltt(60000));
    const QStringList args{"convert", "--from", "mltt", "--to", "rtf", "-o", out, in};
    QElapsedTimer timer;
    timer.start();
    ASSERT_EQ(run(args).status, 0);
    const qint64 full = std::max<qint64>(timer.elapsed(), 20);
    const QByteArray newBytes = readAll(out);
    const QByteArray oldBytes = "{\\rtf1 old}";

    std::mt19937 random(20);
    std::uniform_int_distribution<qint64> delay(0, full * 5 / 4);
    int old = 0;
    int fresh = 0;
    int named = 0;
    for (int trial = 0; trial < 50; ++trial) {
        writeAll(out, oldBytes);
        QProcess p;
        p.start(PEXIRA_CLI, args);
        ASSERT_TRUE(p.waitForStarted());
        QThread::msleep(delay(random));
        p.kill();
        ASSERT_TRUE(p.waitForFinished(10000));
        const QByteArray now = readAll(out);
        ASSERT_TRUE(now == oldBytes || now == newBytes) << "trial " << trial << ": " << now.size() << " bytes";
        (now == oldBytes ? old : fresh) += 1;
        // Between giving the finished file its temporary name and renaming it
        // over the output there is a moment no system call closes: a kill
        // there leaves that name behind, holding the whole new file.
        QStringList files = listing(dir.path());
        const QRegularExpression temporary(R"(^out\.rtf\.[0-9a-f]{16}\.tmp$)");
        for (const QString& name : files.filter(temporary)) {
            EXPECT_EQ(readAll(dir.filePath(name)), newBytes) << "trial " << trial << ": " << name.toStdString();
            QFile::remove(dir.filePath(name));
            files.removeOne(name);
            ++named;
        }
        ASSERT_EQ(files, QStringList({"in.mltt", "out.rtf"})) << "trial " << trial;
    }
    RecordProperty("old", old);
    RecordProperty("new", fresh);
    RecordProperty("named temporary left", named);
}

}  // namespace
