// Where the program finds the files it ships: its own folder (the build
// tree), then the installed data folder, <prefix>/share/pexira.
#pragma once

#include <QString>
#include <QStringList>

namespace pexira {

QString programFolder();
// The folders searched for shipped files, in order.
QStringList shippedFolders();
// The path of a shipped file, or empty when no folder has it.
QString shippedFile(const QString& name);

}  // namespace pexira
