// pexira-cli dict: looks a word up in the English-Malayalam dictionary, and
// dict import adds a word list to a dictionary file.
#pragma once

#include <string>
#include <vector>

namespace pexira::cli {

// dict [--db FILE] [--to mltt|unicode] WORD
// dict import [--db FILE] LIST.tsv
// Returns the exit status: 0 found (or imported), 3 not found, 1 the file
// cannot be opened or read (or a bad list), 2 a usage error (thrown).
int runDict(const std::vector<std::string>& args);

}  // namespace pexira::cli
