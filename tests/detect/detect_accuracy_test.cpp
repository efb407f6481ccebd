// Detection of texts written by every "Copy to..." target: real Malayalam
// at 50, 200 and 1,000 characters, twenty texts each, given as the clipboard
// holds them (8-bit text, and the same characters as Unicode text). Prints at
// each length how often the best candidate is the target's own paste-from
// member (or one that reads the text exactly as it does), and how often it
// is as good: its reading has no more wrong words than the own member's.
// Several members read each other's texts, and some read them better than
// their own member does.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>
#include <algorithm>

#include "detect/detect.h"
#include "sample_texts.h"
#include "unicode/ml_to_unicode.h"

namespace pexira::detect {
namespace {

const WordList& systemWords() {
    static const WordList words = [] {
        std::ifstream in(PEXIRA_HUNSPELL_DIC, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return WordList::fromHunspellDic(bytes);
    }();
    return words;
}

// The paste-from member that reads what the target writes.
const import::Member* readerOf(const CopyToMember& target) { return import::memberOfCliName(target.cliName); }

// The words of a text: what lies between spaces and line breaks.
std::vector<std::u16string> wordsOf(std::u16string_view text) {
    std::vector<std::u16string> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find_first_of(u" \r\n", pos), text.size());
        if (end > pos) words.emplace_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return words;
}

// Edits (insert, delete, replace one word) that turn a into b.
std::size_t editDistance(const std::vector<std::u16string>& a, const std::vector<std::u16string>& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

std::u16string unicodeOf(const RichText& mltt) {
    SilentProgress progress;
    return convertMlToUnicode(mltt, 0, 0, MlToUnicodeOptions{}, progress).value_or(u"");
}

struct Tally {
    int same = 0;      // the target's own paste-from member, or one that reads the text exactly as it does
    int asGood = 0;    // those, and members whose reading has no more wrong words than its own member's
    int total = 0;
    std::map<std::string, int> chosenInstead;
};

TEST(DetectAccuracy, EveryCopyToTargetAtEachLength) {
    constexpr int kTexts = 20;
    const WordList* words = systemWords().empty() ? nullptr : &systemWords();
    std::printf("word list: %zu words\n", words ? words->size() : 0);
    for (const CopyToMember& target : copyToMembers()) {
        const import::Member* reader = readerOf(target);
        for (std::size_t length : {50u, 200u, 1000u}) {
            Tally tally;
            for (int i = 0; i < kTexts; ++i) {
                const unsigned seed = unsigned(length * 100 + i);
                const RichText mltt = test::mlttOf(test::malayalamText(length, seed));
                const MlText copied = test::copiedTo(target, mltt);
                const DetectSource source{copied, copied};
                const std::vector<Candidate> ranked = rankEncodings(source, words);
                ++tally.total;
                if (ranked.empty() || !reader) continue;
                if (!ranked.front().member) continue;
                const import::Member& top = *ranked.front().member;
                const std::u16string chosen = readingOf(top, source);
                const std::u16string own = readingOf(*reader, source);
                if (&top == reader || chosen == own) {
                    ++tally.same;
                    ++tally.asGood;
                    continue;
                }
                ++tally.chosenInstead[std::string(top.cliName)];
                const std::u16string original = unicodeOf(mltt);
                if (editDistance(wordsOf(chosen), wordsOf(original)) <= editDistance(wordsOf(own), wordsOf(original)))
                    ++tally.asGood;
            }
            std::string instead;
            for (const auto& [name, n] : tally.chosenInstead) instead += " " + name + "x" + std::to_string(n);
            std::printf("%-10s %5zu chars: %2d/%d its own member, %2d/%d as good%s%s\n",
                        std::string(target.cliName).c_str(), length, tally.same, tally.total, tally.asGood,
                        tally.total, reader ? "" : " (no paste-from member)", instead.c_str());
            // MediaOne and Baraha have no paste-from member: nothing can read them back.
            if (reader && length >= 200) {
                EXPECT_GE(tally.asGood, 19) << target.cliName << " at " << length << " characters";
            }
        }
    }
}

}  // namespace
}  // namespace pexira::detect
