/*
 * Adds parsed word-list entries to the dictionary's SQLite file and creates the file when it is
 * missing. The tables and indexes are created if absent, and the stored words, meanings and links
 * are read into maps. Each entry then inserts only what is new: an English word with an unknown
 * lookKey, a meaning text not yet stored, and a link the entry lacks. All writes run in one
 * transaction that is rolled back on any failure, which reaches the caller as ImportFailure. A
 * missing file is built under a temporary name beside it and renamed into place after the commit.
 */
#include "dictionary/word_list_import.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QVariant>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <atomic>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "dictionary/dictionary_database.h"

namespace pexira {
namespace {

// The same three tables that DictionaryDatabase reads; the upper(eword) index serves its
// exact-match query.
constexpr const char* kSchema[] = {
    "create table if not exists english (eid text, eword text)",
    "create table if not exists engmal (eid text, mid text)",
    "create table if not exists malayalam (mid text, meaning text)",
    "create index if not exists english_upper_eword on english (upper(eword))",
    "create index if not exists engmal_eid on engmal (eid)",
    "create index if not exists malayalam_mid on malayalam (mid)",
};

// Every character kept: QString::fromUtf16 would drop a leading U+FEFF.
QString qtText(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

[[noreturn]] void fail(const QString& what, const QSqlError& error) {
    throw ImportFailure((what + QStringLiteral(": ") + error.text()).toStdString());
}

void run(QSqlQuery& query, const QString& what) {
    if (!query.exec()) fail(what, query.lastError());
}

QSqlQuery prepare(const QSqlDatabase& db, const char* sql) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QString::fromLatin1(sql)))
        fail(QStringLiteral("cannot prepare \"%1\"").arg(QLatin1String(sql)), query.lastError());
    return query;
}

qlonglong largestId(const QSqlDatabase& db, const char* sql) {
    QSqlQuery query = prepare(db, sql);
    run(query, QStringLiteral("cannot read the identifiers"));
    // max() over an empty table gives NULL, which reads as 0, so the first new id is 1; new ids
    // continue past the largest numeric id, and an id that does not cast to a number counts as 0.
    return query.next() ? query.value(0).toLongLong() : 0;
}

// What the file holds, as far as adding words needs it.
struct Stored {
    // The keys are lookKey forms, so words that differ only in ASCII case or outer spaces share
    // one entry; try_emplace keeps the earliest row.
    std::map<std::u16string, QString> entryOfKey;         // lookKey(eword) → first eid
    std::map<MlText, QString> meaningId;                  // meaning text → first mid
    std::map<QString, std::set<MlText>> meaningsOfEntry;  // eid → meaning texts it links
    qlonglong lastEntry = 0;
    qlonglong lastMeaning = 0;
};

Stored readStored(const QSqlDatabase& db) {
    Stored s;
    QSqlQuery english = prepare(db, "select eid, eword from english order by rowid");
    run(english, QStringLiteral("cannot read the English words"));
    while (english.next()) s.entryOfKey.try_emplace(lookKey(english.value(1).toString().toStdU16String()),
                                                  english.value(0).toString());
    QSqlQuery malayalam = prepare(db, "select mid, meaning from malayalam order by rowid");
    run(malayalam, QStringLiteral("cannot read the meanings"));
    std::map<QString, MlText> textOfId;
    while (malayalam.next()) {
        const QString mid = malayalam.value(0).toString();
        const MlText text = malayalam.value(1).toString().toStdU16String();
        s.meaningId.try_emplace(text, mid);
        textOfId.try_emplace(mid, text);
    }
    QSqlQuery links = prepare(db, "select eid, mid from engmal");
    run(links, QStringLiteral("cannot read the links"));
    while (links.next()) {
        const auto text = textOfId.find(links.value(1).toString());
        if (text != textOfId.end()) s.meaningsOfEntry[links.value(0).toString()].insert(text->second);
    }
    s.lastEntry = largestId(db, "select max(cast(eid as integer)) from english");
    s.lastMeaning = largestId(db, "select max(cast(mid as integer)) from malayalam");
    return s;
}

ImportCounts addEntries(const QSqlDatabase& db, const std::vector<WordListEntry>& entries) {
    // Creating the schema first lets readStored prepare its selects even on a new, empty file.
    for (const char* sql : kSchema) {
        QSqlQuery query = prepare(db, sql);
        run(query, QStringLiteral("cannot create the tables"));
    }
    Stored s = readStored(db);
    QSqlQuery addEntry = prepare(db, "insert into english (eid, eword) values (?, ?)");
    QSqlQuery addMeaning = prepare(db, "insert into malayalam (mid, meaning) values (?, ?)");
    QSqlQuery addLink = prepare(db, "insert into engmal (eid, mid) values (?, ?)");
    ImportCounts counts;
    for (const WordListEntry& entry : entries) {
        // For example, if the file holds WATER as eid 5 linked to ജലം, a line
        // "water<TAB>ജലം<TAB>വെള്ളം" finds eid 5, skips ജലം, stores വെള്ളം under the next mid and
        // links it, counting 0 words and 1 meaning.
        auto [found, isNew] = s.entryOfKey.try_emplace(lookKey(entry.word));
        if (isNew) {
            found->second = QString::number(++s.lastEntry);
            addEntry.bindValue(0, found->second);
            addEntry.bindValue(1, qtText(entry.word));
            run(addEntry, QStringLiteral("cannot add a word"));
            ++counts.words;
        }
        const QString& eid = found->second;
        std::set<MlText>& has = s.meaningsOfEntry[eid];
        for (const MlText& meaning : entry.meanings) {
            // A meaning already linked to this entry, whether stored before or added earlier in
            // this import, is skipped; the same glyph text under another word reuses its mid.
            if (!has.insert(meaning).second) continue;
            auto [stored, newMeaning] = s.meaningId.try_emplace(meaning);
            if (newMeaning) {
                stored->second = QString::number(++s.lastMeaning);
                addMeaning.bindValue(0, stored->second);
                addMeaning.bindValue(1, qtText(meaning));
                run(addMeaning, QStringLiteral("cannot add a meaning"));
            }
            addLink.bindValue(0, eid);
            addLink.bindValue(1, stored->second);
            run(addLink, QStringLiteral("cannot link a meaning"));
            // counts.words counts new English entries and counts.meanings counts new links, not
            // newly stored meaning rows.
            ++counts.meanings;
        }
    }
    return counts;
}

// One read-write connection for the length of an import.
class Connection {
public:
    explicit Connection(const QString& path) {
        static std::atomic<int> next{0};
        // Each instance gets its own name, which keeps separate imports apart; the prefix also
        // differs from the names of the read-only connections.
        name_ = QStringLiteral("pexira-dictionary-import-%1").arg(next++);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        if (!db.open()) fail(QStringLiteral("cannot open %1").arg(path), db.lastError());
    }
    ~Connection() {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            if (db.isOpen()) db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
};

ImportCounts importInto(const QString& path, const std::vector<WordListEntry>& entries) {
    Connection connection(path);
    QSqlDatabase db = connection.db();
    if (!db.transaction()) fail(QStringLiteral("cannot start a transaction"), db.lastError());
    // The prepared queries live inside addEntries and are gone before the commit; any exception
    // rolls the transaction back, so the file keeps its earlier content.
    try {
        const ImportCounts counts = addEntries(db, entries);
        if (!db.commit()) fail(QStringLiteral("cannot write %1").arg(path), db.lastError());
        return counts;
    } catch (...) {
        db.rollback();
        throw;
    }
}

}  // namespace

ImportCounts importWordList(const std::string& file, const std::vector<WordListEntry>& entries) {
    const QString path = QFile::decodeName(file.c_str());
    if (QFileInfo::exists(path)) return importInto(path, entries);

    // The file is created in the same folder so that the rename stays on one file system; if the
    // import throws, the temporary file is removed on the way out.
    QTemporaryFile temporary(path + QStringLiteral(".XXXXXX"));
    if (!temporary.open()) throw ImportFailure(("cannot create a file beside " + path).toStdString());
    temporary.close();
    const ImportCounts counts = importInto(temporary.fileName(), entries);
    // QTemporaryFile creates the file readable by its owner only; the finished dictionary gets
    // owner read-write and read access for everyone else.
    temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                             QFileDevice::ReadOther);
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        throw ImportFailure(("cannot rename the new file to " + path).toStdString());
    }
    // This is set only after the rename, so any failure before that point still deletes the
    // temporary file.
    temporary.setAutoRemove(false);
    return counts;
}

}  // namespace pexira
