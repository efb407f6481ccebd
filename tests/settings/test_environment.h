// Every settings test process runs with its own fresh home, configuration
// and data folders, and without "Temp"/"TEMP", so that no stored key of the
// user's leaks in and every computed default is known.
#pragma once

#include <QString>

#include <ostream>
#include <vector>

#include "settings/settings_store.h"

// Lets test failures show QString values as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace pexira::test {

QString homeFolder();        // $HOME; holds an empty "Documents" folder
QString configFolder();      // $XDG_CONFIG_HOME
QString dataFolder();        // $XDG_DATA_HOME

struct ExpectedDefault {
    QString key;
    QString reader;  // empty: the default of every reader
    QString value;
};

// Every row the settings catalogue must have, in this test environment.
std::vector<ExpectedDefault> expectedDefaults();

// Checks that each key of expectedDefaults() reads its default from store.
void expectEveryDefault(const SettingsStore& store);

}  // namespace pexira::test
