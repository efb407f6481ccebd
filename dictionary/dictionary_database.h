// The English-Malayalam dictionary file, opened read-only, and Look.
//
// The file holds three tables, read by column position:
//   english(eid, eword)      an English entry
//   engmal(eid, mid)         links an entry to a meaning, many to many
//   malayalam(mid, meaning)  a meaning as ML-TT text (the Windows-1252
//                            characters of its bytes)
// Identifiers are decimal text and compared as text.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/mltext.h"

namespace pexira {

struct LookResult {
    // English entries the word matched; a matched entry may have no meanings.
    int entries = 0;
    // Every meaning of every matched entry, in query order.
    std::vector<MlText> meanings;
};

// The word as Look queries it: ASCII letters upper-cased (as SQLite's upper()
// does, other letters kept), spaces trimmed at both ends.
std::u16string lookKey(std::u16string_view word);

class DictionaryDatabase {
public:
    // Opens `path` (a file name in the system's encoding) read-only under a
    // connection name of its own; a missing file is never created. See
    // isOpen().
    explicit DictionaryDatabase(const std::string& path);
    ~DictionaryDatabase();
    DictionaryDatabase(const DictionaryDatabase&) = delete;
    DictionaryDatabase& operator=(const DictionaryDatabase&) = delete;

    // Whether the file opened and holds the three tables.
    bool isOpen() const { return queries_ != nullptr; }
    const std::string& path() const { return path_; }

    // Looks `word` up: the entries whose upper-cased English word is LIKE
    // lookKey(word) (the word bound as a parameter, so "%" and "_" are
    // wildcards and "'" a plain character), each entry's links in order, each
    // link's meanings in order. Nothing when the file is not open or cannot
    // be read.
    std::optional<LookResult> look(std::u16string_view word);

private:
    struct Queries;

    std::string path_;
    std::string connection_;
    std::unique_ptr<Queries> queries_;  // null unless the file opened
};

}  // namespace pexira
