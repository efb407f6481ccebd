// The exit status of a pexira-cli command: what it returns, or what its
// error says on standard error and means to a script.
#pragma once

#include <functional>

namespace pexira::cli {

// Runs the command; a usage error exits 2 with the usage text, a Ctrl+C 130,
// any other error 1, each with "pexira-cli: " and its message on standard error.
int exitStatus(const std::function<int()>& command);

}  // namespace pexira::cli
