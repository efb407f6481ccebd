#include "dictionary/dictionary_database.h"

#include <QFileInfo>
#include <QVariant>
#include <QtSql/QSqlDatabase>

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
    english_ = prepared(db, QStringLiteral("select * from english where upper(eword) like ?"));
    // The same rows for a word without wildcards: both sides have their ASCII
    // letters upper-cased, so LIKE's ASCII-only folding leaves equality, which
    // the index on upper(eword) answers without reading every word.
    englishExact_ = prepared(db, QStringLiteral("select * from english where upper(eword) = ?"));
    links_ = prepared(db, QStringLiteral("select * from engmal where eid = ?"));
    meanings_ = prepared(db, QStringLiteral("select * from malayalam where mid = ?"));
    open_ = english_ && englishExact_ && links_ && meanings_;
}

DictionaryDatabase::~DictionaryDatabase() {
    english_.reset();
    englishExact_.reset();
    links_.reset();
    meanings_.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

std::optional<LookResult> DictionaryDatabase::look(const QString& word) {
    if (!open_) return std::nullopt;
    LookResult result;
    const QString key = lookKey(word);
    const bool wildcards = key.contains(u'%') || key.contains(u'_');
    QSqlQuery& english = wildcards ? *english_ : *englishExact_;
    english.bindValue(0, key);
    if (!english.exec()) return std::nullopt;
    // Walk the entries first: the link and meaning queries run per entry.
    std::vector<QString> entryIds;
    while (english.next()) entryIds.push_back(english.value(0).toString());
    english.finish();
    for (const QString& eid : entryIds) {
        ++result.entries;
        links_->bindValue(0, eid);
        if (!links_->exec()) return std::nullopt;
        std::vector<QString> meaningIds;
        while (links_->next()) meaningIds.push_back(links_->value(1).toString());
        links_->finish();
        for (const QString& mid : meaningIds) {
            meanings_->bindValue(0, mid);
            if (!meanings_->exec()) return std::nullopt;
            while (meanings_->next()) result.meanings.push_back(textOf(meanings_->value(1)));
            meanings_->finish();
        }
    }
    return result;
}

}  // namespace pexira
