// How much of a Unicode text is written in well-formed Malayalam syllables:
// a consonant cluster with at most one vowel sign, signs never at the start
// of a syllable, no virama before a vowel, and so on. Text converted with the
// wrong encoding breaks these rules at every few characters.
#pragma once

#include <cstddef>
#include <string_view>

namespace pexira::detect {

struct SyllableCount {
    std::size_t valid = 0;    // characters that belong to a well-formed syllable
    std::size_t invalid = 0;  // characters that break a rule, and letters of other scripts

    std::size_t counted() const { return valid + invalid; }
    // valid / counted, 0 for a text with nothing counted.
    double share() const { return counted() == 0 ? 0.0 : double(valid) / double(counted()); }
};

// Walks the text through the syllable rules. Spaces, line breaks, ASCII
// punctuation and digits separate words and are not counted.
SyllableCount countSyllables(std::u16string_view text);

}  // namespace pexira::detect
