// Reading word lists and adding them to dictionary files.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "dictionary/dictionary_database.h"
#include "dictionary/word_list.h"
#include "dictionary/word_list_import.h"
#include "tests/dictionary/dictionary_fixtures.h"

namespace pexira {
namespace {

using testing::fileBytes;
using testing::hexOf;

// Counts rows over a read-only connection, so a missing file is not created. Gives -1 when the
// file does not open or the query fails. table is pasted after "from", so a caller may add a where
// clause. The connection lives in the inner block so that it is gone before removeDatabase.
int count(const QString& path, const QString& table) {
    int n = -1;
    const QString name = QStringLiteral("count");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("select count(*) from ") + table) && q.next()) n = q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return n;
}

TEST(WordList, ReadsLinesFieldsAndComments) {
    // One list holding a byte order mark, CRLF and LF endings, a blank line, a line of spaces and
    // tabs, padded fields, an empty field between tabs, a trailing tab, an indented comment and a
    // last line without a newline.
    const std::string list =
        "\xEF\xBB\xBF# a comment\r\n"
        "\r\n"
        "   \t \n"
        "  water \t വെള്ളം \t\t ജലം \t\r\n"
        "  # an indented comment\n"
        "ice cream\tഐസ്ക്രീം";
    auto parsed = parseWordList(list);
    ASSERT_TRUE(std::holds_alternative<std::vector<WordListEntry>>(parsed));
    const auto& entries = std::get<std::vector<WordListEntry>>(parsed);
    // Only two lines are entries. water has two meanings because the empty field between its tabs
    // is not one.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].word, u"water");
    ASSERT_EQ(entries[0].meanings.size(), 2u);
    EXPECT_EQ(entries[1].word, u"ice cream");
    ASSERT_EQ(entries[1].meanings.size(), 1u);
}

TEST(WordList, OnlyTheFilesOwnByteOrderMarkIsDropped) {
    // Only a mark at the very start of the file is dropped. On the second line the mark is the
    // word itself, one U+FEFF character.
    auto parsed = parseWordList("\xEF\xBB\xBFwater\tജലം\n\xEF\xBB\xBF\tജലം\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<WordListEntry>>(parsed));
    const auto& entries = std::get<std::vector<WordListEntry>>(parsed);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].word, u"water");
    EXPECT_EQ(entries[1].word, std::u16string(1, u'\xFEFF'));
}

TEST(WordList, ABadLineIsNamedWithItsReason) {
    struct Case {
        const char* what;
        std::string list;
        int line;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"no tab", "# list\nwater\n", 2, "no TAB after the English word"},
        {"no meaning", "water\t \t\n", 1, "no meaning after the English word"},
        {"no word", "\tവെള്ളം\n", 1, "no English word before the first TAB"},
        {"invalid UTF-8", "water\tജലം\nfire\t\xFF\xFE\n", 2, "not valid UTF-8"},
        {"truncated UTF-8", "water\t\xE0\xB4\n", 1, "not valid UTF-8"},
        {"Latin letter", "water\tജലം\t jal\n", 1, "meaning \"jal\" holds a Latin letter or a digit"},
        {"Latin letter with accent", "water\tജലé\n", 1, "meaning \"ജലé\" holds a Latin letter or a digit"},
        {"ASCII digit", "two\t2\n", 1, "meaning \"2\" holds a Latin letter or a digit"},
        {"Malayalam digit", "two\t\u0D68\n", 1, "meaning \"\u0D68\" holds a Latin letter or a digit"},
        {"no glyph code", "snow\tമഞ്ഞ് ☃\n", 1, "meaning \"മഞ്ഞ് ☃\" holds a character without an ML-TT glyph"},
        {"question mark", "what\tഎന്ത്?\n", 1, "meaning \"എന്ത്?\" holds a character without an ML-TT glyph"},
        {"NUL", std::string("run\t\0\n", 6), 1, std::string("meaning \"\0\" holds a control character", 37)},
        {"control character", "run\tഓടുക\x1B\n", 1, "meaning \"ഓടുക\x1B\" holds a control character"},
    };
    // The NUL case builds both strings with explicit lengths, 6 and 37, because a literal would
    // end at the NUL.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto parsed = parseWordList(c.list);
        ASSERT_TRUE(std::holds_alternative<WordListError>(parsed));
        EXPECT_EQ(std::get<WordListError>(parsed).line, c.line);
        EXPECT_EQ(std::get<WordListError>(parsed).reason, c.reason);
    }
}

// Each test gets a path in a new temporary folder, with no file there until the test makes one.
class Import : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("engmal.db"));
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(Import, ANewFileAppearsComplete) {
    // words counts English entries added and meanings counts links added: two new words with one
    // and two meanings give 2 and 3.
    const ImportCounts counts = testing::importList(path, "apple\tആപ്പിൾ\nrun\tഓടുക\tഓട്ടം\n");
    EXPECT_EQ(counts.words, 2);
    EXPECT_EQ(counts.meanings, 3);
    // No temporary file or journal is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("engmal.db")});
    EXPECT_EQ(count(path, QStringLiteral("english")), 2);
}

TEST_F(Import, AWordPresentGetsTheMeaningsItLacks) {
    testing::importList(path, "run\tഓടുക\tഓട്ടം\n");
    // "RUN " folds to the stored run, so no word is added. ഓടുക is already linked, so only നടത്തുക
    // is added, and it comes last.
    const ImportCounts counts = testing::importList(path, "RUN \tനടത്തുക\tഓടുക\n");
    EXPECT_EQ(counts.words, 0);
    EXPECT_EQ(counts.meanings, 1);
    DictionaryDatabase db(testing::fileName(path));
    const std::optional<LookResult> r = db.look(u"run");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->entries, 1);
    ASSERT_EQ(r->meanings.size(), 3u);
    EXPECT_EQ(hexOf(r->meanings[2]), "5C 53 AF 70 49");
}

TEST_F(Import, OneMeaningUnderSeveralWordsIsStoredOnce) {
    // വലിയ is linked from both words but stored once: three links make meanings 3, over two
    // malayalam rows.
    const ImportCounts counts = testing::importList(path, "big\tവലിയ\nlarge\tവലിയ\tവിശാലമായ\n");
    EXPECT_EQ(counts.words, 2);
    EXPECT_EQ(counts.meanings, 3);
    EXPECT_EQ(count(path, QStringLiteral("malayalam")), 2);
    EXPECT_EQ(count(path, QStringLiteral("engmal")), 3);
}

TEST_F(Import, ImportingAListTwiceChangesNothing) {
    const std::string list = "apple\tആപ്പിൾ\nrun\tഓടുക\tഓട്ടം\nRun\tനടത്തുക\tഓടുക\n";
    testing::importList(path, list);
    // A second import of the same list adds nothing and must not rewrite the file, even to the
    // same bytes.
    const QByteArray before = fileBytes(path);
    const ImportCounts again = testing::importList(path, list);
    EXPECT_EQ(again.words, 0);
    EXPECT_EQ(again.meanings, 0);
    EXPECT_EQ(fileBytes(path), before);
}

TEST_F(Import, IdentifiersFollowTheLargestStoredOne) {
    // The only stored ids are eid '9' and mid '41'. fire must get eid 10, and the two new meanings
    // mids 42 and 43; water gains ജലം beside its stored meaning.
    testing::runSql(path, {
                              "create table english (eid text, eword text)",
                              "create table engmal (eid text, mid text)",
                              "create table malayalam (mid text, meaning text)",
                              "insert into english values ('9', 'water')",
                              "insert into engmal values ('9', '41')",
                              "insert into malayalam values ('41', 'shw')",
                          });
    testing::importList(path, "fire\tതീ\nwater\tജലം\n");
    DictionaryDatabase db(testing::fileName(path));
    EXPECT_EQ(db.look(u"water")->meanings.size(), 2u);
    EXPECT_EQ(db.look(u"fire")->entries, 1);
    EXPECT_EQ(count(path, QStringLiteral("english where eid = '10'")), 1);
    EXPECT_EQ(count(path, QStringLiteral("malayalam where mid in ('42', '43')")), 2);
}

// 4096 bytes of 'x' are not a SQLite file: the import throws ImportFailure and the bytes stay as
// they were.
TEST_F(Import, AFileThatIsNotADatabaseIsLeftAsItWas) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    const QByteArray before = fileBytes(path);
    EXPECT_THROW(testing::importList(path, "fire\tതീ\n"), ImportFailure);
    EXPECT_EQ(fileBytes(path), before);
}

}  // namespace
}  // namespace pexira
