#include "app/documents/backup_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "settings/settings_catalogue.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pexira::backup {
namespace {

constexpr int kKeep = 250;       // more than this many backups start a pruning
constexpr int kPruneCount = 50;  // how many a pruning deletes

// Whether an existing `folder` is a folder this user owns (following a
// symbolic link only when the link is this user's too).
FolderResult checkOwnFolder(const QString& folder) {
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(folder);
    struct stat entry {};
    if (::lstat(native.constData(), &entry) != 0) {
        return {false, QStringLiteral("The backup folder %1 cannot be read.").arg(folder)};
    }
    struct stat target = entry;
    if (S_ISLNK(entry.st_mode) && (entry.st_uid != ::geteuid() || ::stat(native.constData(), &target) != 0)) {
        return {false, QStringLiteral("The backup folder %1 is a link that is not yours; no backup is kept there.")
                           .arg(folder)};
    }
    if (!S_ISDIR(target.st_mode)) {
        return {false, QStringLiteral("The backup folder %1 is not a folder.").arg(folder)};
    }
    if (target.st_uid != ::geteuid()) {
        return {false,
                QStringLiteral("The backup folder %1 belongs to another user; no backup is kept there.").arg(folder)};
    }
    return {};
#else
    if (!QFileInfo(folder).isDir()) return {false, QStringLiteral("The backup folder %1 is not a folder.").arg(folder)};
    return {};
#endif
}

}  // namespace

QString folderFor(const QString& autoBackupPath) {
    QString base = QDir::fromNativeSeparators(autoBackupPath.trimmed());
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = settings::backupFolderDefault();
    return QDir::cleanPath(base + QStringLiteral("/backup"));
}

FolderResult prepareFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.exists() && !info.isSymLink()) {
        const QString parent = info.absolutePath();
        if (!QDir().mkpath(parent)) {
            return {false, QStringLiteral("The backup folder %1 cannot be created.").arg(folder)};
        }
        // If another process makes it first, the checks below judge that one.
        QDir().mkdir(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return checkOwnFolder(folder);
}

QString namePart(const QString& label) {
    QString part = label.mid(label.lastIndexOf(QLatin1Char('/')) + 1).left(50).toLower().trimmed();
    part.remove(QStringLiteral(".rtf"));
    part.remove(QStringLiteral("pexira! - file not saved."));
    return part;
}

QString fileName(const QString& label, const QDateTime& now) {
    const QString stamp = now.toString(QStringLiteral("dd_HHmmss"));
    const QString part = namePart(label);
    if (part.size() > 3) return QStringLiteral("~t_") + part + QLatin1Char('_') + stamp + QStringLiteral(".rtf");
    return QStringLiteral("~t_") + stamp + QStringLiteral(".rtf");
}

RotationResult rotate(const QString& folder) {
    RotationResult result;
    const FolderResult ready = prepareFolder(folder);
    if (!ready.ok) {
        result.error = ready.error;
        return result;
    }
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("~t*.rtf")});
    // Without QDir::CaseSensitive the pattern matches in any case.
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    QStringList names = dir.entryList();
    if (names.size() <= kKeep) return result;
    std::sort(names.begin(), names.end());
    for (int i = 0; i < kPruneCount; ++i) {
        if (dir.remove(names[i])) {
            ++result.deleted;
        } else {
            result.error = QStringLiteral("The old backup %1 cannot be deleted.").arg(dir.filePath(names[i]));
        }
    }
    return result;
}

}  // namespace pexira::backup
