// pexira-cli detect: which legacy Malayalam encodings a text is likely in.
#pragma once

#include <string>
#include <vector>

namespace pexira::cli {

// Prints the likely encodings, best first, one a line: the format name, the
// score and the beginning of the text read in that encoding, separated by
// tabs. Returns 3 when none is recognised.
int runDetect(const std::vector<std::string>& args);

}  // namespace pexira::cli
