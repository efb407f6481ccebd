// Where the program finds the files it ships: its own folder, then
// <prefix>/share/pexira.
#pragma once

#include <QString>

namespace pexira {

QString programFolder();
// The path of a shipped file, or empty when neither folder has it.
QString shippedFile(const QString& name);

}  // namespace pexira
