// Rehyphenate and RemoveHyphens on hand-picked documents: the worked cases of
// both rules, formats of the marks, and the commands on an editor (one undo
// step, the caret at the end, the busy state, cancelling).
#include <gtest/gtest.h>

#include "hyphenation/hyphenation_passes.h"
#include "richtext/memory_editor.h"

namespace pexira {
namespace {

const CharFormat kMl{u"ML-Pexira", 12.0, false, false, false, false, 0};
const CharFormat kMlLower{u"ml-pexira", 12.0, false, false, false, false, 0};
const CharFormat kEn{u"Times New Roman", 10.0, false, false, false, false, 0};

RichText mixed(std::initializer_list<std::pair<std::u16string_view, CharFormat>> runs) {
    RichText r;
    for (const auto& [text, format] : runs) r.append(text, format);
    return r;
}

std::u16string rehyphenated(const RichText& doc) {
    SilentProgress progress;
    return Rehyphenate(doc, progress).text.text();
}

std::u16string dehyphenated(const RichText& doc) {
    SilentProgress progress;
    return RemoveHyphens(doc, progress).text.text();
}

struct TextCase {
    const char* what;
    std::u16string_view in;
    std::u16string_view out;
};

TEST(Rehyphenate, PutsMarksBetweenSyllables) {
    const TextCase cases[] = {
        {"between every two letters", u"IaI", u"I-a-I"},
        {"never before a vowel sign", u"Iam", u"I-am"},
        {"never before virama, anusvara, YA or VA sign", u"IvIwIyIzI", u"Iv-Iw-Iy-Iz-I"},
        {"never before a chillu, 0xE2 or T", u"I\u00C0I\u00E2ITI", u"I\u00C0-I\u00E2-IT-I"},
        {"never after a pre-base sign", u"sI{Ia", u"sI-{I-a"},
        {"before the LLA ligature", u"I\u00C3a", u"I-\u00C3-a"},
        {"next to the text hyphen", u"I\u00FEa", u"I-\u00FE-a"},
        {"codes 240 and above are letters", u"I\u00F0a", u"I-\u00F0-a"},
        {"A (65) is a letter, @ (64) is not", u"AA@A", u"A-A@A"},
        {"codes 0x80-0x9F are letters", u"I\u201Aa", u"I-\u201A-a"},
        {"a character without a code is no letter", u"I\u0D15a", u"I\u0D15a"},
        {"no second mark next to an existing one", u"I-aI-a", u"I-a-I-a"},
        {"words apart stay apart", u"Ia Ia", u"I-a I-a"},
        {"nothing after the last character", u"IaIa", u"I-a-I-a"},
        {"three characters are walked", u"Iaa", u"I-a-a"},
        {"two characters are left alone", u"Ia", u"Ia"},
        {"one character", u"I", u"I"},
        {"empty", u"", u""},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(rehyphenated(RichText::plain(c.in, kMl)), c.out) << c.what;
    }
}

TEST(Rehyphenate, JudgesThePairByTheFontOfTheCharacterBeforeTheBreak) {
    // "ml-" counts: the name is upper-cased for this test.
    EXPECT_EQ(rehyphenated(RichText::plain(u"IaI", kMlLower)), u"I-a-I");
    EXPECT_EQ(rehyphenated(RichText::plain(u"IaI", kEn)), u"IaI");
    EXPECT_EQ(rehyphenated(mixed({{u"Ia", kMl}, {u"Ia", kEn}})), u"I-a-Ia");
    EXPECT_EQ(rehyphenated(mixed({{u"Ia", kEn}, {u"Ia", kMl}})), u"IaI-a");
}

TEST(Rehyphenate, AMarkTakesTheFormatOfTheCharacterBeforeIt) {
    CharFormat bold = kMl;
    bold.bold = true;
    SilentProgress progress;
    const HyphenationResult r = Rehyphenate(mixed({{u"I", bold}, {u"aI", kMl}, {u"a", kMlLower}}), progress);
    EXPECT_EQ(r.text, mixed({{u"I-", bold}, {u"a-I-", kMl}, {u"a", kMlLower}}));
    EXPECT_EQ(r.changes, 3u);
}

TEST(Rehyphenate, KeepsBreaksAndParagraphAlignment) {
    RichText doc;
    doc.append(u"IaI", kMl);
    doc.setLastParagraphAlignment(Alignment::Center);
    doc.appendBreak(BreakKind::Line, kMl);
    doc.append(u"aI", kMl);
    doc.appendBreak(BreakKind::Paragraph, kEn);
    doc.append(u"Ia", kMl);
    doc.setLastParagraphAlignment(Alignment::Right);

    RichText want;
    want.append(u"I-a-I", kMl);
    want.setLastParagraphAlignment(Alignment::Center);
    want.appendBreak(BreakKind::Line, kMl);
    want.append(u"a-I", kMl);
    want.appendBreak(BreakKind::Paragraph, kEn);
    want.append(u"I-a", kMl);
    want.setLastParagraphAlignment(Alignment::Right);

    SilentProgress progress;
    EXPECT_EQ(Rehyphenate(doc, progress).text, want);
}

TEST(RemoveHyphens, TakesOutMarksAfterMalayalamCharacters) {
    const TextCase cases[] = {
        {"one mark", u"I-a-I", u"IaI"},
        {"of two adjacent marks only the first", u"I--a", u"I-a"},
        {"three marks: the first and the third", u"I---a", u"I-a"},
        {"a mark first in the document stays", u"-Ia", u"-Ia"},
        {"the mark after a kept mark goes", u"--I", u"-I"},
        {"the text hyphen stays", u"I\u00FEa", u"I\u00FEa"},
        {"a mark at the end", u"Ia-", u"Ia"},
        {"a lone mark", u"-", u"-"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(dehyphenated(RichText::plain(c.in, kMl)), c.out) << c.what;
    }
}

TEST(RemoveHyphens, TestsTheFontOfTheCharacterBeforeTheMarkAsWritten) {
    // "ml-" is not "ML-" here.
    EXPECT_EQ(dehyphenated(RichText::plain(u"I-a", kMlLower)), u"I-a");
    // The character before decides, not the mark's own font.
    EXPECT_EQ(dehyphenated(mixed({{u"I", kEn}, {u"-a", kMl}})), u"I-a");
    EXPECT_EQ(dehyphenated(mixed({{u"I", kMl}, {u"-a", kEn}})), u"Ia");
}

TEST(RemoveHyphens, KeepsTheFormatsOfWhatStays) {
    CharFormat bold = kMl;
    bold.bold = true;
    SilentProgress progress;
    const HyphenationResult r = RemoveHyphens(mixed({{u"I", kMl}, {u"-", bold}, {u"a-", kMl}, {u"b", kEn}}), progress);
    EXPECT_EQ(r.text, mixed({{u"Ia", kMl}, {u"b", kEn}}));
    EXPECT_EQ(r.changes, 2u);
}

TEST(HyphenationPasses, EnterAndLeaveTheBusyStateWithTheirStatus) {
    struct Case {
        const char* what;
        HyphenationResult (*pass)(const RichText&, Progress&);
        std::u16string_view status;
        std::u16string_view text;
    };
    const Case cases[] = {
        {"Rehyphenate", Rehyphenate, u"Please wait.... Rehyphenating Text", u"IaIa"},
        {"Rehyphenate, too short to walk", Rehyphenate, u"Please wait.... Rehyphenating Text", u"Ia"},
        {"Rehyphenate, empty", Rehyphenate, u"Please wait.... Rehyphenating Text", u""},
        {"RemoveHyphens", RemoveHyphens, u"Please wait.... Removing Hyphens", u"I-a"},
        {"RemoveHyphens, empty", RemoveHyphens, u"Please wait.... Removing Hyphens", u""},
    };
    for (const Case& c : cases) {
        SilentProgress progress;
        c.pass(RichText::plain(c.text, kMl), progress);
        EXPECT_EQ(progress.begins, 1) << c.what;
        EXPECT_EQ(progress.status, c.status) << c.what;
        EXPECT_EQ(progress.finishes, 1) << c.what;
        EXPECT_EQ(progress.message, u"") << c.what;
        EXPECT_FALSE(progress.busy()) << c.what;
    }
}

TEST(HyphenationPasses, ACancelKeepsWhatWasDoneBeforeIt) {
    // Steps of Rehyphenate on "IaIa": I (mark goes in), the mark, a (mark), the mark, I, ...
    // A cancel seen at the third step's start stops after the first mark and its own step.
    {
        SilentProgress progress;
        progress.cancelAfterReports(2);
        const HyphenationResult r = Rehyphenate(RichText::plain(u"IaIa", kMl), progress);
        EXPECT_EQ(r.text.text(), u"I-aIa");
        EXPECT_TRUE(r.cancelled);
    }
    {
        // RemoveHyphens checks after letting events run: a cancel at the
        // first step stops before anything is removed.
        SilentProgress progress;
        progress.cancelAfterReports(1);
        const HyphenationResult r = RemoveHyphens(RichText::plain(u"I-a-I", kMl), progress);
        EXPECT_EQ(r.text.text(), u"I-a-I");
        EXPECT_TRUE(r.cancelled);
    }
    {
        SilentProgress progress;
        progress.cancelAfterReports(2);
        const HyphenationResult r = RemoveHyphens(RichText::plain(u"I-a-I", kMl), progress);
        EXPECT_EQ(r.text.text(), u"Ia-I");
        EXPECT_EQ(r.changes, 1u);
    }
}

TEST(HyphenationPasses, ACancelAskedForBeforeThePassStartsDoesNotStopIt) {
    SilentProgress progress;
    progress.requestCancel();  // Esc typed while nothing ran
    EXPECT_EQ(Rehyphenate(RichText::plain(u"IaIa", kMl), progress).text.text(), u"I-a-I-a");
    progress.begin(u"another command");
    progress.requestCancel();
    progress.finish(u"");  // leaving clears the flag
    EXPECT_EQ(RemoveHyphens(RichText::plain(u"I-a", kMl), progress).text.text(), u"Ia");
}

class HyphenationCommand : public ::testing::Test {
protected:
    MemoryEditor editor{BaseFont{u"ML-Pexira", 12.0, false, false}};
    SilentProgress progress;
};

TEST_F(HyphenationCommand, RehyphenateIsOneUndoableStepWithTheCaretAtTheEnd) {
    editor.setRichText(mixed({{u"IaIa ", kMl}, {u"word", kEn}}));
    editor.setSelection(2, 1);
    const HyphenationOutcome outcome = runRehyphenate(editor, progress);
    EXPECT_EQ(outcome.changes, 3u);
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_EQ(editor.plainText(), u"I-a-I-a word");
    EXPECT_EQ(editor.selectionStart(), editor.length());
    EXPECT_EQ(editor.selectionLength(), 0u);
    EXPECT_EQ(progress.begins, 1);
    EXPECT_EQ(progress.finishes, 1);
    editor.undo();
    EXPECT_EQ(editor.plainText(), u"IaIa word");
}

TEST_F(HyphenationCommand, RemoveHyphensIsOneUndoableStepWithTheCaretAtTheEnd) {
    editor.setRichText(RichText::plain(u"I-a-I-a", kMl));
    editor.setSelection(0, 0);
    EXPECT_EQ(runRemoveHyphens(editor, progress).changes, 3u);
    EXPECT_EQ(editor.plainText(), u"IaIa");
    EXPECT_EQ(editor.selectionStart(), 4u);
    editor.undo();
    EXPECT_EQ(editor.plainText(), u"I-a-I-a");
}

TEST_F(HyphenationCommand, ADocumentThatDoesNotChangeIsLeftAloneButTheCaretGoesToTheEnd) {
    for (std::u16string_view text : {u"Ia", u"ss", u""}) {
        MemoryEditor fresh{BaseFont{u"ML-Pexira", 12.0, false, false}};
        fresh.setRichText(RichText::plain(text, kMl));  // the only undo step
        SilentProgress quiet;
        EXPECT_EQ(runRehyphenate(fresh, quiet).changes, 0u);
        EXPECT_EQ(runRemoveHyphens(fresh, quiet).changes, 0u);
        EXPECT_EQ(fresh.plainText(), text);
        EXPECT_EQ(fresh.selectionStart(), text.size());
        EXPECT_EQ(quiet.begins, 2);
        EXPECT_EQ(quiet.finishes, 2);
        fresh.undo();
        EXPECT_FALSE(fresh.canUndo()) << "the passes added an undo step";
    }
}

TEST_F(HyphenationCommand, ACancelledPassStillWritesBackWhatItDid) {
    editor.setRichText(RichText::plain(u"IaIa", kMl));
    progress.cancelAfterReports(2);
    const HyphenationOutcome outcome = runRehyphenate(editor, progress);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(outcome.changes, 1u);
    EXPECT_EQ(editor.plainText(), u"I-aIa");
    EXPECT_EQ(editor.selectionStart(), editor.length());
    EXPECT_FALSE(progress.busy());
}

TEST(HyphenationPasses, ApplyRemovesFirstThenRehyphenates) {
    // Removal alone leaves the second of two adjacent marks; the
    // rehyphenation after it adds no mark next to it.
    RichText doc = RichText::plain(u"I--aIa", kMl);
    SilentProgress progress;
    ASSERT_TRUE(applyHyphenationPasses(doc, {true, true}, progress));
    EXPECT_EQ(doc.text(), u"I-a-I-a");
    RichText onlyRemoved = RichText::plain(u"I--aIa", kMl);
    ASSERT_TRUE(applyHyphenationPasses(onlyRemoved, {true, false}, progress));
    EXPECT_EQ(onlyRemoved.text(), u"I-aIa");
}

}  // namespace
}  // namespace pexira
