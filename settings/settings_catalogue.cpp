/*
 * Lists the known settings and converts between their stored text and typed values. read and write
 * pass a setting's key name, with its default, through a SettingsStore. Computed defaults are
 * worked out from the environment on each call. Each readX parser has a matching xText writer,
 * covering plain numbers, True/False, On/Off and 1/0.
 */
#include "settings/settings_catalogue.h"

#include <QDir>
#include <QStandardPaths>
#include <QtGlobal>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace pexira::settings {

namespace {

constexpr std::array rows{
    keys::AutoBackup,       keys::AutoBackupPath,    keys::AutoFormat,       keys::AutoSave,
    keys::DefaultExport,    keys::Dictionary0,       keys::Dictionary0Stored, keys::Dictionary1,
    keys::Dictionary1Stored, keys::Dictionary2,      keys::Dictionary3,      keys::Dictionary4,
    keys::EnglishFont,      keys::EnglishSize,       keys::ExportFileOptions, keys::ExportFileMonoExport,
    keys::ExportType,       keys::ExtraSpace,        keys::FMLEFont,         keys::FMLESize,
    keys::FMLMFont,         keys::FMLMSize,          keys::Font,             keys::FontE,
    keys::FontSize,         keys::FontSizeE,         keys::HyphenUnicode,    keys::Hyphenation,
    keys::Import,           keys::Instance,          keys::Keyboard,         keys::LegacyFontNames,
    keys::Maximize,
    keys::MbiEFont,         keys::MbiESize,          keys::MbiMFont,         keys::MbiMSize,
    keys::MonoFont,         keys::MonoSize,          keys::OpenHTML,         keys::PrintFont,
    keys::PrintInfo,        keys::ProbeAddress,     keys::Quote,             keys::UnicodeFont,
};

QString latin1(std::string_view text)
{
    // The length is passed, so the view need not be null-terminated.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

std::span<const Setting> catalogue()
{
    return rows;
}

// Indices 0 and 1 have a separate stored-only key; 2 to 4 have one key for both readings. Any
// other index throws std::out_of_range.
const Setting& dictionary(int index, DictionaryReading reading)
{
    const bool stored = reading == DictionaryReading::StoredOnly;
    switch (index) {
    case 0: return stored ? keys::Dictionary0Stored : keys::Dictionary0;
    case 1: return stored ? keys::Dictionary1Stored : keys::Dictionary1;
    case 2: return keys::Dictionary2;
    case 3: return keys::Dictionary3;
    case 4: return keys::Dictionary4;
    default: throw std::out_of_range("dictionary address index outside 0-4");
    }
}

QString keyName(const Setting& setting)
{
    return latin1(setting.key);
}

QString defaultValue(const Setting& setting)
{
    // Computed defaults are evaluated on each call, so they follow the current environment and
    // folders.
    switch (setting.computed) {
    case Computed::MonoExportFile: return monoExportFileDefault();
    case Computed::BackupFolder: return backupFolderDefault();
    case Computed::None: break;
    }
    return latin1(setting.text);
}

QString monoExportFileDefault()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The Options dialog only accepts a file in an existing folder, so the
    // default must not point into a documents folder that was never made.
    if (!QDir::isAbsolutePath(folder) || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("Mono.txt"));
}

QString backupFolderDefault()
{
    // Temp is tried before TEMP, and the first absolute value wins, cleaned and with forward
    // separators.
    for (const char* name : {"Temp", "TEMP"}) {
        const QString value = QDir::cleanPath(QDir::fromNativeSeparators(qEnvironmentVariable(name)));
        // An empty or relative value would put backups at the root or in
        // whatever folder the program was started from.
        if (!value.isEmpty() && QDir::isAbsolutePath(value))
            return value;
    }
    // With base /home/u/.local/share the result is /home/u/.local/share/pexira.
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // A relative XDG_DATA_HOME is passed through by Qt; the XDG rules say to
    // ignore it and use the default.
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/pexira"));
}

QString read(const SettingsStore& store, const Setting& setting)
{
    return store.read(keyName(setting), defaultValue(setting));
}

bool write(SettingsStore& store, const Setting& setting, const QString& text)
{
    return store.write(keyName(setting), text);
}

// Reads optional blanks, a sign, ASCII digits and an optional fraction, and stops at the first
// other character. "  12.5px" gives 12.5, "-.5" gives -0.5, "1e3" gives 1, and "abc" or "." gives
// 0.
double leadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    std::string number;
    bool digits = false;
    for (; i < text.size() && isDigit(text[i]); ++i, digits = true)
        number += static_cast<char>(text[i].unicode());
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        number += '.';
        for (++i; i < text.size() && isDigit(text[i]); ++i, digits = true)
            number += static_cast<char>(text[i].unicode());
    }
    if (!digits)
        return 0.0;
    double value = 0.0;
    // fixed format, because no exponent was collected.
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    (void)end;
    // A value too large keeps its sign as an infinity instead of failing.
    if (error == std::errc::result_out_of_range)
        value = std::numeric_limits<double>::infinity();
    else if (error != std::errc())
        return 0.0;
    return negative ? -value : value;
}

double readNumber(const SettingsStore& store, const Setting& setting)
{
    return leadingNumber(read(store, setting));
}

// Truncates toward zero and clamps to the int range: "3.9" gives 3, "-3.9" gives -3, and an
// infinity gives the max or min.
int readInteger(const SettingsStore& store, const Setting& setting)
{
    const double value = std::trunc(readNumber(store, setting));
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

bool readBool(const SettingsStore& store, const Setting& setting)
{
    // Only the exact, case-sensitive "True" is true; every other text, including the default,
    // reads as false unless it is "True".
    return read(store, setting) == QLatin1String("True");
}

bool readSwitch(const SettingsStore& store, const Setting& setting)
{
    return read(store, setting) == QLatin1String("On");
}

bool readCheck(const SettingsStore& store, const Setting& setting)
{
    // Any text whose leading number is 1 counts, so "1", "1.0" and " 1x" are all checked.
    return readNumber(store, setting) == 1.0;
}

bool singleInstanceOnly(const SettingsStore& store)
{
    // Only the text "0" selects a single instance; " 0" or "00" do not.
    return read(store, keys::Instance).compare(QLatin1String("0"), Qt::CaseInsensitive) == 0;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString switchText(bool value)
{
    return value ? QStringLiteral("On") : QStringLiteral("Off");
}

// Writes "1" or "0", which readCheck parses back.
QString checkText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace pexira::settings
