// pexira-cli dict and dict import, as scripts call them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/cli/run_cli.h"
#include "tests/dictionary/dictionary_fixtures.h"

namespace pexira {
namespace {

using testing::cli;
using testing::fileBytes;

// Spaced upper-case hex, so that output bytes compare with the tables written below.
QByteArray hex(const QByteArray& bytes) { return bytes.toHex(' ').toUpper(); }

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // The QFile destructor closes and flushes the file when the helper returns.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Each test gets a fresh temporary folder and a database imported from a four-line list. "run" and
// "Run" count as one word, so there are 3 words. "Run" adds only one new meaning because its other
// meaning repeats one of "run", giving 1 + 2 + 1 + 1 = 5 meanings.
class DictCommand : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db = dir.filePath(QStringLiteral("engmal.db"));
        list = dir.filePath(QStringLiteral("list.tsv"));
        writeFile(list, "apple\tആപ്പിൾ\nrun\tഓടുക\tഓട്ടം\no'clock\tമണി\nRun\tനടത്തുക\tഓടുക\n");
        const testing::CliRun r = cli({"dict", "import", "--db", db, list});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        // The import summary goes to stderr, and stdout stays empty.
        EXPECT_EQ(r.err, "3 words, 5 meanings added\n");
        EXPECT_TRUE(r.out.isEmpty());
    }
    QTemporaryDir dir;
    QString db;
    QString list;
};

TEST_F(DictCommand, LooksWordsUp) {
    struct Case {
        QStringList args;
        int status;
        QByteArray outHex;
        QByteArray err;
    };
    // The apple, run and o'clock outputs below, joined in that order, are what "%" matches.
    const QByteArray all =
        "42 B8 6E C4 0D 0A 48 6D 53 70 49 0D 0A 48 6D AB 77 0D 0A 5C 53 AF 70 49 0D 0A 61 57 6E 0D 0A";
    // The cases show four behaviours. A lookup trims spaces and ignores case. "%" and "_" match
    // like SQL LIKE wildcards, so "_PPLE" finds apple. Inputs carrying quotes and SQL text find
    // nothing. "--" ends the options, so "import" and "-run" are looked up as words. The default
    // output is mltt bytes with CR LF after each meaning.
    const std::vector<Case> cases = {
        {{" Apple "}, 0, "42 B8 6E C4 0D 0A", ""},
        {{"run"}, 0, "48 6D 53 70 49 0D 0A 48 6D AB 77 0D 0A 5C 53 AF 70 49 0D 0A", ""},
        {{"o'clock"}, 0, "61 57 6E 0D 0A", ""},
        {{"%"}, 0, all, ""},
        {{"--to", "mltt", "_PPLE"}, 0, "42 B8 6E C4 0D 0A", ""},
        {{"x' OR '1'='1"}, 3, "", "Word not found!\n"},
        {{"apple'; drop table english; --"}, 3, "", "Word not found!\n"},
        {{"pear"}, 3, "", "Word not found!\n"},
        {{"--", "import"}, 3, "", "Word not found!\n"},
        {{"--", "-run"}, 3, "", "Word not found!\n"},
    };
    const QByteArray before = fileBytes(db);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const testing::CliRun r = cli(QStringList{"dict", "--db", db} + c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(hex(r.out), c.outHex);
        EXPECT_EQ(r.err, c.err);
    }
    // Lookups must leave the database file byte for byte unchanged.
    EXPECT_EQ(fileBytes(db), before);
}

TEST_F(DictCommand, WritesUnicodeOneMeaningALine) {
    // Unicode output is UTF-8 with LF after each meaning.
    const testing::CliRun r = cli({"dict", "--to", "unicode", "--db", db, "RUN"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(QString::fromUtf8(r.out), QStringLiteral("ഓടുക\nഓട്ടം\nനടത്തുക\n"));
}

TEST_F(DictCommand, AnEntryWithoutMeaningsPrintsNothingAndSucceeds) {
    const QString sqlDb = dir.filePath(QStringLiteral("sql.db"));
    // Builds the three tables by hand, with one word that has no engmal rows.
    testing::runSql(sqlDb,
                    {"create table english (eid text, eword text)", "create table engmal (eid text, mid text)",
                     "create table malayalam (mid text, meaning text)", "insert into english values ('1', 'orphan')"});
    const testing::CliRun r = cli({"dict", "--db", sqlDb, "orphan"});
    // A word with no meanings succeeds silently, unlike an unknown word, which gives status 3.
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.isEmpty());
}

TEST_F(DictCommand, UsageErrors) {
    // The usage errors are: no word, two words, html output for dict, --db without a file, an
    // unknown option, import without a list, import with two lists, and --to given to import.
    const std::vector<QStringList> cases = {
        {"dict"},
        {"dict", "--db", db},
        {"dict", "--db", db, "apple", "run"},
        {"dict", "--to", "html", "--db", db, "run"},
        {"dict", "--db"},
        {"dict", "--colour", "run"},
        {"dict", "import", "--db", db},
        {"dict", "import", "--db", db, list, list},
        {"dict", "import", "--to", "unicode", "--db", db, list},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const testing::CliRun r = cli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST_F(DictCommand, AFileThatCannotBeOpenedIsReportedAndNeverCreated) {
    const QString missing = dir.filePath(QStringLiteral("missing.db"));
    // A missing database gives status 1 and the message, and the file is not created.
    const testing::CliRun r = cli({"dict", "--db", missing, "apple"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err, "The dictionary file could not be opened: " + missing.toUtf8() + "\n");
    EXPECT_FALSE(QFile::exists(missing));

    const QString text = dir.filePath(QStringLiteral("text.db"));
    writeFile(text, "not a database\n");
    // A file that is not a database is refused and keeps its bytes.
    EXPECT_EQ(cli({"dict", "--db", text, "apple"}).status, 1);
    EXPECT_EQ(fileBytes(text), "not a database\n");
}

TEST_F(DictCommand, ImportingTheSameListAgainAddsNothing) {
    const QByteArray before = fileBytes(db);
    const testing::CliRun r = cli({"dict", "import", "--db", db, list});
    EXPECT_EQ(r.status, 0);
    // Nothing is written on a repeat import, so the file bytes match too.
    EXPECT_EQ(r.err, "0 words, 0 meanings added\n");
    EXPECT_EQ(fileBytes(db), before);
}

TEST_F(DictCommand, ABadListChangesNoFile) {
    struct Case {
        const char* what;
        QByteArray list;
        QByteArray reason;
    };
    const std::vector<Case> cases = {
        {"no tab", "pear\tപേരയ്ക്ക\n# fine so far\nmango\n", "3: no TAB after the English word"},
        {"no meaning", "pear\t \t\n", "1: no meaning after the English word"},
        {"invalid UTF-8", "pear\t\xC3\x28\n", "1: not valid UTF-8"},
        {"Latin letters", "pear\tപേരയ്ക്ക\nmango\tmaanga\n", "2: meaning \"maanga\" holds a Latin letter or a digit"},
    };
    const QString fresh = dir.filePath(QStringLiteral("fresh.db"));
    const QString bad = dir.filePath(QStringLiteral("bad.tsv"));
    const QByteArray before = fileBytes(db);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(bad, c.list);
        // The list is tried both on the existing database and on a path that does not exist yet.
        for (const QString& target : {db, fresh}) {
            const testing::CliRun r = cli({"dict", "import", "--db", target, bad});
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err, bad.toUtf8() + ":" + c.reason + "\n");
        }
        EXPECT_EQ(fileBytes(db), before);
        EXPECT_FALSE(QFile::exists(fresh));
    }
    // A list file that cannot be read must not create the database either.
    const testing::CliRun r = cli({"dict", "import", "--db", fresh, dir.filePath(QStringLiteral("none.tsv"))});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(QFile::exists(fresh));
}

TEST(DictCommandDefaultFile, LooksInTheProgramFolder) {
    // With no --db the dictionary file beside the program is used, and it must hold "water".
    const testing::CliRun r = cli({"dict", "--to", "unicode", "water"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(r.out).split('\n').contains(QStringLiteral("വെള്ളം")));
}

}  // namespace
}  // namespace pexira
