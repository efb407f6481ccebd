// The document's entries in the window: File > New, Open, Save, Save As and
// Auto Save, the Edit entries, and Format's alignment, style and Autoformat.
#pragma once

namespace pexira {

class FeatureHost;

// Binds them to the host's document commands.
void bindDocumentCommands(FeatureHost& host);

}  // namespace pexira
