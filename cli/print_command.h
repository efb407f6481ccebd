// pexira-cli print: prints a document on A4 into a PDF file, as File > Print does.
#pragma once

#include <string>
#include <vector>

namespace pexira::cli {

// Runs the command with the arguments after "print"; returns the exit status.
int runPrint(const std::vector<std::string>& args);

}  // namespace pexira::cli
