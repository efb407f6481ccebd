// Unicode to ML-TT: assembly, fonts, final fixes, cancelling, and the decoding
// of escaped UTF-8.
#include "unicode/unicode_to_ml.h"

#include <gtest/gtest.h>

#include "text/mltext.h"
#include "tests/unicode/unicode_test_util.h"

namespace pexira {
namespace {

using test::hex;
using namespace std::literals;

struct Converted {
    MlText glyphs;      // after the leading line break
    std::string fonts;  // one letter per glyph: M Malayalam, E English
};

Converted convert(std::u16string_view unicode) {
    SilentProgress progress;
    const UnicodeToMlResult r = convertUnicodeToMl(unicode, {}, progress);
    EXPECT_FALSE(r.cancelled);
    EXPECT_FALSE(progress.busy());
    const std::u16string& text = r.text.text();
    EXPECT_EQ(text.substr(0, 2), u"\r\n") << "the result begins with a line break";
    return {text.substr(2), test::fonts(r.text).substr(2)};
}

TEST(UnicodeToMl, AssemblesGlyphsInDrawingOrder) {
    struct Case {
        const char* what;
        std::u16string_view unicode;
        std::u16string_view ml;  // glyphs as their Windows-1252 characters
        std::string_view fonts;
    };
    const Case cases[] = {
        {"KEE: pre-base sign moved", u"\u0D15\u0D47", u"\x74\x49", "MM"},
        {"KA virama KA: ligature", u"\u0D15\u0D4D\u0D15", u"\xA1", "M"},
        {"KO: two-part vowel", u"\u0D15\u0D4A", u"\x73\x49\x6D", "MMM"},
        {"KRE: E sign moved in front of the RA sign", u"\u0D15\u0D4D\u0D30\u0D46", u"\x73\x7B\x49", "MMM"},
        {"KYEE then KA: post-step moves the EE sign", u"\u0D15\u0D4D\u0D2F\u0D47\u0D15", u"\x74\x49\x79\x49", "MMMM"},
        {"KYEE at the end stays", u"\u0D15\u0D4D\u0D2F\u0D47", u"\x49\x74\x79", "MMM"},
        {"KVE then KA", u"\u0D15\u0D4D\u0D35\u0D46\u0D15", u"\x73\x49\x7A\x49", "MMMM"},
        {"KYAI: AI sign in front of the cluster (F3)", u"\u0D15\u0D4D\u0D2F\u0D48", u"\x73\x73\x49\x79", "MMMM"},
        {"KYAI twice: each AI sign moved", u"\u0D15\u0D4D\u0D2F\u0D48\u0D15\u0D4D\u0D2F\u0D48",
         u"\x73\x73\x49\x79\x73\x73\x49\x79", "MMMMMMMM"},
        {"chillu N with the joiner", u"\u0D28\u0D4D\u200D", u"\xB3", "M"},
        {"atomic chillus", u"\u0D7A\u0D7B\u0D7C\u0D7D\u0D7E", u"\xAC\xB3\xC0\xC2\xC4", "MMMMM"},
        {"chillu N + virama + RRA", u"\u0D7B\u0D4D\u0D31", u"\xE2", "M"},
        {"non-joiner: two hyphenation marks", u"\u0D15\u0D4D\u200C\u0D15", u"\x49\x76\x2D\x2D\x49", "MMMMM"},
        {"KA virama SA: a mark keeps them apart", u"\u0D15\u0D4D\u0D38", u"\x49\x2D\x76\x6B", "MMMM"},
        {"SA virama KA", u"\u0D38\u0D4D\u0D15", u"\x6B\x2D\x76\x49", "MMMM"},
        {"GA virama NA does not join", u"\u0D17\u0D4D\u0D28", u"\x4B\x76\x5C", "MMM"},
        {"SA + RRA RRA: F1", u"\u0D38\u0D4D\u0D31\u0D4D\u0D31", u"\xCC", "M"},
        {"two F1 contractions, text between and after",
         u"\u0D38\u0D4D\u0D31\u0D4D\u0D31\u0D15\u0D38\u0D4D\u0D31\u0D4D\u0D31\u0D15", u"\xCC\x49\xCC\x49", "MMMM"},
        {"marks added twice, a contraction after them", u"\u0D15\u0D4D\u0D38 \u0D15\u0D4D\u0D38\u0D38\u0D4D\u0D31\u0D4D\u0D31",
         u"\x49\x2D\x76\x6B \x49\x2D\x76\x6B\xCC", "MMMMMMMMMM"},
        {"E sign then I sign: F2", u"\u0D15\u0D3F\u0D46", u"\x49\x6E\x73", "MMM"},
        {"vowels", u"\u0D08\u0D10\u0D13\u0D0C\u0D61\u0D7F", u"\x43\x75\x73\x46\x48\x6D\xC2\xC2\x49\x76\xC4", "MMMMMMMMMMM"},
        {"Malayalam digits", u"\u0D15\u0D67\u0D6F", u"\x49\x31\x39", "MMM"},
        {"English text in the English font", u"abc", u"abc", "EEE"},
        {"hyphen between Malayalam letters", u"\u0D15-\u0D16", u"\x49\xFE\x4A", "MMM"},
        {"hyphen between Latin letters", u"a-b", u"a-b", "EEE"},
        {"ellipsis and dashes", u"a\u2026\u2013", u"a...-", "EEEEE"},
        {"left double quotation mark at the start", u"\u201C", u"\u201C", "E"},
        {"right double quotation mark ending Malayalam", u"\u0D15\u201D", u"\x49'", "ME"},
        {"quotes inside Malayalam", u"\u0D15\u2018\u0D15\u201C\u0D15\u201D\u0D15", u"\x49\"\x49\"\"\x49''\x49", "MMMMMMMMM"},
        {"a double quote after English", u"a\"", u"a\u201C", "EE"},
        {"brackets take their neighbour's font", u"(\u0D15) (a)", u"(\x49) (a)", "MMMMEEE"},
        {"a bracket before U+00FF is dropped", u"\u0D15(\u00FF", u"\x49\xFF", "ME"},
        {"slash at the end", u"\u0D15/", u"\x49/", "MM"},
        {"question mark takes the neighbour's font", u"\u0D15? a?", u"\x49? a?", "MMMEE"},
        {"space and digits after Malayalam", u"\u0D15 12", u"\x49 12", "MMMM"},
        {"NUL writes nothing, other controls stay", u"\u0D15\0\t\u0D16"sv, u"\x49\t\x4A", "MMM"},
        {"code points outside the table", u"\u0915\u20AC", u"\u0915\u20AC", "MM"},
        {"C1 controls become their Windows-1252 characters", u"\u0080", u"\u20AC", "E"},
        {"English exclamation marks stay", u"Hi!! \u0D15!!", u"Hi!! \x49!!", "EEEEEMMM"},
    };
    for (const Case& c : cases) {
        const Converted r = convert(c.unicode);
        EXPECT_EQ(hex(r.glyphs), hex(c.ml)) << c.what;
        EXPECT_EQ(r.fonts, c.fonts) << c.what;
    }
}

TEST(UnicodeToMl, LineBreaksEachBecomeOneBreak) {
    const Converted r = convert(u"\u0D15\r\n\u0D16\n\u0D17");
    EXPECT_EQ(hex(r.glyphs), hex(u"\x49\r\n\x4A\r\n\x4B"));
    SilentProgress progress;
    EXPECT_EQ(convertUnicodeToMl(u"", {}, progress).text.text(), u"\r\n");
}

TEST(UnicodeToMl, UsesTheGivenFonts) {
    UnicodeToMlOptions options;
    options.malayalam = CharFormat{u"ML-Other", 14.0};
    options.english = CharFormat{u"Arial", 9.0};
    SilentProgress progress;
    const RichText r = convertUnicodeToMl(u"a\u0D15", options, progress).text;
    EXPECT_EQ(r.formatAt(2), options.english);
    EXPECT_EQ(r.formatAt(3), options.malayalam);
}

TEST(UnicodeToMl, CancelKeepsWhatWasConvertedAndEndsThePlaceholders) {
    // CR LF, spaces, then KA virama ZWNJ KA virama RA E-sign, then one more
    // KA that the cancel stops before: the walk looks at the cancel flag
    // every 1,024 characters, the two of the line break included.
    const std::u16string spaces(1015, u' ');
    const std::u16string input = spaces + u"\u0D15\u0D4D\u200C\u0D15\u0D4D\u0D30\u0D46\u0D15";
    SilentProgress progress;
    progress.cancelAfterReports(2);
    const UnicodeToMlResult r = convertUnicodeToMl(input, {}, progress);
    EXPECT_TRUE(r.cancelled);
    EXPECT_FALSE(progress.busy());
    // The non-joiner's placeholder has become its marks; F1 ("{s" to "s{") has not run.
    EXPECT_EQ(hex(r.text.text()), hex(u"\r\n" + spaces + u"\x49\x76\x2D\x2D\x7B\x73\x49"));
}

TEST(UnicodeToMlGlyph, GivesTheTableEntry) {
    struct Case {
        char16_t codePoint;
        std::u16string_view glyphs;
    };
    const Case cases[] = {
        {0x0D15, u"I"},     {0x0D28, u"\\"},    {0x0D2A, u"]"},     {0x0D39, u"l"},  {0x0D48, u"ss"},
        {0x0D4C, u"su"},    {0x0D7F, u"Iv\xC4"}, {0x200C, u"--"},    {0x200D, u"-"},  {0x0D29, u"\u0D29"},
        {u'a', u"a"},
    };
    for (const Case& c : cases) EXPECT_EQ(hex(unicodeToMlGlyph(c.codePoint)), hex(c.glyphs));
}

TEST(DecodeUtf8Text, DecodesEscapesAndEightBitCharacters) {
    struct Case {
        const char* what;
        std::u16string_view in;
        std::u16string_view out;
    };
    const Case cases[] = {
        {"escapes", u"%E0%B4%95", u"\u0D15"},
        {"bytes shown as Windows-1252 characters", u"\u00E0\u00B4\u2022", u"\u0D15"},
        {"mixed", u"a%20\u00E0%b4\u2022b", u"a \u0D15b"},
        {"only the leading hexadecimal digits count", u"%4Gx", u"\x04x"},
        {"no digit is a zero byte, which ends the text", u"ab%zzcd", u"ab"},
        {"a % at the very end", u"ab%", u"ab"},
        {"code 255 is removed", u"a%FFb\u00FF", u"ab"},
        {"a character outside Windows-1252 is a question mark", u"a\u0D15", u"a?"},
        {"an escape after such a character", u"\u0D15%41\u0D15%", u"?A?"},
        {"empty", u"", u""},
    };
    for (const Case& c : cases) {
        const std::optional<std::u16string> r = decodeUtf8Text(c.in);
        ASSERT_TRUE(r.has_value()) << c.what;
        EXPECT_EQ(hex(*r), hex(c.out)) << c.what;
    }
}

TEST(DecodeUtf8Text, InvalidUtf8IsAFailure) {
    for (std::u16string_view in : {u"%E0%B4", u"\u00E0", u"%C0%80", u"%FE"}) {
        EXPECT_FALSE(decodeUtf8Text(in).has_value()) << hex(in);
    }
}

TEST(DecodeUtf8Text, DecodesEscapesAtAnyLength) {
    std::u16string in(40000, u'a');
    in += u"%E0%B4%95";
    std::u16string out(40000, u'a');
    out += u"\u0D15";
    EXPECT_EQ(decodeUtf8Text(in), out);
}

}  // namespace
}  // namespace pexira
