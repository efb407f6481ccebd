// Where the program finds the files it ships: its own folder (the build
// tree), then the installed data folder, <prefix>/share/pexira.
#pragma once

#include <QString>
#include <QStringList>

namespace pexira {

QString programFolder();
// The path of a shipped file, or empty when no folder has it.
QString shippedFile(const QString& name);
// The same for a program installed elsewhere than the main program:
// dataFromProgram is the installed data folder seen from its own folder.
QString shippedFile(const QString& name, const QString& dataFromProgram);

// The display font's file name.
inline constexpr char kDisplayFontFile[] = "ML-Pexira.ttc";
// The folders searched for the display font, in order: the program's own
// folder (the build tree), then the installed fonts folder,
// <prefix>/share/fonts/truetype/pexira, where fontconfig finds it as well.
QStringList displayFontFolders();
QStringList displayFontFolders(const QString& dataFromProgram);
// The display font's path, or empty when no folder has it.
QString displayFontFile();
QString displayFontFile(const QString& dataFromProgram);

}  // namespace pexira
