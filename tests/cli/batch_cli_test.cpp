// pexira-cli convert -d as a script runs it: many files into one folder,
// several at a time. Each file comes out as single-file convert writes it; a
// bad file is named and the others still convert; existing files are
// replaced, never rewritten in place; a name clash or a mistaken call stops
// everything before any work; Ctrl+C keeps the finished files and leaves no
// partial one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

QStringList convertArgs(const QString& from, const QString& to, const QStringList& more) {
    return QStringList{"convert", "--from", from, "--to", to} + more;
}

// What single-file convert writes for `in`.
QByteArray single(const QString& from, const QString& to, const QString& in, const QStringList& more = {}) {
    const Outcome r = run(convertArgs(from, to, more) + QStringList{in});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    return r.out;
}

class Batch : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString out(const QString& name = {}) const { return name.isEmpty() ? path("out") : path("out/" + name); }

    // Writes `count` different ML-TT files a0.mltt, a1.mltt, ... and returns their paths.
    QStringList mlttFiles(int count, int repeats = 20) {
        QStringList files;
        for (int i = 0; i < count; ++i) {
            files << path(QStringLiteral("in/a%1.mltt").arg(i));
            writeAll(files.back(), sampleMltt(repeats, QByteArray::number(i)));
        }
        return files;
    }

    QTemporaryDir dir_;
};

TEST_F(Batch, EachFileIsWhatSingleFileConvertWrites) {
    const QStringList mltt = mlttFiles(24);
    const QString rtf = path("in/story.rtf");
    writeAll(rtf, single("mltt", "rtf", mltt[0]));
    const QString unicode = path("in/uni.txt");
    writeAll(unicode, single("mltt", "unicode", mltt[1]));
    struct Case {
        const char* from;
        const char* to;
        QStringList inputs;
        const char* extension;
        QStringList more;  // every convert option applies to every file
    };
    const Case cases[] = {
        {"mltt", "unicode", mltt, "txt", {"--atomic-chillu"}},
        {"mltt", "rtf", mltt.mid(0, 5), "rtf", {"--ml-font", "ML-Other", "--ml-size", "14"}},
        {"rtf", "text", {rtf}, "txt", {}},
        {"rtf", "html", {rtf}, "html", {"--unicode-font", "Rachana"}},
        {"unicode", "mltt", {unicode}, "bin", {}},
        {"mltt", "mono-xtg", mltt.mid(0, 3), "xtg", {"--tag-ml-font", "Mono"}},
        {"mltt", "manorama", mltt.mid(0, 3), "bin", {"--remove-hyphens"}},
    };
    for (const Case& c : cases) {
        QStringList names;
        QList<QByteArray> expected;
        for (const QString& in : c.inputs) {
            names << QFileInfo(in).completeBaseName() + "." + c.extension;
            expected << single(c.from, c.to, in, c.more);
        }
        QStringList sorted = names;
        sorted.sort();
        for (const char* jobs : {"1", "4"}) {
            SCOPED_TRACE(std::string(c.from) + " to " + c.to + ", --jobs " + jobs);
            QDir(out()).removeRecursively();
            const Outcome r = run(convertArgs(c.from, c.to, c.more + QStringList{"-d", out(), "--jobs", jobs}) +
                                  c.inputs);
            EXPECT_EQ(r.status, 0) << r.err.toStdString();
            EXPECT_TRUE(r.out.isEmpty());
            EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
            for (int i = 0; i < names.size(); ++i) {
                EXPECT_EQ(readAll(out(names[i])), expected[i]) << names[i].toStdString();
            }
            EXPECT_EQ(listing(out()), sorted);
        }
    }
}

TEST_F(Batch, ABadFileIsNamedAndTheOthersStillConvert) {
    const QStringList good = mlttFiles(3);
    writeAll(path("in/plain.txt"), "arrow \xE2\x86\x92 here\n");
    writeAll(path("in/broken.rtf"), "not rtf at all");
    QDir().mkpath(path("in/folder.rtf"));
    const QString missing = path("in/missing.rtf");

    // A reader that refuses the bytes, a file that cannot be read, a folder.
    const Outcome r = run(convertArgs("rtf", "text", {"-d", out()}) +
                          QStringList{path("in/broken.rtf"), missing, path("in/folder.rtf")} +
                          QStringList{path("in/ok.rtf")});
    EXPECT_EQ(r.status, 1);
    const QString err = QString::fromUtf8(r.err);
    EXPECT_TRUE(err.contains(path("in/broken.rtf") + ": the input is not RTF")) << err.toStdString();
    EXPECT_TRUE(err.contains("Cannot open " + missing + ": No such file or directory")) << err.toStdString();
    EXPECT_TRUE(err.contains("Cannot read " + path("in/folder.rtf") + ": it is a folder")) << err.toStdString();
    EXPECT_TRUE(err.contains("4 of 4 files could not be converted")) << err.toStdString();

    // The good ones among them are written; the report keeps the order given.
    writeAll(path("in/ok.rtf"), single("mltt", "rtf", good[0]));
    const Outcome mixed = run(convertArgs("rtf", "text", {"-d", out(), "--jobs", "3"}) +
                              QStringList{path("in/ok.rtf"), path("in/broken.rtf"), missing});
    EXPECT_EQ(mixed.status, 1);
    EXPECT_EQ(listing(out()), QStringList({"ok.txt"}));
    EXPECT_EQ(readAll(out("ok.txt")), single("rtf", "text", path("in/ok.rtf")));
    const QByteArray& e = mixed.err;
    EXPECT_LT(e.indexOf("broken.rtf"), e.indexOf("missing.rtf")) << e.toStdString();
    EXPECT_TRUE(e.endsWith("pexira-cli: 2 of 3 files could not be converted\n")) << e.toStdString();

    // What a writer has to say about a file names the file, and is no failure.
    const Outcome noted = run(convertArgs("text", "mltt", {"-d", out()}) + QStringList{path("in/plain.txt")});
    EXPECT_EQ(noted.status, 0);
    EXPECT_EQ(noted.err.toStdString(), "pexira-cli: " + path("in/plain.txt").toStdString() +
                                           ": 1 character(s) without a Windows-1252 byte were written as \"?\"\n");
    EXPECT_EQ(readAll(out("plain.bin")), "arrow ? here\r\n");
}

TEST_F(Batch, AnExistingFileIsReplacedNotRewritten) {
    const QStringList in = mlttFiles(2);
    writeAll(out("a0.txt"), "old contents");
    QFile::setPermissions(out("a0.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    struct stat before;
    ASSERT_EQ(::stat(QFile::encodeName(out("a0.txt")).constData(), &before), 0);
    // A reader that had the old file open keeps reading all of the old file.
    const int held = ::open(QFile::encodeName(out("a0.txt")).constData(), O_RDONLY);
    ASSERT_GE(held, 0);

    const Outcome r = run(convertArgs("mltt", "unicode", {"-d", out()}) + in);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(readAll(out("a0.txt")), single("mltt", "unicode", in[0]));
    struct stat after;
    ASSERT_EQ(::stat(QFile::encodeName(out("a0.txt")).constData(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 0777, 0600u);
    char old[64] = {};
    EXPECT_EQ(::pread(held, old, sizeof old, 0), 12);
    EXPECT_STREQ(old, "old contents");
    ::close(held);
    EXPECT_EQ(listing(out()), QStringList({"a0.txt", "a1.txt"}));
}

TEST_F(Batch, MistakesAreRefusedBeforeAnythingRuns) {
    const QStringList in = mlttFiles(2);
    writeAll(path("other/a0.rtf"), "{\\rtf1 x}");
    writeAll(path("kept/a1.txt"), "kept");
    struct Case {
        QStringList args;  // after --from mltt --to unicode
        const char* says;
    };
    const Case cases[] = {
        // Two inputs whose files would have one name, in any folder, of any extension.
        {{"-d", out(), in[0], path("other/a0.rtf")}, "would both be written to"},
        {{"-d", out(), in[0], in[1], in[0]}, "would both be written to"},
        {{"-d", path("kept"), in[1], in[0], in[1]}, "would both be written to"},
        {{"-d", out(), "-o", path("x"), in[0]}, "give -o for one file or -d for a folder of files"},
        {{"--output-dir", out(), "--output", path("x"), in[0]}, "give -o for one file or -d for a folder"},
        {{"-d", out(), "--output-dir", out(), in[0]}, "give -d or --output-dir, not both"},
        {{"-d", out()}, "-d needs the files to convert"},
        {{"-d", "", in[0]}, "-d needs a folder"},
        {{"-d", out(), in[0], "-"}, "standard input (\"-\") cannot be part of a batch"},
        {{"-d", out(), in[0], ""}, "\"\" names no file"},
        {{"-d", out(), "--jobs", "0", in[0]}, "--jobs needs a positive number, not \"0\""},
        {{"-d", out(), "--jobs", "-2", in[0]}, "--jobs needs a positive number"},
        {{"-d", out(), "--jobs", "two", in[0]}, "--jobs needs a positive number"},
        {{"-d", out(), "--jobs", "3x", in[0]}, "--jobs needs a positive number"},
        {{"-d", out(), "--jobs", "99999999999999999999", in[0]}, "--jobs needs a positive number"},
        {{"-d", out(), "--jobs=", in[0]}, "--jobs needs a positive number"},
        {{"--jobs", "2", in[0]}, "--jobs needs -d"},
        {{"--jobs", "2", "-o", path("x"), in[0]}, "--jobs needs -d"},
        // Other usage errors of convert still come before any work.
        {{"-d", out(), "--unicode-font", "X", in[0]}, "--unicode-font needs --to html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome r = run(convertArgs("mltt", "unicode", c.args));
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out()));
        EXPECT_FALSE(QFileInfo::exists(path("x")));
        EXPECT_EQ(readAll(path("kept/a1.txt")), "kept");
        EXPECT_EQ(listing(path("kept")), QStringList({"a1.txt"}));
    }
    // Without -d, convert still takes one input.
    EXPECT_EQ(run(convertArgs("mltt", "unicode", {}) + in).status, 2);
}

TEST_F(Batch, TheFolderIsMadeWhenMissing) {
    const QStringList in = mlttFiles(1);
    writeAll(path("in/bad.rtf"), "not rtf");
    writeAll(path("plainfile"), "x");
    struct Case {
        QString folder;
        QString input;
        int status;
        bool folderAfter;
        const char* says;
    };
    const Case cases[] = {
        {path("new"), in[0], 0, true, ""},
        // A batch that wrote nothing leaves no folder it made behind.
        {path("new"), path("in/bad.rtf"), 1, false, "the input is not RTF"},
        // Like mkdir: a missing parent is more likely a typing mistake.
        {path("no/such/parent"), in[0], 1, false, "cannot make the folder"},
        {path("plainfile"), in[0], 1, false, "it is not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString() + " " + c.input.toStdString());
        QDir(path("new")).removeRecursively();
        const QString from = c.input.endsWith(".rtf") ? "rtf" : "mltt";
        const Outcome r = run(convertArgs(from, "unicode", {"-d", c.folder, c.input}));
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
        EXPECT_EQ(QFileInfo(c.folder).isDir(), c.folderAfter);
    }
    EXPECT_EQ(readAll(path("plainfile")), "x");
    // An existing folder with other files stays as it is.
    writeAll(out("unrelated"), "mine");
    writeAll(path("in/bad2.rtf"), "not rtf");
    EXPECT_EQ(run(convertArgs("rtf", "unicode", {"-d", out(), path("in/bad2.rtf")})).status, 1);
    EXPECT_EQ(listing(out()), QStringList({"unrelated"}));
}

// Ctrl+C at the named steps of the first file's conversion: with one job,
// the files before it are complete, it and the rest are not there (an old
// file keeps its contents), and no temporary file is left behind.
TEST_F(Batch, CtrlCKeepsTheFinishedFilesAndLeavesNoPartialOne) {
    const QStringList in = mlttFiles(5, 2000);
    QList<QByteArray> expected;
    for (const QString& f : in) expected << single("mltt", "unicode", f);
    struct Case {
        const char* step;
        int finished;  // files complete when it stops
    };
    const Case cases[] = {{"read", 0}, {"converted", 0}, {"written", 0}, {"linked", 0}, {"renamed", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        QDir(out()).removeRecursively();
        writeAll(out("a0.txt"), "old a0");
        writeAll(out("a3.txt"), "old a3");
        const Outcome r = run(convertArgs("mltt", "unicode", {"-d", out(), "--jobs", "1"}) + in, c.step);
        EXPECT_EQ(r.status, 130);
        EXPECT_TRUE(r.err.contains(QByteArray::number(c.finished) + " of 5 files were converted before the batch was "
                                                                    "stopped"))
            << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith("pexira-cli: cancelled\n"));
        EXPECT_EQ(readAll(out("a0.txt")), c.finished ? expected[0] : QByteArray("old a0"));
        EXPECT_EQ(readAll(out("a3.txt")), "old a3");
        EXPECT_EQ(listing(out()), QStringList({"a0.txt", "a3.txt"}));
    }
}

// A real Ctrl+C while several threads convert: every file there is complete.
TEST_F(Batch, ASignalMidBatchStopsEveryThread) {
    QStringList in;
    for (int i = 0; i < 300; ++i) {
        in << path(QStringLiteral("in/a%1.mltt").arg(i));
        writeAll(in.back(), sampleMltt(2000, "0"));
    }
    const QByteArray expected = single("mltt", "unicode", in[0]);
    QProcess p;
    p.start(PEXIRA_CLI, convertArgs("mltt", "unicode", {"-d", out(), "--jobs", "3"}) + in);
    ASSERT_TRUE(p.waitForStarted());
    for (int i = 0; i < 1000 && listing(out()).size() < 2; ++i) QThread::msleep(5);
    ::kill(pid_t(p.processId()), SIGINT);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    const QStringList written = listing(out());
    if (p.exitCode() == 0) {
        // It had finished before the signal arrived.
        EXPECT_EQ(written.size(), 300);
    } else {
        EXPECT_EQ(p.exitCode(), 130);
        EXPECT_LT(written.size(), 300);
    }
    for (const QString& name : written) {
        ASSERT_TRUE(name.endsWith(".txt") && !name.contains(".tmp")) << name.toStdString();
        ASSERT_EQ(readAll(out(name)), expected) << name.toStdString();
    }
}

}  // namespace
