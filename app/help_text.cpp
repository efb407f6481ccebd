#include "app/help_text.h"

#include "program_info.h"

namespace pexira {

std::string programHelp() {
    return "Usage: pexira [QT-OPTION]... [DOCUMENT]\n"
           "Opens the Pexira! word processor for Malayalam, with DOCUMENT (an RTF file) in\n"
           "its window when given. Text is typed through the Malayalam keyboard layouts\n"
           "into the ML-TT glyphs of the display font ML-Pexira and saved as RTF.\n"
           "The words after the options make one path, spaces included, so a path with\n"
           "spaces needs no quotes; double quotes in it are removed.\n"
           "\n"
           "When the options allow one copy only, starting without DOCUMENT brings the\n"
           "copy that is already running to the front.\n"
           "\n"
           "Options:\n"
           "  -h, --help             show this help and exit\n"
           "      --version          show the version and exit\n"
           "Qt's own options are taken too, for example -platform NAME, -style NAME,\n"
           "-reverse and -session NAME.\n";
}

std::string versionText() { return "pexira (Pexira!) " PEXIRA_VERSION "\n" PEXIRA_VERSION_NOTICE; }

std::optional<std::string> informationRequested(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") return programHelp();
    }
    for (const std::string& arg : args) {
        if (arg == "--version") return versionText();
    }
    return std::nullopt;
}

}  // namespace pexira
