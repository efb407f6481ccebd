// Pexira!: the word processor.
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "app/heap_policy.h"
#include "app/help_text.h"
#include "app/startup.h"
#include "program_info.h"

int main(int argc, char** argv) {
    pexira::keepLargeBlocksOffTheHeap();
    // --help and --version need no display.
    if (const auto text = pexira::informationRequested(std::vector<std::string>(argv + 1, argv + argc))) {
        std::fputs(text->c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(PEXIRA_VERSION));
    // Wayland compositors find the desktop entry, and so the icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(PEXIRA_APP_ID));
    return pexira::runProgram(app);
}
