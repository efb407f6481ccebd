// The members with fonts of their own and the Unicode route on an editor:
// PML and Panchami (Latin text in the English font, the closing
// rehyphenation, Esc), PonniB's per-character fonts, and Unicode text.
#include <gtest/gtest.h>

#include "import/members.h"
#include "import/paste_from.h"
#include "import_test_util.h"
#include "richtext/memory_editor.h"
#include "richtext/rtf.h"

namespace pexira::import {
namespace {

using testing::codes;
using testing::hexOf;
using testing::ml;

const CharFormat kMl{u"ML-Pexira", 14};
const CharFormat kLatin{u"Courier", 14};  // the English font at the Malayalam size
const CharFormat kEnglish{u"Times New Roman", 10};

struct Fixture {
    MemoryEditor editor{BaseFont{u"Times New Roman", 10}};
    SilentProgress progress;

    explicit Fixture(const RichText& doc = {}) {
        editor.setRichText(doc);
        editor.clearUndo();
    }
    bool pasteBytes(std::string_view member, std::string_view hex, bool stopOnCancel = false) {
        ClipboardContent content{ml(hex), std::nullopt, {}};
        return pasteFrom(editor, *memberOfCliName(member), content, PasteOptions{kMl, stopOnCancel, u"Courier"},
                         progress);
    }
    bool pasteUnicode(std::string_view member, std::u16string text) {
        ClipboardContent content{{}, std::nullopt, std::move(text)};
        return pasteFrom(editor, *memberOfCliName(member), content, PasteOptions{kMl, false, u"Courier"}, progress);
    }
    const RichText& doc() const { return editor.document(); }
    // Runs as (text, font) pairs, hex for the Malayalam ones.
    std::string runs() const {
        std::string out;
        const RichText& d = doc();
        for (std::size_t i = 0; i < d.size();) {
            const CharFormat f = d.formatAt(i);
            std::size_t j = i;
            while (j < d.size() && d.formatAt(j) == f) ++j;
            out += "[" + hexOf(d.text().substr(i, j - i)) + (f == kMl ? " ml" : f == kLatin ? " en" : " other") + "]";
            i = j;
        }
        return out;
    }
};

TEST(PmlPaste, LatinTextKeepsTheEnglishFontAndTheRestIsConverted) {
    struct Case {
        const char* member;
        const char* in;
        const char* runs;
    };
    const Case cases[] = {
        {"pml", "61", "[61 en]"},
        {"pml", "5E", "[2D en]"},
        {"pml", "F4 E3", "[C8 ml]"},
        {"pml", "F4 EB", "[C7 ml]"},
        {"pml", "DD E8", "[5F AF ml]"},
        {"panchami", "DD E8", "[CF ml]"},
        {"panchami", "E8", "[76 5B ml]"},
        {"pml", "31 20 7A 7F", "[31 20 7A 2D 7F ml]"},  // unchanged codes, rehyphenated
        {"pml", "41 79 40", "[41 79 en][40 ml]"},
        {"pml", "12", "[20 ml]"},
        {"pml", "31 0D 0A 32", "[31 0D 0A 0D 0A 32 ml]"},
        {"pml", "61 0A 62", "[61 en][0D 0A ml][62 en]"},
        {"pml", "C5 C5 C5", "[41 2D 41 2D 41 ml]"},
        {"pml", "C5 61 C5", "[41 2D ml][61 en][41 ml]"},
        {"pml", "", ""},
    };
    for (const Case& c : cases) {
        Fixture f;
        EXPECT_TRUE(f.pasteBytes(c.member, c.in));
        EXPECT_EQ(f.runs(), c.runs) << c.member << ": " << c.in;
        EXPECT_EQ(f.editor.selectionStart(), f.doc().size());
    }
}

TEST(PmlPaste, ACompletedImportRehyphenatesTheTextThatWasThereAsOneUndoStep) {
    Fixture f(RichText::plain(ml("41 41 41 20"), kMl));
    f.editor.setSelection(4, 0);
    ASSERT_TRUE(f.pasteBytes("pml", "C5 C5"));
    EXPECT_EQ(hexOf(f.doc().text()), "41 2D 41 2D 41 20 41 2D 41");
    EXPECT_FALSE(f.progress.busy());
    f.editor.undo();
    EXPECT_EQ(hexOf(f.doc().text()), "41 41 41 20");
    EXPECT_FALSE(f.editor.canUndo());
}

TEST(PmlPaste, EscKeepsTheConvertedPrefixWithoutMarks) {
    Fixture f(RichText::plain(ml("41 41"), kMl));
    f.progress.cancelAfterReports(4);
    EXPECT_FALSE(f.pasteBytes("pml", "C5 C5 C5 C5 C5 C5 C5 C5"));
    EXPECT_EQ(hexOf(f.doc().text()), "41 41 41 41 41");
    EXPECT_EQ(f.editor.selectionStart(), f.doc().size());
    EXPECT_FALSE(f.progress.busy());
    f.editor.undo();
    EXPECT_EQ(hexOf(f.doc().text()), "41 41");
}

TEST(PmlPaste, AnEscBeforeTheCommandDoesNotStopIt) {
    Fixture f;
    f.progress.requestCancel();
    ASSERT_TRUE(f.pasteBytes("pml", "C5 C5 C5"));
    EXPECT_EQ(hexOf(f.doc().text()), "41 2D 41 2D 41");
}

TEST(PonniBPaste, BytesFrom80AreGlyphsTheRestKeepsItsCharacterInTheEnglishFont) {
    Fixture f;
    ASSERT_TRUE(f.pasteUnicode("ponnib", u"a\u0081\u201A\u0420\u00FE\u0080"));
    EXPECT_EQ(f.runs(), "[61 en][41 42 ml][U+0420 en][FE 80 ml]");
    EXPECT_EQ(f.progress.status, u"Please wait... Converting from PonniB.... (1 / 6)");
}

TEST(UnicodePaste, CodeUnitsAreTheKeysAndUnlistedCharactersAreKept) {
    struct Case {
        const char* member;
        std::u16string in;
        const char* out;
    };
    const Case cases[] = {
        {"kaveri", u"\u0082\u201A", "41 82"},
        {"mlrevathi", u"\u2260\u0100a", "AD 61"},
        {"aarati", u"\u00BB\u0D15", "6A 76 54 U+0D15"},
        {"aarati", u"a\U0001F600", "41 U+D83D U+DE00"},
        {"malayalee", std::u16string(u"d\0\u00B9", 3), "49"},  // the text ends at its first NUL
        {"akhila", u"", ""},
    };
    for (const Case& c : cases) {
        Fixture f;
        EXPECT_TRUE(f.pasteUnicode(c.member, c.in));
        EXPECT_EQ(hexOf(f.doc().text()), c.out) << c.member;
    }
}

TEST(UnicodePaste, AKeptCharacterSurvivesAnRtfRoundTrip) {
    Fixture f;
    ASSERT_TRUE(f.pasteUnicode("kaveri", u"\u0D15\u0082\uFFFD"));
    const RichText back = readRtf(writeRtf(f.doc()), kEnglish);
    EXPECT_EQ(back.text(), f.doc().text());
    EXPECT_EQ(back.formatAt(0).fontName, u"ML-Pexira");
}

TEST(UnicodePaste, SourceCodesEndAtTheFirstNul) {
    EXPECT_EQ(codesOfUnicodeText(std::u16string_view(u"\u201Aa\0b", 4)), (Codes{0x201A, 0x61}));
    EXPECT_EQ(codesOfUnicodeText(u"\xD83D\xDE00"), (Codes{0xD83D, 0xDE00}));
}

}  // namespace
}  // namespace pexira::import
