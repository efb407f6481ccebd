// Tools > Options... and Format > Set Font...: the Options and default fonts
// dialogs, and what their choices change in the window.
#pragma once

namespace pexira {

class FeatureHost;

// Binds "toolsOptions" and "formatSetFont".
void bindOptionsCommands(FeatureHost& host);

}  // namespace pexira
