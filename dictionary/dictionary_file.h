// Where the dictionary file is looked for: the program folder, then
// <prefix>/share/pexira.
#pragma once

#include <string>

namespace pexira {

inline constexpr const char* kDictionaryFileName = "engmal.db";

// The first of the program folder's and the shared folder's engmal.db that
// exists; the program folder's when neither does: a file name in the
// system's encoding. Needs a QCoreApplication.
std::string dictionaryFile();

}  // namespace pexira
