// The user's settings store on disk: an INI file through QSettings, under the
// organisation "ORV" and the application "Pexira!", every key in the section
// "Pexira!" (written "[Pexira%21]", as QSettings escapes it). On Linux the
// file is $XDG_CONFIG_HOME/ORV/Pexira!.ini.
//
// Nothing is cached: each read and write opens the file anew, so a value
// written by another copy of the program is seen by the next read, and each
// write is on disk before write() returns.
#pragma once

#include <QString>

#include "settings/settings_store.h"

namespace pexira {

class QSettingsStore final : public SettingsStore {
public:
    static constexpr const char* organisation = "ORV";
    static constexpr const char* application = "Pexira!";
    static constexpr const char* section = "Pexira!";

    // The user's store, in the per-user configuration folder.
    QSettingsStore();
    // A store in the given INI file (the same section and format).
    explicit QSettingsStore(QString iniFile);

    QString fileName() const { return file_; }

    QString read(const QString& key, const QString& defaultValue) const override;
    bool write(const QString& key, const QString& text) override;

private:
    QString file_;
};

}  // namespace pexira
