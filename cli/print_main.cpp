// pexira-cli-print: pexira-cli print, started by pexira-cli with its own
// argument vector ("pexira-cli", "print", the command's arguments).
#include <string>
#include <vector>

#include "cli/exit_status.h"
#include "cli/options.h"
#include "cli/print_command.h"

int main(int argc, char** argv) {
    return pexira::cli::exitStatus([argc, argv] {
        if (argc < 2 || std::string(argv[1]) != "print") {
            throw pexira::cli::UsageError("pexira-cli-print runs as pexira-cli print");
        }
        return pexira::cli::runPrint(std::vector<std::string>(argv + 2, argv + argc));
    });
}
