#include "input/key_script.h"

#include <gtest/gtest.h>

#include "richtext/memory_editor.h"
#include "tests/input/typist.h"

namespace pexira {
namespace {

using K = ScriptKey::Kind;
using L = KeyboardLayout;

TEST(KeyScript, ReadsCharactersNamesAndLayoutCommands) {
    const std::vector<ScriptKey> keys = parseKeyScript(u"kK{{}{enter}{CTRL+q}{Ctrl+;}{Layout  6}{Shift+Tab}\u00E9");
    ASSERT_EQ(keys.size(), 10u);
    struct Want {
        K kind;
        char16_t character;
        KeyStroke stroke;
    };
    const Want want[] = {
        {K::Character, u'k', {'K', mod::None}},
        {K::Character, u'K', {'K', mod::Shift}},
        {K::Character, u'{', {vk::LeftBracket, mod::Shift}},
        {K::Character, u'}', {vk::RightBracket, mod::Shift}},
        {K::Named, u'\r', {vk::Return, mod::None}},
        {K::Named, 0, {'Q', mod::Ctrl}},
        {K::Named, 0, {vk::Semicolon, mod::Ctrl}},
        {K::LayoutCommand, 0, {}},
        {K::Named, u'\t', {vk::Tab, mod::Shift}},
        {K::Character, u'\u00E9', {vk::None, mod::None}},
    };
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].kind, want[i].kind) << i;
        EXPECT_EQ(keys[i].character, want[i].character) << i;
        if (keys[i].kind != K::LayoutCommand) {
            EXPECT_EQ(keys[i].stroke, want[i].stroke) << i;
        }
    }
    EXPECT_EQ(keys[7].layout, L::Panchami);
}

TEST(KeyScript, RejectsWhatNoKeyboardTypes) {
    struct Case {
        std::u16string_view script;
        const char* says;
    };
    const Case cases[] = {
        {u"ab{", "unclosed \"{\" at character 3"},
        {u"{Enter", "unclosed"},
        {u"k{Foo}", "unknown key name \"{Foo}\" at character 2"},
        {u"{}", "unknown key name \"{}\""},
        {u"{Ctrl+Z}", "unknown key name"},   // Undo is no typing key
        {u"{Layout 8}", "unknown key name"},
        {u"{Layout}", "unknown key name"},
        {u"{ Enter}", "unknown key name"},
        {u"k\u0D15", "\\u0D15 at character 2 of the keys has no Windows-1252 byte"},
        {u"\u20AC\U0001F600", "\\uD83D at character 2"},
    };
    for (const Case& c : cases) {
        try {
            parseKeyScript(c.script);
            ADD_FAILURE() << "accepted " << c.says;
        } catch (const KeyScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    EXPECT_NO_THROW(parseKeyScript(u"\u20AC\u0081}"));  // every Windows-1252 character has a key of its own
}

TEST(ScriptedKeyboard, FKeysSelectLayoutsUnlessTheLayoutTakesThem) {
    struct Case {
        L start;
        const char* keys;
        L layout;
        LanguageMode mode;
    };
    const Case cases[] = {
        {L::Inscript, "{F3}", L::Gist, LanguageMode::Malayalam},
        {L::Inscript, "{F4}", L::Typewriter, LanguageMode::Malayalam},
        {L::Inscript, "{F8}", L::Panchari, LanguageMode::Malayalam},
        {L::Inscript, "{F9}", L::Varityper, LanguageMode::Malayalam},
        {L::Inscript, "{Shift+F6}", L::English, LanguageMode::Malayalam},
        {L::Gist, "{F2}", L::Inscript, LanguageMode::Malayalam},
        {L::Panchami, "{F2}", L::Panchami, LanguageMode::English},  // F2 is the language key here
        {L::Gist, "{F1}", L::Gist, LanguageMode::Malayalam},
        {L::Inscript, "{Layout 6}", L::Panchami, LanguageMode::Malayalam},
    };
    for (const Case& c : cases) {
        Typist t(std::make_unique<MemoryEditor>(), c.start);
        t.type(c.keys);
        EXPECT_EQ(t.engine.layout(), c.layout) << c.keys;
        EXPECT_EQ(t.engine.mode(), c.mode) << c.keys;
    }
}

TEST(ScriptedKeyboard, KeepsTheKeyboardsCapsLock) {
    Typist t(std::make_unique<MemoryEditor>(), L::Inscript);
    EXPECT_TRUE(t.keyboard.capsLock());   // Malayalam mode turns it on
    t.type("{CapsLock}");
    EXPECT_FALSE(t.keyboard.capsLock());  // English mode off
    t.type("{CapsLock}{Layout 6}");
    EXPECT_FALSE(t.keyboard.capsLock());  // released for Panchami
    t.type("{CapsLock}");
    EXPECT_TRUE(t.keyboard.capsLock());   // the user's own in Panchami
    EXPECT_EQ(t.engine.mode(), LanguageMode::Malayalam);
    t.type("{F2}");
    EXPECT_TRUE(t.keyboard.capsLock());
}

}  // namespace
}  // namespace pexira
