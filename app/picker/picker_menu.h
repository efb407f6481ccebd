// Tools > Character Picker and Help > Keyboard Layouts: the picker and the
// keyboard charts, one of each for the window's life.
#pragma once

namespace pexira {

class FeatureHost;

// Binds "toolsPicker" and the charts "chartInscript", "chartTypewriter",
// "chartGist", "chartPanchami", "chartPanchari" and "chartVarityper".
void bindPickerCommands(FeatureHost& host);

}  // namespace pexira
