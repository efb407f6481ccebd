// pexira-cli type: types keys through a keyboard layout into an empty
// document and prints the result.
#pragma once

#include <string>
#include <vector>

#include "cli/formats.h"

namespace pexira::cli {

// Runs the command with the arguments after "type"; returns the exit status.
// `fonts` gives the Malayalam and English fonts of typed text.
int runType(const std::vector<std::string>& args, const ConvertOptions& fonts);

}  // namespace pexira::cli
