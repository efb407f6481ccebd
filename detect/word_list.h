// A Malayalam word list for the detection score: the words of a hunspell
// dictionary (.dic), looked up with the chillus and joiners written either way.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

namespace pexira::detect {

// The Malayalam dictionary of hunspell-ml, read by the programs when present.
inline constexpr const char* kSystemWordList = "/usr/share/hunspell/ml_IN.dic";

class WordList {
public:
    WordList() = default;

    // The words of a hunspell .dic file in UTF-8: a first line with the word
    // count, then one word a line, with its affix flags after "/" and its
    // morphological fields after a TAB (both ignored). Lines that are not
    // valid UTF-8 are skipped.
    static WordList fromHunspellDic(std::string_view bytes);

    void add(std::u16string_view word);
    bool empty() const { return words_.empty(); }
    std::size_t size() const { return words_.size(); }

    // Whether the word is listed, or begins with a listed word that covers
    // at least two thirds of it (Malayalam joins endings and words onto a stem).
    bool knows(std::u16string_view word) const;

private:
    std::unordered_set<std::u16string> words_;
};

// The form a word is looked up in: atomic chillus as consonant + virama,
// joiners removed, so that "ന്‍" and "ൻ" are the same word.
std::u16string lookupForm(std::u16string_view word);

}  // namespace pexira::detect
