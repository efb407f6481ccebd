#include "app/options/option_rules.h"

#include <QDir>
#include <QFileInfo>

#include "settings/settings_catalogue.h"

namespace pexira::options {
namespace {

bool endsWithExtension(const QString& path) {
    return path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".xtg"), Qt::CaseInsensitive);
}

}  // namespace

bool exportFileNameValid(const QString& path) {
    if (!QDir::isAbsolutePath(path) || !endsWithExtension(path)) return false;
    const QFileInfo file(path);
    // "…/.txt" has no name before its extension.
    if (file.fileName().size() <= 4) return false;
    return QFileInfo(file.absolutePath()).isDir();
}

QString withExportExtension(const QString& path, bool xtg) {
    const QString extension = xtg ? QStringLiteral(".xtg") : QStringLiteral(".txt");
    return (endsWithExtension(path) ? path.chopped(4) : path) + extension;
}

bool isXtgName(const QString& path) { return path.endsWith(QLatin1String("xtg"), Qt::CaseInsensitive); }

QString sizeOrFallback(const QString& text, const QString& fallback) {
    const double value = settings::leadingNumber(text);
    return value > 75 || value < 4 ? fallback : text;
}

}  // namespace pexira::options
