// pexira-cli: the engines of the word processor for scripts and batch work.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/convert_command.h"
#include "cli/detect_command.h"
#include "cli/dict_command.h"
#include "cli/exit_status.h"
#include "cli/formats.h"
#include "cli/help_text.h"
#include "cli/options.h"
#include "cli/print_helper.h"
#include "cli/type_command.h"

namespace {

// "--help" before any "--": the command's help instead of running it.
bool helpRequested(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--") return false;
        if (arg == "--help") return true;
    }
    return false;
}

int listFormats(const std::vector<std::string>& args) {
    if (!args.empty()) throw pexira::cli::UsageError("formats takes no arguments");
    for (const pexira::cli::Format& f : pexira::cli::formats()) {
        const char* direction = f.read && f.write ? "both" : f.read ? "in" : "out";
        std::printf("%.*s\t%s\t%.*s\n", int(f.name.size()), f.name.data(), direction, int(f.description.size()),
                    f.description.data());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return pexira::cli::exitStatus([argc, argv] {
        const std::vector<std::string> all(argv + 1, argv + argc);
        if (all.empty()) throw pexira::cli::UsageError("no command given");
        const std::string& command = all[0];
        const std::vector<std::string> rest(all.begin() + 1, all.end());
        if (command == "-h" || command == "--help" || command == "help") {
            std::fputs(pexira::cli::programHelp().c_str(), stdout);
            return 0;
        }
        if (command == "--version") {
            std::fputs(pexira::cli::versionText().c_str(), stdout);
            return 0;
        }
        if (const auto help = pexira::cli::commandHelp(command); help && helpRequested(rest)) {
            std::fputs(help->c_str(), stdout);
            return 0;
        }
        if (command == "formats") return listFormats(rest);
        if (command == "convert") return pexira::cli::runConvert(rest, pexira::cli::defaultConvertOptions());
        if (command == "type") return pexira::cli::runType(rest, pexira::cli::defaultConvertOptions());
        if (command == "print") return pexira::cli::runPrintHelper(argv);
        if (command == "dict") return pexira::cli::runDict(rest);
        if (command == "detect") return pexira::cli::runDetect(rest);
        throw pexira::cli::UsageError("unknown command \"" + command + "\"");
    });
}
