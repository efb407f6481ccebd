#include "settings/qsettings_store.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <utility>

namespace pexira {

namespace {

QString userIniFile()
{
    // Only the path is taken from this object. The store itself opens the file
    // by name, which leaves out QSettings' system-wide fallback files: the
    // values are the user's alone.
    const QSettings locator(QSettings::IniFormat, QSettings::UserScope,
                            QString::fromLatin1(QSettingsStore::organisation),
                            QString::fromLatin1(QSettingsStore::application));
    return locator.fileName();
}

}  // namespace

QSettingsStore::QSettingsStore() : file_(userIniFile()) {}

QSettingsStore::QSettingsStore(QString iniFile) : file_(std::move(iniFile)) {}

QString QSettingsStore::read(const QString& key, const QString& defaultValue) const
{
    // A fresh QSettings checks the file on disk and reloads it when another
    // process changed it.
    QSettings settings(file_, QSettings::IniFormat);
    // An unreadable file reads as absent. A format error only means a line
    // could not be parsed; the keys that could be are still good.
    if (settings.status() == QSettings::AccessError)
        return defaultValue;
    settings.beginGroup(QString::fromLatin1(section));
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return defaultValue;
    // We write every value quoted where needed, so a list only comes from a
    // hand-edited line with unquoted commas: give back its text.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool QSettingsStore::write(const QString& key, const QString& text)
{
    QSettings settings(file_, QSettings::IniFormat);
    // isWritable() tries the file (or its folder) for writing. QSettings
    // replaces the file atomically on sync(), so a failed write leaves the old
    // file whole.
    if (settings.status() == QSettings::AccessError || !settings.isWritable())
        return false;
    // QSettings keeps the first error it met: a format error found on opening
    // would hide a later access error, so only a clean start can prove the
    // write. A malformed file is rewritten whole by this write; isWritable()
    // above is then the check.
    const bool parsedCleanly = settings.status() == QSettings::NoError;
    settings.beginGroup(QString::fromLatin1(section));
    settings.setValue(key, text);
    settings.endGroup();
    settings.sync();
    return !parsedCleanly || settings.status() == QSettings::NoError;
}

}  // namespace pexira
