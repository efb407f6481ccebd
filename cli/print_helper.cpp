#include "cli/print_helper.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "cli/formats.h"

namespace pexira::cli {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHelperName = "pexira-cli-print";

// Next to this program in the build tree; in an installation, the helper
// folder seen from the program folder (PEXIRA_HELPER_FROM_BIN).
fs::path helperPath() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) throw InputError("cannot find the folder of pexira-cli: " + error.message());
    const fs::path folder = self.parent_path();
    if (fs::path beside = folder / kHelperName; fs::exists(beside, error)) return beside;
    return (folder / PEXIRA_HELPER_FROM_BIN / kHelperName).lexically_normal();
}

}  // namespace

int runPrintHelper(char** argv) {
    const fs::path helper = helperPath();
    ::execv(helper.c_str(), argv);
    throw InputError("cannot run " + helper.string() + ": " + std::strerror(errno));
}

}  // namespace pexira::cli
