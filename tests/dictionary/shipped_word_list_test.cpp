// The word list the program ships: it reads, its meanings survive the trip
// through ML-TT, and the distribution's Malayalam spelling dictionary knows
// its words.
#include <gtest/gtest.h>

#include <QFile>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <unordered_set>

#include "dictionary/dictionary_database.h"
#include "dictionary/meaning_text.h"
#include "dictionary/word_list.h"
#include "text/utf8.h"

namespace pexira {
namespace {

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string readAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The Unicode lines of the list's meaning fields, in file order.
std::vector<std::u16string> meaningFields(const std::string& list) {
    // Each tab starts a field that runs to the next tab or the line's end, so the English word is
    // left out and "run\tഓടുക\tഓട്ടം" gives two fields. A line that is not valid UTF-8 decodes to
    // empty and is skipped like blank and comment lines.
    std::vector<std::u16string> out;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find('\n', start);
        if (end == std::string::npos) end = list.size();
        const std::u16string line = decodeUtf8(list.substr(start, end - start)).value_or(u"");
        start = end + 1;
        if (line.empty() || line[0] == u'#') continue;
        std::size_t tab = line.find(u'\t');
        while (tab != std::u16string::npos) {
            const std::size_t next = line.find(u'\t', tab + 1);
            // For the last field npos takes the rest of the line; otherwise the length is the
            // characters strictly between the two tabs.
            out.push_back(line.substr(tab + 1, next == std::u16string::npos ? next : next - tab - 1));
            tab = next;
        }
    }
    return out;
}

// Each search resumes after the inserted text, so a replacement that contains find is not scanned
// again.
std::u16string replaceAll(std::u16string text, std::u16string_view find, std::u16string_view with) {
    for (std::size_t pos = text.find(find); pos != std::u16string::npos; pos = text.find(find, pos + with.size())) {
        text.replace(pos, find.size(), with);
    }
    return text;
}

// One spelling for what both conversions may write either way: chillus with
// the joiner, no non-joiners, two-part vowel signs in their canonical
// decomposition.
std::u16string fold(std::u16string word) {
    // atomic[i] and consonant[i] pair up by position: each atomic chillu becomes its consonant, a
    // virama and a zero width joiner.
    const std::u16string_view atomic = u"\u0D7A\u0D7B\u0D7C\u0D7D\u0D7E";
    const std::u16string_view consonant = u"\u0D23\u0D28\u0D30\u0D32\u0D33";
    for (std::size_t i = 0; i < atomic.size(); ++i) {
        const char16_t joined[] = {consonant[i], u'\u0D4D', u'\u200D', 0};
        word = replaceAll(word, atomic.substr(i, 1), joined);
    }
    // The two-part vowel signs U+0D4A, U+0D4B and U+0D4C become their canonical pairs. Non-joiners
    // are removed last, after the chillus have their joiners.
    word = replaceAll(word, u"\u0D4A", u"\u0D46\u0D3E");
    word = replaceAll(word, u"\u0D4B", u"\u0D47\u0D3E");
    word = replaceAll(word, u"\u0D4C", u"\u0D46\u0D57");
    return replaceAll(word, u"\u200C", u"");
}

TEST(ShippedWordList, ReadsAndHoldsAtLeast3000Words) {
    const std::string list = readAll(PEXIRA_WORD_LIST);
    auto parsed = parseWordList(list);
    ASSERT_TRUE(std::holds_alternative<std::vector<WordListEntry>>(parsed))
        << "line " << std::get<WordListError>(parsed).line << ": " << std::get<WordListError>(parsed).reason;
    std::set<std::u16string> words;
    std::set<MlText> meanings;
    for (const WordListEntry& e : std::get<std::vector<WordListEntry>>(parsed)) {
        // lookKey trims and upper-cases, so "run" and "Run" count once and the common words below
        // are checked in capitals.
        words.insert(lookKey(e.word));
        meanings.insert(e.meanings.begin(), e.meanings.end());
    }
    std::cout << "word list: " << words.size() << " English words, " << meanings.size() << " distinct meanings\n";
    EXPECT_GE(words.size(), 3000u);
    for (const char* common : {"WATER", "HOUSE", "MOTHER", "BOOK", "GOOD", "RUN", "APPLE"}) {
        EXPECT_TRUE(words.count(QString::fromLatin1(common).toStdU16String())) << common;
    }
}

TEST(ShippedWordList, EveryMeaningComesBackFromMlTt) {
    for (const std::u16string& field : meaningFields(readAll(PEXIRA_WORD_LIST))) {
        // Fields are trimmed of spaces only, and an empty field has nothing to check. Each meaning
        // goes to ML-TT glyphs and back, and both sides are folded so that spellings the
        // conversions may write either way compare equal.
        std::u16string text = field;
        while (!text.empty() && text.back() == u' ') text.pop_back();
        while (!text.empty() && text.front() == u' ') text.erase(0, 1);
        if (text.empty()) continue;
        const MeaningGlyphs glyphs = meaningGlyphs(text);
        ASSERT_FALSE(glyphs.problem) << encodeUtf8(text);
        EXPECT_EQ(encodeUtf8(fold(meaningUnicode(glyphs.glyphs))), encodeUtf8(fold(text)));
    }
}

TEST(ShippedWordList, TheSpellingDictionaryKnowsNineInTenWords) {
    std::filesystem::path dic;
    // If both places exist, the later one wins, because the loop does not stop at the first.
    for (const char* p : {"/usr/share/hunspell/ml_IN.dic", "/usr/share/myspell/dicts/ml_IN.dic"}) {
        if (std::filesystem::exists(p)) dic = p;
    }
    if (dic.empty()) GTEST_SKIP() << "the Malayalam spelling dictionary (package hunspell-ml) is not installed";
    std::unordered_set<std::string> known;
    std::ifstream in(dic);
    std::string line;
    // Each .dic line gives the word before its '/' affix flags, folded like the list's words. A
    // line that is not valid UTF-8 adds an empty string.
    while (std::getline(in, line))
        known.insert(encodeUtf8(fold(decodeUtf8(line.substr(0, line.find('/'))).value_or(u""))));

    std::set<std::string> words;
    for (const std::u16string& field : meaningFields(readAll(PEXIRA_WORD_LIST))) {
        std::size_t start = 0;
        // Words are split at single spaces, and end > start skips the empty pieces from doubled or
        // edge spaces. The loop ends once start passes the field's end.
        while (start <= field.size()) {
            std::size_t end = field.find(u' ', start);
            if (end == std::u16string::npos) end = field.size();
            if (end > start) words.insert(encodeUtf8(fold(field.substr(start, end - start))));
            start = end + 1;
        }
    }
    std::vector<std::string> unknown;
    for (const std::string& w : words) {
        if (!known.count(w)) unknown.push_back(w);
    }
    // The share of distinct folded words the spelling dictionary lacks. Those words are printed so
    // that a failing run shows which they are.
    const double share = double(unknown.size()) / double(words.size());
    std::cout << "word list: " << words.size() << " distinct Malayalam words, " << unknown.size()
              << " unknown to the spelling dictionary (" << share * 100 << "%):\n";
    for (const std::string& w : unknown) std::cout << ' ' << w;
    std::cout << '\n';
    EXPECT_LE(share, 0.10);
}

}  // namespace
}  // namespace pexira
