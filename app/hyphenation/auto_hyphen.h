// Tools > Hyphenation > "&Auto Hyphen": typing-time hyphenation on or off.
#pragma once

#include <QString>

namespace pexira {

class SettingsStore;

// The state after the toggle is chosen while it is `wasOn`, saved at once as
// "Hyphenation" ("On" or "Off"). The window shows the result with the item's
// check mark and hyphenationStatusText(), and hands it to the typing engine.
bool toggleAutoHyphen(bool wasOn, SettingsStore& store);

// The status-bar field: "Hyphenation: On" or "Hyphenation: Off".
QString hyphenationStatusText(bool on);

}  // namespace pexira
