// Qt key events in the terms of the typing engine: the virtual-key number
// and modifiers the key-down rules test, and the character a key makes.
#pragma once

#include <optional>

#include "input/virtual_keys.h"

class QKeyEvent;

namespace pexira {

// vk::None for keys the engine has no number for.
int virtualKeyOf(int qtKey);
KeyStroke keyStrokeOf(const QKeyEvent& event);

// The character the key makes with Caps Lock off (a letter key gives its
// letter in the case Shift gives; other keys their text), or, with
// `asKeyboardGives`, the text as the keyboard produced it. Nothing for keys
// that make no character.
std::optional<char16_t> typedCharacter(const QKeyEvent& event, bool asKeyboardGives);

}  // namespace pexira
