/*
 * Tests the settings catalogue and its typed helpers against MemorySettingsStore. Every row and
 * default must match test::expectedDefaults(), and each default must parse as its kind. Stored
 * text wins over defaults, and dictionary slots map to their keys. The computed defaults for the
 * backup folder and the Mono export file follow environment variables and the desktop's documents
 * folder. It also pins down how text reads as a boolean, switch, check box or integer through
 * leadingNumber, the single-instance rule, and that failed writes change nothing. ScopedEnv
 * restores each variable it touches, so the process-wide environment from test_environment.cpp is
 * the same for the next test.
 */
#include "settings/settings_catalogue.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "settings/memory_settings_store.h"
#include "test_environment.h"

namespace pexira::settings {
namespace {

TEST(SettingsCatalogueTest, FreshStoreReadsEveryDefault)
{
    MemorySettingsStore store;
    test::expectEveryDefault(store);
}

TEST(SettingsCatalogueTest, CatalogueHoldsExactlyTheKnownRows)
{
    QSet<QString> expected;
    // Key and reader together name a row, since Dictionary0, Dictionary1 and ExportFile each have
    // two readers. A joined string such as "ExportFile|Mono export" lets the two sets compare
    // directly.
    for (const auto& row : test::expectedDefaults())
        expected.insert(row.key + QLatin1Char('|') + row.reader);

    QSet<QString> actual;
    for (const Setting& s : catalogue()) {
        const QString id = keyName(s) + QLatin1Char('|') + QString::fromLatin1(s.reader);
        // A QSet would silently swallow a duplicate row, so duplicates are caught as they are
        // inserted.
        EXPECT_FALSE(actual.contains(id)) << "duplicate row " << id.toStdString();
        actual.insert(id);
    }
    EXPECT_EQ(actual, expected);
}

TEST(SettingsCatalogueTest, EveryDefaultIsAValueOfItsKind)
{
    for (const Setting& s : catalogue()) {
        const QString value = defaultValue(s);
        SCOPED_TRACE(s.key);
        // Text has no required form, so only the other kinds are checked.
        switch (s.kind) {
        case Kind::Bool:
            EXPECT_TRUE(value == "True" || value == "False") << value.toStdString();
            break;
        case Kind::Switch:
            EXPECT_TRUE(value == "On" || value == "Off") << value.toStdString();
            break;
        case Kind::Check:
            EXPECT_TRUE(value == "0" || value == "1") << value.toStdString();
            break;
        case Kind::Number: {
            bool whole = false;
            // toInt reports through whole whether the text is a whole number, so "8.5" or "" fail
            // the check.
            value.toInt(&whole);
            EXPECT_TRUE(whole) << value.toStdString();
            break;
        }
        case Kind::Text:
            break;
        }
    }
}

TEST(SettingsCatalogueTest, StoredValueWinsForEveryReader)
{
    MemorySettingsStore store;
    // The options-dialog row is written and the Mono-export row read; both are ExportFile, so one
    // stored value serves both readers.
    ASSERT_TRUE(write(store, keys::ExportFileOptions, "/srv/out/Mono.xtg"));
    EXPECT_EQ(read(store, keys::ExportFileMonoExport), "/srv/out/Mono.xtg");

    // Likewise for Dictionary0: the stored address wins over the empty default of the stored-only
    // reader.
    ASSERT_TRUE(write(store, dictionary(0, DictionaryReading::WithDefaults), "https://example.org/d/"));
    EXPECT_EQ(read(store, dictionary(0, DictionaryReading::StoredOnly)), "https://example.org/d/");

    // A value stored empty is a value: the default does not come back.
    ASSERT_TRUE(write(store, keys::Dictionary1, ""));
    EXPECT_EQ(read(store, keys::Dictionary1), "");
}

TEST(SettingsCatalogueTest, DictionaryAddressesBySlot)
{
    // Slots 0 to 4 each have a reader with defaults and a stored-only reader, both on the same
    // key.
    for (int i = 0; i < 5; ++i) {
        const Setting& withDefaults = dictionary(i, DictionaryReading::WithDefaults);
        const Setting& storedOnly = dictionary(i, DictionaryReading::StoredOnly);
        EXPECT_EQ(keyName(withDefaults), QStringLiteral("Dictionary%1").arg(i));
        EXPECT_EQ(keyName(storedOnly), QStringLiteral("Dictionary%1").arg(i));
        // The stored-only reader never supplies an address of its own.
        EXPECT_EQ(defaultValue(storedOnly), "") << i;
        const QString address = defaultValue(withDefaults);
        // Only the first two slots carry built-in addresses.
        if (i < 2)
            EXPECT_TRUE(address.startsWith("https://")) << address.toStdString();
        else
            EXPECT_EQ(address, "");
    }
    EXPECT_TRUE(defaultValue(keys::Dictionary0).endsWith("/Dictionary/en_ml/"));
    EXPECT_TRUE(defaultValue(keys::Dictionary1).endsWith("/dictionary/"));
    // Slots outside 0..4 throw std::out_of_range instead of returning a row.
    EXPECT_THROW(dictionary(-1, DictionaryReading::WithDefaults), std::out_of_range);
    EXPECT_THROW(dictionary(5, DictionaryReading::StoredOnly), std::out_of_range);
}

// Sets or unsets one environment variable for the lifetime of the object.
class ScopedEnv {
public:
    // The old value is kept only if the variable was set, so the destructor can tell an unset
    // variable from an empty one and restore exactly that.
    ScopedEnv(const char* name, std::optional<QByteArray> value) : name_(name)
    {
        if (qEnvironmentVariableIsSet(name))
            old_ = qgetenv(name);
        // std::nullopt unsets the variable, while an empty QByteArray sets it to empty text; the
        // BackupFolderDefault cases need both.
        value ? qputenv(name, *value) : qunsetenv(name);
    }
    ~ScopedEnv() { old_ ? qputenv(name_, *old_) : qunsetenv(name_); }

private:
    // Points to the caller's string, which must outlive the object, as the string literals used
    // here do.
    const char* name_;
    std::optional<QByteArray> old_;
};

TEST(SettingsCatalogueTest, BackupFolderDefault)
{
    // This is where backups go when neither Temp nor TEMP names an absolute folder: the
    // XDG_DATA_HOME folder set up by the test environment, plus "pexira".
    const QString fallback = test::dataFolder() + "/pexira";
    const struct {
        std::optional<QByteArray> temp;
        std::optional<QByteArray> TEMP;
        QString expected;
    } cases[] = {
        {std::nullopt, std::nullopt, fallback},
        {"/var/tmp/user", std::nullopt, "/var/tmp/user"},
        {std::nullopt, "/var/tmp/upper", "/var/tmp/upper"},
        {"/first", "/second", "/first"},
        {"/var/tmp/user/", std::nullopt, "/var/tmp/user"},  // no trailing "/"
        // Empty or relative values would put backups at "/backup/" or below
        // the current folder.
        {"", "/second", "/second"},
        {"", "", fallback},
        {"relative/tmp", std::nullopt, fallback},
        {"C:\\Temp", std::nullopt, fallback},  // not a path on this system
    };
    // Both ScopedEnv objects end with each iteration, so every case starts with both variables
    // unset. For example, Temp "" and TEMP "/second" skip the empty Temp and give "/second".
    for (const auto& c : cases) {
        ScopedEnv temp("Temp", c.temp);
        ScopedEnv upper("TEMP", c.TEMP);
        // Temp is tried before TEMP, so "/first" and "/second" give "/first".
        EXPECT_EQ(backupFolderDefault(), c.expected)
            << (c.temp ? c.temp->toStdString() : "unset") << " / " << (c.TEMP ? c.TEMP->toStdString() : "unset");
        // The AutoBackupPath default changes from case to case, so it is not fixed when the
        // catalogue is first built.
        EXPECT_EQ(defaultValue(keys::AutoBackupPath), c.expected);
    }
}

TEST(SettingsCatalogueTest, BackupFolderIgnoresARelativeDataHome)
{
    // A relative XDG_DATA_HOME is passed over for $HOME/.local/share, as the XDG base directory
    // rules require. The environment's own value returns when data goes out of scope.
    ScopedEnv data("XDG_DATA_HOME", QByteArray("relative/data"));
    EXPECT_EQ(backupFolderDefault(), test::homeFolder() + "/.local/share/pexira");
}

TEST(SettingsCatalogueTest, MonoExportFileFollowsTheDocumentsFolder)
{
    // The documents folder as the user's desktop names it.
    const QString userDirs = test::configFolder() + "/user-dirs.dirs";
    // A folder name other than "Documents", so the default can only have come from user-dirs.dirs.
    const QString docs = test::homeFolder() + "/Dokumente";
    ASSERT_TRUE(QDir().mkpath(docs));
    {
        QFile file(userDirs);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // "$HOME" in the file expands to the test home folder, since the environment set HOME.
        file.write("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    }
    EXPECT_EQ(monoExportFileDefault(), docs + "/Mono.txt");

    // A documents folder that does not exist would make the default invalid.
    ASSERT_TRUE(QDir(docs).removeRecursively());
    // Once the named folder is gone, the default falls back to the home folder itself, not to the
    // English Documents folder.
    EXPECT_EQ(monoExportFileDefault(), test::homeFolder() + "/Mono.txt");

    ASSERT_TRUE(QFile::remove(userDirs));
    // Without user-dirs.dirs, the documents folder is $HOME/Documents, which the test environment
    // created.
    EXPECT_EQ(monoExportFileDefault(), test::homeFolder() + "/Documents/Mono.txt");
}

TEST(SettingsCatalogueTest, LeadingNumber)
{
    // The cases show that leadingNumber skips leading whitespace, reads one optional sign, digits
    // and at most one decimal point, and stops at any other character; text without digits reads
    // 0. "1e3" gives 1 and "0x1F" gives 0, and 310 nines, beyond the double range, give infinity.
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12", 12},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"0", 0},
        {"-3", -3},
        {"+4", 4},
        {"  7", 7},
        {"\t8pt", 8},
        {"10.5", 10.5},
        {"10.5.6", 10.5},
        {".5", 0.5},
        {"5.", 5},
        {"-", 0},
        {"-.", 0},
        {".", 0},
        {"1e3", 1},
        {"0x1F", 0},
        {"&H1F", 0},
        {"1 2", 1},
        {"--1", 0},
        {"007", 7},
        {"99999999999999999999", 1e20},
        {"9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
         "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
         "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
         "9999999999",
         infinity},
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so values such as 1e20 need not match
    // bit for bit.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromLatin1(c.text)), c.value) << '"' << c.text << '"';

    // Only ASCII digits count (Malayalam digit one and two here).
    EXPECT_EQ(leadingNumber(QString::fromUtf8("\u0D67\u0D68")), 0);
}

TEST(SettingsCatalogueTest, TypedReadsOfStoredText)
{
    // Each case names a row and its stored text. Only the typed readers whose optional is set are
    // checked for that case.
    const struct {
        const Setting& setting;
        const char* stored;  // nullptr: never written
        std::optional<bool> asBool;
        std::optional<bool> asSwitch;
        std::optional<bool> asCheck;
        std::optional<int> asInteger;
    } cases[] = {
        // Defaults of a fresh store.
        {keys::PrintFont, nullptr, true, {}, {}, {}},
        {keys::OpenHTML, nullptr, false, {}, {}, {}},
        {keys::Hyphenation, nullptr, {}, true, {}, {}},
        {keys::AutoBackup, nullptr, {}, {}, true, {}},
        {keys::Maximize, nullptr, {}, {}, false, {}},
        {keys::AutoSave, nullptr, {}, {}, {}, 6},
        // Booleans and switches are exact and case-sensitive.
        {keys::AutoFormat, "True", true, {}, {}, {}},
        {keys::AutoFormat, "true", false, {}, {}, {}},
        {keys::AutoFormat, "TRUE", false, {}, {}, {}},
        {keys::AutoFormat, " True", false, {}, {}, {}},
        {keys::AutoFormat, "1", false, {}, {}, {}},
        {keys::PrintInfo, "False", false, {}, {}, {}},
        {keys::PrintInfo, "", false, {}, {}, {}},
        {keys::Hyphenation, "On", {}, true, {}, {}},
        {keys::Hyphenation, "on", {}, false, {}, {}},
        {keys::Hyphenation, "ON", {}, false, {}, {}},
        {keys::Hyphenation, "Off", {}, false, {}, {}},
        // Check boxes and numbers by their leading number.
        {keys::AutoBackup, "0", {}, {}, false, {}},
        {keys::AutoBackup, "1", {}, {}, true, {}},
        {keys::AutoBackup, "1 ", {}, {}, true, {}},
        {keys::AutoBackup, "2", {}, {}, false, {}},
        {keys::AutoBackup, "yes", {}, {}, false, {}},
        {keys::Keyboard, "3", {}, {}, {}, 3},
        {keys::Keyboard, "7abc", {}, {}, {}, 7},
        {keys::Keyboard, "abc", {}, {}, {}, 0},
        {keys::Quote, "12.9", {}, {}, {}, 12},
        {keys::Quote, "-3", {}, {}, {}, -3},
        {keys::Quote, "-3.7", {}, {}, {}, -3},
        {keys::Quote, "99999999999", {}, {}, {}, std::numeric_limits<int>::max()},
        {keys::Quote, "-99999999999", {}, {}, {}, std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) {
        // A new store for each case, so one case's write never changes another case's default.
        MemorySettingsStore store;
        if (c.stored) {
            ASSERT_TRUE(write(store, c.setting, QString::fromLatin1(c.stored)));
        }
        SCOPED_TRACE(std::string(c.setting.key) + " = " + (c.stored ? c.stored : "(never written)"));
        if (c.asBool) {
            EXPECT_EQ(readBool(store, c.setting), *c.asBool);
        }
        if (c.asSwitch) {
            EXPECT_EQ(readSwitch(store, c.setting), *c.asSwitch);
        }
        if (c.asCheck) {
            // A check box is set only when the leading number is exactly 1, so "1 " counts but "2"
            // and "yes" do not.
            EXPECT_EQ(readCheck(store, c.setting), *c.asCheck);
        }
        if (c.asInteger) {
            // readInteger truncates the leading number toward zero and clamps it to the int range:
            // "-3.7" gives -3 and "99999999999" gives the int maximum.
            EXPECT_EQ(readInteger(store, c.setting), *c.asInteger);
        }
    }
}

TEST(SettingsCatalogueTest, WrittenTextReadsBackAsItsValue)
{
    for (const bool value : {true, false}) {
        MemorySettingsStore store;
        // The text helpers must produce exactly what the case-sensitive readers accept, for both
        // values.
        ASSERT_TRUE(write(store, keys::OpenHTML, boolText(value)));
        ASSERT_TRUE(write(store, keys::Hyphenation, switchText(value)));
        ASSERT_TRUE(write(store, keys::ExtraSpace, checkText(value)));
        EXPECT_EQ(readBool(store, keys::OpenHTML), value);
        EXPECT_EQ(readSwitch(store, keys::Hyphenation), value);
        EXPECT_EQ(readCheck(store, keys::ExtraSpace), value);
    }
}

TEST(SettingsCatalogueTest, SingleInstanceRule)
{
    const struct {
        const char* stored;  // nullptr: never written
        bool single;
    } cases[] = {
        {nullptr, true}, {"0", true}, {"1", false}, {"", false}, {"00", false}, {" 0", false}, {"O", false},
    };
    // Only a never-written key or text equal to "0" means single: "00", " 0", the letter O and an
    // empty value all read false.
    for (const auto& c : cases) {
        MemorySettingsStore store;
        if (c.stored) {
            ASSERT_TRUE(write(store, keys::Instance, QString::fromLatin1(c.stored)));
        }
        EXPECT_EQ(singleInstanceOnly(store), c.single) << (c.stored ? c.stored : "(never written)");
    }
}

TEST(SettingsCatalogueTest, FailedWriteIsReportedAndChangesNothing)
{
    MemorySettingsStore store;
    ASSERT_TRUE(write(store, keys::Keyboard, "3"));
    // From here on, every write returns false.
    store.setFailWrites(true);
    EXPECT_FALSE(write(store, keys::Keyboard, "5"));
    EXPECT_FALSE(write(store, keys::Font, "ML-Other"));
    // The failed writes leave both the earlier value and the default untouched.
    EXPECT_EQ(read(store, keys::Keyboard), "3");
    EXPECT_EQ(read(store, keys::Font), "ML-Pexira");
}

}  // namespace
}  // namespace pexira::settings
