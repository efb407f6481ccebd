/*
 * Tests the backup helpers, each on its own, against fixed inputs and a temporary folder. fileName
 * turns a window label and a time into a backup name. folderFor picks the "backup" subfolder of a
 * configured path, or of the default folder. prepareFolder creates that folder with owner-only
 * permissions and refuses plain files, folders of other users, and links that lead into or belong
 * to another user. rotate trims the files that match the backup pattern and leaves the rest alone.
 */
#include "app/documents/backup_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include "settings/settings_catalogue.h"
#include "documents_test_support.h"

namespace pexira::backup {
namespace {

// A fixed time keeps names predictable: the "_07_210503" suffix comes from its day of the month
// and its hours, minutes and seconds.
const QDateTime kNow(QDate(2024, 3, 7), QTime(21, 5, 3));
// The owner given to files and links this test hands away when it runs as root.
constexpr uid_t kNobody = 65534;

// One table row: the test's name suffix, the window label, and the expected file name.
struct NameCase {
    const char* name;
    QString label;
    QString file;
};

class BackupNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(BackupNames, FollowTheDocumentLabel) { EXPECT_EQ(fileName(GetParam().label, kNow), GetParam().file); }

// The name part is the file name in lower case, with every ".rtf" removed in any case, trimmed and
// cut to 50 characters. A part of three characters or fewer gives the short name a new document
// gets: "abc" does, "abcd" does not.
INSTANTIATE_TEST_SUITE_P(
    Table, BackupNames,
    ::testing::Values(
        NameCase{"SavedDocument", "Pexira! - /home/u/Letter.RTF", "~t_letter_07_210503.rtf"},
        NameCase{"NewDocument", "Pexira! - File not saved.", "~t_07_210503.rtf"},
        NameCase{"EveryRtfTakenOut", "Pexira! - /d/notes.rtf.RTF", "~t_notes_07_210503.rtf"},
        NameCase{"ShortNamePartGivesTheShortName", "Pexira! - /d/abc.rtf", "~t_07_210503.rtf"},
        NameCase{"FourCharactersAreEnough", "Pexira! - /d/abcd.rtf", "~t_abcd_07_210503.rtf"},
        NameCase{"TrimmedAndCutAt50", "Pexira! - /d/" + QString(60, QLatin1Char('X')),
                 "~t_" + QString(50, QLatin1Char('x')) + "_07_210503.rtf"}),
    [](const auto& info) { return info.param.name; });

// With or without a trailing slash, an absolute path gives the same "backup" subfolder.
TEST(BackupFolder, IsTheBackupSubfolderOfAnAbsolutePathOnly) {
    EXPECT_EQ(folderFor("/var/tmp/"), "/var/tmp/backup");
    EXPECT_EQ(folderFor("/var/tmp"), "/var/tmp/backup");
    // An empty or relative setting would scatter backups; the default folder serves.
    EXPECT_EQ(folderFor(""), settings::backupFolderDefault() + "/backup");
    EXPECT_EQ(folderFor("relative/dir"), settings::backupFolderDefault() + "/backup");
}

// prepareFolder also creates the missing parent "deeper", and calling it again on a folder it made
// succeeds.
TEST(BackupFolder, IsCreatedOwnerOnlyAndForeignOrOddFoldersAreRefused) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("deeper/backup");
    ASSERT_TRUE(prepareFolder(folder).ok);
    // The mask keeps only the group and other bits; none may be set.
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                 QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                 QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    EXPECT_TRUE(prepareFolder(folder).ok) << "an existing own folder is used";

    // A plain file where the folder should be is refused.
    QFile plain(dir.filePath("file"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_FALSE(prepareFolder(dir.filePath("file")).ok);

    // A folder of another user: as root, one made here and given away; else a system folder.
    QString foreign = "/usr";
    // Only root can give a folder away, so a root run makes one and chowns it; any other run
    // relies on "/usr" not being its own.
    if (::geteuid() == 0) {
        foreign = dir.filePath("foreign");
        ASSERT_TRUE(QDir().mkdir(foreign));
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), kNobody, kNobody), 0);
    }
    const FolderResult refused = prepareFolder(foreign);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.contains("another user")) << refused.error.toStdString();
    // A link of ours that leads into a folder of someone else is no better.
    ASSERT_TRUE(QFile::link(foreign, dir.filePath("link")));
    EXPECT_FALSE(prepareFolder(dir.filePath("link")).ok);

    // lchown on another user's behalf needs root, so the remaining checks run only as root.
    if (::geteuid() != 0) return;
    // Nor is a link of someone else, even into a folder of ours.
    ASSERT_TRUE(QFile::link(folder, dir.filePath("their-link")));
    // lchown changes the owner of the link, not of its target. The target folder stays ours and is
    // still accepted, as the last line shows.
    ASSERT_EQ(::lchown(QFile::encodeName(dir.filePath("their-link")).constData(), kNobody, kNobody), 0);
    EXPECT_FALSE(prepareFolder(dir.filePath("their-link")).ok);
    EXPECT_TRUE(prepareFolder(folder).ok);
}

class Rotation : public ::testing::Test {
protected:
    // Creates `backups` matching files plus three that do not match, so every count below includes
    // three extra files.
    void fill(int backups) {
        QDir().mkpath(folder);
        // Zero-padded to three digits ("~t_doc_007.rtf"), so name order matches number order.
        for (int i = 0; i < backups; ++i) touch(QStringLiteral("~t_doc_%1.rtf").arg(i, 3, 10, QLatin1Char('0')));
        // Files the pattern does not match are neither counted nor deleted.
        touch("notes.rtf");
        touch("~t_doc.txt");
        touch("a~t_x.rtf");
    }
    void touch(const QString& name) {
        QFile f(QDir(folder).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList left() const {
        QDir d(folder);
        return d.entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir dir;
    // Initialised from `dir`, which is declared above and so constructed first.
    QString folder = dir.filePath("backup");
};

// 250 backups are the limit: nothing is deleted, and 250 + 3 files remain.
TEST_F(Rotation, TwoHundredFiftyBackupsAreKept) {
    fill(250);
    const RotationResult r = rotate(folder);
    EXPECT_EQ(r.deleted, 0);
    EXPECT_EQ(left().size(), 253);
}

// One file over the limit deletes 50, not 1: the names that sort first, 000 to 049. That leaves
// 201 backups plus the 3 other files.
TEST_F(Rotation, TwoHundredFiftyOneLoseTheFiftyThatSortFirst) {
    fill(251);
    const RotationResult r = rotate(folder);
    EXPECT_EQ(r.deleted, 50);
    EXPECT_TRUE(r.error.isEmpty());
    const QStringList names = left();
    EXPECT_EQ(names.size(), 201 + 3);
    EXPECT_FALSE(names.contains("~t_doc_049.rtf"));
    EXPECT_TRUE(names.contains("~t_doc_050.rtf"));
    EXPECT_TRUE(names.contains("notes.rtf"));
    EXPECT_TRUE(names.contains("a~t_x.rtf"));
}

// rotate on a missing folder creates it and reports neither deletions nor an error.
TEST_F(Rotation, AMissingFolderIsCreated) {
    const RotationResult r = rotate(folder);
    EXPECT_EQ(r.deleted, 0);
    EXPECT_TRUE(r.error.isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

}  // namespace
}  // namespace pexira::backup
