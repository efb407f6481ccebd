// Start-up: the splash, the display font, the command-line document, the
// one-copy rule and the main window.
#pragma once

class QApplication;

namespace pexira {

// Runs the program; returns its exit status.
int runProgram(QApplication& app);

}  // namespace pexira
