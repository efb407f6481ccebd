// Tools > Character Picker and Help > Keyboard Layouts: the picker and the
// keyboard charts, one of each for the window's life.
#pragma once

namespace pexira {

class FeatureHost;

// Binds "toolsPicker", "chartInscript", "chartTypewriter" and "chartGist".
void bindPickerCommands(FeatureHost& host);

}  // namespace pexira
