// Word moves inside one paragraph: Ctrl+Shift+Left/Right and double-click
// follow the word rule of whole-word Find, so a glyph code that Windows-1252
// shows as punctuation ("]", "{", "\" ...) stays inside its Malayalam word.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace pexira {

// One paragraph's characters, and for each whether it lies in a Malayalam run.
struct ParagraphText {
    std::u16string text;
    std::vector<bool> malayalam;
};

// The start of the next word after pos: past the word (or the run of other
// characters) at pos and the spaces after it. A line break is a unit of its own.
std::size_t nextWordStart(const ParagraphText& paragraph, std::size_t pos);
// The start of the word before pos, past the spaces before it.
std::size_t previousWordStart(const ParagraphText& paragraph, std::size_t pos);
// The word, the run of spaces or the run of other characters at pos, as
// [first, second): what a double-click selects.
std::pair<std::size_t, std::size_t> wordAround(const ParagraphText& paragraph, std::size_t pos);

}  // namespace pexira
