// pexira-cli print runs in a program of its own, pexira-cli-print: only it
// loads the fonts and the PDF writer, so every other command starts without them.
#pragma once

namespace pexira::cli {

// Replaces the running program with pexira-cli-print, given the same argument
// vector; returns only when that fails, with the exit status of the failure.
int runPrintHelper(char** argv);

}  // namespace pexira::cli
