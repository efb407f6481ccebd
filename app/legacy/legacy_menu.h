// File > Open of a document typed in legacy Malayalam fonts: the window asks
// once whether to convert its legacy runs to ML-TT.
#pragma once

#include <QString>

#include "legacy/font_table.h"

namespace pexira {

class FeatureHost;
class SettingsStore;

// The built-in font table with the user's patterns of "LegacyFontNames" in
// front; `problems` receives the entries that were left out, one a line.
legacy::FontTable legacyFontTable(SettingsStore& store, QString& problems);

// Asks "This document uses legacy Malayalam fonts (NAMES). Convert them to
// ML-TT?" when the editor's document has runs in such fonts. Yes converts them
// as one undo step and marks the document modified; No leaves it as it is.
void offerLegacyConversion(FeatureHost& host);

// Asks it after every File > Open that loaded a file.
void bindLegacyOpen(FeatureHost& host);

}  // namespace pexira
