#include "input/layouts.h"

#include <array>

namespace pexira {
namespace {

using L = KeyboardLayout;

// clang-format off
constexpr std::array<LayoutInfo, 7> kLayouts = {{
    // Number        name          menu entry                      shortcut                        caption                startUpCaption
    {L::Inscript,   "inscript",   "1. &Inscript (ISM)",           KeyStroke{vk::f(2), mod::None},  "Inscript(ISM)",       "Inscript(ISM)"},
    {L::Gist,       "gist",       "2. &GIST",                     KeyStroke{vk::f(3), mod::None},  "GIST",                "GIST"},
    {L::Typewriter, "typewriter", "3. &Typewriter",               KeyStroke{vk::f(4), mod::None},  "Typewriter",          "Typewriter"},
    {L::Panchari,   "panchari",   "5. P&anchari",                 KeyStroke{vk::f(8), mod::None},  "Panchari",            "Panchari"},
    {L::Varityper,  "varityper",  "6. &Varityper Phonetic  ",     KeyStroke{vk::f(9), mod::None},  "Vertityper Phonetic", "Vertityper"},
    {L::Panchami,   "panchami",   "4. Panchami",                  std::nullopt,                    "Panchami",            "Panchami"},
    {L::English,    "english",    "7. &English",                  KeyStroke{vk::f(6), mod::Shift}, "English",             "English"},
}};
// clang-format on

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::span<const LayoutInfo> layoutInfos() { return kLayouts; }

const LayoutInfo& layoutInfo(KeyboardLayout layout) { return kLayouts[std::size_t(int(layout) - 1)]; }

std::optional<KeyboardLayout> layoutOfNumber(int number) {
    if (number < 1 || number > 7) return std::nullopt;
    return KeyboardLayout(number);
}

std::optional<KeyboardLayout> layoutOfName(std::string_view text) {
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '7') return KeyboardLayout(text[0] - '0');
    for (const LayoutInfo& info : kLayouts) {
        if (equalsIgnoringCase(text, info.name)) return info.layout;
    }
    return std::nullopt;
}

}  // namespace pexira
