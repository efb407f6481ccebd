// A member run on an editor: where the converted text goes, its fonts,
// Corrections over the document, the caret, undo and the rich-text member.
#include <gtest/gtest.h>

#include "import/members.h"
#include "import/paste_from.h"
#include "import_test_util.h"
#include "richtext/memory_editor.h"
#include "richtext/rtf.h"

namespace pexira::import {
namespace {

using testing::hexOf;
using testing::ml;

// The Malayalam format handed to each paste through PasteOptions. The two English formats differ
// only in bold.
const CharFormat kMl{u"ML-Pexira", 14};
const CharFormat kEnglish{u"Times New Roman", 10};
const CharFormat kEnglishBold{u"Times New Roman", 10, true};

// Undo is cleared after the document is loaded, so undo in a test can reach only the paste.
struct Fixture {
    MemoryEditor editor{BaseFont{u"Times New Roman", 10}};
    SilentProgress progress;

    explicit Fixture(const RichText& doc) {
        editor.setRichText(doc);
        editor.clearUndo();
    }

    // The hex becomes ML text through ml() and goes on the clipboard as plain text, with optional
    // RTF beside it. The member is picked by its entry number.
    bool paste(int entry, std::string_view bytes, std::optional<std::string> rtf = std::nullopt) {
        ClipboardContent content{ml(bytes), std::move(rtf)};
        return pasteFrom(editor, *memberOfEntry(entry), content, PasteOptions{kMl, false}, progress);
    }
    const RichText& doc() const { return editor.document(); }
};

// "one " is plain and "two" is bold, so positions 4 to 6 are bold.
RichText englishAndBold() {
    RichText doc = RichText::plain(u"one ", kEnglish);
    doc.append(u"two", kEnglishBold);
    return doc;
}

// Selecting (4, 3) covers "two". Member 7 replaces it, and the new text keeps the bold format
// found at 4. The caret ends after the text, and progress finishes once and is no longer busy.
TEST(PasteFrom, AReplacingMemberReplacesTheSelectedWord) {
    Fixture f(englishAndBold());
    f.editor.setSelection(4, 3);
    ASSERT_TRUE(f.paste(7, "B5 EF 41"));
    EXPECT_EQ(f.doc().text(), u"one " + ml("A2 A1"));
    EXPECT_EQ(f.doc().formatAt(4), kEnglishBold);
    EXPECT_EQ(f.editor.selectionStart(), f.doc().size());
    EXPECT_EQ(f.progress.status, u"Please wait... Converting from Manorama.");
    EXPECT_EQ(f.progress.finishes, 1);
    EXPECT_FALSE(f.progress.busy());
}

// Member 9 keeps "one" and inserts its output right after it. Both stay in the English format.
TEST(PasteFrom, AKeepingMemberLeavesTheSelectedWordAndAddsTheTextAfterIt) {
    Fixture f(englishAndBold());
    f.editor.setSelection(0, 3);
    ASSERT_TRUE(f.paste(9, "EF 8B"));
    EXPECT_EQ(f.doc().text(), u"one" + ml("AD 8B 20") + u" two");
    EXPECT_EQ(f.doc().formatAt(0), kEnglish);
    EXPECT_EQ(f.doc().formatAt(3), kEnglish);
    EXPECT_EQ(f.editor.selectionStart(), f.doc().size());
}

// Member 32 keeps "two" and adds its text after it. The kept word gets the Malayalam font and size
// but stays bold.
TEST(PasteFrom, MalayalamFontFirstWithAKeptWordGivesTheWordTheMalayalamFontToo) {
    Fixture f(englishAndBold());
    f.editor.setSelection(4, 3);
    ASSERT_TRUE(f.paste(32, "BD"));
    EXPECT_EQ(f.doc().text(), u"one two" + ml("31 2F 32"));
    CharFormat boldMl = kEnglishBold;
    boldMl.fontName = kMl.fontName;
    boldMl.pointSize = kMl.pointSize;
    EXPECT_EQ(f.doc().formatAt(0), kEnglish);
    EXPECT_EQ(f.doc().formatAt(4), boldMl);
    EXPECT_EQ(f.doc().formatAt(7), boldMl);
}

// 5C 48 61 converts to 74 6B 76. The correction pass reorders that to 6B 76 74, both in the pasted
// text and in the document's existing Malayalam run. A single undo brings back the whole original
// document.
TEST(PasteFrom, JacobsSetsTheMalayalamFontReplacesTheSelectionAndCorrects) {
    RichText doc = englishAndBold();
    doc.append(ml("74 6B 76"), kMl);  // Malayalam text of the document is corrected too
    Fixture f(doc);
    f.editor.setSelection(0, 3);
    ASSERT_TRUE(f.paste(22, "5C 48 61"));  // 74 6B 76
    EXPECT_EQ(f.doc().text(), ml("6B 76 74") + u" two" + ml("6B 76 74"));
    CharFormat ml10 = kEnglish;
    ml10.fontName = kMl.fontName;
    ml10.pointSize = kMl.pointSize;
    EXPECT_EQ(f.doc().formatAt(0), ml10);
    EXPECT_EQ(f.doc().formatAt(3), kEnglish);
    EXPECT_EQ(f.editor.selectionStart(), f.doc().size());

    f.editor.undo();
    EXPECT_EQ(f.doc(), doc);
}

TEST(PasteFrom, MalayalamFontFirstWithoutSelectionSetsTheInsertionFormat) {
    Fixture f(RichText::plain(u"ab", kEnglish));
    f.editor.setSelection(2, 0);
    ASSERT_TRUE(f.paste(22, "2A 63"));
    EXPECT_EQ(f.doc().text(), u"ab" + ml("A2"));
    EXPECT_EQ(f.doc().formatAt(2).fontName, kMl.fontName);
    EXPECT_EQ(f.doc().formatAt(2).pointSize, kMl.pointSize);
}

// With nothing to insert, the selected "x" stays. The corrections still reorder the Malayalam run,
// and the caret ends at 4, the document's end, with nothing selected.
TEST(PasteFrom, AnEmptyClipboardInsertsNothingButCorrectionsStillRun) {
    RichText doc = RichText::plain(u"x", kEnglish);
    doc.append(ml("74 6B 76"), kMl);
    Fixture f(doc);
    f.editor.setSelection(0, 1);
    ASSERT_TRUE(f.paste(7, ""));
    EXPECT_EQ(f.doc().text(), u"x" + ml("6B 76 74"));
    EXPECT_EQ(f.editor.selectionStart(), 4u);
    EXPECT_EQ(f.editor.selectionLength(), 0u);
    EXPECT_FALSE(f.progress.busy());
}

TEST(PasteFrom, LineBreaksOfThePastedText) {
    Fixture f(RichText{});
    // CR LF, a lone CR and a lone LF all come out as 0D 0A.
    ASSERT_TRUE(f.paste(7, "41 0D 0A 42 0D 43 0A 44"));
    EXPECT_EQ(hexOf(f.doc().text()), "A1 0D 0A A7 0D 0A A6 0D 0A 2A");
}

TEST(PasteFrom, EgSeriesAndVaartha) {
    Fixture eg(RichText{});
    ASSERT_TRUE(eg.paste(6, "61 7C 62 7D"));
    EXPECT_EQ(hexOf(eg.doc().text()), "61 AD 62 7D");
    Fixture vaartha(RichText{});
    ASSERT_TRUE(vaartha.paste(37, "7C 7D"));
    EXPECT_EQ(hexOf(vaartha.doc().text()), "AD 5C");
}

// Karthika repairs the Malayalam run E5 into 65 76 5D and leaves the English "a|b" alone. The
// pasted E6 7C gives 49 70 79 71 in the caret's English format.
TEST(PasteFrom, KarthikaWithPlainTextAlsoRepairsTheDocumentButNotItsEnglish) {
    RichText doc = RichText::plain(ml("E5"), kMl);
    doc.append(u"a|b", kEnglish);
    Fixture f(doc);
    f.editor.setSelection(doc.size(), 0);
    ASSERT_TRUE(f.paste(35, "E6 7C"));
    EXPECT_EQ(hexOf(f.doc().text()), "65 76 5D 61 7C 62 49 70 79 71");
    EXPECT_EQ(f.doc().formatAt(6), kEnglish);  // the pasted text takes the format at the caret
}

// With RTF present, its runs are pasted with their own fonts. In the Arial run, "|" becomes 79 71.
// In the Karthika run, \'e7 becomes A1 70. The closing bracket keeps its English format.
TEST(PasteFrom, KarthikaWithRichTextPastesItsRunsAndSpellsOutTheCodes) {
    Fixture f(RichText::plain(u"[]", kEnglish));
    f.editor.setSelection(1, 0);
    const std::string rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 ML-TTKarthika;}}\\f0\\fs20 x|\\f1\\fs24 \\'e7}";
    ASSERT_TRUE(f.paste(35, "", rtf));
    EXPECT_EQ(hexOf(f.doc().text()), "5B 78 79 71 A1 70 5D");
    EXPECT_EQ(f.doc().formatAt(1).fontName, u"Arial");
    EXPECT_EQ(f.doc().formatAt(2).fontName, u"Arial");
    EXPECT_EQ(f.doc().formatAt(4).fontName, u"ML-TTKarthika");
    EXPECT_EQ(f.doc().formatAt(6), kEnglish);
}

TEST(PasteFrom, TheCommandLineStopsOnCancelBeforeChangingAnything) {
    Fixture f(RichText::plain(u"keep", kEnglish));
    // Cancelling after the first progress report stops the 3000-character conversion. pasteFrom
    // then returns false, and the document and undo stack are unchanged.
    f.progress.cancelAfterReports(1);
    ClipboardContent content{MlText(3000, u'A'), std::nullopt};
    EXPECT_FALSE(pasteFrom(f.editor, *memberOfEntry(7), content, PasteOptions{kMl, true}, f.progress));
    EXPECT_EQ(f.doc().text(), u"keep");
    EXPECT_FALSE(f.editor.canUndo());
}

TEST(PasteFrom, SourceCodesOfEightBitText) {
    // U+201A is read as source code 0x82, and U+0101 becomes 0x3F. NUL is dropped from both text
    // and bytes.
    EXPECT_EQ(codesOfEightBitText(std::u16string_view(u"\u201A\0A\u0101", 4)), (Codes{0x82, 0x41, 0x3F}));
    EXPECT_EQ(codesOfBytes(std::string_view("\x82\0\xFF", 3)), (Codes{0x82, 0xFF}));
}

}  // namespace
}  // namespace pexira::import
