// pexira-cli convert -d: many files converted in one process, several at a
// time, each into its own file of the output folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/conversion.h"
#include "cli/options.h"
#include "cli/terminal_progress.h"

namespace pexira::cli {

struct BatchPlan {
    std::vector<std::string> inputs;
    std::vector<std::filesystem::path> outputs;  // one for each input
    std::filesystem::path folder;
    unsigned jobs = 1;  // threads: never more than there are files
};

// The batch that -d (--output-dir) asks for, or nothing without it. Throws
// UsageError for what cannot run as a batch: -d with -o, no files, standard
// input among them, --jobs that is not a positive number or comes without -d,
// two inputs that would be written to the same file.
std::optional<BatchPlan> planBatch(const Options& options, const Format& to);

// The file of each input in `folder`: its name without the extension, then
// "." and `extension`. Throws UsageError naming the first two inputs that
// would share a file.
std::vector<std::filesystem::path> batchOutputs(const std::vector<std::string>& inputs,
                                                const std::filesystem::path& folder, std::string_view extension);

// Converts every file of the plan, reporting each failure on standard error
// with the file's name and going on with the others; the bar of `progress`
// counts the files. Returns 0 when all were converted, 1 when any failed;
// throws Cancelled when Ctrl+C stopped the batch before its end (the files
// finished by then stay, none is left half-written) and InputError when the
// folder cannot be made.
int runBatch(const BatchPlan& plan, const Conversion& conversion, TerminalProgress& progress);

}  // namespace pexira::cli
