// Binds the page-layout entries to the main window: Copy to "3. Mono",
// "4. Mbi", "5. FML", Paste from "3. Mono", "4. MBI", "5. FML or GIST-ML",
// File > Export... and Import....
#pragma once

namespace pexira {

class FeatureHost;

void bindPublishingCommands(FeatureHost& host);

// Ctrl+Shift+C in the editor.
void copyMonoSelectionOf(FeatureHost& host);

}  // namespace pexira
