/*
 * Gives each test process a fresh temporary root with home, config, data and runtime folders.
 * Before any test runs, it points HOME and the XDG variables at them and clears Temp and TEMP, and
 * it removes the root after all tests. The folder accessors build paths under that root, so they
 * work only between those two steps. expectedDefaults() lists every catalogue row with the default
 * it has in this environment, computed from the same folders. expectEveryDefault finds each listed
 * row in the catalogue by key and reader and checks what the store reads for it.
 */
#include "test_environment.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "settings/settings_catalogue.h"

namespace pexira::test {

namespace {

// Set by Environment::SetUp and cleared by TearDown. The folder accessors use it without a check,
// so they are valid only in between.
std::unique_ptr<QTemporaryDir> root;

class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        root = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(root->isValid());
        // Documents must exist: the Mono export default skips a documents folder that is missing.
        ASSERT_TRUE(QDir().mkpath(homeFolder() + QStringLiteral("/Documents")));
        ASSERT_TRUE(QDir().mkpath(configFolder()));
        // Set after the folders exist and before any test reads a path, so every computed default
        // comes from these folders.
        qputenv("HOME", homeFolder().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", configFolder().toLocal8Bit());
        qputenv("XDG_DATA_HOME", dataFolder().toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", root->filePath(QStringLiteral("runtime")).toLocal8Bit());
        // Either variable would otherwise decide the AutoBackupPath default ahead of dataFolder().
        qunsetenv("Temp");
        qunsetenv("TEMP");
    }
    // Destroying the QTemporaryDir removes the root and everything the tests wrote in it.
    void TearDown() override { root.reset(); }
};

// Registered during static initialisation, so gtest runs SetUp before the first test; gtest takes
// ownership of the Environment.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new Environment);

}  // namespace

QString homeFolder()
{
    return root->filePath(QStringLiteral("home"));
}

QString configFolder()
{
    return root->filePath(QStringLiteral("config"));
}

QString dataFolder()
{
    return root->filePath(QStringLiteral("data"));
}

std::vector<ExpectedDefault> expectedDefaults()
{
    // Both ExportFile rows default to this file in the Documents folder made by SetUp.
    // AutoBackupPath defaults to the data folder because Temp and TEMP are unset.
    const QString monoFile = homeFolder() + QStringLiteral("/Documents/Mono.txt");
    const QString backupFolder = dataFolder() + QStringLiteral("/pexira");
    return {
        {"AutoBackup", "", "1"},
        {"AutoBackupPath", "", backupFolder},
        {"AutoFormat", "", "False"},
        {"AutoSave", "", "6"},
        {"DefaultExport", "", "FML (*.txt)"},
        {"Dictionary0", "online dictionaries", "https://olam.in/Dictionary/en_ml/"},
        {"Dictionary0", "not-found fallback", ""},
        {"Dictionary1", "online dictionaries", "https://mashithantu.com/dictionary/"},
        {"Dictionary1", "not-found fallback", ""},
        {"Dictionary2", "", ""},
        {"Dictionary3", "", ""},
        {"Dictionary4", "", ""},
        {"EnglishFont", "", "Times New Roman"},
        {"EnglishSize", "", "8"},
        {"ExportFile", "options dialog", monoFile},
        {"ExportFile", "Mono export", monoFile},
        {"ExportType", "", "TXT"},
        {"ExtraSpace", "", "1"},
        {"FMLEFont", "", "Times New Roman"},
        {"FMLESize", "", "8"},
        {"FMLMFont", "", "FRE-ROVaverov"},
        {"FMLMSize", "", "12"},
        {"Font", "", "ML-Pexira"},
        {"FontE", "", "Times New Roman"},
        {"FontSize", "", "12"},
        {"FontSizeE", "", "10"},
        {"HyphenUnicode", "", "0"},
        {"Hyphenation", "", "On"},
        {"Import", "", "XTG"},
        {"Instance", "", "0"},
        {"Keyboard", "", "1"},
        {"LegacyFontNames", "", ""},
        {"Maximize", "", "0"},
        {"MbiEFont", "", "Times New Roman"},
        {"MbiESize", "", "8"},
        {"MbiMFont", "", "Mbi760"},
        {"MbiMSize", "", "12"},
        {"MonoFont", "", "Mono760"},
        {"MonoSize", "", "12"},
        {"OpenHTML", "", "False"},
        {"PrintFont", "", "True"},
        {"PrintInfo", "", "True"},
        {"ProbeAddress", "", "https://www.wikipedia.org/"},
        {"Quote", "", "0"},
        {"UnicodeFont", "", "Meera"},
    };
}

void expectEveryDefault(const SettingsStore& store)
{
    for (const ExpectedDefault& expected : expectedDefaults()) {
        const settings::Setting* row = nullptr;
        // Every catalogue row is compared, and the last match wins;
        // CatalogueHoldsExactlyTheKnownRows rejects duplicates.
        for (const settings::Setting& s : settings::catalogue()) {
            if (settings::keyName(s) == expected.key && QString::fromLatin1(s.reader) == expected.reader)
                row = &s;
        }
        // ASSERT ends this function at the first listed row with no catalogue row, so later rows
        // go unchecked.
        ASSERT_NE(row, nullptr) << "no catalogue row for " << expected.key.toStdString() << " ("
                                << expected.reader.toStdString() << ")";
        EXPECT_EQ(settings::read(store, *row), expected.value) << expected.key.toStdString();
    }
}

}  // namespace pexira::test
