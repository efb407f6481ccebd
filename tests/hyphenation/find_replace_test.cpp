// Matching across hyphenation marks, and the Find, Replace and Replace All
// commands on an editor.
#include <gtest/gtest.h>

#include "hyphenation/find_replace.h"
#include "richtext/memory_editor.h"
#include "richtext/search.h"

namespace pexira {
namespace {

const CharFormat kMl{u"ML-Pexira", 12.0, false, false, false, false, 0};
const CharFormat kEn{u"Times New Roman", 10.0, false, false, false, false, 0};

RichText mixed(std::initializer_list<std::pair<std::u16string_view, CharFormat>> runs) {
    RichText r;
    for (const auto& [text, format] : runs) r.append(text, format);
    return r;
}

std::string show(std::u16string_view text) { return std::string(text.begin(), text.end()); }

struct MatchCase {
    const char* what;
    std::u16string_view needle;
    std::size_t from;
    bool wholeWord;
    long position;
    std::size_t length;
};

void expectMatches(const RichText& doc, std::initializer_list<MatchCase> cases) {
    for (const MatchCase& c : cases) {
        const TextMatch m = findMatch(doc, c.needle, c.from, {c.wholeWord, true, true});
        EXPECT_EQ(m.position, c.position) << c.what << ": " << show(c.needle);
        if (m.found()) {
            EXPECT_EQ(m.length, c.length) << c.what << ": " << show(c.needle);
        }
    }
}

TEST(FindAcrossMarks, IgnoresTheMarksOfMalayalamRunsAndOfTheSearchText) {
    //                     0123456           7890123456789012345
    const RichText doc = mixed({{u"I-aI-a ", kMl}, {u"e-mail E-mail email", kEn}});
    expectMatches(doc, {
        {"a match covers the marks inside it", u"IaIa", 0, false, 0, 6},
        {"marks of the search text elsewhere than the document's", u"Ia-Ia", 0, false, 0, 6},
        {"no mark between these", u"aI", 0, false, 2, 2},
        {"a match starts on a compared character", u"-a", 0, false, 2, 1},
        {"from a later position", u"Ia", 1, false, 3, 3},
        {"an English hyphen is text", u"e-mail", 0, false, 7, 6},
        {"and is not passed over", u"email", 0, false, 21, 5},
        {"case is matched", u"E-mail", 0, false, 14, 6},
        {"a search text of marks alone is taken as it stands", u"-", 2, false, 4, 1},
        {"whole word: a letter follows or precedes every match", u"Ia", 0, true, -1, 0},
        {"whole word in English", u"email", 0, true, 21, 5},
        {"nothing to find", u"", 0, false, -1, 0},
        {"not there", u"aa", 0, false, -1, 0},
    });
}

TEST(FindAcrossMarks, WholeWordCountsMarksAndLigaturesAsPartsOfAWord) {
    // "I¡-am": KA, the KA-KA ligature, a mark, MA, the AA sign.
    //                        0 1 2345 6 7 8 9012
    const RichText doc = RichText::plain(u"I\u00A1-amw I\u00A1-am.", kMl);
    expectMatches(doc, {
        {"the word alone", u"I\u00A1am", 0, true, 7, 5},
        {"the search text with a mark of its own", u"I\u00A1-am", 0, true, 7, 5},
        {"inside a longer word without whole word", u"I\u00A1am", 0, false, 0, 5},
        {"after a mark is inside a word", u"am", 0, true, -1, 0},
        {"before a ligature is inside a word", u"I", 0, true, -1, 0},
    });
}

TEST(FindAcrossMarks, ReplaceAllReplacesTheMarksWithTheMatch) {
    const RichText doc = mixed({{u"I-am Iam", kMl}, {u" I-am", kEn}});
    const ReplaceResult r = replaceAllText(doc, u"Iam", u"X", {false, true, true});
    EXPECT_EQ(r.count, 2u);
    EXPECT_EQ(r.text, mixed({{u"X X", kMl}, {u" I-am", kEn}}));
}

class FindReplaceCommands : public ::testing::Test {
protected:
    // Find as the dialog runs it, with the caret at the end of the search text.
    bool find(std::u16string& text, bool wholeWord = false) {
        std::size_t caret = text.size();
        return commands.find(editor, text, caret, wholeWord);
    }
    bool find(std::u16string_view text, bool wholeWord = false) {
        std::u16string copy(text);
        return find(copy, wholeWord);
    }
    std::u16string selected() const { return editor.selectedText(); }

    MemoryEditor editor{BaseFont{u"ML-Pexira", 12.0, false, false}};
    FindReplace commands;
};

TEST_F(FindReplaceCommands, FindWalksTheMatchesAndStartsAgainAfterAMiss) {
    editor.setRichText(RichText::plain(u"I-am I-am", kMl));
    EXPECT_FALSE(commands.replaceEnabled());
    EXPECT_EQ(commands.lastMatch(), -1);

    EXPECT_TRUE(find(u"Iam"));
    EXPECT_EQ(editor.selectionStart(), 0u);
    EXPECT_EQ(selected(), u"I-am");
    EXPECT_TRUE(commands.replaceEnabled());

    EXPECT_TRUE(find(u"Iam"));
    EXPECT_EQ(commands.lastMatch(), 5);
    EXPECT_EQ(editor.selectionStart(), 5u);

    EXPECT_FALSE(find(u"Iam"));
    EXPECT_EQ(commands.lastMatch(), -1);
    EXPECT_FALSE(commands.replaceEnabled());
    EXPECT_EQ(editor.selectionStart(), 5u) << "a miss leaves the selection";

    EXPECT_TRUE(find(u"Iam"));
    EXPECT_EQ(editor.selectionStart(), 0u);
}

TEST_F(FindReplaceCommands, TheSearchTextGetsOneMarkPerFindAndStillFindsTheWord) {
    for (std::u16string_view doc : {u"I-a-I-a-I-a-I-a", u"IaIaIaIa"}) {
        editor.setRichText(RichText::plain(doc, kMl));
        FindReplace fresh;
        std::u16string text = u"IaIaIaIa";
        std::size_t caret = text.size();
        ASSERT_TRUE(fresh.find(editor, text, caret, false)) << show(doc);
        EXPECT_EQ(text, u"IaIa-IaIa");
        EXPECT_EQ(caret, 9u);
        EXPECT_EQ(selected(), doc);
        // The next Find judges the pair four places behind the caret again:
        // "-" and "I" are no pair, so no second mark.
        fresh.find(editor, text, caret, false);
        EXPECT_EQ(text, u"IaIa-IaIa");
    }
}

TEST_F(FindReplaceCommands, FindIsAlwaysCaseSensitive) {
    editor.setRichText(mixed({{u"A ", kMl}, {u"Word", kEn}}));
    EXPECT_FALSE(find(u"a")) << "MA must not find the vowel A";
    EXPECT_FALSE(find(u"word"));
    EXPECT_TRUE(find(u"Word"));
}

TEST_F(FindReplaceCommands, WholeWordOnlyPassesOverTheTextInsideALongerWord) {
    editor.setRichText(RichText::plain(u"sI-am I-am", kMl));
    EXPECT_TRUE(find(u"Iam", true));
    EXPECT_EQ(editor.selectionStart(), 6u);
    EXPECT_EQ(commands.replaceAll(editor, u"Iam", u"X"), 2u) << "Replace All never asks for whole words";
    EXPECT_EQ(editor.plainText(), u"sX X");
}

TEST_F(FindReplaceCommands, ReplaceReplacesTheSelectionInItsFormatAndFindGoesOnAfterIt) {
    CharFormat bold = kMl;
    bold.bold = true;
    editor.setRichText(mixed({{u"Iam ", kMl}, {u"I-am", bold}, {u" Iam", kMl}}));
    ASSERT_TRUE(find(u"Iam"));
    ASSERT_TRUE(find(u"Iam"));
    ASSERT_EQ(selected(), u"I-am");
    EXPECT_TRUE(commands.replaceSelection(editor, u"XIam"));
    EXPECT_EQ(editor.richText(), mixed({{u"Iam ", kMl}, {u"XIam", bold}, {u" Iam", kMl}}));
    EXPECT_TRUE(commands.replaceEnabled());
    EXPECT_EQ(commands.lastMatch(), 4);
    // The next Find starts after the last match, inside the replacement.
    ASSERT_TRUE(find(u"Iam"));
    EXPECT_EQ(editor.selectionStart(), 5u);
    editor.undo();
    EXPECT_EQ(editor.plainText(), u"Iam I-am Iam");
}

TEST_F(FindReplaceCommands, ReplaceWithNothingSelectedInsertsAtTheCaret) {
    editor.setRichText(RichText::plain(u"Iam", kMl));
    editor.setSelection(1, 0);
    EXPECT_TRUE(commands.replaceSelection(editor, u"X"));
    EXPECT_EQ(editor.plainText(), u"IXam");
    EXPECT_FALSE(commands.replaceSelection(editor, u""));
}

TEST_F(FindReplaceCommands, ReplaceAllIsOneStepKeepingEachFormatAndTheLastMatch) {
    CharFormat bold = kMl;
    bold.bold = true;
    editor.setRichText(mixed({{u"I-am ", kMl}, {u"Iam", bold}, {u" Iam", kEn}, {u" sI-amw", kMl}}));
    ASSERT_TRUE(find(u"Iam"));
    ASSERT_TRUE(find(u"Iam"));
    EXPECT_EQ(commands.lastMatch(), 5);
    EXPECT_EQ(commands.replaceAll(editor, u"Iam", u"X"), 4u);
    EXPECT_EQ(editor.richText(), mixed({{u"X ", kMl}, {u"X", bold}, {u" X", kEn}, {u" sXw", kMl}}));
    EXPECT_EQ(commands.lastMatch(), 5);
    EXPECT_TRUE(commands.replaceEnabled());
    editor.undo();
    EXPECT_EQ(editor.plainText(), u"I-am Iam Iam sI-amw");
    EXPECT_EQ(commands.replaceAll(editor, u"zz", u"X"), 0u);
    EXPECT_EQ(editor.plainText(), u"I-am Iam Iam sI-amw");
}

TEST_F(FindReplaceCommands, ALastMatchPastAShortenedDocumentEndsInAMiss) {
    editor.setRichText(RichText::plain(u"Ia Ia Ia", kMl));
    ASSERT_TRUE(find(u"Ia"));
    ASSERT_TRUE(find(u"Ia"));
    ASSERT_TRUE(find(u"Ia"));
    editor.setRichText(RichText::plain(u"Ia", kMl));
    EXPECT_FALSE(find(u"Ia"));
    EXPECT_TRUE(find(u"Ia"));
}

}  // namespace
}  // namespace pexira
