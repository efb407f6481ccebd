#include "tests/input/typing_contract.h"

namespace pexira {
namespace {

using L = KeyboardLayout;

const CharFormat kMl{u"ML-Pexira", 12.0, false, false, false, false, 0};

TEST_P(TypingContract, Inscript) {
    expectTyping(L::Inscript, {
        {"ke", "49 6D"},                 // KA, AA sign
        {"ka", "74 49 6D"},              // OO sign around KA
        {"k`", "73 49 6D"},              // O sign around KA
        {"kw", "73 73 49"},              // AI sign before KA
        {"kz", "73 49"},                 // E sign before KA
        {"kss", "74 74 49"},             // each EE sign moves in front: vowel signs count as base glyphs
        {"kdk", "A1"},                   // KA virama KA joins
        {"kd{Shift+Esc}k", "49 76 49"},  // Shift+Esc keeps the virama visible
        {"kd{Shift+Esc}kdk", "49 76 A1"},  // ... until the next virama sets the flag again
        {"kd/", "49 79"},                // virama + YA: YA sign
        {"kdb", "49 7A"},                // virama + VA: VA sign
        {"kdj", "7B 49"},                // virama + RA: RA sign before KA
        {"kdjs", "74 7B 49"},            // KREE: the EE sign goes before the RA sign
        {"kdjw", "73 73 7B 49"},         // KRAI
        {" kd/s", "20 74 49 79"},        // KYE: the EE sign goes before KA and the YA sign
        {" kd/a", "20 74 49 79 6D"},     // KYOO
        {"vdh", "BC"},                   // NA virama PA gives MA + PA
        {"vd]", "B3"},                   // NA virama chillu key: chillu N
        {"kvd]J", "49 E2"},              // chillu N + RRA
        {"vd]J", "B3 64"},               // ... but only with three characters before the caret
        {"K", "4A"},                     // Shift+k arrives as "k": KHA
        {"k1", "49 31"},                 // digits pass as typed
        {"kV", "49"},                    // Shift+v types nothing
        {"k>?\\^|", "49"},               // nor do these
        {"k!$%()*", "49 21 24 25 28 29 2A"},
        {"k-", "49 FE"},                 // the minus key types the text hyphen
        {"k\xC3\xA9", "49"},             // a character above 126 types nothing
        {"k}{{", "49 52 56"},            // "}" and "{" are keys like the others
    });
}

TEST_P(TypingContract, Gist) {
    expectTyping(L::Gist, {
        {"fhf", "A1"},                   // KA, h-key virama, KA joins
        {"faf", "49 76 49"},             // the a-key virama does not
        {"fhr", "7B 49"},                // virama + RRA is the RA sign here
        {"rhr", "7B 64"},                // RRA virama RRA: the RA sign, not E4
        {"fay", "49 79"},                // the YA sign needs no flag
        {"fht", "49 7A"},                // the VA sign needs the joining-virama flag ...
        {"fat", "49 76 68"},             // ... which the a-key virama clears
        {"{Tab}", "55"},                 // Tab types DDA ...
        {"{Shift+Tab}", "56"},           // ... Shift+Tab DDHA ...
        {"{Ctrl+Tab}", "09"},            // ... and Ctrl+Tab a tab
        {"f{Tab}f", "49 55 49"},
        {"{F1}", "0D 0A"},               // F1 is a line break
        {"{CapsLock}{F1}", "0D 0A"},     // in both modes
        {"{CapsLock}{Tab}", "09"},       // Tab is a tab in English mode
        {"1!(*`~", "31 21 28 2A 60 7E"}, // typed as themselves
        {">", "5F"},
        {"\xC3\xA9", "E9"},              // a character above 126 types itself
    });
}

TEST_P(TypingContract, Typewriter) {
    expectTyping(L::Typewriter, {
        {"d\\d", "A1"},                  // KA, virama, KA
        {"d`d", "A1"},                   // either virama key joins
        {"d\\f", "E0"},                  // KA + TA
        {"d\\{Shift+Esc}f", "49 76 58"}, // Shift+Esc clears the flag ...
        {"d\\{Shift+Esc}d", "A1"},       // ... but the KA key sets it again
        {"sd", "73 49"},                 // the E sign is typed before the consonant
        {"dSl", "49 74 6D"},             // no OO-sign reordering outside layout 1
        {"d|", "49"},                    // the vertical bar types nothing
        {"d(", "49 28"},
        {"%", "47"},                     // EE
        {"d-", "49 FE"},
        {"d\xC3\xA9", "49"},             // a character above 126 types nothing
    });
}

TEST_P(TypingContract, Panchari) {
    expectTyping(L::Panchari, {
        {"w,w", "A1"},                   // every virama joins
        {"x,x", "E4"},                   // RRA virama RRA
        {"w,x", "49 76 64"},             // virama + RRA stays: no RA-sign rule here
        {"w,u", "49 79"},                // virama + YA: YA sign
        {"w,a", "49 76 41"},             // no ligature with the vowel A
        {"1", "55"},                     // digits go through the table
        {"wp", "49"},                    // p arrives as "P": nothing
        {"\xC3\xA9", "E9"},
    });
}

TEST_P(TypingContract, Varityper) {
    expectTyping(L::Varityper, {
        {"h", "6D"},                     // AA sign at the start of the text
        {" h", "20 42"},                 // after a space: the vowel AA
        {"l h", "49 20 42"},
        {" 2", "20 45"}, {" e", "20 47"}, {" g", "20 46"}, {" j", "20 44"}, {" k", "20 43"},
        {" \"", "20 44 75"}, {" 0", "20 48 75"}, {" L", "20 43 75"}, {" &", "20 73 46"}, {" Y", "20 46"},
        {" y", "20 5D"},                 // y arrives as "Y": PA, not a vowel
        {"l/l", "A1"},                   // joining virama
        {"l;l", "49 76 49"},             // non-joining virama
        {"l/o", "7B 49"},                // virama + RRA: RA sign
        {",/o", "E2"},                   // chillu N, virama, RRA: RA sign + chillu N becomes E2
        {"lg", "73 49"},                 // E sign before KA
        {"l&", "73 73 49"},              // AI sign before KA
        {"$", "5C 70"},
    });
}

TEST_P(TypingContract, Panchami) {
    expectTyping(L::Panchami, {
        {"{F1}ww", "A1"},                // F1 arms the virama insertion
        {"{F1}www", "A1 49"},            // once
        {"ww", "49 49"},                 // without F1 nothing joins
        {"?w", "73 49"},                 // and nothing is rewritten
        {"{F1}xx", "E4"},                // RRA RRA: the RA sign first, then step D's E4
        {"{F1}wi", "A2"},                // KA + LA
        {"{F1}ni", "B9"},                // PA + LA
        {"W", "3A"},                     // letters arrive as typed
        {"{CapsLock}w", "3A"},           // the keyboard's Caps Lock inverts them
        {"{CapsLock}w{CapsLock}w", "3A 49"},
        {"{F2}w{F2}w", "77 49"},         // F2 flips the language
        {"1-B", "55"},                   // digits go through the table; - and B type nothing
        {"\xC3\xA9", "E9"},
        {"{Ctrl+1}{Ctrl+0}{Ctrl+Q}{Ctrl+H}", "31 30 2A 74"},
        {"{Ctrl+-}{Ctrl+=}{Ctrl+;}{Ctrl+'}{Ctrl+[}{Ctrl+]}{Ctrl+\\}{Ctrl+`}{Ctrl+,}{Ctrl+.}{Ctrl+/}",
         "FE 3D 2B FE 2A 2B 3D 25 2C 2E 31"},
        // The H key of another layout sets the GIST joining flag too: the
        // second character after the switch gets the virama.
        {"{Layout 2}h{Layout 6}ww", "76 A1"},
    });
}

TEST_P(TypingContract, EnglishLayoutAndEnglishModeTypeKeysUnchanged) {
    expectTyping(L::English, {
        {"hello", "68 65 6C 6C 6F"},
        {"Hello World!", "48 65 6C 6C 6F 20 57 6F 72 6C 64 21"},
        {"{CapsLock}Hi{CapsLock}Hi", "48 69 48 69"},
    });
    expectTyping(L::Inscript, {
        {"{CapsLock}Hello", "48 65 6C 6C 6F"},
        {"{CapsLock}kkkkkkkk", "6B 6B 6B 6B 6B 6B 6B 6B"},  // no hyphenation in English text
        {"{CapsLock}k{CapsLock}k", "6B 49"},               // Caps Lock flips the mode back
        {"{CapsLock}{Shift+Esc}{Tab}x", "09 78"},
    });
    expectTyping(L::Gist, {{"{CapsLock}f{CapsLock}f", "66 49"}});
}

TEST_P(TypingContract, TypedTextTakesTheFontOfItsMode) {
    std::unique_ptr<Typist> t = typist(L::Inscript);
    t->type("k{CapsLock}e{CapsLock}k");
    ASSERT_EQ(t->hex(), "49 65 49");
    EXPECT_EQ(t->editor->formatAt(0), kMl);
    EXPECT_EQ(t->editor->formatAt(1).fontName, u"Times New Roman");
    EXPECT_EQ(t->editor->formatAt(1).pointSize, 10.0);
    EXPECT_EQ(t->editor->formatAt(2), kMl);

    std::unique_ptr<Typist> english = typist(L::English);
    english->type("a");
    EXPECT_EQ(english->editor->formatAt(0).fontName, u"Times New Roman");
}

TEST_P(TypingContract, HyphenationMarksGoFourPlacesBehindTheCaret) {
    expectTyping(L::Inscript, {
        {"kkkkkk", "49 49 49 49 49 49"},
        {"kkkkkkk", "49 49 49 2D 49 49 49 49"},
        // The mark goes in before the space reaches the editor.
        {"kkkkkkk ", "49 49 49 2D 49 49 49 49 20"},
        {"kkkkkkkk", "49 49 49 2D 49 2D 49 49 49 49"},
        // Never before a vowel sign ...
        {"kekekek", "49 6D 49 6D 49 6D 49"},
        {"kekekeke", "49 6D 49 6D 2D 49 6D 49 6D"},
    });
    // ... nor after a pre-base sign (GIST types the E sign before its consonant).
    expectTyping(L::Gist, {{"ufufufuf", "73 49 73 49 2D 73 49 73 49"}});
    expectTyping(L::Inscript, {{"kkkkkkkk", "49 49 49 49 49 49 49 49"}}, false);
    expectTyping(L::English, {{"kkkkkkkk", "6B 6B 6B 6B 6B 6B 6B 6B"}});
}

TEST_P(TypingContract, AMarkTakesTheFormatOfTheCharacterBeforeIt) {
    std::unique_ptr<Typist> t = typist(L::Inscript);
    CharFormat bold = kMl;
    bold.bold = true;
    RichText start;
    start.append(u"III", bold);
    start.append(u"I", kMl);
    t->editor->setRichText(start);
    t->editor->setSelection(4, 0);
    t->type("kkk");
    ASSERT_EQ(t->hex(), "49 49 49 2D 49 49 49 49");
    EXPECT_TRUE(t->editor->formatAt(3).bold);
    EXPECT_FALSE(t->editor->formatAt(4).bold);
}

TEST_P(TypingContract, BackspaceAndEnterInTheMiddleOfAWord) {
    struct Case {
        std::u16string_view text;
        std::size_t selStart, selLength;
        const char* keys;
        const char* codes;
        std::size_t caret;
    };
    const Case cases[] = {
        {u"IIIIIIII", 4, 0, "{Enter}", "49 49 49 49 0D 0A 49 49 49 49", 6},
        {u"IIII", 2, 0, "{Enter}k", "49 49 0D 0A 49 49 49", 5},
        {u"I\r\nI", 3, 0, "{Backspace}", "49 49", 1},      // a line break goes as a whole
        {u"IvI", 2, 0, "{Backspace}", "49 49", 1},
        {u"IIII", 1, 2, "{Backspace}", "49 49", 1},        // the selection goes
        {u"IIII", 1, 2, "k", "49 49 49", 2},               // typing replaces the selection
        // The rewriting steps and the hyphenation run before the editor
        // acts on Backspace: the mark goes in, then "g" is deleted.
        {u"abcdefgh", 7, 0, "{Backspace}", "61 62 63 2D 64 65 66 68", 7},
        {u"", 0, 0, "{Backspace}{Backspace}", "", 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Typist> t = typist(L::Inscript);
        t->editor->setRichText(RichText::plain(c.text, kMl));
        t->editor->setSelection(c.selStart, c.selLength);
        t->type(c.keys);
        EXPECT_EQ(t->hex(), c.codes) << c.keys;
        EXPECT_EQ(t->editor->selectionStart(), c.caret) << c.keys;
    }
}

TEST_P(TypingContract, RewritingNeverReachesAcrossALineBreak) {
    // "ty" at the start of a line, then the AA sign: step C would move the EE
    // sign over the line break and split CR LF.
    std::unique_ptr<Typist> t = typist(L::Inscript);
    t->editor->setRichText(RichText::plain(u"I\r\nty", kMl));
    t->editor->setSelection(5, 0);
    t->type("e");
    EXPECT_EQ(t->hex(), "49 0D 0A 74 79 6D");
}

TEST_P(TypingContract, EachKeyIsOneUndoStep) {
    std::unique_ptr<Typist> t = typist(L::Inscript);
    t->type("kdkkkkkkk");
    ASSERT_EQ(t->hex(), "A1 49 49 2D 49 49 49 49");
    t->editor->undo();
    EXPECT_EQ(t->hex(), "A1 49 49 49 49 49");  // the last KA and its mark
    for (int i = 0; i < 5; ++i) t->editor->undo();
    EXPECT_EQ(t->hex(), "A1");
    t->editor->undo();
    EXPECT_EQ(t->hex(), "49 76");               // the ligature undone with its key
}

}  // namespace
}  // namespace pexira
