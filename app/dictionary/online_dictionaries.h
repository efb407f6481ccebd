// The online dictionaries as the windows use them: the stored addresses, the
// connection probe and opening the pages in the browser.
#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

#include "settings/settings_catalogue.h"

namespace pexira {

class SettingsStore;

class OnlineDictionaries {
public:
    explicit OnlineDictionaries(SettingsStore& settings) : settings_(settings) {}

    // The values of "Dictionary0" to "Dictionary4", in key order.
    QStringList addresses(settings::DictionaryReading reading) const;
    // Stores `list` under keys 0, 1, … and empty values under the rest.
    void store(const QStringList& list);

    // Fetches "ProbeAddress": true when the internet answered.
    bool isOnline() const;
    void setProbeTimeout(std::chrono::milliseconds timeout) { probeTimeout_ = timeout; }

    // Opens, with the desktop's browser, each address of 3 or more characters
    // that is a web address, followed by the percent-encoded word.
    void open(settings::DictionaryReading reading, const QString& word) const;

private:
    SettingsStore& settings_;
    std::chrono::milliseconds probeTimeout_ = std::chrono::seconds(10);
};

}  // namespace pexira
