#include "app/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pexira {

QString programFolder() { return QCoreApplication::applicationDirPath(); }

QString shippedFile(const QString& name) {
    const QString own = QDir(programFolder()).filePath(name);
    if (QFileInfo::exists(own)) return own;
    const QString shared = QDir(programFolder()).filePath(QStringLiteral("../share/pexira/") + name);
    if (QFileInfo::exists(shared)) return QDir::cleanPath(shared);
    return {};
}

}  // namespace pexira
