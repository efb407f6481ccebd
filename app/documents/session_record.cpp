/*
 * Keeps one small JSON record per process, "~session-<pid>.json", in the backup folder, with the
 * keys "backup", "saved" (ISO time with milliseconds) and "document". noteBackup rewrites this
 * process's record after each backup, and end removes it. At start-up, takeLeftBackup reads and
 * deletes the records of processes that no longer run, and returns the newest backup that still
 * exists.
 */
#include "app/documents/session_record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cerrno>
#include <csignal>

namespace pexira::session {
namespace {

const QString kPrefix = QStringLiteral("~session-");
const QString kSuffix = QStringLiteral(".json");

QString recordPath(const QString& folder, qint64 pid) {
    return QDir(folder).filePath(kPrefix + QString::number(pid) + kSuffix);
}

std::optional<qint64> pidOf(const QString& name) {
    if (!name.startsWith(kPrefix) || !name.endsWith(kSuffix)) return std::nullopt;
    bool ok = false;
    // Takes the text between prefix and suffix: "~session-1234.json" gives 1234. A non-number,
    // zero or a negative value gives no pid.
    const qint64 pid = name.mid(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size()).toLongLong(&ok);
    return ok && pid > 0 ? std::optional<qint64>(pid) : std::nullopt;
}

std::optional<Backup> readRecord(const QString& path) {
    QFile file(path);
    // A record is a few hundred bytes; anything much larger is not one.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024) return std::nullopt;
    const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
    Backup b{o.value(QStringLiteral("backup")).toString(),
             QDateTime::fromString(o.value(QStringLiteral("saved")).toString(), Qt::ISODateWithMs),
             o.value(QStringLiteral("document")).toString()};
    // Invalid JSON yields an empty object, so it is rejected here together with a record that has
    // no backup name or no readable time.
    if (b.file.isEmpty() || !b.savedAt.isValid()) return std::nullopt;
    return b;
}

}  // namespace

Record::Record(qint64 pid) : pid_(pid) {}

bool Record::noteBackup(const QString& folder, const Backup& backup) {
    const QString path = recordPath(folder, pid_);
    QJsonObject o;
    o.insert(QStringLiteral("backup"), backup.file);
    o.insert(QStringLiteral("saved"), backup.savedAt.toString(Qt::ISODateWithMs));
    o.insert(QStringLiteral("document"), backup.documentPath);
    // QSaveFile writes to a temporary file and replaces the record only on commit, so a reader
    // never sees a half-written record.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
    if (!file.commit()) return false;
    // The backup folder may have changed since the last record.
    if (!written_.isEmpty() && written_ != path) QFile::remove(written_);
    written_ = path;
    return true;
}

void Record::end() {
    // Nothing to remove before the first backup.
    if (written_.isEmpty()) return;
    QFile::remove(written_);
    written_.clear();
}

// Signal 0 checks that the process exists without sending anything. EPERM means it exists but
// belongs to another user.
bool processRuns(qint64 pid) { return ::kill(pid_t(pid), 0) == 0 || errno == EPERM; }

std::optional<Backup> takeLeftBackup(const QString& folder, const IsRunning& isRunning) {
    std::optional<Backup> newest;
    const QStringList names = QDir(folder).entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const std::optional<qint64> pid = pidOf(name);
        if (!pid || isRunning(*pid)) continue;
        const QString path = QDir(folder).filePath(name);
        const std::optional<Backup> left = readRecord(path);
        // The record is deleted whether or not it parsed and whether or not its backup exists, so
        // a dead session is offered at most once; the backup file itself is not touched.
        QFile::remove(path);
        if (!left || !QFileInfo(left->file).isFile()) continue;
        // The strict comparison keeps the first record found when two times are equal.
        if (!newest || left->savedAt > newest->savedAt) newest = left;
    }
    return newest;
}

}  // namespace pexira::session
