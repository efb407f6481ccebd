// The texts of the help, About and credits windows.
#pragma once

#include <QString>

namespace pexira::info {

QString helpText();
QString creditsText();

}  // namespace pexira::info
