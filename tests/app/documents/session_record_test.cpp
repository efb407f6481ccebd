// The records a running program leaves beside its backups, and what the next
// start makes of them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <set>

#include "app/documents/session_record.h"

namespace pexira::session {
namespace {

const QDateTime kNine(QDate(2026, 12, 7), QTime(9, 5, 3));

class SessionRecords : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QString backup(const QString& name) {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 x}");
        return f.fileName();
    }
    QStringList records() const { return QDir(dir.path()).entryList({"~session-*"}, QDir::Files | QDir::Hidden); }
    IsRunning running(std::set<qint64> pids) {
        return [pids](qint64 pid) { return pids.count(pid) > 0; };
    }

    QTemporaryDir dir;
};

TEST_F(SessionRecords, TheNewestBackupOfAProgramThatDiedIsOfferedOnce) {
    Record first(101), second(102), alive(103);
    ASSERT_TRUE(first.noteBackup(dir.path(), {backup("~t_a.rtf"), kNine, "/home/u/a.rtf"}));
    ASSERT_TRUE(second.noteBackup(dir.path(), {backup("~t_b.rtf"), kNine.addSecs(60), ""}));
    ASSERT_TRUE(alive.noteBackup(dir.path(), {backup("~t_c.rtf"), kNine.addSecs(120), ""}));

    const std::optional<Backup> left = takeLeftBackup(dir.path(), running({103}));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->file, path("~t_b.rtf"));
    EXPECT_EQ(left->savedAt, kNine.addSecs(60));
    EXPECT_TRUE(left->documentPath.isEmpty());
    // The records of the dead are gone, the running program's stays, every backup stays.
    EXPECT_EQ(records(), QStringList{"~session-103.json"});
    EXPECT_TRUE(QFile::exists(path("~t_a.rtf")));
    EXPECT_TRUE(QFile::exists(path("~t_b.rtf")));
    EXPECT_FALSE(takeLeftBackup(dir.path(), running({103})));
}

TEST_F(SessionRecords, EachBackupReplacesTheOneBeforeAndACleanEndLeavesNothing) {
    Record record(7);
    ASSERT_TRUE(record.noteBackup(dir.path(), {backup("~t_1.rtf"), kNine, "/d/story.rtf"}));
    ASSERT_TRUE(record.noteBackup(dir.path(), {backup("~t_2.rtf"), kNine.addSecs(20), "/d/story.rtf"}));
    EXPECT_EQ(records(), QStringList{"~session-7.json"});

    QTemporaryDir other;  // the backup folder was changed in the options
    ASSERT_TRUE(record.noteBackup(other.path(), {backup("~t_3.rtf"), kNine.addSecs(40), "/d/story.rtf"}));
    EXPECT_TRUE(records().isEmpty()) << "the record moves with the backups";
    const std::optional<Backup> left = takeLeftBackup(other.path(), running({}));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->file, path("~t_3.rtf"));
    EXPECT_EQ(left->documentPath, "/d/story.rtf");

    Record clean(8);
    ASSERT_TRUE(clean.noteBackup(dir.path(), {backup("~t_4.rtf"), kNine, ""}));
    clean.end();
    EXPECT_TRUE(records().isEmpty());
    EXPECT_FALSE(takeLeftBackup(dir.path(), running({})));
}

TEST_F(SessionRecords, RecordsThatCannotBeUsedAreDroppedWithoutAnOffer) {
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"~session-201.json", "not json"},
        {"~session-202.json", R"({"backup":"","saved":"2026-12-07T09:05:03.000"})"},
        {"~session-203.json", R"({"backup":"/nowhere/~t_gone.rtf","saved":"2026-12-07T09:05:03.000"})"},
        {"~session-204.json", R"({"backup":"/tmp/x.rtf","saved":"yesterday"})"},
    };
    for (const auto& c : cases) {
        QFile f(path(c.name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
    }
    // Not records at all: left alone.
    QFile(path("~session-abc.json")).open(QIODevice::WriteOnly);
    QFile(path("~session--5.json")).open(QIODevice::WriteOnly);

    EXPECT_FALSE(takeLeftBackup(dir.path(), running({})));
    EXPECT_EQ(records(), (QStringList{"~session--5.json", "~session-abc.json"}));
}

TEST_F(SessionRecords, AFolderWithoutRecordsOrThatIsMissingOffersNothing) {
    EXPECT_FALSE(takeLeftBackup(dir.path(), running({})));
    EXPECT_FALSE(takeLeftBackup(path("missing"), running({})));
    Record record(9);
    EXPECT_FALSE(record.noteBackup(path("missing"), {backup("~t.rtf"), kNine, ""}));
}

TEST(ProcessRuns, ThisProgramRunsAndAnEndedOneDoesNot) {
    EXPECT_TRUE(processRuns(QCoreApplication::applicationPid()));
    // Beyond the largest process id Linux hands out.
    EXPECT_FALSE(processRuns(4194304 + 1));
}

}  // namespace
}  // namespace pexira::session
