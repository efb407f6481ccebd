#include "text/utf8.h"

#include <gtest/gtest.h>

#include <utility>

namespace pexira {
namespace {

TEST(Utf8, DecodesEveryLengthAndEncodesBack) {
    const std::string bytes = "a\xC3\xA9\xE0\xB4\x95\xF0\x9F\x98\x80";  // a é ക 😀
    const auto text = decodeUtf8(bytes);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, u"a\u00E9\u0D15\U0001F600");
    EXPECT_EQ(encodeUtf8(*text), bytes);
}

TEST(Utf8, RejectsMalformedInput) {
    const char* bad[] = {
        "\x80",              // continuation without a lead
        "\xC3",              // truncated
        "\xE0\xB4",          // truncated
        "\xC0\xAF",          // overlong "/"
        "\xE0\x80\xAF",      // overlong
        "\xED\xA0\x80",      // surrogate
        "\xF4\x90\x80\x80",  // past U+10FFFF
        "\xFF",
        "ok\xC3(",
    };
    for (const char* b : bad) EXPECT_FALSE(decodeUtf8(b).has_value()) << b;
}

// Plain ASCII is decoded eight bytes at a time and the three-byte form on a
// path of its own: every character and every error is found wherever it
// falls in or after such a block, the end of the input included.
TEST(Utf8, ReadsAndRejectsAtEveryPositionOfAnAsciiRun) {
    const std::string pad(20, 'a');
    const std::pair<std::string, std::u16string> pieces[] = {
        {"\xC3\xA9", u"\u00E9"}, {"\xE0\xB4\x95", u"\u0D15"}, {"\xEF\xBF\xBF", u"\uFFFF"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"}};
    const char* const bad[] = {"\x80", "\xC3", "\xE0\xB4", "\xE0\xB4(", "\xED\xA0\x80", "\xE0\x80\xAF", "\xFF"};
    for (std::size_t at = 0; at <= pad.size(); ++at) {
        const std::string before = pad.substr(0, at);
        const std::string after = pad.substr(at);
        for (const auto& [bytes, text] : pieces) {
            const std::string input = before + bytes + after;
            const std::optional<std::u16string> decoded = decodeUtf8(input);
            ASSERT_TRUE(decoded) << at;
            EXPECT_EQ(*decoded, std::u16string(at, u'a') + text + std::u16string(pad.size() - at, u'a')) << at;
            EXPECT_EQ(encodeUtf8(*decoded), input) << at;
        }
        for (const char* b : bad) EXPECT_FALSE(decodeUtf8(before + b + after).has_value()) << at << " " << b;
    }
}

// The decoder sizes its output by counting the bytes eight at a time: a
// four-byte form gives two units, in a block or in the bytes after the last.
TEST(Utf8, DecodesRunsOfFourByteFormsOfAnyLength) {
    for (std::size_t n = 0; n <= 20; ++n) {
        std::string input;
        std::u16string text;
        for (std::size_t k = 0; k < n; ++k) {
            input += "\xF0\x9F\x98\x80";
            text += u"\U0001F600";
        }
        input += "a";
        text += u"a";
        const std::optional<std::u16string> decoded = decodeUtf8(input);
        ASSERT_TRUE(decoded) << n;
        EXPECT_EQ(*decoded, text) << n;
    }
}

TEST(Utf8, EncodesALoneSurrogateAsReplacementCharacter) {
    EXPECT_EQ(encodeUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
}

}  // namespace
// Every character of the Basic Multilingual Plane outside the surrogates,
// alone at the end and between ASCII and Malayalam, encodes as the standard
// form says and decodes back.
TEST(Utf8, EncodesEveryBmpCharacterWherever) {
    const auto standard = [](char32_t c) {
        std::string b;
        if (c < 0x80) {
            b += char(c);
        } else if (c < 0x800) {
            b += char(0xC0 | (c >> 6));
            b += char(0x80 | (c & 0x3F));
        } else {
            b += char(0xE0 | (c >> 12));
            b += char(0x80 | ((c >> 6) & 0x3F));
            b += char(0x80 | (c & 0x3F));
        }
        return b;
    };
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const std::u16string one(1, char16_t(c));
        ASSERT_EQ(encodeUtf8(one), standard(c)) << std::hex << unsigned(c);
        const std::u16string text = u"a" + one + u"\u0D15" + one;
        const std::string bytes = "a" + standard(c) + "\xE0\xB4\x95" + standard(c);
        ASSERT_EQ(encodeUtf8(text), bytes) << std::hex << unsigned(c);
        ASSERT_EQ(decodeUtf8(bytes), text) << std::hex << unsigned(c);
    }
}

}  // namespace pexira
