// Typing-time hyphenation: after each keystroke a hyphenation mark ("-",
// 0x2D) may go between the two letters four and five places behind the
// caret, so every pair of neighbouring letters is judged once as typing moves
// past it.
#pragma once

#include <cstddef>
#include <string>

#include "richtext/editor.h"

namespace pexira {

// Whether a mark may go between `before` and `after` (the 5th and the 4th
// character behind the caret) by the typing-time rule: both are letters
// (codes 65-239), `after` is not a post-base glyph of the rule's own list and
// `before` not a pre-base one.
bool typingBreakAllowed(char16_t before, char16_t after);

// On the editor: when more than 6 characters precede the caret and the pair
// qualifies in a run whose font name begins with "ML-" in any case, inserts
// the mark between them in the format of the character before it. The caret
// (and any selection) stays after the same characters. Returns whether a mark
// went in.
bool HyphenateAtCaret(Editor& editor);

// The same rule on the Find dialog's search text, with its caret, without a
// font test. `caret` is moved past the mark when one goes in before it.
bool HyphenateFindText(std::u16string& text, std::size_t& caret);

}  // namespace pexira
