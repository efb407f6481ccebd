// Adds a word list to a dictionary file, creating the file when it is missing.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "dictionary/word_list.h"

namespace pexira {

struct ImportFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ImportCounts {
    int words = 0;     // English entries created
    int meanings = 0;  // meanings linked to a word
};

// Adds `entries` to the dictionary file at `path` in one transaction.
// A word already present (the same lookKey()) gets the meanings it lacks
// appended; a new word becomes an entry, in the order words first appear. A
// meaning text already stored, under any word, is linked rather than stored
// again, so importing a list twice changes nothing. A missing file is built
// in a temporary file beside it and renamed into place once complete. `path`
// is a file name in the system's encoding. Throws ImportFailure, leaving the
// file as it was.
ImportCounts importWordList(const std::string& path, const std::vector<WordListEntry>& entries);

}  // namespace pexira
