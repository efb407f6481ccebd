// Convert > Paste from... entries 6 to 42 in the window: the clipboard's
// text converted by the member and inserted at the caret.
#pragma once

#include "import/members.h"

namespace pexira {

class FeatureHost;

// Runs one member on the window's editor as a long command: refused while
// another runs; marks the document modified.
void runPasteFrom(FeatureHost& host, const import::Member& member);

// Binds the entries whose converters are built ("paste6", "paste7", ...).
void bindPasteFromCommands(FeatureHost& host);

}  // namespace pexira
