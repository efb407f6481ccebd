// The input of a command: a file, or standard input when none is named or it is "-".
#pragma once

#include <string>
#include <vector>

#include "cli/terminal_progress.h"

namespace pexira::cli {

// Reads the first positional argument's file, or standard input. Throws
// InputError when it cannot be read and Cancelled when Ctrl+C ends a wait
// for standard input.
std::string readInput(const std::vector<std::string>& positionals, const TerminalProgress& progress);

}  // namespace pexira::cli
