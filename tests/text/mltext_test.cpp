/*
 * Tests the mapping between bytes and characters in the Windows-1252 code page, and the glyph
 * classes built on it. charOfCode and codeOfChar must be inverse over all 256 bytes, and a
 * character with no byte gives -1. textOfBytes and bytesOfText convert whole strings, counting
 * each character replaced by "?". Glyph classes are checked by byte value through charOfCode,
 * either as inclusive ranges or as exact sets, and isMemberAt treats the position past the end of
 * a text specially. The font-name tests compare a case-folded and an exact check of the "ML-"
 * prefix.
 */
#include "text/mltext.h"

#include <gtest/gtest.h>

namespace pexira {
namespace {

TEST(Windows1252, EveryByteRoundTripsThroughItsCharacter) {
    // The counter is an int because a uint8_t counter could never reach 256, and the loop would
    // never end.
    for (int code = 0; code < 256; ++code) {
        const char16_t c = charOfCode(std::uint8_t(code));
        EXPECT_EQ(codeOfChar(c), code) << "code " << code;
    }
}

TEST(Windows1252, HighBytesUseTheirWindowsCharacters) {
    struct Case {
        int code;
        char16_t character;
    };
    const Case cases[] = {
        {0x80, u'\u20AC'}, {0x82, u'\u201A'}, {0x8C, u'\u0152'}, {0x99, u'\u2122'}, {0x9F, u'\u0178'},
        // undefined positions keep their own value
        {0x81, u'\u0081'}, {0x8D, u'\u008D'}, {0x8F, u'\u008F'}, {0x90, u'\u0090'}, {0x9D, u'\u009D'},
        // Latin-1 half is the identity; 0xAD is a glyph like any other
        {0xA1, u'\u00A1'}, {0xAD, u'\u00AD'}, {0xFE, u'\u00FE'}, {0x41, u'A'}, {0x00, u'\0'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(charOfCode(std::uint8_t(c.code)), c.character) << std::hex << c.code;
    }
}

TEST(Windows1252, CharactersOutsideTheCodePageHaveNoCode) {
    // Bytes 0x80 and 0x9F map to other characters in this code page, so U+0080 and U+009F
    // themselves have no byte, as U+0083 has none.
    for (char16_t c : {u'\u0080', u'\u0083', u'\u009F', u'\u0D15', u'\u0100', u'\uF0AD', u'\uFFFD'}) {
        EXPECT_EQ(codeOfChar(c), -1) << int(c);
    }
}

TEST(Windows1252, BytesAndTextConvertBothWays) {
    std::string all;
    for (int code = 0; code < 256; ++code) all += char(code);
    // All 256 bytes in order, including 0, so the length of the std::string sets the size, not a
    // terminator.
    const MlText text = textOfBytes(all);
    ASSERT_EQ(text.size(), 256u);
    std::size_t replaced = 0;
    EXPECT_EQ(bytesOfText(text, &replaced), all);
    EXPECT_EQ(replaced, 0u);
}

TEST(Windows1252, CharactersWithoutAByteBecomeQuestionMarksAndAreCounted) {
    std::size_t replaced = 1;  // counts are added to what the caller had
    // U+0D15 and U+0080 have no byte, so the count goes from 1 to 3.
    EXPECT_EQ(bytesOfText(u"a\u0D15b\u0080", &replaced), "a?b?");
    EXPECT_EQ(replaced, 3u);
}

TEST(GlyphClasses, RangeClassesTestTheByteValue) {
    struct Case {
        GlyphClass cls;
        int low;
        int high;
    };
    const Case cases[] = {
        {GlyphClass::Base, 0x49, 0xE4},
        {GlyphClass::HyphenationLetter, 0x41, 0xEF},
    };
    for (const Case& c : cases) {
        for (int code = 0; code < 256; ++code) {
            // Both ends are inclusive: 0x49 and 0xE4 are Base, while 0x48 and 0xE5 are not.
            const bool expected = code >= c.low && code <= c.high;
            EXPECT_EQ(isMember(c.cls, charOfCode(std::uint8_t(code))), expected) << std::hex << code;
        }
    }
    // The byte value decides, not the character value: U+0153 is byte 0x9C.
    EXPECT_TRUE(isMember(GlyphClass::HyphenationLetter, u'\u0153'));
    // A character with no byte in the code page is not Base.
    EXPECT_FALSE(isMember(GlyphClass::Base, u'\u0D15'));
}

TEST(GlyphClasses, SetClassesHoldExactlyTheirMembers) {
    struct Case {
        GlyphClass cls;
        std::u16string members;
    };
    const Case cases[] = {
        {GlyphClass::PreBase, u"st{ "},
        {GlyphClass::PostBase, u"mnopqruvwxyz \u00AC\u00B3\u00C0\u00C2\u00C4\u00E2T"},
        {GlyphClass::Chillu, u"\u00AC\u00B3\u00C0\u00C2\u00C4"},
        {GlyphClass::Virama, u"v"},
    };
    for (const Case& c : cases) {
        // Every byte is checked both ways, so an extra member fails just as a missing one does.
        for (int code = 0; code < 256; ++code) {
            const char16_t ch = charOfCode(std::uint8_t(code));
            EXPECT_EQ(isMember(c.cls, ch), c.members.find(ch) != std::u16string::npos)
                << "class " << int(c.cls) << " code " << std::hex << code;
        }
    }
}

TEST(GlyphClasses, PastTheEndIsAMemberOfTheSetClassesOnly) {
    const std::u16string_view text = u"sI";
    // Position 2 is one past the end of "sI". There it counts for PreBase and PostBase, but not
    // for Base, HyphenationLetter, Chillu or Virama.
    EXPECT_TRUE(isMemberAt(GlyphClass::PreBase, text, 0));
    EXPECT_FALSE(isMemberAt(GlyphClass::PreBase, text, 1));
    EXPECT_TRUE(isMemberAt(GlyphClass::PreBase, text, 2));
    EXPECT_TRUE(isMemberAt(GlyphClass::PostBase, text, 2));
    EXPECT_FALSE(isMemberAt(GlyphClass::Base, text, 2));
    EXPECT_FALSE(isMemberAt(GlyphClass::HyphenationLetter, text, 2));
    EXPECT_FALSE(isMemberAt(GlyphClass::Chillu, text, 2));
    EXPECT_FALSE(isMemberAt(GlyphClass::Virama, text, 2));
}

TEST(MalayalamRun, FontNameTests) {
    struct Case {
        std::u16string_view name;
        bool folded;
        bool exact;
    };
    // The folded check ignores case in the prefix, while the exact one needs a capital "ML";
    // neither skips a leading space, and "ML-" alone passes both.
    const Case cases[] = {
        {u"ML-Pexira", true, true},   {u"ml-Pexira", true, false}, {u"Ml-x", true, false},
        {u"ML-", true, true},         {u"ML", false, false},       {u"MLPexira", false, false},
        {u"Times New Roman", false, false}, {u"", false, false},   {u" ML-x", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isMalayalamFont(c.name), c.folded) << std::string(c.name.begin(), c.name.end());
        EXPECT_EQ(isMalayalamFontExactCase(c.name), c.exact) << std::string(c.name.begin(), c.name.end());
    }
}

}  // namespace
}  // namespace pexira
