#include "app/hyphenation/auto_hyphen.h"

#include "settings/settings_catalogue.h"

namespace pexira {

bool toggleAutoHyphen(bool wasOn, SettingsStore& store) {
    const bool on = !wasOn;
    settings::write(store, settings::keys::Hyphenation, settings::switchText(on));
    return on;
}

QString hyphenationStatusText(bool on) {
    return on ? QStringLiteral("Hyphenation: On") : QStringLiteral("Hyphenation: Off");
}

}  // namespace pexira
