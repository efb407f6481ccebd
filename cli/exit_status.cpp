#include "cli/exit_status.h"

#include <cstdio>
#include <exception>

#include "cli/formats.h"
#include "cli/help_text.h"
#include "cli/options.h"
#include "cli/terminal_progress.h"

namespace pexira::cli {

int exitStatus(const std::function<int()>& command) {
    try {
        return command();
    } catch (const UsageError& e) {
        std::fprintf(stderr, "pexira-cli: %s\n%s", e.what(), usageText().c_str());
        return 2;
    } catch (const Cancelled&) {
        std::fprintf(stderr, "pexira-cli: cancelled\n");
        return 130;
    } catch (const InputError& e) {
        std::fprintf(stderr, "pexira-cli: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pexira-cli: %s\n", e.what());
        return 1;
    }
}

}  // namespace pexira::cli
