// What pexira-cli says about itself: --help, COMMAND --help and --version.
// The manual page pexira-cli(1) is made from the whole help at build time,
// so the two always agree.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pexira::cli {

// The usage lines of every command (after a usage error).
std::string usageText();
// The whole help: every command with every option.
std::string programHelp();
// The help of one command, or nothing when there is no such command.
std::optional<std::string> commandHelp(std::string_view command);
// "pexira-cli (Pexira!) VERSION" and the licence notice.
std::string versionText();

}  // namespace pexira::cli
