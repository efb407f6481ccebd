// The word list read from a hunspell dictionary, and its lookups.
#include <gtest/gtest.h>

#include "detect/word_list.h"
#include "text/utf8.h"

namespace pexira::detect {
namespace {

std::u16string u(const char* utf8) { return *decodeUtf8(utf8); }

TEST(WordList, ReadsHunspellDic) {
    const WordList list = WordList::fromHunspellDic(
        "4\r\n"
        "\xEF\xBB\xBF"
        "കല്ല്\r\n"
        "വയറ്/AB\n"
        "ബാലന്‍\tpo:noun\n"
        "\xFF\xFE broken\n"
        "\n");
    EXPECT_EQ(list.size(), 3u);
    EXPECT_TRUE(list.knows(u("കല്ല്")));
    EXPECT_TRUE(list.knows(u("വയറ്")));
    EXPECT_FALSE(list.knows(u("AB")));
    // Chillus match whether written atomic or as virama + joiner.
    EXPECT_TRUE(list.knows(u("ബാലൻ")));
    EXPECT_TRUE(list.knows(u("ബാലന്‍")));
}

TEST(WordList, FirstLineIsAWordWhenNotACount) {
    const WordList list = WordList::fromHunspellDic("അമ്മ\nകടൽ");
    EXPECT_TRUE(list.knows(u("അമ്മ")));
    EXPECT_TRUE(list.knows(u("കടൽ")));
}

TEST(WordList, StemCoversTwoThirdsOfTheWord) {
    WordList list;
    list.add(u("വിദ്യാലയം"));
    list.add(u("കട"));
    const struct {
        const char* word;
        bool known;
    } cases[] = {
        {"വിദ്യാലയം", true},
        {"വിദ്യാലയംതോറും", false},  // the stem is under two thirds of it
        {"വിദ്യാലയത്തി", true},    // a listed stem and an ending
        {"കടയിൽ", false},          // a stem of two characters never counts for a longer word
        {"കട", true},
        {"", false},
    };
    list.add(u("വിദ്യാലയത്ത"));
    for (const auto& c : cases) EXPECT_EQ(list.knows(u(c.word)), c.known) << c.word;
}

TEST(WordList, EmptyListKnowsNothing) {
    const WordList list = WordList::fromHunspellDic("");
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(list.knows(u("കട")));
}

}  // namespace
}  // namespace pexira::detect
