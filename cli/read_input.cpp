#include "cli/read_input.h"

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>

#include "cli/formats.h"
#include "richtext/document_file.h"

namespace pexira::cli {

std::string readInput(const std::vector<std::string>& positionals, const TerminalProgress& progress) {
    std::string bytes;
    if (positionals.empty() || positionals[0] == "-") {
        // A file given as standard input is read into room of its size.
        struct stat st {};
        if (::fstat(0, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) bytes.reserve(std::size_t(st.st_size) + 1);
        char buffer[1 << 16];
        for (;;) {
            const std::size_t n = std::fread(buffer, 1, sizeof buffer, stdin);
            bytes.append(buffer, n);
            if (n == sizeof buffer) continue;
            if (std::feof(stdin)) break;
            // A Ctrl+C ends a read that waits for input (EINTR).
            progress.check();
            if (errno != EINTR) throw InputError("cannot read standard input");
            std::clearerr(stdin);
        }
        return bytes;
    }
    const FileResult read = readWholeFile(positionals[0], bytes);
    if (!read.ok) throw InputError(read.error);
    return bytes;
}

}  // namespace pexira::cli
