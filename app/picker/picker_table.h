// The buttons of the character picker: 151 buttons, each with the ML-TT codes
// (or the keys) it types, in the rows the window shows them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "text/mltext.h"

namespace pexira::picker {

struct Button {
    enum class Kind { Glyphs, Text, Space, Enter, Backspace };
    int index;
    Kind kind;
    MlText output;        // what Glyphs and Text buttons type; a space for Space
    std::u16string label; // the caption of Text, Space, Enter and Backspace buttons
};

// The rows of the window, top to bottom.
const std::vector<std::vector<Button>>& rows();
// Every button by its index, 0-150.
const Button& button(int index);
inline constexpr int kButtonCount = 151;

}  // namespace pexira::picker
