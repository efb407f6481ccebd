// The checks and rewrites of the Options dialog, apart from its widgets.
#pragma once

#include <QString>

namespace pexira::options {

// A Mono export file name is valid when it is an absolute path in an existing
// folder, with a non-empty name ending ".txt" or ".xtg" in any case.
bool exportFileNameValid(const QString& path);

// The name with the extension of the chosen file type: a ".txt" or ".xtg"
// ending (any case) is replaced by the lower-case one, any other name gets it
// appended. The rest of the path keeps its case.
QString withExportExtension(const QString& path, bool xtg);

// Whether a name ends with ".xtg" in any case.
bool isXtgName(const QString& path);

// A size box's value as stored: its text, or `fallback` when the text's
// leading number is below 4 or above 75 ("abc" is 0).
QString sizeOrFallback(const QString& text, const QString& fallback);

}  // namespace pexira::options
