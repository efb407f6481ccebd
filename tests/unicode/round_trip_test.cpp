// Round trips: every glyph code through Unicode and back, and the word list
// of the distribution's Malayalam spelling dictionary (package hunspell-ml)
// from Unicode through ML-TT back to Unicode.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <vector>

#include "text/mltext.h"
#include "text/utf8.h"
#include "tests/unicode/unicode_test_util.h"
#include "unicode/ml_to_unicode.h"
#include "unicode/unicode_to_ml.h"

namespace pexira {
namespace {

using test::hex;

const CharFormat kMl{u"ML-Pexira", 12.0};

std::u16string mlToUnicode(const RichText& doc, bool atomic = false) {
    SilentProgress progress;
    RichText tidied = doc;
    tidyViramas(tidied);
    return convertMlToUnicode(tidied, 0, 0, {atomic}, progress).value();
}

RichText unicodeToMl(std::u16string_view text) {
    SilentProgress progress;
    return convertUnicodeToMl(text, {}, progress).text;
}

TEST(GlyphRoundTrip, EveryBaseGlyphComesBackThroughUnicode) {
    // Codes that the way back spells differently, and why.
    const std::map<int, std::u16string_view> spelledOtherwise = {
        {0xC1, u"\xE4"},              // RRA RRA has two codes; the way back uses E4
        {0xD2, u"lv--a"},             // HA virama MA keeps its non-joiner
        {0xE1, u"Kv\\"},              // GA virama NA never joins
        {0xE5, u"ev]"},               // LA virama PA never joins
        {0xE6, u"Ip"},                // E6-EC: base + U sign come back as two glyphs
        {0xE7, u"\xA1p"},
        {0xE8, u"\xA6p"},
        {0xE9, u"Wp"},
        {0xEA, u"cp"},
        {0xEB, u"\\p"},
        {0xEC, u"\xB6p"},
        {0xED, u"bv\xA1"},            // YA virama KA KA: only the KA KA pair joins
    };
    std::vector<int> codes;
    for (int c = 0x41; c <= 0x6C; ++c) codes.push_back(c);  // vowels and consonants
    for (int c = 0xA1; c <= 0xED; ++c) codes.push_back(c);  // ligatures
    for (bool atomic : {false, true}) {
        for (int code : codes) {
            const MlText glyph(1, charOfCode(std::uint8_t(code)));
            const std::u16string unicode = mlToUnicode(RichText::plain(glyph, kMl), atomic);
            ASSERT_GE(unicode.size(), 2u);
            const MlText back = unicodeToMl(unicode.substr(0, unicode.size() - 2)).text().substr(2);
            const auto other = spelledOtherwise.find(code);
            const MlText expected = other != spelledOtherwise.end() ? MlText(other->second) : glyph;
            EXPECT_EQ(hex(back), hex(expected)) << std::hex << "code " << code << " via " << hex(unicode);
        }
    }
}

// ---- The dictionary's words ----------------------------------------------

std::u16string replaceAll(std::u16string text, std::u16string_view find, std::u16string_view with) {
    for (std::size_t pos = text.find(find); pos != std::u16string::npos; pos = text.find(find, pos + with.size())) {
        text.replace(pos, find.size(), with);
    }
    return text;
}

bool contains(std::u16string_view text, std::u16string_view part) { return text.find(part) != std::u16string_view::npos; }

constexpr std::u16string_view kChilluConsonants = u"\u0D23\u0D28\u0D30\u0D32\u0D33";

// The differences both conversions define: chillu spelling (atomic or with
// the joiner), non-joiners, joiners that are not part of a chillu, and NA +
// virama + ZWJ + RRA.
std::u16string fold(std::u16string_view word) {
    std::u16string s(word);
    const std::u16string_view atomic = u"\u0D7A\u0D7B\u0D7C\u0D7D\u0D7E";
    for (std::size_t i = 0; i < atomic.size(); ++i) {
        const char16_t joined[] = {kChilluConsonants[i], u'\u0D4D', u'\u200D', 0};
        s = replaceAll(s, atomic.substr(i, 1), joined);
    }
    s = replaceAll(s, u"\u0D28\u0D4D\u200D\u0D31", u"\u0D28\u0D4D\u0D31");
    std::u16string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == u'\u200C') continue;
        if (s[i] == u'\u200D' &&
            !(i >= 2 && s[i - 1] == u'\u0D4D' && contains(kChilluConsonants, std::u16string_view(&s[i - 2], 1)))) {
            continue;
        }
        out += s[i];
    }
    return out;
}

// Two-part vowel signs in their canonical decomposition.
std::u16string decompose(std::u16string text) {
    text = replaceAll(text, u"\u0D4A", u"\u0D46\u0D3E");
    text = replaceAll(text, u"\u0D4B", u"\u0D47\u0D3E");
    return replaceAll(text, u"\u0D4C", u"\u0D46\u0D57");
}

bool isVowelSign(char16_t c) { return (c >= 0x0D3E && c <= 0x0D4C && c != 0x0D45 && c != 0x0D49) || c == 0x0D57; }
bool isConsonant(char16_t c) { return c >= 0x0D15 && c <= 0x0D39; }

// Input that has no one reading in ML-TT's drawing order: a vowel sign
// followed by another vowel sign or a virama, or a doubled virama.
bool malformed(std::u16string_view w) {
    for (std::size_t i = 0; i + 1 < w.size(); ++i) {
        if ((isVowelSign(w[i]) && (isVowelSign(w[i + 1]) || w[i + 1] == 0x0D4D)) ||
            (w[i] == 0x0D4D && w[i + 1] == 0x0D4D)) {
            return true;
        }
    }
    return false;
}

// A chillu after a conjunct: consonant, virama, consonant, virama, joiner.
bool chilluAfterConjunct(std::u16string_view w) {
    for (std::size_t i = 0; i + 4 < w.size(); ++i) {
        if (isConsonant(w[i]) && w[i + 1] == 0x0D4D && isConsonant(w[i + 2]) && w[i + 3] == 0x0D4D &&
            w[i + 4] == 0x200D) {
            return true;
        }
    }
    return false;
}

// Why a word comes back otherwise, or "" when no known class explains it.
std::string classify(std::u16string_view word, std::u16string_view back) {
    std::u16string w = decompose(fold(word));
    std::u16string b = decompose(fold(back));
    if (w == b) return "two-part vowel sign after a RA, YA or VA sign written decomposed (canonically equal)";
    // RRA RRA + YA sign reads as RRA RRA + I sign + YA, except in three fixed words.
    const std::u16string_view withI = u"\u0D31\u0D4D\u0D31\u0D3F\u0D2F";
    const std::u16string_view withVirama = u"\u0D31\u0D4D\u0D31\u0D4D\u0D2F";
    if (replaceAll(w, withI, withVirama) == replaceAll(b, withI, withVirama)) {
        return "RRA RRA + YA read with an I sign, and its three fixed words";
    }
    if (replaceAll(w, u"\u0D28\u0D4D\u200D\u0D46\u0D31", u"\u0D28\u0D4D\u0D31\u0D46") == b) {
        return "NA + virama + ZWJ + E sign + RRA respelt as NTE";
    }
    if (malformed(word)) return "malformed input: vowel sign before a vowel sign or virama, or a doubled virama";
    if (chilluAfterConjunct(word)) return "chillu after a conjunct: no ML-TT glyph";
    if (contains(word, u"\u0D12\u0D3E")) return "O + AA sign: the same glyphs as OO";
    if (contains(word, u"\u0D0C")) return "vocalic L: no ML-TT glyph";
    return "";
}

std::filesystem::path dictionaryPath() {
    for (const char* p : {"/usr/share/hunspell/ml_IN.dic", "/usr/share/myspell/dicts/ml_IN.dic"}) {
        if (std::filesystem::exists(p)) return p;
    }
    return {};
}

TEST(DictionaryRoundTrip, WordsComeBackOrDifferForAKnownReason) {
    const std::filesystem::path path = dictionaryPath();
    if (path.empty()) GTEST_SKIP() << "the Malayalam spelling dictionary (package hunspell-ml) is not installed";
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);  // the word count

    std::size_t words = 0;
    std::size_t same = 0;
    std::map<std::string, std::vector<std::string>> classes;
    std::vector<std::string> unexplained;
    while (std::getline(in, line)) {
        const std::string entry = line.substr(0, line.find('/'));  // affix flags, if any
        const std::optional<std::u16string> word = decodeUtf8(entry);
        if (!word || word->empty()) continue;
        ++words;
        const std::u16string unicode = mlToUnicode(unicodeToMl(*word));
        // The result is the leading line break, the word, and the closing CR LF.
        ASSERT_TRUE(unicode.size() >= 4 && unicode.starts_with(u"\r\n") && unicode.ends_with(u"\r\n")) << entry;
        const std::u16string back = unicode.substr(2, unicode.size() - 4);
        if (fold(back) == fold(*word)) {
            ++same;
            continue;
        }
        const std::string why = classify(*word, back);
        if (why.empty()) {
            unexplained.push_back(entry + " -> " + encodeUtf8(back) + " (" + hex(*word) + " -> " + hex(back) + ")");
        } else {
            classes[why].push_back(entry);
        }
    }
    ASSERT_GT(words, 100000u) << "the word list looks truncated";

    const double share = double(same) / double(words);
    std::cout << "dictionary round trip: " << same << " of " << words << " words the same (" << share * 100
              << "%) once chillus, joiners and NA + virama + ZWJ + RRA are folded\n";
    for (const auto& [why, list] : classes) {
        std::cout << "  " << list.size() << " " << why << ", e.g. " << list.front() << "\n";
    }
    RecordProperty("same", int(same));
    RecordProperty("words", int(words));
    EXPECT_GE(share, 0.993);
    EXPECT_TRUE(unexplained.empty()) << unexplained.size() << " words differ for no known reason, e.g.\n"
                                     << unexplained.front();
}

}  // namespace
}  // namespace pexira
