#include "editor_contract.h"

#include "text/mltext.h"

namespace pexira {
namespace {

const CharFormat kMl{u"ML-Pexira", 12.0, false, false, false, false, 0};
const CharFormat kEn{u"Arial", 10.0, false, false, false, false, 0};

RichText mixed(std::initializer_list<std::pair<std::u16string_view, CharFormat>> runs) {
    RichText r;
    for (const auto& [text, format] : runs) r.append(text, format);
    return r;
}

TEST_P(EditorContract, PlainTextIsUnformattedTextInTheBaseFontWithCrLfBreaks) {
    editor->setPlainText(u"one\rtwo\nthree\r\nfour");
    EXPECT_EQ(editor->plainText(), u"one\r\ntwo\r\nthree\r\nfour");
    EXPECT_EQ(editor->length(), 21u);
    const RangeFormat f = editor->rangeFormat(0, editor->length());
    EXPECT_EQ(f.fontName, base.name);
    EXPECT_EQ(f.pointSize, base.pointSize);
    EXPECT_EQ(f.bold, false);
}

TEST_P(EditorContract, BaseFontIsKeptAndUsedForPlainText) {
    editor->setBaseFont(BaseFont{u"ML-Pexira", 14.0, true, false});
    EXPECT_EQ(editor->baseFont().name, u"ML-Pexira");
    EXPECT_EQ(editor->baseFont().pointSize, 14.0);
    EXPECT_TRUE(editor->baseFont().bold);
    EXPECT_FALSE(editor->baseFont().italic);
    editor->setPlainText(u"abc");
    EXPECT_EQ(editor->formatAt(1).fontName, u"ML-Pexira");
    EXPECT_TRUE(editor->formatAt(1).bold);
}

TEST_P(EditorContract, RichTextKeepsEveryAttributeAndAlignment) {
    CharFormat fancy{u"Georgia", 10.5, true, true, true, true, 0xC01020};
    RichText doc = mixed({{u"\u00A1\u00ADa", kMl}, {u"word", fancy}});
    doc.appendBreak(BreakKind::Line, fancy);
    doc.append(u"next", kEn);
    doc.appendBreak(BreakKind::Paragraph, kEn);
    doc.append(u"end", kEn);
    doc.setAlignment(0, 1, Alignment::Center);
    doc.setLastParagraphAlignment(Alignment::Right);
    editor->setRichText(doc);
    EXPECT_TRUE(editor->richText() == doc);
    EXPECT_EQ(editor->alignmentAt(9), Alignment::Center);
    EXPECT_EQ(editor->alignmentAt(editor->length()), Alignment::Right);
}

TEST_P(EditorContract, EveryGlyphCodeSurvivesAMalayalamRun) {
    std::string bytes;
    for (int code = 0; code < 256; ++code) {
        if (code != '\r' && code != '\n') bytes += char(code);
    }
    const MlText glyphs = textOfBytes(bytes);
    editor->setRichText(RichText::plain(glyphs, kMl));
    EXPECT_EQ(editor->plainText(), glyphs);
    editor->setSelection(0, editor->length());
    EXPECT_EQ(editor->selectedText(), glyphs);
    EXPECT_EQ(bytesOfText(editor->selectedRichText().text()), bytes);
}

TEST_P(EditorContract, SelectionSnapsBetweenCrAndLfAndClampsAtTheEnd) {
    editor->setPlainText(u"ab\r\ncd");
    struct Case {
        std::size_t start, len, wantStart, wantLen;
    };
    const Case cases[] = {
        {3, 0, 4, 0}, {1, 2, 1, 3}, {0, 99, 0, 6}, {99, 5, 6, 0}, {2, 2, 2, 2},
    };
    for (const Case& c : cases) {
        editor->setSelection(c.start, c.len);
        EXPECT_EQ(editor->selectionStart(), c.wantStart) << c.start << "+" << c.len;
        EXPECT_EQ(editor->selectionLength(), c.wantLen) << c.start << "+" << c.len;
    }
}

TEST_P(EditorContract, TextRangesMayStartOrEndInsideABreak) {
    editor->setPlainText(u"ab\r\ncd");
    EXPECT_EQ(editor->textRange(3, 2), u"\nc");
    EXPECT_EQ(editor->textRange(1, 2), u"b\r");
    EXPECT_EQ(editor->textRange(3, 0), u"");
}

TEST_P(EditorContract, ReplacingTheSelectionTakesTheFirstReplacedFormatAndLeavesTheCaretAfter) {
    editor->setRichText(mixed({{u"abc", kMl}, {u"DEF", kEn}}));
    editor->setSelection(2, 3);
    EXPECT_EQ(editor->selectedText(), u"cDE");
    editor->setSelectedText(u"xyzw");
    EXPECT_EQ(editor->plainText(), u"abxyzwF");
    EXPECT_EQ(editor->rangeFormat(2, 4).fontName, kMl.fontName);
    EXPECT_EQ(editor->formatAt(6), kEn);
    EXPECT_EQ(editor->selectionStart(), 6u);
    EXPECT_EQ(editor->selectionLength(), 0u);
}

TEST_P(EditorContract, SelectedRichTextKeepsItsOwnFormats) {
    editor->setRichText(mixed({{u"abc", kMl}, {u"DEF", kEn}}));
    editor->setSelection(1, 4);
    const RichText piece = editor->selectedRichText();
    EXPECT_EQ(piece.text(), u"bcDE");
    editor->setSelection(6, 0);
    editor->setSelectedRichText(piece);
    EXPECT_EQ(editor->plainText(), u"abcDEFbcDE");
    EXPECT_EQ(editor->formatAt(7), kMl);
    EXPECT_EQ(editor->formatAt(8), kEn);
    EXPECT_EQ(editor->selectionStart(), 10u);
}

TEST_P(EditorContract, AttributesOverARangeReportMixedBoldAndItalic) {
    CharFormat boldMl = kMl;
    boldMl.bold = true;
    editor->setRichText(mixed({{u"ab", kMl}, {u"cd", boldMl}}));
    editor->setSelection(0, 4);
    EXPECT_FALSE(editor->selectionFormat().bold.has_value());
    EXPECT_EQ(editor->selectionFormat().italic, false);
    editor->setSelection(2, 2);
    EXPECT_EQ(editor->selectionFormat().bold, true);

    FormatChange change;
    change.fontName = u"Georgia";
    change.pointSize = 10.5;
    change.italic = true;
    change.underline = true;
    change.strike = true;
    change.color = 0x00FF00;
    editor->setSelection(1, 2);
    editor->applySelectionFormat(change);
    const CharFormat changed = editor->formatAt(1);
    EXPECT_EQ(changed.fontName, u"Georgia");
    EXPECT_EQ(changed.pointSize, 10.5);
    EXPECT_TRUE(changed.italic && changed.underline && changed.strike);
    EXPECT_EQ(changed.color, 0x00FF00u);
    EXPECT_FALSE(changed.bold);
    EXPECT_TRUE(editor->formatAt(2).bold);
    EXPECT_EQ(editor->formatAt(0), kMl);
    EXPECT_EQ(editor->formatAt(3), boldMl);
}

TEST_P(EditorContract, AnEmptySelectionReportsTheCharacterBeforeTheCaret) {
    editor->setRichText(mixed({{u"ab", kMl}, {u"cd", kEn}}));
    editor->setSelection(2, 0);
    EXPECT_EQ(editor->selectionFormat().fontName, kMl.fontName);
    editor->setSelection(3, 0);
    EXPECT_EQ(editor->selectionFormat().fontName, kEn.fontName);
    editor->setSelection(0, 0);
    EXPECT_EQ(editor->selectionFormat().fontName, base.name);
    EXPECT_EQ(editor->selectionFormat().pointSize, base.pointSize);
}

TEST_P(EditorContract, AFormatSetWithoutSelectionAppliesToTheTextTypedNextUntilTheCaretMoves) {
    editor->setRichText(RichText::plain(u"abcd", kEn));
    editor->setSelection(2, 0);
    FormatChange boldOn;
    boldOn.bold = true;
    editor->applySelectionFormat(boldOn);
    EXPECT_EQ(editor->selectionFormat().bold, true);
    EXPECT_FALSE(editor->formatAt(1).bold);  // the text itself is unchanged
    editor->setSelectedText(u"X");
    EXPECT_TRUE(editor->formatAt(2).bold);

    editor->setSelection(1, 0);
    editor->applySelectionFormat(boldOn);
    editor->setSelection(4, 0);  // the caret moves: the pending format is gone
    editor->setSelectedText(u"Y");
    EXPECT_FALSE(editor->formatAt(4).bold);
}

TEST_P(EditorContract, ParagraphAlignmentOfTheSelection) {
    editor->setPlainText(u"one\r\ntwo\r\nthree");
    editor->setSelection(6, 0);
    editor->setSelectionAlignment(Alignment::Right);
    EXPECT_EQ(editor->alignmentAt(0), Alignment::Left);
    EXPECT_EQ(editor->alignmentAt(5), Alignment::Right);
    EXPECT_EQ(editor->alignmentAt(10), Alignment::Left);
    editor->setSelection(2, 10);
    editor->setSelectionAlignment(Alignment::Center);
    for (std::size_t pos : {0u, 5u, 12u}) EXPECT_EQ(editor->alignmentAt(pos), Alignment::Center) << pos;
    EXPECT_EQ(int(editor->selectionAlignment()), 2);
}

TEST_P(EditorContract, TypingReplacesTheCharactersBeforeTheCaret) {
    editor->setRichText(RichText::plain(u"Iv", kMl));
    editor->setSelection(2, 0);
    EXPECT_EQ(editor->textBeforeCaret(5), u"Iv");
    EXPECT_EQ(editor->textBeforeCaret(1), u"v");
    editor->replaceBeforeCaret(2, u"\u00A1", kMl);
    EXPECT_EQ(editor->plainText(), u"\u00A1");
    editor->insertAtCaret(u"ab", kEn);
    EXPECT_EQ(editor->plainText(), u"\u00A1ab");
    EXPECT_EQ(editor->formatAt(1), kEn);
    EXPECT_EQ(editor->selectionStart(), 3u);
}

TEST_P(EditorContract, SearchSelectsTheMatch) {
    editor->setRichText(mixed({{u"Aa-b a", kMl}, {u" Word word, words", kEn}}));
    struct Case {
        std::u16string_view text;
        std::size_t from;
        bool wholeWord, matchCase;
        long want;
    };
    const Case cases[] = {
        {u"a", 0, false, true, 1},
        {u"a", 0, false, false, 1},       // Malayalam runs never fold: "A" is another glyph
        {u"A", 2, false, false, -1},
        {u"a", 0, true, false, 5},        // the first "a" follows "A", a letter
        {u"b", 0, true, false, -1},       // the hyphenation mark is inside the word
        {u"word", 0, false, true, 12},
        {u"word", 0, false, false, 7},    // English text folds
        {u"word", 8, true, false, 12},
        {u"word", 13, true, false, -1},   // "words" is another word
        {u"word", 13, false, false, 18},
        {u"", 0, false, false, -1},
        {u"zzz", 0, false, false, -1},
    };
    for (const Case& c : cases) {
        const long got = editor->search(c.text, c.from, c.wholeWord, c.matchCase);
        EXPECT_EQ(got, c.want) << std::string(c.text.begin(), c.text.end()) << " from " << c.from;
        if (got >= 0) {
            EXPECT_EQ(editor->selectionStart(), std::size_t(got));
            EXPECT_EQ(editor->selectionLength(), c.text.size());
        }
    }
}

TEST_P(EditorContract, WholeWordTreatsMalayalamSignsAsWordCharacters) {
    // "{" (RA sign), "|" and "}" sit inside words; 0xA0 does not.
    editor->setRichText(RichText::plain(u"{Ia I| \u00A0Ia\u00A0 Ia}", kMl));
    EXPECT_EQ(editor->search(u"Ia", 0, true, true), 8);
    EXPECT_EQ(editor->search(u"I", 0, true, true), -1);
}

TEST_P(EditorContract, ReplaceAllKeepsTheFormatOfEachReplacedText) {
    CharFormat boldEn = kEn;
    boldEn.bold = true;
    editor->setRichText(mixed({{u"cat ", kEn}, {u"CAT ", boldEn}, {u"CAT", kMl}}));
    // English text folds; the Malayalam run holds other glyphs and stays.
    EXPECT_EQ(editor->replaceAll(u"cat", u"dog", false), 2u);
    EXPECT_EQ(editor->plainText(), u"dog dog CAT");
    EXPECT_EQ(editor->formatAt(0), kEn);
    EXPECT_EQ(editor->formatAt(4), boldEn);
    EXPECT_EQ(editor->formatAt(8), kMl);
    editor->undo();
    EXPECT_EQ(editor->plainText(), u"cat CAT CAT");
    EXPECT_EQ(editor->replaceAll(u"cat", u"dog", true), 1u);
}

TEST_P(EditorContract, UndoRevertsOneCommandAtATime) {
    editor->setPlainText(u"abc");
    editor->setSelection(3, 0);
    {
        UndoStep step(*editor);
        editor->insertAtCaret(u"d", kEn);
        editor->insertAtCaret(u"e", kEn);
        editor->replaceBeforeCaret(2, u"X", kEn);
    }
    editor->insertAtCaret(u"!", kEn);
    EXPECT_EQ(editor->plainText(), u"abcX!");
    ASSERT_TRUE(editor->canUndo());
    editor->undo();
    EXPECT_EQ(editor->plainText(), u"abcX");
    editor->undo();
    EXPECT_EQ(editor->plainText(), u"abc");
    editor->undo();
    EXPECT_EQ(editor->plainText(), u"");
}

TEST_P(EditorContract, RedoTakesBackEachUndoUntilTheNextChange) {
    editor->setPlainText(u"abc");
    editor->setSelection(3, 0);
    {
        UndoStep step(*editor);
        editor->insertAtCaret(u"de", kEn);
        editor->replaceBeforeCaret(1, u"E", kMl);
        editor->setSelectionAlignment(Alignment::Right);
    }
    editor->setSelection(0, 1);
    editor->setSelectedText(u"A");
    const RichText done = editor->richText();
    EXPECT_FALSE(editor->canRedo());
    editor->undo();
    editor->undo();
    EXPECT_EQ(editor->plainText(), u"abc");
    EXPECT_EQ(editor->alignmentAt(0), Alignment::Left);
    ASSERT_TRUE(editor->canRedo());
    editor->redo();
    EXPECT_EQ(editor->plainText(), u"abcdE");
    EXPECT_EQ(editor->formatAt(4).fontName, u"ML-Pexira");
    EXPECT_EQ(editor->alignmentAt(0), Alignment::Right);
    editor->redo();
    EXPECT_EQ(editor->richText(), done);
    EXPECT_FALSE(editor->canRedo());
    // Undo and redo again, then a change: nothing is left to redo.
    editor->undo();
    editor->redo();
    EXPECT_EQ(editor->richText(), done);
    editor->undo();
    editor->setSelection(0, 0);
    editor->insertAtCaret(u"z", kEn);
    EXPECT_FALSE(editor->canRedo());
    editor->redo();
    EXPECT_EQ(editor->plainText(), u"zabcdE");
}

TEST_P(EditorContract, AContinuedStepJoinsTheLastOne) {
    editor->setPlainText(u"x");
    editor->setSelection(1, 0);
    for (const char16_t* key : {u"a", u"b", u"c"}) {
        UndoStep step(*editor);
        editor->insertAtCaret(key, kMl);
        editor->continueUndoStep();
    }
    {
        UndoStep step(*editor);
        editor->insertAtCaret(u"d", kMl);
    }
    editor->insertAtCaret(u"e", kMl);
    editor->undo();
    EXPECT_EQ(editor->plainText(), u"xabcd");
    editor->undo();
    EXPECT_EQ(editor->plainText(), u"x");
    editor->redo();
    EXPECT_EQ(editor->plainText(), u"xabcd");
    EXPECT_EQ(editor->selectionStart(), 5u);
}

TEST_P(EditorContract, ClearingTheHistoryLeavesNothingToUndo) {
    editor->setPlainText(u"old");
    editor->insertAtCaret(u"x", kEn);
    editor->undo();
    editor->clearUndo();
    EXPECT_FALSE(editor->canUndo());
    EXPECT_FALSE(editor->canRedo());
    editor->undo();
    EXPECT_EQ(editor->plainText(), u"old");
}

TEST_P(EditorContract, AnUndoStepWithoutChangesLeavesNothingToUndo) {
    { UndoStep step(*editor); }
    EXPECT_FALSE(editor->canUndo());
}

}  // namespace
}  // namespace pexira
