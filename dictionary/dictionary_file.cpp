#include "dictionary/dictionary_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pexira {

// Takes the path beside the executable unless only the share copy exists, and encodes it with
// QFile::encodeName, the form that DictionaryDatabase decodes back with QFile::decodeName.
std::string dictionaryFile() {
    const QDir program(QCoreApplication::applicationDirPath());
    const QString own = program.filePath(QLatin1String(kDictionaryFileName));
    const QString shared =
        QDir::cleanPath(program.filePath(QLatin1String("../share/pexira/") + QLatin1String(kDictionaryFileName)));
    const QString& found = !QFileInfo::exists(own) && QFileInfo::exists(shared) ? shared : own;
    return QFile::encodeName(found).toStdString();
}

}  // namespace pexira
