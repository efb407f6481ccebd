#include "dictionary/dictionary_database.h"

#include <QFile>
#include <QFileInfo>
#include <QVariant>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

#include <atomic>

namespace pexira {
namespace {

std::string newConnectionName() {
    static std::atomic<int> next{0};
    return "pexira-dictionary-" + std::to_string(next++);
}

QString qtText(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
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

std::u16string lookKey(std::u16string_view word) {
    while (!word.empty() && word.front() == u' ') word.remove_prefix(1);
    while (!word.empty() && word.back() == u' ') word.remove_suffix(1);
    std::u16string key(word);
    for (char16_t& c : key) {
        if (c >= u'a' && c <= u'z') c = char16_t(c - u'a' + u'A');
    }
    return key;
}

DictionaryDatabase::DictionaryDatabase(const std::string& path) : path_(path), connection_(newConnectionName()) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromStdString(connection_));
    // Only an existing file is opened: a folder or a missing path stays closed.
    const QString file = QFile::decodeName(path.c_str());
    if (!QFileInfo(file).isFile()) return;
    db.setDatabaseName(file);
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
        QSqlDatabase db = QSqlDatabase::database(QString::fromStdString(connection_), false);
        db.close();
    }
    QSqlDatabase::removeDatabase(QString::fromStdString(connection_));
}

std::optional<LookResult> DictionaryDatabase::look(std::u16string_view word) {
    if (!queries_) return std::nullopt;
    LookResult result;
    const QString key = qtText(lookKey(word));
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
