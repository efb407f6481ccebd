#include "text/utf8.h"

#include <gtest/gtest.h>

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

TEST(Utf8, EncodesALoneSurrogateAsReplacementCharacter) {
    EXPECT_EQ(encodeUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
}

}  // namespace
}  // namespace pexira
