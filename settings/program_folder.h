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
// The same for a program installed elsewhere than the main program:
// dataFromProgram is the installed data folder seen from its own folder.
QString shippedFile(const QString& name, const QString& dataFromProgram);

}  // namespace pexira
