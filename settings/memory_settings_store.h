// A settings store held in memory, for tests and for runs that must not touch
// the user's settings.
#pragma once

#include <QHash>
#include <QString>

#include "settings/settings_store.h"

namespace pexira {

class MemorySettingsStore final : public SettingsStore {
public:
    QString read(const QString& key, const QString& defaultValue) const override;
    bool write(const QString& key, const QString& text) override;

    // While set, every write fails (returns false and stores nothing), as a
    // full disk or a read-only settings file would.
    void setFailWrites(bool fail) { failWrites_ = fail; }

    bool contains(const QString& key) const { return values_.contains(key); }
    qsizetype size() const { return values_.size(); }

private:
    QHash<QString, QString> values_;
    bool failWrites_ = false;
};

}  // namespace pexira
