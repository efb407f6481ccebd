#include "cli/detect_command.h"

#include <cstdio>
#include <optional>

#include "cli/formats.h"
#include "cli/options.h"
#include "cli/read_input.h"
#include "cli/terminal_progress.h"
#include "detect/detect.h"
#include "richtext/document_file.h"
#include "text/utf8.h"

namespace pexira::cli {
namespace {

// The word list --words names (an error when it cannot be read), else the
// system's when it is there.
detect::WordList wordList(const Options& options) {
    std::string bytes;
    if (const std::optional<std::string> named = options.value("--words")) {
        const FileResult read = readWholeFile(*named, bytes);
        if (!read.ok) throw InputError(read.error);
    } else if (!readWholeFile(detect::kSystemWordList, bytes).ok) {
        return {};
    }
    return detect::WordList::fromHunspellDic(bytes);
}

}  // namespace

int runDetect(const std::vector<std::string>& args) {
    const Options options(args, {"--words"}, {});
    if (options.positionals().size() > 1) throw UsageError("detect reads one input");
    TerminalProgress progress;
    const std::string input = readInput(options.positionals(), progress);
    const detect::WordList words = wordList(options);
    const std::vector<detect::Candidate> found =
        detect::recognisedEncodings(detect::sourceOfBytes(input), words.empty() ? nullptr : &words);
    if (found.empty()) {
        std::fputs("pexira-cli: no Malayalam encoding recognised\n", stderr);
        return 3;
    }
    for (const detect::Candidate& c : found) {
        std::printf("%.*s\t%.2f\t%s\n", int(c.name.size()), c.name.data(), c.score,
                    encodeUtf8(c.sample).c_str());
    }
    return 0;
}

}  // namespace pexira::cli
