#include "input/hyphenation_at_caret.h"

#include <gtest/gtest.h>

#include "text/mltext.h"
#include "richtext/memory_editor.h"

namespace pexira {
namespace {

const CharFormat kMl{u"ML-Pexira", 12.0, false, false, false, false, 0};
const CharFormat kEn{u"Times New Roman", 10.0, false, false, false, false, 0};

TEST(TypingBreak, LettersOutsideTheRulesOwnLists) {
    struct Case {
        char16_t before, after;
        bool allowed;
    };
    const Case cases[] = {
        {u'I', u'I', true},
        {u'A', u'\u00EF', true},   // letters run from 65 to 239
        {u'@', u'I', false},
        {u'I', u'\u00F0', false},
        {u'\u00FE', u'I', false},  // the text hyphen is no letter
        {u'I', u'-', false},       // nor is a mark
        {u'I', u' ', false},
        // never before a post-base glyph of the list
        {u'I', u'm', false}, {u'I', u'r', false}, {u'I', u'u', false}, {u'I', u'v', false},
        {u'I', u'z', false}, {u'I', u'T', false}, {u'I', u'\u00AC', false}, {u'I', u'\u00E2', false},
        {u'I', u'\u00C3', false},  // LA + LA: the typing rule's own addition
        {u'I', u's', true},        // a pre-base sign starts the next syllable
        // never after a pre-base glyph
        {u's', u'I', false}, {u't', u'I', false}, {u'{', u'I', false},
        {u'm', u'I', true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typingBreakAllowed(c.before, c.after), c.allowed) << int(c.before) << " " << int(c.after);
    }
}

TEST(HyphenateAtCaret, JudgesThePairFourAndFivePlacesBehindTheCaretInMalayalamRuns) {
    struct Case {
        std::u16string_view text;
        CharFormat first, rest;  // the first three characters, and the others
        std::size_t caret;
        std::u16string_view after;
    };
    CharFormat lower = kMl;
    lower.fontName = u"ml-pexira";
    const Case cases[] = {
        {u"IIIIIII", kMl, kMl, 7, u"III-IIII"},
        {u"IIIIII", kMl, kMl, 6, u"IIIIII"},
        {u"IIIIIIIII", kMl, kMl, 7, u"III-IIIIII"},    // the caret, not the end of the text
        {u"IIIIIII", lower, lower, 7, u"III-IIII"},     // the font test ignores case
        {u"IIIIIII", kEn, kEn, 7, u"IIIIIII"},
        {u"IIIIIII", kMl, kEn, 7, u"III-IIII"},         // the font of the character before the point
        {u"IIIIIII", kEn, kMl, 7, u"IIIIIII"},
        {u"IIImIII", kMl, kMl, 7, u"IIImIII"},
    };
    for (const Case& c : cases) {
        MemoryEditor editor;
        RichText text;
        text.append(c.text.substr(0, 3), c.first);
        text.append(c.text.substr(3), c.rest);
        editor.setRichText(text);
        editor.setSelection(c.caret, 0);
        const bool marked = HyphenateAtCaret(editor);
        EXPECT_EQ(editor.plainText(), c.after) << std::string(c.text.begin(), c.text.end()) << " at " << c.caret;
        EXPECT_EQ(marked, c.after != c.text);
        EXPECT_EQ(editor.selectionStart(), c.caret + (marked ? 1 : 0));
        if (marked) {
            EXPECT_EQ(editor.formatAt(3), c.first);
        }
    }
}

TEST(HyphenateAtCaret, KeepsASelection) {
    MemoryEditor editor;
    editor.setRichText(RichText::plain(u"IIIIIIIabc", kMl));
    editor.setSelection(7, 2);
    EXPECT_TRUE(HyphenateAtCaret(editor));
    EXPECT_EQ(editor.selectionStart(), 8u);
    EXPECT_EQ(editor.selectionLength(), 2u);
    EXPECT_EQ(editor.selectedText(), u"ab");
}

TEST(HyphenateFindText, AppliesTheRuleToTheSearchTextWithoutAFontTest) {
    struct Case {
        std::u16string_view text;
        std::size_t caret;
        std::u16string_view after;
        std::size_t caretAfter;
    };
    const Case cases[] = {
        {u"IIIIIII", 7, u"III-IIII", 8},
        {u"IIIIIIIIII", 10, u"IIIIII-IIII", 11},   // at most one mark per call
        {u"IIIIIIIIII", 7, u"III-IIIIIII", 8},
        {u"IIIIII", 6, u"IIIIII", 6},
        {u"ImImImI", 7, u"ImImImI", 7},
        {u"abc", 9, u"abc", 9},                    // a caret past the end changes nothing
        {u"", 0, u"", 0},
    };
    for (const Case& c : cases) {
        std::u16string text(c.text);
        std::size_t caret = c.caret;
        HyphenateFindText(text, caret);
        EXPECT_EQ(text, c.after) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(caret, c.caretAfter);
    }
}

}  // namespace
}  // namespace pexira
