// The engine's own state and what it asks of the shell.
#include "input/input_engine.h"

#include <gtest/gtest.h>

#include "richtext/memory_editor.h"
#include "tests/input/typist.h"

namespace pexira {
namespace {

using L = KeyboardLayout;

const CharFormat kMl{u"ML-Pexira", 12.0, false, false, false, false, 0};

struct Engine {
    explicit Engine(L layout) : engine(editor, shell, kTestFonts) {
        shell.editor = &editor;
        engine.startUp(layout);
        shell.log.clear();
    }
    MemoryEditor editor{BaseFont{u"ML-Pexira", 12.0, false, false}};
    RecordingShell shell;
    InputEngine engine;
};

using Log = std::vector<std::string>;

TEST(InputEngineStartUp, StartsInMalayalamWithTheLayoutsFlags) {
    struct Case {
        L layout;
        Log log;
        bool joiningVirama;
    };
    const Case cases[] = {
        {L::Inscript, {"caps on", "caption MAL", "fields on", "start-up layout 1"}, true},
        {L::Typewriter, {"caps on", "caption MAL", "fields on", "start-up layout 3"}, false},
        // Layout 6 leaves Caps Lock to the user.
        {L::Panchami, {"caption MAL", "fields on", "start-up layout 6"}, false},
        // Layout 7 types English: Caps Lock stays off and the status says so.
        {L::English, {"caps off", "caption ENG", "fields on", "start-up layout 7"}, false},
    };
    for (const Case& c : cases) {
        MemoryEditor editor;
        RecordingShell shell;
        InputEngine engine(editor, shell, kTestFonts);
        engine.startUp(c.layout);
        EXPECT_EQ(shell.log, c.log) << int(c.layout);
        EXPECT_EQ(engine.mode(), LanguageMode::Malayalam);
        EXPECT_EQ(engine.joiningVirama(), c.joiningVirama) << int(c.layout);
        EXPECT_FALSE(engine.gistJoining());
        EXPECT_EQ(engine.panchamiCounter(), 0);
    }
}

TEST(InputEngineLayouts, SelectingALayoutHasItsSideEffects) {
    Engine e(L::Inscript);
    e.engine.keyDown({vk::Escape, mod::Shift});
    ASSERT_FALSE(e.engine.joiningVirama());
    e.shell.log.clear();

    // Panchami first releases Caps Lock through the English display, while
    // layout 1 is still current; the language itself does not change.
    e.engine.selectLayout(L::Panchami);
    EXPECT_EQ(e.shell.log, (Log{"caps off", "caption ENG", "fields off", "layout 6"}));
    EXPECT_EQ(e.engine.mode(), LanguageMode::Malayalam);
    // The next key shows the mode again, without touching Caps Lock.
    e.shell.log.clear();
    e.engine.keyDown({'W', mod::None});
    EXPECT_EQ(e.shell.log, (Log{"caption MAL", "fields on"}));

    e.shell.log.clear();
    e.engine.selectLayout(L::English);
    EXPECT_EQ(e.shell.log, (Log{"layout 7", "caption ENG"}));

    e.engine.selectLayout(L::Inscript);
    EXPECT_TRUE(e.engine.joiningVirama());
    EXPECT_EQ(e.engine.layout(), L::Inscript);
}

TEST(InputEngineModes, CapsLockFlipsTheLanguageExceptInPanchamiWhereF2Does) {
    for (L layout : {L::Inscript, L::Gist, L::Typewriter, L::Panchari, L::Varityper, L::English}) {
        Engine e(layout);
        e.engine.keyDown({vk::CapsLock, mod::None});
        EXPECT_EQ(e.engine.mode(), LanguageMode::English) << int(layout);
        ASSERT_GE(e.shell.log.size(), 3u);
        EXPECT_EQ(Log(e.shell.log.end() - 3, e.shell.log.end()), (Log{"caps off", "caption ENG", "fields off"}));
        e.engine.keyDown({vk::CapsLock, mod::None});
        EXPECT_EQ(e.engine.mode(), LanguageMode::Malayalam) << int(layout);
    }
    Engine e(L::Panchami);
    e.engine.keyDown({vk::CapsLock, mod::None});
    EXPECT_EQ(e.engine.mode(), LanguageMode::Malayalam);
    EXPECT_TRUE(e.engine.keyDown({vk::f(2), mod::None}));
    EXPECT_EQ(e.engine.mode(), LanguageMode::English);
    EXPECT_FALSE(e.shell.saw("caps on") || e.shell.saw("caps off"));
    EXPECT_EQ(e.shell.log.back(), "fields off");
}

TEST(InputEngineKeyDown, TheHAndAKeysSetAndClearTheGistFlagOutsidePanchami) {
    struct Case {
        L layout;
        KeyStroke key;
        bool english;
        bool before, after;
    };
    const Case cases[] = {
        {L::Inscript, {'H', mod::None}, false, false, true},
        {L::Inscript, {'A', mod::None}, false, true, false},
        {L::Typewriter, {'H', mod::Shift}, true, false, true},  // whatever the modifiers and the mode
        {L::English, {'H', mod::Ctrl}, false, false, true},
        {L::Gist, {'A', mod::Alt}, false, true, false},
        {L::Inscript, {'A', mod::Ctrl}, false, true, true},     // Ctrl+A is Select All, consumed first
        {L::Panchami, {'H', mod::None}, false, false, false},
        {L::Panchami, {'A', mod::None}, false, true, true},
        {L::Panchami, {vk::f(1), mod::None}, false, false, true},  // F1 arms the virama insertion
    };
    for (const Case& c : cases) {
        Engine e(c.layout);
        if (c.english) e.engine.keyDown({vk::CapsLock, mod::None});
        if (c.before) e.engine.keyDown({vk::f(1), mod::None});  // layout 6 sets it with F1 ...
        if (c.before && c.layout != L::Panchami) e.engine.keyDown({'H', mod::None});  // ... the others with H
        ASSERT_EQ(e.engine.gistJoining(), c.before);
        e.engine.keyDown(c.key);
        EXPECT_EQ(e.engine.gistJoining(), c.after) << int(c.layout) << " key " << c.key.key;
    }
}

TEST(InputEngineKeyDown, CommandKeysAskTheShell) {
    struct Case {
        KeyStroke key;
        bool selection;
        const char* request;
    };
    const Case cases[] = {
        {{'C', mod::Ctrl}, true, "command Copy"},
        {{'C', mod::Ctrl}, false, "message Please select some text!"},
        {{'C', mod::Ctrl | mod::Shift}, true, "command CopyMono"},
        {{'C', mod::Ctrl | mod::Shift}, false, "message Please select some text!"},
        {{'V', mod::Ctrl}, false, "command PasteAsText"},
        {{'G', mod::Ctrl}, false, "command CopyToFml"},
        {{'E', mod::Ctrl}, false, "command EnglishFont"},
        {{'M', mod::Ctrl}, false, "command MalayalamFont"},
    };
    for (L layout : {L::Inscript, L::Panchami}) {
        for (const Case& c : cases) {
            Engine e(layout);
            e.editor.setPlainText(u"abc");
            e.editor.setSelection(1, c.selection ? 1 : 0);
            e.shell.log.clear();
            EXPECT_TRUE(e.engine.keyDown(c.key));
            ASSERT_EQ(e.shell.log.size(), 1u) << c.request;
            EXPECT_EQ(e.shell.log[0], c.request);
        }
    }
}

TEST(InputEngineKeyDown, CtrlAAndCtrlZActOnTheEditor) {
    Engine e(L::Inscript);
    e.engine.keyPress(u'k');
    e.engine.keyPress(u'e');
    EXPECT_TRUE(e.engine.keyDown({'A', mod::Ctrl}));
    EXPECT_EQ(e.editor.selectionStart(), 0u);
    EXPECT_EQ(e.editor.selectionLength(), 2u);
    EXPECT_TRUE(e.engine.keyDown({'Z', mod::Ctrl}));
    EXPECT_EQ(e.editor.plainText(), u"I");
}

TEST(InputEngineKeyDown, ConsumedKeysAreExactlyThoseItClaims) {
    // Every key and modifier, in every layout and both modes: keyDown consumes
    // a key exactly when consumes() says so beforehand, so the window can let
    // the engine claim its keys from the menu shortcuts.
    for (int layout = 1; layout <= 7; ++layout) {
        for (bool english : {false, true}) {
            for (int key = 1; key < 256; ++key) {
                for (std::uint8_t m = 0; m < 8; ++m) {
                    Engine e{L(layout)};
                    if (english) e.engine.keyDown({vk::CapsLock, mod::None});
                    if (english && layout == 6) e.engine.keyDown({vk::f(2), mod::None});
                    const KeyStroke stroke{key, m};
                    const bool claimed = e.engine.consumes(stroke);
                    EXPECT_EQ(e.engine.keyDown(stroke), claimed) << layout << " " << key << " " << int(m);
                }
            }
        }
    }
}

TEST(InputEngineKeyDown, ClaimsTheKeysOfItsLayoutAndLeavesTheMenuShortcuts) {
    struct Case {
        KeyStroke key;
        const char* claimedIn;  // layouts 1-7
    };
    const Case cases[] = {
        {{vk::f(1), mod::None}, "0100010"},    // GIST line break, Panchami virama; Help elsewhere
        {{vk::f(2), mod::None}, "0000010"},    // Panchami language; layout 1 elsewhere
        {{vk::f(2), mod::Shift}, "0100000"},   // GIST statistics
        {{'H', mod::Ctrl}, "0000010"},         // Panchami EE sign; Auto Hyphen elsewhere
        {{'Q', mod::Ctrl}, "0000010"},         // Panchami "*"; Quit elsewhere
        {{vk::digit(5), mod::Ctrl}, "0000010"},
        {{vk::Slash, mod::Ctrl}, "0000010"},
        {{vk::Semicolon, mod::Ctrl}, "0000010"},
        {{'Z', mod::Ctrl}, "1111111"},
        {{'A', mod::Ctrl}, "1111111"},
        {{'C', mod::Ctrl}, "1111111"},
        {{'V', mod::Ctrl}, "1111111"},
        {{vk::Left, mod::Ctrl}, "1111111"},
        {{'Y', mod::Ctrl}, "0000000"},         // Export
        {{'B', mod::Ctrl}, "0000000"},         // Bold
        {{'N', mod::Ctrl}, "0000000"},         // New
        {{'X', mod::Ctrl}, "0000000"},         // Cut
        {{vk::f(3), mod::None}, "0000000"},    // the layout commands
        {{vk::f(6), mod::Shift}, "0000000"},
        {{vk::Tab, mod::None}, "0000000"},     // GIST acts on Tab but lets the key press through
        {{vk::Back, mod::Alt}, "0000000"},     // Always on Top
        {{'H', mod::Ctrl | mod::Shift}, "0000000"},
    };
    for (const Case& c : cases) {
        for (int layout = 1; layout <= 7; ++layout) {
            Engine e{L(layout)};
            EXPECT_EQ(e.engine.consumes(c.key), c.claimedIn[layout - 1] == '1')
                << "layout " << layout << " key " << c.key.key << " modifiers " << int(c.key.modifiers);
        }
    }
}

TEST(InputEngineKeyPress, GistTabDiscardsTheTabCharacterThatFollows) {
    Engine e(L::Gist);
    EXPECT_FALSE(e.engine.keyDown({vk::Tab, mod::None}));
    EXPECT_TRUE(e.engine.tabSuppress());
    e.engine.keyPress(u'\t');
    EXPECT_FALSE(e.engine.tabSuppress());
    e.engine.keyPress(u'f');
    EXPECT_EQ(hexOf(e.editor.plainText()), "55 49");
    EXPECT_EQ(e.editor.formatAt(0), kMl);
}

TEST(InputEngineKeyDown, GistShiftTabTypesDdhaInTheMalayalamFontAfterEnglishText) {
    const CharFormat english{u"Times New Roman", 10.0, false, false, false, false, 0};
    for (int shift : {0, 1}) {
        Engine e(L::Gist);
        e.editor.setRichText(RichText::plain(u"abc", english));
        e.editor.setSelection(3, 0);
        e.engine.keyDown({vk::Tab, std::uint8_t(shift ? mod::Shift : mod::None)});
        e.engine.keyPress(u'\t');
        EXPECT_EQ(e.editor.plainText(), shift ? u"abcV" : u"abcU");
        EXPECT_EQ(e.editor.formatAt(3), kMl) << shift;
    }
}

TEST(InputEngineKeyPress, AKeyThatTypesNothingLeavesASelectionAsItIs) {
    const CharFormat english{u"Times New Roman", 10.0, false, false, false, false, 0};
    Engine e(L::Inscript);
    e.editor.setRichText(RichText::plain(u"abc", english));
    e.editor.setSelection(1, 2);
    e.engine.keyDown({vk::Escape, mod::None});
    e.engine.keyPress(u'\x1B');
    EXPECT_EQ(e.editor.plainText(), u"abc");
    EXPECT_EQ(e.editor.formatAt(1), english);
    EXPECT_EQ(e.editor.selectionLength(), 2u);
}

TEST(InputEngineKeyPress, ControlAWithCtrlHeldSelectsAll) {
    Engine e(L::Inscript);
    e.editor.setRichText(RichText::plain(u"IvI", kMl));
    e.editor.setSelection(1, 0);
    e.engine.keyDown({'B', mod::Ctrl});  // not consumed: Ctrl is held
    e.engine.keyPress(u'\x01');
    EXPECT_EQ(e.editor.selectionLength(), 3u);
    e.editor.setSelection(1, 0);
    e.engine.keyDown({'B', mod::Ctrl | mod::Shift});
    e.engine.keyPress(u'\x01');
    EXPECT_EQ(e.editor.selectionLength(), 0u);
    EXPECT_EQ(e.editor.plainText(), u"IvI");
}

TEST(InputEngineKeyUp, EveryKeyMarksTheDocumentModified) {
    Engine e(L::Inscript);
    e.engine.keyDown({vk::Right, mod::None});
    e.engine.keyUp();
    e.engine.keyUp();
    EXPECT_EQ(e.shell.modified, 2);
}

TEST(InputEngineKeyDown, CtrlLeftAndRightMoveByWholeWords) {
    struct Case {
        std::size_t from;
        std::size_t left, right;
    };
    // "one two  three\r\nfour"
    const Case cases[] = {
        {0, 0, 4}, {2, 0, 4}, {4, 0, 9}, {6, 4, 9}, {9, 4, 16}, {14, 9, 16}, {16, 9, 20}, {20, 16, 20},
    };
    for (const Case& c : cases) {
        Engine e(L::Inscript);
        e.editor.setPlainText(u"one two  three\r\nfour");
        e.editor.setSelection(c.from, 0);
        EXPECT_TRUE(e.engine.keyDown({vk::Left, mod::Ctrl}));
        EXPECT_EQ(e.editor.selectionStart(), c.left) << c.from;
        e.editor.setSelection(c.from, 0);
        EXPECT_TRUE(e.engine.keyDown({vk::Right, mod::Ctrl}));
        EXPECT_EQ(e.editor.selectionStart(), c.right) << c.from;
    }
}

TEST(InputEngineStatistics, CountsWordsAndSize) {
    struct Case {
        std::u16string_view text;
        std::size_t words, size;
    };
    const Case cases[] = {
        {u"", 1, 0},
        {u"a b", 2, 3},
        {u"a b ", 2, 4},
        {u"  ", 2, 2},
        {u"ab\r\ncd", 1, 4},        // a line break counts nothing and does not separate words
        {u"\r\n\r\n", 1, 0},
    };
    for (const Case& c : cases) {
        const TextStatistics s = textStatistics(c.text);
        EXPECT_EQ(s.words, c.words) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(s.size, c.size) << std::string(c.text.begin(), c.text.end());
    }
    Engine e(L::Gist);
    e.editor.setPlainText(u"a b\r\nc");
    EXPECT_TRUE(e.engine.keyDown({vk::f(2), mod::Shift}));
    EXPECT_EQ(e.shell.log.back(), "statistics 2 4");
    EXPECT_EQ(e.editor.plainText(), u"a b\r\nc");
}

TEST(FontCommands, MalayalamFontResetsTheStyleAndEnglishFontSetsFontAndSize) {
    MemoryEditor editor;
    CharFormat fancy{u"Georgia", 20.0, true, true, true, true, 0xFF0000};
    editor.setRichText(RichText::plain(u"abcd", fancy));
    editor.setAlignment(0, 4, Alignment::Center);

    editor.setSelection(0, 2);
    runFontCommand(editor, ShellCommand::EnglishFont, kTestFonts);
    CharFormat english = fancy;
    english.fontName = u"Times New Roman";
    english.pointSize = 10.0;
    EXPECT_EQ(editor.formatAt(0), english);

    runFontCommand(editor, ShellCommand::MalayalamFont, kTestFonts);
    EXPECT_EQ(editor.formatAt(1), kMl);
    EXPECT_EQ(editor.formatAt(2), fancy);
    EXPECT_EQ(editor.alignmentAt(0), Alignment::Left);

    // With nothing selected the commands set the format of the text typed next.
    editor.setSelection(4, 0);
    runFontCommand(editor, ShellCommand::MalayalamFont, kTestFonts);
    editor.setSelectedText(u"x");
    EXPECT_EQ(editor.formatAt(4), kMl);
}

}  // namespace
}  // namespace pexira
