// Start-up: the splash, the display font, the command-line document, the
// one-copy rule and the main window.
#pragma once

class QApplication;
class QString;

namespace pexira {

class MainWindow;

// Runs the program; returns its exit status.
int runProgram(QApplication& app);

// Shows the main window and then opens the command-line document (none when
// `document` is empty). A document that cannot be opened is reported over
// the window, which goes on with a new document: the window exists and shows
// before any message box, so closing the box never closes the last window.
void showMainWindow(MainWindow& window, const QString& document);

}  // namespace pexira
