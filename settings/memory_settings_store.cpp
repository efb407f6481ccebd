/*
 * Keeps settings in a hash: read returns the default for absent keys, and write refuses while
 * failWrites_ is set.
 */
#include "settings/memory_settings_store.h"

namespace pexira {

QString MemorySettingsStore::read(const QString& key, const QString& defaultValue) const
{
    const auto it = values_.constFind(key);
    return it == values_.constEnd() ? defaultValue : *it;
}

bool MemorySettingsStore::write(const QString& key, const QString& text)
{
    if (failWrites_)
        return false;
    values_.insert(key, text);
    return true;
}

}  // namespace pexira
