// Convert > Paste from... "0. Detect...": the clipboard's text ranked by the
// encodings it is likely in, and pasted with the one the user chooses, as
// that encoding's own Paste from entry pastes it.
#pragma once

namespace pexira {

class FeatureHost;

// Binds "pasteDetect".
void bindDetectCommands(FeatureHost& host);

}  // namespace pexira
