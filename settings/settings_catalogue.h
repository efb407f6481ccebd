// Every settings key the program reads or writes, with its kind and the
// default each reader supplies, and the helpers that read values the one way
// the program compares them.
//
// Values are text. Booleans are "True"/"False" and switches "On"/"Off",
// compared exactly and case-sensitively; check boxes are "0"/"1" and numbers
// are decimal text, both read as the leading decimal number of the text.
// Engines never read settings: the shell reads them here and passes the values
// in.
#pragma once

#include <QString>
#include <QStringView>

#include <span>
#include <string_view>

#include "settings/settings_store.h"

namespace pexira::settings {

enum class Kind {
    Text,    // a font name, path, address or one of a few fixed words
    Bool,    // "True" / "False"
    Switch,  // "On" / "Off"
    Check,   // "0" / "1"
    Number,  // decimal text
};

// Defaults that depend on the machine and the user; worked out when asked for.
enum class Computed {
    None,
    MonoExportFile,  // monoExportFileDefault()
    BackupFolder,    // backupFolderDefault()
};

struct Setting {
    std::string_view key;
    Kind kind;
    std::string_view text;  // the default, unless computed
    Computed computed = Computed::None;
    // Empty when every reader of the key supplies this default. Otherwise the
    // reader it belongs to; the key then has one row per reader.
    std::string_view reader = {};
};

namespace keys {

// clang-format off
inline constexpr Setting AutoBackup           {"AutoBackup",     Kind::Check,  "1"};
inline constexpr Setting AutoBackupPath       {"AutoBackupPath", Kind::Text,   {}, Computed::BackupFolder};
inline constexpr Setting AutoFormat           {"AutoFormat",     Kind::Bool,   "False"};
inline constexpr Setting AutoSave             {"AutoSave",       Kind::Number, "6"};  // 0-5 ticked entry, 6 off
inline constexpr Setting DefaultExport        {"DefaultExport",  Kind::Text,   "FML (*.txt)"};
// Online dictionary addresses, the looked-up word appended. The online
// dictionary window and button offer two addresses when none is stored; the
// dictionary's not-found fallback opens stored addresses only.
inline constexpr Setting Dictionary0          {"Dictionary0",    Kind::Text,   "https://olam.in/Dictionary/en_ml/", Computed::None, "online dictionaries"};
inline constexpr Setting Dictionary0Stored    {"Dictionary0",    Kind::Text,   "",                                  Computed::None, "not-found fallback"};
inline constexpr Setting Dictionary1          {"Dictionary1",    Kind::Text,   "https://mashithantu.com/dictionary/", Computed::None, "online dictionaries"};
inline constexpr Setting Dictionary1Stored    {"Dictionary1",    Kind::Text,   "",                                  Computed::None, "not-found fallback"};
inline constexpr Setting Dictionary2          {"Dictionary2",    Kind::Text,   ""};
inline constexpr Setting Dictionary3          {"Dictionary3",    Kind::Text,   ""};
inline constexpr Setting Dictionary4          {"Dictionary4",    Kind::Text,   ""};
inline constexpr Setting EnglishFont          {"EnglishFont",    Kind::Text,   "Times New Roman"};
inline constexpr Setting EnglishSize          {"EnglishSize",    Kind::Number, "8"};
inline constexpr Setting ExportFileOptions    {"ExportFile",     Kind::Text,   {}, Computed::MonoExportFile, "options dialog"};
inline constexpr Setting ExportFileMonoExport {"ExportFile",     Kind::Text,   {}, Computed::MonoExportFile, "Mono export"};
inline constexpr Setting ExportType           {"ExportType",     Kind::Text,   "TXT"};  // "TXT" or "XTG"
inline constexpr Setting ExtraSpace           {"ExtraSpace",     Kind::Check,  "1"};
inline constexpr Setting FMLEFont             {"FMLEFont",       Kind::Text,   "Times New Roman"};
inline constexpr Setting FMLESize             {"FMLESize",       Kind::Number, "8"};
inline constexpr Setting FMLMFont             {"FMLMFont",       Kind::Text,   "FRE-ROVaverov"};  // the FML fonts' own name
inline constexpr Setting FMLMSize             {"FMLMSize",       Kind::Number, "12"};
inline constexpr Setting Font                 {"Font",           Kind::Text,   "ML-Pexira"};  // our ML-TT display font
inline constexpr Setting FontE                {"FontE",          Kind::Text,   "Times New Roman"};
inline constexpr Setting FontSize             {"FontSize",       Kind::Number, "12"};
inline constexpr Setting FontSizeE            {"FontSizeE",      Kind::Number, "10"};
inline constexpr Setting HyphenUnicode        {"HyphenUnicode",  Kind::Check,  "0"};
inline constexpr Setting Hyphenation          {"Hyphenation",    Kind::Switch, "On"};
inline constexpr Setting Import               {"Import",         Kind::Text,   "XTG"};  // "XTG" or "PAN"
inline constexpr Setting Instance             {"Instance",       Kind::Check,  "0"};    // see singleInstanceOnly()
inline constexpr Setting Keyboard             {"Keyboard",       Kind::Number, "1"};    // layout 1-7
// Extra legacy font names for File > Open: "pattern=member" entries
// separated by ";" or line breaks (legacy/font_table.h).
inline constexpr Setting LegacyFontNames      {"LegacyFontNames", Kind::Text,  ""};
inline constexpr Setting Maximize             {"Maximize",       Kind::Check,  "0"};
inline constexpr Setting MbiEFont             {"MbiEFont",       Kind::Text,   "Times New Roman"};
inline constexpr Setting MbiESize             {"MbiESize",       Kind::Number, "8"};
inline constexpr Setting MbiMFont             {"MbiMFont",       Kind::Text,   "Mbi760"};
inline constexpr Setting MbiMSize             {"MbiMSize",       Kind::Number, "12"};
inline constexpr Setting MonoFont             {"MonoFont",       Kind::Text,   "Mono760"};
inline constexpr Setting MonoSize             {"MonoSize",       Kind::Number, "12"};
inline constexpr Setting OpenHTML             {"OpenHTML",       Kind::Bool,   "False"};
inline constexpr Setting PrintFont            {"PrintFont",      Kind::Bool,   "True"};
inline constexpr Setting PrintInfo            {"PrintInfo",      Kind::Bool,   "True"};
// The page fetched to tell whether the internet can be reached.
inline constexpr Setting ProbeAddress         {"ProbeAddress",   Kind::Text,   "https://www.wikipedia.org/"};
inline constexpr Setting Quote                {"Quote",          Kind::Number, "0"};
inline constexpr Setting UnicodeFont          {"UnicodeFont",    Kind::Text,   "Meera"};
// clang-format on

}  // namespace keys

// Every row above, in key order.
std::span<const Setting> catalogue();

// Which default an online-dictionary address is read with.
enum class DictionaryReading { WithDefaults, StoredOnly };
// The row of dictionary address `index` (0-4); throws std::out_of_range for
// any other index.
const Setting& dictionary(int index, DictionaryReading reading);

QString keyName(const Setting& setting);
QString defaultValue(const Setting& setting);

// "Mono.txt" in the user's documents folder, or in the home folder when
// there is no documents folder.
QString monoExportFileDefault();
// The "Temp" or "TEMP" environment value when it is an absolute path, else a
// per-user data folder that survives a reboot (…/pexira). No trailing "/".
QString backupFolderDefault();

QString read(const SettingsStore& store, const Setting& setting);
bool write(SettingsStore& store, const Setting& setting, const QString& text);

// The leading decimal number of text: blanks before it are skipped, then an
// optional sign, digits and an optional fraction ("12abc" is 12, "-3" is -3,
// " 1.5" is 1.5). Text that does not start with a number is 0; there is no
// exponent or hexadecimal form. Too large a number is ±infinity.
double leadingNumber(QStringView text);

double readNumber(const SettingsStore& store, const Setting& setting);
// readNumber() truncated toward zero and clamped to int. Readers that index
// with it (a layout, a menu entry) still check the range.
int readInteger(const SettingsStore& store, const Setting& setting);
// Exactly "True".
bool readBool(const SettingsStore& store, const Setting& setting);
// Exactly "On".
bool readSwitch(const SettingsStore& store, const Setting& setting);
// A check box: ticked when the value's number is 1.
bool readCheck(const SettingsStore& store, const Setting& setting);

// Whether only one copy of the program may run: "Instance" is "0", compared
// without regard to case.
bool singleInstanceOnly(const SettingsStore& store);

// The text written for each kind.
QString boolText(bool value);    // "True" / "False"
QString switchText(bool value);  // "On" / "Off"
QString checkText(bool value);   // "1" / "0"

}  // namespace pexira::settings
