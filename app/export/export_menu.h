// Binds the "Copy to..." entries 6 to 23 and Edit > "Correct Chandrakala Bug"
// to the main window.
#pragma once

#include "app/export/export_commands.h"

namespace pexira {

class FeatureHost;

// `openPage` writes and opens Matweb's page.
void bindExportCommands(FeatureHost& host, PageOpener openPage = openHtmlPage);

}  // namespace pexira
