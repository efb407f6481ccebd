// Dictionary files for tests: built by the importer from a word list, or by
// plain SQL when a test needs a shape the importer never writes.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <string>
#include <variant>
#include <vector>

#include "dictionary/word_list.h"
#include "dictionary/word_list_import.h"
#include "text/mltext.h"

namespace pexira::testing {

inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// A path as the dictionary library takes it: in the system's encoding.
inline std::string fileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Imports a UTF-8 word list into `path` (created when missing).
inline ImportCounts importList(const QString& path, const std::string& list) {
    auto parsed = parseWordList(list);
    if (auto* error = std::get_if<WordListError>(&parsed)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->reason;
        return {};
    }
    return importWordList(fileName(path), std::get<std::vector<WordListEntry>>(parsed));
}

// Runs SQL statements on a new file at `path`.
inline void runSql(const QString& path, const QStringList& statements) {
    const QString name = QStringLiteral("fixture-") + path;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        for (const QString& sql : statements) {
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The hex of ML-TT text's bytes, "42 B8 6E".
inline std::string hexOf(MlTextView text) {
    std::string out;
    char buf[4];
    for (unsigned char b : bytesOfText(text)) {
        std::snprintf(buf, sizeof buf, "%02X", b);
        if (!out.empty()) out += ' ';
        out += buf;
    }
    return out;
}

}  // namespace pexira::testing
