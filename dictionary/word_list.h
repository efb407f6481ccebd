// Word lists: UTF-8 text, one English word a line followed by its meanings,
// each after a TAB.
//
//   water<TAB>വെള്ളം<TAB>ജലം
//
// A line starting with "#" is a comment; blank lines are skipped; lines end
// in LF or CR LF; a leading byte-order mark is ignored. Fields are trimmed of
// spaces and empty fields are ignored. Meanings are Unicode Malayalam and are
// kept as their ML-TT glyphs.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "text/mltext.h"

namespace pexira {

struct WordListEntry {
    std::u16string word;
    std::vector<MlText> meanings;
};

struct WordListError {
    int line = 0;        // 1-based
    std::string reason;  // UTF-8
};

// Every entry of the list in file order, or the first line that is not
// one.
std::variant<std::vector<WordListEntry>, WordListError> parseWordList(std::string_view bytes);

}  // namespace pexira
