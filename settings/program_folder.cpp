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

// PEXIRA_DATA_FROM_BIN: the installed data folder seen from the installed
// program's folder, "../share/pexira" in the usual layout.
QString shippedFile(const QString& name) { return shippedFile(name, QStringLiteral(PEXIRA_DATA_FROM_BIN)); }

QString shippedFile(const QString& name, const QString& dataFromProgram) {
    for (const QString& folder : foldersFrom(dataFromProgram)) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}

QStringList displayFontFolders(const QString& dataFromProgram) {
    // PEXIRA_FONTS_FROM_DATA: the installed fonts folder seen from the
    // installed data folder, "../fonts/truetype/pexira" in the usual layout.
    const QString data = QDir(programFolder()).filePath(dataFromProgram);
    return {programFolder(), QDir::cleanPath(QDir(data).filePath(QStringLiteral(PEXIRA_FONTS_FROM_DATA)))};
}

QStringList displayFontFolders() { return displayFontFolders(QStringLiteral(PEXIRA_DATA_FROM_BIN)); }

QString displayFontFile() { return displayFontFile(QStringLiteral(PEXIRA_DATA_FROM_BIN)); }

QString displayFontFile(const QString& dataFromProgram) {
    for (const QString& folder : displayFontFolders(dataFromProgram)) {
        const QString path = QDir(folder).filePath(QLatin1String(kDisplayFontFile));
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}

}  // namespace pexira
