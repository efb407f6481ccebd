// Where the dictionary file is looked for: the program folder, then
// <prefix>/share/pexira.
#pragma once

#include <QString>

namespace pexira {

inline constexpr const char* kDictionaryFileName = "engmal.db";

// The first of the program folder's and the shared folder's engmal.db that
// exists; the program folder's when neither does. Needs a QCoreApplication.
QString dictionaryFile();

}  // namespace pexira
