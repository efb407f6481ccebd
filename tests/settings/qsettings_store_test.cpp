/*
 * Checks QSettingsStore against real INI files kept in a temporary folder that each test gets
 * fresh. A fresh store reads every catalogue default without creating its file. The
 * default-constructed store writes its keys under one escaped section of the user's config file.
 * Writes reach disk and every other store or reader at once, and any text survives a write and a
 * later read. A hand-edited file still reads, and a path that cannot hold a file reads defaults
 * while its writes report failure. The "ORV" folder under iniFile() does not exist until a write
 * or the test itself makes it.
 */
#include "settings/qsettings_store.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "settings/settings_catalogue.h"
#include "test_environment.h"

namespace pexira {
namespace {

class QSettingsStoreTest : public ::testing::Test {
protected:
    // If the temporary folder could not be made, each test stops here before any path inside it is
    // used.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // This has the same relative layout as the user store, so files written here look like the
    // real one; nothing is created by this call.
    QString iniFile() const { return dir_.filePath(QStringLiteral("ORV/Pexira!.ini")); }

    QByteArray fileContents(const QString& name) const
    {
        QFile file(name);
        // A missing or unreadable file gives an empty array, so the caller's content check fails
        // instead of this helper.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Overwrites the whole file at once, as another copy of the program would. The gtest ASSERTs
    // here return only from this helper, not from the calling test.
    void replaceFile(const QString& name, const QByteArray& contents) const
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(contents), contents.size());
    }

    QTemporaryDir dir_;
};

TEST_F(QSettingsStoreTest, FreshStoreReadsEveryDefault)
{
    const QSettingsStore store(iniFile());
    test::expectEveryDefault(store);
    EXPECT_FALSE(QFile::exists(iniFile())) << "reading must not create the file";
}

TEST_F(QSettingsStoreTest, UserStoreIsTheIniFileOfOrvInItsSection)
{
    // With no path given, the store must resolve to ORV/Pexira!.ini under $XDG_CONFIG_HOME, which
    // the test environment set to configFolder().
    QSettingsStore store;
    const QString expected = test::configFolder() + QStringLiteral("/ORV/Pexira!.ini");
    EXPECT_EQ(store.fileName(), expected);
    // Nothing has been written yet to this process's fresh config folder, so the fallback comes
    // back.
    EXPECT_EQ(store.read("Font", "fallback"), "fallback");

    ASSERT_TRUE(settings::write(store, settings::keys::Font, "ML-Other"));
    ASSERT_TRUE(QFile::exists(expected));
    const QByteArray text = fileContents(expected);
    // QSettings writes the section "Pexira!" escaped.
    EXPECT_TRUE(text.startsWith("[Pexira%21]\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nFont=ML-Other\n")) << text.toStdString();
    // Every key lives in the escaped application section, so no "[General]" group may appear.
    EXPECT_FALSE(text.contains("[General]")) << text.toStdString();

    // What any other QSettings reader of the application sees.
    QSettings other(QSettings::IniFormat, QSettings::UserScope, "ORV", "Pexira!");
    // QSettings unescapes the section when it reads, so the key is addressed as "Pexira!/Font".
    EXPECT_EQ(other.value("Pexira!/Font").toString(), "ML-Other");
}

TEST_F(QSettingsStoreTest, WritesAreSeenByEveryOtherReaderAtOnce)
{
    QSettingsStore first(iniFile());
    QSettingsStore second(iniFile());
    // This read comes before any write, so a store that cached its first read would show the stale
    // "1" below.
    ASSERT_EQ(second.read("Keyboard", "1"), "1");

    ASSERT_TRUE(first.write("Keyboard", "3"));
    EXPECT_EQ(second.read("Keyboard", "1"), "3");
    // On disk already: no sync() or destruction needed.
    EXPECT_TRUE(fileContents(iniFile()).contains("Keyboard=3"));

    ASSERT_TRUE(second.write("Keyboard", "4"));
    EXPECT_EQ(first.read("Keyboard", "1"), "4");

    // Another copy of the program rewrites the file behind our back: the next
    // read sees its value, not a cached one.
    replaceFile(iniFile(), "[Pexira%21]\nKeyboard=6\nQuote=1\n");
    // The file was replaced without going through either store, so this read has to go back to
    // disk.
    EXPECT_EQ(first.read("Keyboard", "1"), "6");
    EXPECT_EQ(first.read("Quote", "0"), "1");

    // And a write of ours keeps what the other copy wrote.
    ASSERT_TRUE(first.write("Font", "ML-Other"));
    // Quote exists only in the replaced file; reading it through the other store shows that the
    // merged file on disk is what both stores see.
    EXPECT_EQ(second.read("Quote", "0"), "1");
    EXPECT_EQ(second.read("Keyboard", "1"), "6");
}

TEST_F(QSettingsStoreTest, TextComesBackExactly)
{
    // Each value holds something INI text treats specially: separators, comment and escape marks,
    // the "@" prefix QSettings uses for typed values, line breaks, a section header, non-ASCII
    // text, or nothing at all.
    const QString values[] = {
        "",
        " leading and trailing ",
        "a, b",
        "1,2,3",
        "x=y",
        "semi;colon",
        "#hash",
        "@at",
        "@Invalid()",
        "quote \" inside",
        "back\\slash C:\\Mono.TXT",
        "line\nbreak\r\nand tab\t",
        "[Section]",
        "FML (*.txt)",
        QString::fromUtf8("\u00A1\u201A\u0081 \u0D2E\u0D32\u0D2F\u0D3E\u0D33\u0D02"),
        "/home/user/My Documents/Mono.txt",
    };
    {
        // The writing store is destroyed at the closing brace, so the reads below come from a
        // second store on the same file.
        QSettingsStore store(iniFile());
        for (int i = 0; i < int(std::size(values)); ++i)
            ASSERT_TRUE(store.write(QStringLiteral("Key%1").arg(i), values[i]));
    }
    const QSettingsStore store(iniFile());
    for (int i = 0; i < int(std::size(values)); ++i)
        EXPECT_EQ(store.read(QStringLiteral("Key%1").arg(i), "default"), values[i]);
}

TEST_F(QSettingsStoreTest, HandEditedFileStillReads)
{
    // No store has written yet, and replaceFile cannot make folders, so the folder is made by
    // hand.
    ASSERT_TRUE(QDir().mkpath(dir_.filePath("ORV")));
    // Spaces around "=" and the value, an unquoted comma, and an unclosed header before Quote, as
    // a person editing the file might leave them.
    replaceFile(iniFile(), "[Pexira%21]\nFont = ML-Hand \nExportFile=/home/u/a,b.txt\n[broken\nQuote=1\n");
    QSettingsStore store(iniFile());
    EXPECT_EQ(store.read("Font", "x"), "ML-Hand");
    EXPECT_EQ(store.read("ExportFile", "x"), "/home/u/a,b.txt") << "unquoted commas are text, not a list";
    EXPECT_EQ(store.read("Keyboard", "1"), "1");

    // Writing into the hand-edited file must leave its other keys readable.
    ASSERT_TRUE(store.write("Keyboard", "2"));
    EXPECT_EQ(store.read("Keyboard", "1"), "2");
    EXPECT_EQ(store.read("Font", "x"), "ML-Hand");
}

TEST_F(QSettingsStoreTest, UnusableFileReadsDefaultsAndWritesFail)
{
    // The settings folder's place is taken by a plain file: nothing can be
    // created below it (whoever runs the test, root included).
    const QString blocker = dir_.filePath("ORV");
    // replaceFile puts the plain file ORV directly in dir_.
    replaceFile(blocker, "not a folder");
    QSettingsStore blocked(iniFile());
    EXPECT_EQ(blocked.read("Font", "ML-Pexira"), "ML-Pexira");
    EXPECT_FALSE(blocked.write("Font", "ML-Other"));
    // The failed write leaves no value behind, not even in memory.
    EXPECT_EQ(blocked.read("Font", "ML-Pexira"), "ML-Pexira");

    // The file's place is taken by a folder.
    ASSERT_TRUE(QDir().mkpath(dir_.filePath("folder.ini")));
    // A path that names a folder reads like a missing file.
    QSettingsStore folder(dir_.filePath("folder.ini"));
    EXPECT_EQ(folder.read("Font", "ML-Pexira"), "ML-Pexira");
    EXPECT_FALSE(folder.write("Font", "ML-Other"));
}

}  // namespace
}  // namespace pexira
