#include "dictionary/dictionary_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pexira {

QString dictionaryFile() {
    const QDir program(QCoreApplication::applicationDirPath());
    const QString own = program.filePath(QLatin1String(kDictionaryFileName));
    if (QFileInfo::exists(own)) return own;
    const QString shared =
        QDir::cleanPath(program.filePath(QLatin1String("../share/pexira/") + QLatin1String(kDictionaryFileName)));
    if (QFileInfo::exists(shared)) return shared;
    return own;
}

}  // namespace pexira
