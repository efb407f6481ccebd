// What "pexira --help" and "pexira --version" print. The manual page
// pexira(1) is made from the help at build time, so the two always agree.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pexira {

std::string programHelp();
// "pexira (Pexira!) VERSION" and the licence notice.
std::string versionText();

// The text that the arguments ask for ("--help", "-h" or "--version"
// anywhere among them), or nothing when they ask for the window.
std::optional<std::string> informationRequested(const std::vector<std::string>& args);

}  // namespace pexira
