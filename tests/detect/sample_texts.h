// Test texts made from real Malayalam: words of the project's English-Malayalam
// word list joined into a Unicode text, converted to ML-TT by the Unicode
// engine and then to a "Copy to..." target by the copy-to converter.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "export/copy_to_font.h"
#include "export/correct_chandrakala.h"
#include "richtext/progress.h"
#include "text/utf8.h"
#include "unicode/unicode_to_ml.h"

namespace pexira::test {

// The Malayalam meanings of the word list, one word each.
inline const std::vector<std::u16string>& malayalamWords() {
    static const std::vector<std::u16string> words = [] {
        std::vector<std::u16string> out;
        std::ifstream in(PEXIRA_WORD_LIST);
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string field;
            std::getline(fields, field, '\t');  // the English word
            while (std::getline(fields, field, '\t')) {
                std::istringstream parts(field);
                std::string word;
                while (parts >> word) {
                    if (auto w = decodeUtf8(word)) out.push_back(*w);
                }
            }
        }
        return out;
    }();
    return words;
}

// Words picked at random (seeded) until the text holds at least `length`
// characters; a line break after every twelfth word.
inline std::u16string malayalamText(std::size_t length, unsigned seed) {
    const auto& words = malayalamWords();
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, words.size() - 1);
    std::u16string text;
    for (int n = 1; text.size() < length; ++n) {
        text += words[pick(random)];
        text += n % 12 == 0 ? u"\r\n" : u" ";
    }
    while (!text.empty() && (text.back() == u' ' || text.back() == u'\n' || text.back() == u'\r')) text.pop_back();
    return text;
}

// The ML-TT document of a Unicode text.
inline RichText mlttOf(std::u16string_view unicode) {
    SilentProgress progress;
    return convertUnicodeToMl(unicode, UnicodeToMlOptions{}, progress).text;
}

// The bytes a "Copy to..." member writes for the document, as Windows-1252
// characters (what it puts on the clipboard as 8-bit text).
inline MlText copiedTo(const CopyToMember& member, RichText document) {
    if (member.corrects) correctChandrakala(document);
    SilentProgress progress;
    return copyToFont(document, member, CopyToOptions{}, progress).value_or(MlText());
}

}  // namespace pexira::test
