// What a running program leaves beside its backups so that the next start can
// offer the latest one after a crash or a kill: one small file per running
// program, "~session-<pid>.json" in the backup folder, naming its latest
// backup, when it was written and the file the document came from. A clean
// exit removes the file; a file left by a program that no longer runs is
// the sign of a session that did not end cleanly.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace pexira::session {

struct Backup {
    QString file;          // the backup itself
    QDateTime savedAt;     // when it was written
    QString documentPath;  // the file the document was opened from or saved to; empty when never saved
};

// The record of this program, written after each backup.
class Record {
public:
    explicit Record(qint64 pid);
    // Notes `backup` as the latest of this session, in `folder` (the backup
    // folder). Returns false when the record cannot be written.
    bool noteBackup(const QString& folder, const Backup& backup);
    // A clean end: the record goes, so nothing is offered at the next start.
    void end();

private:
    qint64 pid_;
    QString written_;  // the record file last written; empty before the first backup
};

// Whether the program with process id `pid` still runs.
using IsRunning = std::function<bool(qint64 pid)>;
bool processRuns(qint64 pid);

// At start: the newest backup named by records in `folder` of programs that
// no longer run, whose backup file still exists. Those records are removed
// (their backups stay where they are); records of running programs stay.
std::optional<Backup> takeLeftBackup(const QString& folder, const IsRunning& isRunning = processRuns);

}  // namespace pexira::session
