// The folder of timed backups, their names, and the pruning at start-up.
#pragma once

#include <QDateTime>
#include <QString>

namespace pexira::backup {

// The backup folder under AutoBackupPath: "<path>/backup". A path that is
// empty or not absolute would put backups at the root or wherever the program
// was started; the computed default folder is used instead.
QString folderFor(const QString& autoBackupPath);

struct FolderResult {
    bool ok = true;
    QString error;  // what is wrong, for the status line
};

// Makes sure `folder` can take backups: creates it (and the folders above it)
// when missing, itself with owner-only permissions. A folder that exists must
// be a folder owned by this user (a symbolic link to one must be owned by
// this user as well); a folder of another user is not used, since whoever owns
// it could read or replace the backups.
FolderResult prepareFolder(const QString& folder);

// The name part of a backup of the document labelled `label`: up to 50
// characters after the label's last "/", lower-cased and trimmed, with every
// ".rtf" and every "pexira! - file not saved." taken out.
QString namePart(const QString& label);

// "~t_" + name part + "_" + "dd_hhmmss" + ".rtf" when the name part is longer
// than 3 characters, else "~t_" + "dd_hhmmss" + ".rtf" (day of the month,
// hours 00-23, minutes, seconds).
QString fileName(const QString& label, const QDateTime& now);

struct RotationResult {
    int deleted = 0;
    QString error;  // empty unless the folder could not be used or a file stayed
};

// Start-up pruning: when the folder holds 251 or more backups (files matching
// "~t*.rtf", any case), deletes the 50 that come first in name order;
// otherwise deletes nothing. Creates the folder when missing.
RotationResult rotate(const QString& folder);

}  // namespace pexira::backup
