#include "dictionary/dictionary_database.h"

#include <QFileInfo>
#include <QVariant>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

#include <atomic>

namespace pexira {
namespace {

QString newConnectionName() {
    static std::atomic<int> next{0};
    return QStringLiteral("pexira-dictionary-%1").arg(next++);
}

// A forward-only query prepared on `db`; nothing when it does not prepare
// (a table is missing, or the file is not a database).
std::optional<QSqlQuery> prepared(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) return std::nullopt;
    return query;
}

MlText textOf(const QVariant& value) {
    if (value.isNull()) return {};
    return value.toString().toStdU16String();
}

}  // namespace

// The statements Look runs, prepared once.
struct DictionaryDatabase::Queries {
    QSqlQuery english;       // upper(eword) like ?
    QSqlQuery englishExact;  // upper(eword) = ?
    QSqlQuery links;
    QSqlQuery meanings;
};

QString lookKey(const QString& word) {
    QString key = word;
    for (QChar& c : key) {
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
    }
    qsizetype begin = 0;
    qsizetype end = key.size();
    while (begin < end && key[begin] == u' ') ++begin;
    while (end > begin && key[end - 1] == u' ') --end;
    return key.mid(begin, end - begin);
}

DictionaryDatabase::DictionaryDatabase(const QString& path) : path_(path), connection_(newConnectionName()) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    // Only an existing file is opened: a folder or a missing path stays closed.
    if (!QFileInfo(path).isFile()) return;
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) return;
    auto english = prepared(db, QStringLiteral("select * from english where upper(eword) like ?"));
    // The same rows for a word without wildcards: both sides have their ASCII
    // letters upper-cased, so LIKE's ASCII-only folding leaves equality, which
    // the index on upper(eword) answers without reading every word.
    auto englishExact = prepared(db, QStringLiteral("select * from english where upper(eword) = ?"));
    auto links = prepared(db, QStringLiteral("select * from engmal where eid = ?"));
    auto meanings = prepared(db, QStringLiteral("select * from malayalam where mid = ?"));
    if (english && englishExact && links && meanings) {
        queries_ = std::make_unique<Queries>(
            Queries{std::move(*english), std::move(*englishExact), std::move(*links), std::move(*meanings)});
    }
}

DictionaryDatabase::~DictionaryDatabase() {
    queries_.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

std::optional<LookResult> DictionaryDatabase::look(const QString& word) {
    if (!queries_) return std::nullopt;
    LookResult result;
    const QString key = lookKey(word);
    const bool wildcards = key.contains(u'%') || key.contains(u'_');
    QSqlQuery& english = wildcards ? queries_->english : queries_->englishExact;
    english.bindValue(0, key);
    if (!english.exec()) return std::nullopt;
    // Walk the entries first: the link and meaning queries run per entry.
    std::vector<QString> entryIds;
    while (english.next()) entryIds.push_back(english.value(0).toString());
    english.finish();
    for (const QString& eid : entryIds) {
        ++result.entries;
        queries_->links.bindValue(0, eid);
        if (!queries_->links.exec()) return std::nullopt;
        std::vector<QString> meaningIds;
        while (queries_->links.next()) meaningIds.push_back(queries_->links.value(1).toString());
        queries_->links.finish();
        for (const QString& mid : meaningIds) {
            queries_->meanings.bindValue(0, mid);
            if (!queries_->meanings.exec()) return std::nullopt;
            while (queries_->meanings.next()) result.meanings.push_back(textOf(queries_->meanings.value(1)));
            queries_->meanings.finish();
        }
    }
    return result;
}

}  // namespace pexira
