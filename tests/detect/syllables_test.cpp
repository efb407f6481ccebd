// The syllable rules: which characters of a Unicode text count as
// well-formed Malayalam.
#include <gtest/gtest.h>

#include "detect/syllables.h"
#include "text/utf8.h"

namespace pexira::detect {
namespace {

struct Case {
    const char* what;
    const char* text;  // UTF-8
    std::size_t valid;
    std::size_t invalid;
};

TEST(Syllables, RulesTable) {
    const Case cases[] = {
        {"consonant clusters with one sign each", "പ്രാപ്തി", 8, 0},
        {"word-final virama and anusvara", "കഴിവ് ഉദരം", 9, 0},
        {"chillu as atomic letter and as virama + joiner", "മുകളിൽ ബാലന്‍", 12, 0},
        {"two-part sign: E + AA", "\u0D15\u0D46\u0D3E", 3, 0},
        {"independent vowel at a word's start", "ഏകദേശം", 6, 0},
        {"sign at a word's start", "ാക", 1, 1},
        {"virama at a word's start", "്ക", 1, 1},
        {"two vowel signs on one consonant", "കിു", 2, 1},
        {"virama before a vowel sign", "ക്ാ", 2, 1},
        {"virama before an independent vowel", "ക്അ", 2, 1},
        {"independent vowel inside a word", "കഅ", 1, 1},
        {"chillu at a word's start", "ൽക", 1, 1},
        {"anusvara at a word's start", "ംക", 1, 1},
        {"Latin letters count against", "abc ക", 1, 3},
        {"Latin-1 symbols inside a word", "ഗൂ™ാ", 2, 2},
        {"punctuation, digits and spaces are not counted", "ക, 12. (ഖ)!", 2, 0},
        {"a dot reph takes a consonant, nothing else", "ൎക ൎാ", 3, 1},
        {"Malayalam digits", "൧൨൩", 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SyllableCount count = countSyllables(*decodeUtf8(c.text));
        EXPECT_EQ(count.valid, c.valid);
        EXPECT_EQ(count.invalid, c.invalid);
    }
}

TEST(Syllables, ShareOfNothingCountedIsZero) {
    EXPECT_EQ(countSyllables(u"").share(), 0.0);
    EXPECT_EQ(countSyllables(u" ,.;\r\n").share(), 0.0);
    EXPECT_DOUBLE_EQ(countSyllables(*decodeUtf8("കx")).share(), 0.5);
}

}  // namespace
}  // namespace pexira::detect
