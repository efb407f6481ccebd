// pexira-cli convert: reads a document in one format and writes it in another.
#pragma once

#include <string>
#include <vector>

#include "cli/formats.h"

namespace pexira::cli {

// Runs the command with the arguments after "convert"; returns the exit status.
int runConvert(const std::vector<std::string>& args, const ConvertOptions& defaults);

}  // namespace pexira::cli
