#include "app/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pexira {

QString programFolder() { return QCoreApplication::applicationDirPath(); }

QStringList shippedFolders() {
    // PEXIRA_DATA_FROM_BIN: the installed data folder seen from the installed
    // program's folder, "../share/pexira" in the usual layout.
    return {programFolder(), QDir::cleanPath(QDir(programFolder()).filePath(QStringLiteral(PEXIRA_DATA_FROM_BIN)))};
}

QString shippedFile(const QString& name) {
    for (const QString& folder : shippedFolders()) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}

}  // namespace pexira
