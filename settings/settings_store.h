// The per-user settings store: text values under fixed key names. Every
// reader asks at the moment it needs a value and supplies its own default
// (see settings_catalogue.h); every writer writes through at once.
#pragma once

#include <QString>

namespace pexira {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored text of key, or defaultValue when the key was never written
    // or the store cannot be read.
    virtual QString read(const QString& key, const QString& defaultValue) const = 0;

    // Stores text under key, replacing any earlier value, so that every later
    // read sees it (in this process and in others). Returns false when the
    // value could not be stored; callers that save on the user's behalf
    // report that, the rest go on.
    virtual bool write(const QString& key, const QString& text) = 0;
};

}  // namespace pexira
