/*
 * Builds a set of Malayalam words from a hunspell .dic text and answers whether a word, or a long
 * enough prefix of it, is in the set. Every word is turned into its lookup form both when stored
 * and when looked up, so a chillu written atomically and one written as consonant + virama (with
 * or without a joiner) meet on one key. fromHunspellDic splits the bytes into lines, drops the
 * count line, the flags and the fields, and hands each decoded word to add.
 */
#include "detect/word_list.h"

#include <algorithm>
#include <optional>

#include "text/utf8.h"

namespace pexira::detect {
namespace {

// The consonant of each atomic chillu U+0D7A-U+0D7F, and of U+0D54-U+0D56.
char16_t consonantOfChillu(char16_t c) {
    switch (c) {
    case 0x0D7A: return 0x0D23;  // NN
    case 0x0D7B: return 0x0D28;  // N
    case 0x0D7C: return 0x0D30;  // R
    case 0x0D7D: return 0x0D32;  // L
    case 0x0D7E: return 0x0D33;  // LL
    case 0x0D7F: return 0x0D15;  // K
    case 0x0D54: return 0x0D2E;  // M
    case 0x0D55: return 0x0D2F;  // Y
    case 0x0D56: return 0x0D34;  // LLL
    default: return 0;
    }
}

}  // namespace

std::u16string lookupForm(std::u16string_view word) {
    std::u16string out;
    // Each atomic chillu grows from one unit to two; the spare room covers a few of them.
    out.reserve(word.size() + 4);
    for (char16_t c : word) {
        if (c == 0x200C || c == 0x200D) continue;
        if (const char16_t consonant = consonantOfChillu(c)) {
            out += consonant;
            out += char16_t(0x0D4D);
        } else {
            out += c;
        }
    }
    return out;
}

WordList WordList::fromHunspellDic(std::string_view bytes) {
    WordList list;
    std::size_t pos = 0;
    bool first = true;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (first) {
            first = false;
            // The word count; an old file may lack it.
            if (line.find_first_not_of("0123456789 ") == std::string_view::npos) continue;
        }
        if (line.size() >= 3 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
        // Cut at the first "/" or TAB; with neither, npos keeps the whole line.
        line = line.substr(0, line.find_first_of("/\t"));
        if (line.empty()) continue;
        if (const std::optional<std::u16string> word = decodeUtf8(line)) list.add(*word);
    }
    return list;
}

void WordList::add(std::u16string_view word) {
    if (!word.empty()) words_.insert(lookupForm(word));
}

bool WordList::knows(std::u16string_view word) const {
    const std::u16string key = lookupForm(word);
    if (key.empty()) return false;
    if (words_.count(key)) return true;
    // Tried prefixes are at least two thirds of the key's UTF-16 units, rounded up, and at least
    // 3: a 9-unit key tries lengths 8, 7 and 6, a 4-unit key tries 3, and a key of 3 units or
    // fewer only matches whole.
    const std::size_t shortest = std::max<std::size_t>(3, (2 * key.size() + 2) / 3);
    for (std::size_t n = key.size() - 1; n >= shortest; --n) {
        if (words_.count(key.substr(0, n))) return true;
    }
    return false;
}

}  // namespace pexira::detect
