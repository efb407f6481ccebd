#include "app/dictionary/online_dictionaries.h"

#include <QDesktopServices>
#include <QUrl>

#include "settings/settings_store.h"
#include "app/dictionary/connection_probe.h"
#include "app/dictionary/online_address.h"

namespace pexira {

namespace {
constexpr int kAddressKeys = 5;
}

QStringList OnlineDictionaries::addresses(settings::DictionaryReading reading) const {
    QStringList list;
    for (int i = 0; i < kAddressKeys; ++i) list << settings::read(settings_, settings::dictionary(i, reading));
    return list;
}

void OnlineDictionaries::store(const QStringList& list) {
    for (int i = 0; i < kAddressKeys; ++i) {
        settings::write(settings_, settings::dictionary(i, settings::DictionaryReading::StoredOnly),
                        i < list.size() ? list[i] : QString());
    }
}

bool OnlineDictionaries::isOnline() const {
    const QUrl probe(settings::read(settings_, settings::keys::ProbeAddress));
    return probe.isValid() && checkConnection(probe, probeTimeout_);
}

void OnlineDictionaries::open(settings::DictionaryReading reading, const QString& word) const {
    for (const QString& address : addresses(reading)) {
        if (address.size() < 3) continue;
        if (const std::optional<QUrl> url = lookupUrl(address, word)) QDesktopServices::openUrl(*url);
    }
}

}  // namespace pexira
