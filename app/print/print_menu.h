// File > Print...: the Print dialog over the editor's document.
#pragma once

namespace pexira {

class FeatureHost;

// Binds "filePrint"; the dialog runs as a long command.
void bindPrintCommands(FeatureHost& host);

}  // namespace pexira
