#include "app/qt_keys.h"

#include <QKeyEvent>

namespace pexira {
namespace {

struct KeyRow {
    int qt;
    int vk;
};

// Keys whose virtual-key number is not their character. Shifted punctuation
// arrives as the symbol's own Qt key and maps to the key that makes it.
// clang-format off
constexpr KeyRow kKeys[] = {
    {Qt::Key_Backspace, vk::Back},     {Qt::Key_Tab, vk::Tab},          {Qt::Key_Backtab, vk::Tab},
    {Qt::Key_Return, vk::Return},      {Qt::Key_Enter, vk::Return},     {Qt::Key_Shift, vk::Shift},
    {Qt::Key_Control, vk::Control},    {Qt::Key_Alt, vk::Alt},          {Qt::Key_CapsLock, vk::CapsLock},
    {Qt::Key_Escape, vk::Escape},      {Qt::Key_Space, vk::Space},      {Qt::Key_PageUp, vk::PageUp},
    {Qt::Key_PageDown, vk::PageDown},  {Qt::Key_End, vk::End},          {Qt::Key_Home, vk::Home},
    {Qt::Key_Left, vk::Left},          {Qt::Key_Up, vk::Up},            {Qt::Key_Right, vk::Right},
    {Qt::Key_Down, vk::Down},          {Qt::Key_Insert, vk::Insert},    {Qt::Key_Delete, vk::Delete},
    {Qt::Key_Semicolon, vk::Semicolon}, {Qt::Key_Colon, vk::Semicolon},
    {Qt::Key_Equal, vk::Equals},       {Qt::Key_Plus, vk::Equals},
    {Qt::Key_Comma, vk::Comma},        {Qt::Key_Less, vk::Comma},
    {Qt::Key_Minus, vk::Minus},        {Qt::Key_Underscore, vk::Minus},
    {Qt::Key_Period, vk::Period},      {Qt::Key_Greater, vk::Period},
    {Qt::Key_Slash, vk::Slash},        {Qt::Key_Question, vk::Slash},
    {Qt::Key_QuoteLeft, vk::Grave},    {Qt::Key_AsciiTilde, vk::Grave},
    {Qt::Key_BracketLeft, vk::LeftBracket},  {Qt::Key_BraceLeft, vk::LeftBracket},
    {Qt::Key_Backslash, vk::Backslash},      {Qt::Key_Bar, vk::Backslash},
    {Qt::Key_BracketRight, vk::RightBracket}, {Qt::Key_BraceRight, vk::RightBracket},
    {Qt::Key_Apostrophe, vk::Apostrophe},    {Qt::Key_QuoteDbl, vk::Apostrophe},
    // Shifted digits
    {Qt::Key_Exclam, vk::digit(1)}, {Qt::Key_At, vk::digit(2)},         {Qt::Key_NumberSign, vk::digit(3)},
    {Qt::Key_Dollar, vk::digit(4)}, {Qt::Key_Percent, vk::digit(5)},    {Qt::Key_AsciiCircum, vk::digit(6)},
    {Qt::Key_Ampersand, vk::digit(7)}, {Qt::Key_Asterisk, vk::digit(8)}, {Qt::Key_ParenLeft, vk::digit(9)},
    {Qt::Key_ParenRight, vk::digit(0)},
};
// clang-format on

}  // namespace

int virtualKeyOf(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return vk::letter(char('A' + (qtKey - Qt::Key_A)));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return vk::digit(qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return vk::f(qtKey - Qt::Key_F1 + 1);
    for (const KeyRow& row : kKeys) {
        if (row.qt == qtKey) return row.vk;
    }
    return vk::None;
}

KeyStroke keyStrokeOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers m = event.modifiers();
    std::uint8_t modifiers = mod::None;
    if (m & Qt::ShiftModifier) modifiers |= mod::Shift;
    if (m & Qt::ControlModifier) modifiers |= mod::Ctrl;
    if (m & Qt::AltModifier) modifiers |= mod::Alt;
    // Qt reports Shift+Tab as Backtab.
    if (event.key() == Qt::Key_Backtab) modifiers |= mod::Shift;
    return KeyStroke{virtualKeyOf(event.key()), modifiers};
}

std::optional<char16_t> typedCharacter(const QKeyEvent& event, bool asKeyboardGives) {
    const int key = event.key();
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return u'\r';
        case Qt::Key_Backspace: return u'\b';
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return u'\t';
        case Qt::Key_Escape: return u'\x1B';
        default: break;
    }
    if (!asKeyboardGives && key >= Qt::Key_A && key <= Qt::Key_Z && !(event.modifiers() & Qt::ControlModifier)) {
        const bool shift = event.modifiers() & Qt::ShiftModifier;
        return char16_t((shift ? u'A' : u'a') + (key - Qt::Key_A));
    }
    // The control characters Ctrl+letter makes are not typed.
    const QString text = event.text();
    if (text.size() != 1 || text[0].unicode() < 0x20 || text[0].unicode() == 0x7F) return std::nullopt;
    return text[0].unicode();
}

}  // namespace pexira
