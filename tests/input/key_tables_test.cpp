// The key tables as data: their notation, their coverage, and the lookups.
#include "input/key_table.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "input/layouts.h"
#include "input/virtual_keys.h"
#include "tests/input/typist.h"

namespace pexira {
namespace {

using L = KeyboardLayout;

TEST(KeyTableNotation, ReadsCodesMeaningsAndFlagEffects) {
    struct Case {
        std::string_view text;
        bool valid;
        KeyOutput::Kind kind;
        std::vector<int> codes;
        JoinEffect join;
    };
    using K = KeyOutput::Kind;
    const Case cases[] = {
        {"54", true, K::Codes, {0x54}, JoinEffect::None},
        {"48 6D (OO)", true, K::Codes, {0x48, 0x6D}, JoinEffect::None},
        {"76 (virama) [joining]", true, K::Codes, {0x76}, JoinEffect::Join},
        {"76 (virama) [not joining]", true, K::Codes, {0x76}, JoinEffect::NotJoin},
        {"2A (*)", true, K::Codes, {0x2A}, JoinEffect::None},
        {"typed character", true, K::Typed, {}, JoinEffect::None},
        {"nothing", true, K::Nothing, {}, JoinEffect::None},
        {"none", true, K::Nothing, {}, JoinEffect::None},
        {"", false, K::Codes, {}, JoinEffect::None},
        {"7", false, K::Codes, {}, JoinEffect::None},
        {"7g", false, K::Codes, {}, JoinEffect::None},
        {"766D", false, K::Codes, {}, JoinEffect::None},
        {"76 (virama", false, K::Codes, {}, JoinEffect::None},
        {"76 [joined]", false, K::Codes, {}, JoinEffect::None},
        {"76 63 64 65 66", false, K::Codes, {}, JoinEffect::None},
        {"typed", false, K::Codes, {}, JoinEffect::None},
        {"48 6D (OO) 75", false, K::Codes, {}, JoinEffect::None},
    };
    for (const Case& c : cases) {
        const KeyOutput out = parseKeyOutput(c.text);
        EXPECT_EQ(out.valid, c.valid) << c.text;
        if (!c.valid || !out.valid) continue;
        EXPECT_EQ(out.kind, c.kind) << c.text;
        EXPECT_EQ(std::vector<int>(out.codes.begin(), out.codes.begin() + out.count), c.codes) << c.text;
        EXPECT_EQ(out.join, c.join) << c.text;
    }
}

TEST(KeyTables, EveryLayoutHasARowForEveryKeyItsChartLists) {
    // Layouts 2-6 give every character from 33 to 126; Inscript exactly the
    // characters that go through its table.
    for (int n = 1; n <= 6; ++n) {
        const KeyTable& table = keyTable(L(n));
        std::set<int> rows;
        for (const KeyCell& cell : table.cells) rows.insert(codeOfChar(cell.arrives));
        std::set<int> expected;
        for (int code = 33; code <= 126; ++code) {
            if (n != 1 || goesThroughTable(table, char16_t(code))) expected.insert(code);
        }
        EXPECT_EQ(rows, expected) << "layout " << n;
    }
    EXPECT_TRUE(keyTable(L::English).cells.empty());
}

TEST(KeyTables, WhichCharactersGoThroughTheTable) {
    struct Case {
        L layout;
        const char16_t* through;
        const char16_t* past;
    };
    const Case cases[] = {
        {L::Inscript, u"\"#&'+,-./:~\u00E9\u0D15", u" !$%()*09\r\t\b\x1B"},
        {L::Gist, u"!(09~\u00E9", u" \r\t"},
        {L::Typewriter, u"!'+/:~\u00E9", u" ()*09\r"},
        {L::Panchari, u"!09", u" \t"},
        {L::Varityper, u"!09", u" \t"},
        {L::Panchami, u"!09", u" \t"},
        {L::English, u"", u"!a0 "},
    };
    for (const Case& c : cases) {
        for (const char16_t* p = c.through; *p; ++p) EXPECT_TRUE(goesThroughTable(keyTable(c.layout), *p)) << int(*p);
        for (const char16_t* p = c.past; *p; ++p) EXPECT_FALSE(goesThroughTable(keyTable(c.layout), *p)) << int(*p);
    }
}

TEST(KeyTables, LookUps) {
    struct Case {
        L layout;
        char16_t arrives;
        const char* codes;
        JoinEffect join;
    };
    const Case cases[] = {
        {L::Inscript, u'#', "76 63", JoinEffect::None},
        {L::Inscript, u'D', "76", JoinEffect::Join},
        {L::Inscript, u'v', "", JoinEffect::None},
        {L::Inscript, u'\u00E9', "", JoinEffect::None},    // no row: nothing
        {L::Gist, u'0', "30", JoinEffect::None},           // "typed character"
        {L::Gist, u'A', "76", JoinEffect::NotJoin},
        {L::Gist, u'\u00E9', "E9", JoinEffect::None},      // no row: itself
        {L::Gist, u'\u0D15', "??", JoinEffect::None},      // itself, even without a byte
        {L::Typewriter, u'%', "47", JoinEffect::None},
        {L::Typewriter, u'D', "49", JoinEffect::Join},
        {L::Varityper, u';', "76", JoinEffect::NotJoin},
        {L::Varityper, u'p', "22 22", JoinEffect::None},
        {L::Panchami, u'B', "", JoinEffect::None},
        {L::Panchami, u'}', "B8", JoinEffect::None},
    };
    for (const Case& c : cases) {
        const KeyLookup key = lookUpKey(keyTable(c.layout), c.arrives);
        EXPECT_EQ(hexOf(key.output), c.codes) << int(c.layout) << " " << int(c.arrives);
        EXPECT_EQ(key.join, c.join) << int(c.layout) << " " << int(c.arrives);
    }
}

TEST(Layouts, NamesNumbersAndShortcuts) {
    EXPECT_EQ(layoutOfName("inscript"), L::Inscript);
    EXPECT_EQ(layoutOfName("GIST"), L::Gist);
    EXPECT_EQ(layoutOfName("Varityper"), L::Varityper);
    EXPECT_EQ(layoutOfName("6"), L::Panchami);
    EXPECT_EQ(layoutOfName("7"), L::English);
    for (const char* bad : {"", "0", "8", "12", "ism", "inscript "}) EXPECT_FALSE(layoutOfName(bad)) << bad;
    EXPECT_EQ(layoutOfNumber(3), L::Typewriter);
    EXPECT_FALSE(layoutOfNumber(0));
    EXPECT_EQ(layoutInfo(L::Inscript).shortcut, (KeyStroke{vk::f(2), mod::None}));
    EXPECT_EQ(layoutInfo(L::English).shortcut, (KeyStroke{vk::f(6), mod::Shift}));
    EXPECT_FALSE(layoutInfo(L::Panchami).shortcut);
    EXPECT_EQ(layoutInfo(L::Varityper).startUpCaption, "Vertityper");
    for (const LayoutInfo& info : layoutInfos()) EXPECT_EQ(&layoutInfo(info.layout), &info);
}

TEST(VirtualKeys, TheKeyOfACharacterOnAUsKeyboard) {
    struct Case {
        char16_t c;
        KeyStroke key;
    };
    const Case cases[] = {
        {u'h', {'H', mod::None}},           {u'H', {'H', mod::Shift}},
        {u'a', {'A', mod::None}},           {u'7', {vk::digit(7), mod::None}},
        {u'!', {vk::digit(1), mod::Shift}}, {u')', {vk::digit(0), mod::Shift}},
        {u';', {vk::Semicolon, mod::None}}, {u':', {vk::Semicolon, mod::Shift}},
        {u'-', {vk::Minus, mod::None}},     {u'_', {vk::Minus, mod::Shift}},
        {u'{', {vk::LeftBracket, mod::Shift}}, {u'|', {vk::Backslash, mod::Shift}},
        {u'"', {vk::Apostrophe, mod::Shift}}, {u'~', {vk::Grave, mod::Shift}},
        {u' ', {vk::Space, mod::None}},     {u'\r', {vk::Return, mod::None}},
        {u'\n', {vk::Return, mod::None}},   {u'\t', {vk::Tab, mod::None}},
        {u'\u00E9', {vk::None, mod::None}}, {u'\x01', {vk::None, mod::None}},
    };
    for (const Case& c : cases) EXPECT_EQ(keyOfCharacter(c.c), c.key) << int(c.c);
}

}  // namespace
}  // namespace pexira
