#include "settings/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pexira {

QString programFolder() { return QCoreApplication::applicationDirPath(); }

namespace {

QStringList foldersFrom(const QString& dataFromProgram) {
    return {programFolder(), QDir::cleanPath(QDir(programFolder()).filePath(dataFromProgram))};
}

}  // namespace

QStringList shippedFolders() {
    // PEXIRA_DATA_FROM_BIN: the installed data folder seen from the installed
    // program's folder, "../share/pexira" in the usual layout.
    return foldersFrom(QStringLiteral(PEXIRA_DATA_FROM_BIN));
}

QString shippedFile(const QString& name) { return shippedFile(name, QStringLiteral(PEXIRA_DATA_FROM_BIN)); }

QString shippedFile(const QString& name, const QString& dataFromProgram) {
    for (const QString& folder : foldersFrom(dataFromProgram)) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}

}  // namespace pexira
