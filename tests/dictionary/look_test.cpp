// Look on dictionary files made by the importer and by plain SQL.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "dictionary/dictionary_database.h"
#include "tests/dictionary/dictionary_fixtures.h"

namespace pexira {
namespace {

using testing::fileBytes;
using testing::hexOf;

// The worked example: four lines, the last adding to "run".
const std::string kExampleList =
    "apple\tആപ്പിൾ\n"
    "run\tഓടുക\tഓട്ടം\n"
    "o'clock\tമണി\n"
    "Run\tനടത്തുക\tഓടുക\n";

// Turns each meaning into its hex byte string with hexOf, keeping the order of r.meanings, so a
// failed comparison prints byte codes.
std::vector<std::string> hexLines(const LookResult& r) {
    std::vector<std::string> out;
    for (const MlText& m : r.meanings) out.push_back(hexOf(m));
    return out;
}

// One row of the table in LooksWordsUpAsTyped: a label for SCOPED_TRACE, the word as typed, the
// entry count look must report, and the meanings it must return as hex, in order.
struct LookCase {
    const char* what;
    QString word;
    // Counts matched entries, not meanings. "%" gives 3 because the importer keeps "run" and "Run"
    // as one word.
    int entries;
    std::vector<std::string> meanings;
};

// Gives each test a new temporary folder holding engmal.db imported from kExampleList; both go
// away with the fixture. A parse error in the list is reported by importList as a test failure.
class ImportedDictionary : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("engmal.db"));
        testing::importList(path, kExampleList);
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(ImportedDictionary, LooksWordsUpAsTyped) {
    const std::string apple = "42 B8 6E C4";
    // run1 and run2 are the second line's meanings and run3 is the first meaning of the last line.
    // That line's second meaning repeats run1 and is not stored again, so "run" has three.
    const std::string run1 = "48 6D 53 70 49", run2 = "48 6D AB 77", run3 = "5C 53 AF 70 49";
    const std::string oclock = "61 57 6E";
    // The last rows put quotes, a semicolon, comment marks, double quotes and a backslash into the
    // word; each must find nothing. "%" and "_" do act as wildcards, and "a" is not taken as a
    // prefix.
    const std::vector<LookCase> cases = {
        {"small letters", "apple", 1, {apple}},
        {"capitals", "APPLE", 1, {apple}},
        {"spaces around", " Apple ", 1, {apple}},
        {"meanings added by a later line, in file order", "run", 1, {run1, run2, run3}},
        {"apostrophe is a plain character", "o'clock", 1, {oclock}},
        {"apostrophe, capitals", "O'CLOCK", 1, {oclock}},
        {"% matches every entry, in entry order", "%", 3, {apple, run1, run2, run3, oclock}},
        {"_ matches one character", "r_n", 1, {run1, run2, run3}},
        {"% inside a word", "a%e", 1, {apple}},
        {"one letter is looked up too", "a", 0, {}},
        {"empty", "", 0, {}},
        {"not in the list", "pear", 0, {}},
        {"tab is not trimmed", "\tapple", 0, {}},
        {"quote that would close a literal", "x' OR '1'='1", 0, {}},
        {"statement after a quote", "apple'; drop table english; --", 0, {}},
        {"comment after a quote", "apple'--", 0, {}},
        {"double quote", "apple\" or \"1\"=\"1", 0, {}},
        {"backslash is no escape", "appl\\e", 0, {}},
    };
    // The file's bytes before any look, compared at the end to show that looking writes nothing.
    const QByteArray before = fileBytes(path);
    DictionaryDatabase db(testing::fileName(path));
    ASSERT_TRUE(db.isOpen());
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every word here, the empty one included, must give a result even when it matches
        // nothing. No result at all is what a dictionary that did not open gives.
        const std::optional<LookResult> r = db.look(c.word.toStdU16String());
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->entries, c.entries);
        EXPECT_EQ(hexLines(*r), c.meanings);
    }
    // Every table is still there and the file has not changed by a byte.
    EXPECT_EQ(db.look(u"%")->entries, 3);
    EXPECT_EQ(fileBytes(path), before);
}

// Two objects opened on one file at once must both open and give the same meanings.
TEST_F(ImportedDictionary, TwoOpenConnectionsReadTheSameFile) {
    DictionaryDatabase first(testing::fileName(path));
    DictionaryDatabase second(testing::fileName(path));
    ASSERT_TRUE(first.isOpen());
    ASSERT_TRUE(second.isOpen());
    EXPECT_EQ(first.look(u"run")->meanings, second.look(u"run")->meanings);
}

// A file in the tables' shape that the importer never writes: a word twice,
// an entry without links, links in an order of their own, a non-ASCII word.
class SqlDictionary : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("engmal.db"));
        // Entries '1' and '3' both fold to BANK, and their links are inserted interleaved: 1 to
        // 10, 3 to 11, 1 to 12. Entry '4' has no link. The meaning of '5' is the two characters
        // U+00A1 U+00FE, which come back as the bytes A1 FE.
        testing::runSql(
            path,
            {
                "create table english (eid text, eword text)",
                "create table engmal (eid text, mid text)",
                "create table malayalam (mid text, meaning text)",
                "insert into english values ('1', 'bank'), ('2', 'BANK '), ('3', 'Bank'), ('4', 'orphan'), ('5', "
                "'café')",
                "insert into engmal values ('1', '10'), ('3', '11'), ('1', '12'), ('5', '13')",
                "insert into malayalam values ('10', 'one'), ('11', 'three'), ('12', 'two'), ('13', '\u00A1\u00FE')",
            });
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(SqlDictionary, EveryMatchingEntryInQueryOrder) {
    DictionaryDatabase db(testing::fileName(path));
    ASSERT_TRUE(db.isOpen());
    const std::optional<LookResult> bank = db.look(u"bank");
    ASSERT_TRUE(bank);
    // "BANK " keeps its space: upper(eword) is compared untrimmed.
    EXPECT_EQ(bank->entries, 2);
    // Meanings come out grouped by entry: one and two (mids 10 and 12 of entry 1) before three,
    // although the link for three was inserted second.
    EXPECT_EQ(bank->meanings, (std::vector<MlText>{u"one", u"two", u"three"}));
}

TEST_F(SqlDictionary, AnEntryWithoutMeaningsIsFoundAndEmpty) {
    DictionaryDatabase db(testing::fileName(path));
    // An entry with no engmal row still counts as found, so entries is 1 while meanings stays
    // empty.
    const std::optional<LookResult> r = db.look(u"ORPHAN");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->entries, 1);
    EXPECT_TRUE(r->meanings.empty());
}

TEST_F(SqlDictionary, OnlyAsciiLettersAreFolded) {
    DictionaryDatabase db(testing::fileName(path));
    // "Café" gives the key "CAFé" and so matches 'café' by upper(eword). "CAFÉ" keeps its É and
    // matches nothing.
    const std::optional<LookResult> found = db.look(u"Café");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->entries, 1);
    EXPECT_EQ(hexOf(found->meanings.at(0)), "A1 FE");
    EXPECT_EQ(db.look(u"CAFÉ")->entries, 0);
}

// Only spaces are trimmed and only ASCII letters upper-cased. Tabs stay at both ends, é stays
// small, and a key of nothing but spaces becomes empty.
TEST(LookKey, UpperCasesAsciiAndTrimsSpaces) {
    EXPECT_EQ(lookKey(u"  o'Clock "), u"O'CLOCK");
    EXPECT_EQ(lookKey(u"café"), u"CAFé");
    EXPECT_EQ(lookKey(u"\ta b\t"), u"\tA B\t");
    EXPECT_EQ(lookKey(u"   "), std::u16string());
}

// Opening a path where nothing exists must fail and make look give no result. The folder must stay
// empty, so no file or journal is created.
TEST(DictionaryFile, AMissingFileIsNeverCreated) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("engmal.db"));
    DictionaryDatabase db(testing::fileName(path));
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(db.look(u"water").has_value());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// Covers files that exist but are not dictionaries: plain text, an empty file, a SQLite database
// without the three tables, and a folder. None may open, and the two byte files must keep their
// bytes.
TEST(DictionaryFile, AFileThatIsNotADictionaryDoesNotOpenAndStaysAsItWas) {
    QTemporaryDir dir;
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const std::vector<Case> cases = {
        {"text", "water\tjalam\n"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QString::fromLatin1(c.what));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        DictionaryDatabase db(testing::fileName(path));
        EXPECT_FALSE(db.isOpen());
        EXPECT_EQ(fileBytes(path), c.bytes);
    }
    // SCOPED_TRACE stays in force to the end of the test, so the folder check below reports this
    // label as well as its own.
    SCOPED_TRACE("a database without the tables");
    const QString other = dir.filePath(QStringLiteral("other.db"));
    testing::runSql(other, {"create table words (w text)"});
    EXPECT_FALSE(DictionaryDatabase(testing::fileName(other)).isOpen());
    SCOPED_TRACE("a folder");
    EXPECT_FALSE(DictionaryDatabase(testing::fileName(dir.path())).isOpen());
}

}  // namespace
}  // namespace pexira
