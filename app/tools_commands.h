// The menu entries of the printing, options and information windows.
#pragma once

namespace pexira {

class MainWindow;

void bindToolsCommands(MainWindow& window);

}  // namespace pexira
