// The ranking: which members are tried on which view of the text, ties,
// the sample, and inputs that are no Malayalam encoding.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>

#include "detect/detect.h"
#include "sample_texts.h"

namespace pexira::detect {
namespace {

const WordList* systemWords() {
    static const WordList words = [] {
        std::ifstream in(PEXIRA_HUNSPELL_DIC, std::ios::binary);
        return WordList::fromHunspellDic(
            std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    }();
    return words.empty() ? nullptr : &words;
}

std::string bytesOf(std::u16string_view chars) {
    std::string out;
    for (char16_t c : chars) out += char(codeOfChar(c));
    return out;
}

std::string copiedBytes(std::string_view target, std::size_t length, unsigned seed) {
    return bytesOf(test::copiedTo(*copyToMemberByCliName(target), test::mlttOf(test::malayalamText(length, seed))));
}

TEST(Detect, NothingRecognisedInTextThatIsNoMalayalam) {
    if (!systemWords()) GTEST_SKIP() << "no system word list";
    std::mt19937 random(7);
    std::string noise(4000, '\0');
    for (char& b : noise) b = char(random());
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"English", "The committee met on Tuesday to discuss the budget for the coming year.\r\n"
                    "Members agreed that the new library should open in the spring, and asked\r\n"
                    "the secretary to write to the council about the roads near the school."},
        {"random bytes", noise},
        {"NULs only", std::string(50, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(recognisedEncodings(sourceOfBytes(c.bytes), systemWords()).empty());
    }
}

TEST(Detect, EightBitBytesAreNotTriedAsUnicode) {
    // Not valid UTF-8: the Unicode members read the bytes as 8-bit text.
    const DetectSource source = sourceOfBytes("\xC1\xE9 \xFF");
    ASSERT_TRUE(source.eightBitText && source.unicodeText);
    EXPECT_EQ(*source.eightBitText, u"\u00C1\u00E9 \u00FF");
    EXPECT_EQ(*source.unicodeText, *source.eightBitText);
    // NULs are dropped for the 8-bit members; 0x82 is the Windows-1252 character.
    EXPECT_EQ(*sourceOfBytes(std::string("a\0\x82", 3)).eightBitText, u"a\u201A");
}

TEST(Detect, UnicodeMalayalamIsUnicode) {
    const std::string utf8 = "\xEF\xBB\xBF" + encodeUtf8(test::malayalamText(300, 3));
    const std::vector<Candidate> ranked = rankEncodings(sourceOfBytes(utf8), systemWords());
    ASSERT_FALSE(ranked.empty());
    EXPECT_EQ(ranked.front().name, "unicode");
    EXPECT_EQ(ranked.front().member, nullptr);
    EXPECT_GT(ranked.front().score, kRecognisedAbove);
    for (const Candidate& c : ranked) {
        if (c.member) {
            EXPECT_NE(c.member->route, import::Route::Unicode) << c.name;
        }
    }
}

TEST(Detect, UnicodeRouteTextGivenAsUtf8) {
    const std::string bytes = copiedBytes("aarati", 400, 11);
    std::u16string chars;
    for (char b : bytes) chars += charOfCode(static_cast<unsigned char>(b));
    const std::vector<Candidate> ranked = recognisedEncodings(sourceOfBytes(encodeUtf8(chars)), systemWords());
    ASSERT_FALSE(ranked.empty());
    EXPECT_EQ(ranked.front().name, "aarati");
}

TEST(Detect, EqualScoresKeepTheMenuOrder) {
    // Aarati, Akhila and OldMal read this text alike.
    const std::vector<Candidate> ranked = rankEncodings(sourceOfBytes(copiedBytes("oldmal", 300, 5)), systemWords());
    ASSERT_GE(ranked.size(), 2u);
    for (std::size_t i = 1; i < ranked.size(); ++i) {
        ASSERT_GE(ranked[i - 1].score, ranked[i].score);
        if (ranked[i - 1].score == ranked[i].score) {
            EXPECT_LT(ranked[i - 1].member->entry, ranked[i].member->entry);
        }
    }
    const auto at = [&](std::string_view name) {
        return std::find_if(ranked.begin(), ranked.end(), [&](const Candidate& c) { return c.name == name; });
    };
    ASSERT_NE(at("oldmal"), ranked.end());
    EXPECT_EQ(at("aarati")->score, at("oldmal")->score);
    EXPECT_LT(at("aarati"), at("akhila"));
    EXPECT_LT(at("akhila"), at("oldmal"));
}

TEST(Detect, RanksWithoutAWordList) {
    for (const char* target : {"mlw", "manorama", "matweb", "pml"}) {
        const std::vector<Candidate> ranked = rankEncodings(sourceOfBytes(copiedBytes(target, 1000, 9)), nullptr);
        ASSERT_FALSE(ranked.empty());
        EXPECT_EQ(ranked.front().name, target);
        EXPECT_LE(ranked.front().score, 1.0);
    }
}

TEST(Detect, SampleIsBoundedAndShownOnOneLine) {
    std::u16string big;
    while (big.size() < 1'000'000) big += u"word\r\n";
    big += u"end";
    const std::u16string sample = sampleOf(big);
    EXPECT_LE(sample.size(), kSampleLength + 4);
    EXPECT_EQ(sample.substr(0, 4), u"word");
    EXPECT_EQ(sample.substr(sample.size() - 3), u"end");
    EXPECT_EQ(sampleOf(u"short text"), u"short text");

    const std::vector<Candidate> ranked = rankEncodings(sourceOfBytes(copiedBytes("mlw", 1000, 1)), systemWords());
    ASSERT_FALSE(ranked.empty());
    EXPECT_LE(ranked.front().sample.size(), kShownLength);
    EXPECT_EQ(ranked.front().sample.find_first_of(u"\r\n\t"), std::u16string::npos);
    EXPECT_NE(ranked.front().sample.front(), u' ');
}

}  // namespace
}  // namespace pexira::detect
