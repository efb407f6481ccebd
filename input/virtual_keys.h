// The keys the key-down rules test, as Windows virtual-key numbers, and the
// modifier value of a key-down (Shift 1, Ctrl 2, Alt 4, added together). The
// Qt adapter maps Qt::Key to these numbers; the command line and the tests
// find them from the character a key makes on a US keyboard.
#pragma once

#include <cstdint>
#include <optional>

namespace pexira {

namespace vk {
inline constexpr int None = 0;  // a character that no key of the keyboard makes
inline constexpr int Back = 0x08;
inline constexpr int Tab = 0x09;
inline constexpr int Return = 0x0D;
inline constexpr int Shift = 0x10;
inline constexpr int Control = 0x11;
inline constexpr int Alt = 0x12;
inline constexpr int CapsLock = 0x14;
inline constexpr int Escape = 0x1B;
inline constexpr int Space = 0x20;
inline constexpr int PageUp = 0x21;
inline constexpr int PageDown = 0x22;
inline constexpr int End = 0x23;
inline constexpr int Home = 0x24;
inline constexpr int Left = 0x25;
inline constexpr int Up = 0x26;
inline constexpr int Right = 0x27;
inline constexpr int Down = 0x28;
inline constexpr int Insert = 0x2D;
inline constexpr int Delete = 0x2E;
// The digit keys are '0'-'9' (0x30-0x39) and the letter keys 'A'-'Z' (0x41-0x5A).
constexpr int digit(int d) { return 0x30 + d; }
constexpr int letter(char upper) { return int(upper); }
inline constexpr int F1 = 0x70;
constexpr int f(int n) { return F1 + n - 1; }  // F1-F12
inline constexpr int Semicolon = 0xBA;     // ; :
inline constexpr int Equals = 0xBB;        // = +
inline constexpr int Comma = 0xBC;         // , <
inline constexpr int Minus = 0xBD;         // - _
inline constexpr int Period = 0xBE;        // . >
inline constexpr int Slash = 0xBF;         // / ?
inline constexpr int Grave = 0xC0;         // ` ~
inline constexpr int LeftBracket = 0xDB;   // [ {
inline constexpr int Backslash = 0xDC;     // \ |
inline constexpr int RightBracket = 0xDD;  // ] }
inline constexpr int Apostrophe = 0xDE;    // ' "
}  // namespace vk

// The modifier value of a key-down.
namespace mod {
inline constexpr std::uint8_t None = 0;
inline constexpr std::uint8_t Shift = 1;
inline constexpr std::uint8_t Ctrl = 2;
inline constexpr std::uint8_t Alt = 4;
}  // namespace mod

// One key going down, with the modifiers held.
struct KeyStroke {
    int key = vk::None;
    std::uint8_t modifiers = mod::None;

    bool is(int k, std::uint8_t m) const { return key == k && modifiers == m; }
    bool operator==(const KeyStroke&) const = default;
};

// The key (and Shift) that makes a character on a US keyboard: letters,
// digits, the punctuation of the main block, space, tab, Enter (CR or LF),
// Backspace and Esc. Other characters have no key: the stroke's key is
// vk::None.
KeyStroke keyOfCharacter(char16_t c);

}  // namespace pexira
