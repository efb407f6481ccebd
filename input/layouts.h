// The seven keyboard layouts: their stored numbers, menu entries, shortcuts
// and status-bar captions.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "input/virtual_keys.h"

namespace pexira {

// The numbers are what the setting "Keyboard" stores.
enum class KeyboardLayout : int {
    Inscript = 1,
    Gist = 2,
    Typewriter = 3,
    Panchari = 4,
    Varityper = 5,
    Panchami = 6,
    English = 7,
};

enum class LanguageMode { Malayalam, English };

struct LayoutInfo {
    KeyboardLayout layout;
    std::string_view name;            // the command line's name
    std::string_view menuEntry;       // Tools > Keyboard (the menu lists 6 fourth, 4 and 5 fifth and sixth)
    std::optional<KeyStroke> shortcut;
    std::string_view caption;         // the status bar's layout field
    std::string_view startUpCaption;  // the same field as start-up sets it
};

// In the order of the layout numbers.
std::span<const LayoutInfo> layoutInfos();
const LayoutInfo& layoutInfo(KeyboardLayout layout);

// 1-7, else nothing.
std::optional<KeyboardLayout> layoutOfNumber(int number);
// A layout's name or number, ignoring case ("gist", "GIST", "2").
std::optional<KeyboardLayout> layoutOfName(std::string_view text);

}  // namespace pexira
