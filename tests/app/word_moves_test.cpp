// Word moves over a table of paragraphs: Malayalam runs keep their glyph
// codes that Windows-1252 shows as punctuation inside the word.
#include "app/word_moves.h"

#include <gtest/gtest.h>

namespace pexira {
namespace {

// A paragraph from a pattern: characters before a "|" are Malayalam, after
// it English (a second "|" switches back).
ParagraphText paragraph(std::u16string_view pattern) {
    ParagraphText p;
    bool malayalam = true;
    for (const char16_t c : pattern) {
        if (c == u'|') {
            malayalam = !malayalam;
            continue;
        }
        p.text += c;
        p.malayalam.push_back(malayalam);
    }
    return p;
}

TEST(WordMovesTest, WordsFollowTheWholeWordRuleOfFind) {
    struct Case {
        const char* kind;
        std::u16string_view pattern;
        std::size_t from;
        std::size_t next;
        std::size_t previous;
    };
    const Case cases[] = {
        // Malayalam words with glyph codes that look like ASCII punctuation.
        {"ML ] inside", u"k]a\\{x ab", 0, 7, 0},
        {"ML back over ]", u"k]a\\{x ab", 9, 9, 7},
        {"ML back from a word's end", u"k]a\\{x ab", 6, 7, 0},
        {"ML hyphenation mark and digits", u"ab-c12 x", 1, 7, 0},
        {"ML no-break space ends a word", u"ab\u00A0cd", 0, 2, 0},
        {"ML code beyond 0x80", u"\u00A1\u00AD\u0160 x", 0, 4, 0},
        {"ML spaces skipped", u"ab   cd", 2, 5, 0},
        // English: punctuation is not part of a word.
        {"EN ] breaks", u"|ab]cd", 0, 2, 0},
        {"EN punctuation run", u"|ab]] cd", 2, 5, 0},
        {"EN back to the word", u"|ab]cd", 4, 5, 3},
        // Mixed runs: the rule of each character's run.
        {"ML then EN", u"a]|]b", 0, 2, 0},
        {"line break is a unit", u"ab\u2028cd", 2, 3, 0},
        {"after a line break", u"ab\u2028cd", 3, 5, 2},
        {"at the end", u"ab", 2, 2, 0},
    };
    for (const Case& c : cases) {
        const ParagraphText p = paragraph(c.pattern);
        EXPECT_EQ(nextWordStart(p, c.from), c.next) << c.kind;
        EXPECT_EQ(previousWordStart(p, c.from), c.previous) << c.kind;
    }
}

TEST(WordMovesTest, ADoubleClickTakesTheWholeWord) {
    struct Case {
        std::u16string_view pattern;
        std::size_t at;
        std::size_t first;
        std::size_t last;
    };
    const Case cases[] = {
        {u"x k]a\\{x y", 3, 2, 8},     // Malayalam: one word
        {u"|x ab]cd y", 3, 2, 4},      // English: up to the bracket
        {u"ab   cd", 3, 2, 5},         // the spaces
        {u"ab", 2, 0, 2},              // past the end: the last word
        {u"ab\u2028cd", 2, 2, 2},      // a line break selects nothing
    };
    for (const Case& c : cases) {
        const auto [first, last] = wordAround(paragraph(c.pattern), c.at);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.last);
    }
}

}  // namespace
}  // namespace pexira
