// ML-TT to Unicode: glyph table, reordering rules, fix-ups, ranges, the
// virama tidy and cancelling.
#include "unicode/ml_to_unicode.h"

#include <gtest/gtest.h>

#include <random>

#include "text/mltext.h"
#include "unicode/ml_to_unicode_tables.h"
#include "tests/unicode/unicode_test_util.h"

namespace pexira {
namespace {

using test::hex;

const CharFormat kMl{u"ML-Pexira", 12.0};
const CharFormat kEn{u"Times New Roman", 10.0};

std::u16string convert(const RichText& doc, bool atomic = false, std::size_t selStart = 0, std::size_t selLen = 0) {
    SilentProgress progress;
    const std::optional<std::u16string> out = convertMlToUnicode(doc, selStart, selLen, {atomic}, progress);
    EXPECT_TRUE(out.has_value());
    EXPECT_FALSE(progress.busy());
    return out.value_or(u"<cancelled>");
}

// One Malayalam run of the given bytes, converted whole.
std::u16string convertBytes(std::string_view bytes, bool atomic = false) {
    return convert(RichText::plain(textOfBytes(bytes), kMl), atomic);
}

TEST(MlToUnicode, ReordersSyllablesIntoPhoneticOrder) {
    struct Case {
        const char* what;
        std::string_view ml;
        std::u16string_view unicode;  // before the closing CR LF
    };
    const Case cases[] = {
        {"KO: two-part vowel around the consonant", "\x73\x49\x6D", u"\u0D15\u0D4A"},
        {"KOO", "\x74\x49\x6D", u"\u0D15\u0D4B"},
        {"KAU", "\x73\x49\x75", u"\u0D15\u0D4C"},
        {"KRE: E sign behind the RA sign", "\x73\x7B\x49", u"\u0D15\u0D4D\u0D30\u0D46"},
        {"KRAI (rule 1)", "\x73\x73\x7B\x49", u"\u0D15\u0D4D\u0D30\u0D48"},
        {"KAI (rule 4)", "\x73\x73\x49", u"\u0D15\u0D48"},
        {"KYAI: AI sign behind the YA sign", "\x73\x73\x49\x79", u"\u0D15\u0D4D\u0D2F\u0D48"},
        {"KVAI: AI sign behind the VA sign", "\x73\x73\x49\x7A", u"\u0D15\u0D4D\u0D35\u0D48"},
        {"KRA (rule 26)", "\x7B\x49", u"\u0D15\u0D4D\u0D30"},
        {"KE", "\x73\x49", u"\u0D15\u0D46"},
        {"KYE (rule 15)", "\x73\x49\x79", u"\u0D15\u0D4D\u0D2F\u0D46"},
        {"KYEE (rule 16)", "\x74\x49\x79", u"\u0D15\u0D4D\u0D2F\u0D47"},
        {"KVEE (rule 22)", "\x74\x49\x7A", u"\u0D15\u0D4D\u0D35\u0D47"},
        {"KVE (rule 23)", "\x73\x49\x7A", u"\u0D15\u0D4D\u0D35\u0D46"},
        {"KYAA: post-base YA sign", "\x49\x79\x6D", u"\u0D15\u0D4D\u0D2F\u0D3E"},
        {"KA virama KA joins", "\x49\x76\x49", u"\u0D15\u0D4D\u0D15"},
        {"virama before YA stays visible", "\x49\x76\x62", u"\u0D15\u0D4D\u200C\u0D2F"},
        {"virama at the end stays visible", "\x49\x76", u"\u0D15\u0D4D\u200C"},
        {"virama, mark, then NA (rule 6)", "\x49\x76\x2D\x5C", u"\u0D15\u0D4D\u200C\u0D28"},
        {"virama before a pre-base sign (rule 7)", "\x49\x76\x73\x49", u"\u0D15\u0D4D\u200C\u0D15\u0D46"},
        {"virama, mark, pre-base sign (rule 8)", "\x49\x76\x2D\x74\x49", u"\u0D15\u0D4D\u200C\u0D15\u0D47"},
        {"PA virama NA (rule 3)", "\x5D\x76\x5C", u"\u0D2A\u0D4D\u0D28"},
        {"vocalic LL (rule 2)", "\x66\x2D\x6E", u"\u0D61"},
        {"two-glyph vowels", "\x43\x75\x44\x75\x48\x75\x48\x6D\x73\x46", u"\u0D08\u0D0A\u0D14\u0D13\u0D10"},
        {"chillu RR before SRR + EE (rule 24)", "\xC0\x74\xCC",
         u"\u0D30\u0D4D\u200D\u200C\u0D38\u0D4D\u0D31\u0D4D\u0D31\u0D47"},
        {"the same with a hyphenation mark (rule 25)", "\xC0\x2D\x74\xCC",
         u"\u0D30\u0D4D\u200D\u200C\u0D38\u0D4D\u0D31\u0D4D\u0D31\u0D47"},
        {"RRA RRA + YA sign (rule 27)", "\xE4\x79", u"\u0D31\u0D4D\u0D31\u0D3F\u0D2F"},
        {"0xAD is a ligature, not a soft hyphen", "\xAD", u"\u0D23\u0D4D\u0D1F"},
        {"hyphenation mark dropped, text hyphen kept", "\x49\x2D\x4A\xFE\x4B", u"\u0D15\u0D16-\u0D17"},
        {"digits and punctuation pass", "5, 7.", u"5, 7."},
        {"codes without Malayalam meaning pass", "\x9E\x7E", u"\u017E~"},
        {"t + consonant + u: EE sign and AU mark, never Latin", "\x74\x49\x75", u"\u0D15\u0D47\u0D57"},
        {"fix-up 7: SA virama PA with OO sign", "\x74\x6B\x76\x5D\x6D", u"\u0D38\u0D4D\u200C\u0D2A\u0D4B"},
        {"fix-up 8 when no AA sign follows", "\x74\x6B\x76\x5D", u"\u0D38\u0D4D\u200C\u0D2A\u0D47"},
        {"fix-up 4 before 5: YKK with O sign", "\x73\x62\x76\xA1\x6D", u"\u0D2F\u0D4D\u0D15\u0D4D\u0D15\u0D4A"},
        {"fix-up 5", "\x73\x62\x76\xA1", u"\u0D2F\u0D4D\u200C\u0D15\u0D4D\u0D15\u0D46"},
        {"fix-up 9: SA virama KA", "\x6B\x76\x49", u"\u0D38\u0D4D\u200C\u0D15"},
        {"fix-up 2: NA virama ZWJ RRA", "\xB3\x64", u"\u0D28\u0D4D\u0D31"},
        {"fix-up 16: HA virama MA", "\x6C\x76\x61", u"\u0D39\u0D4D\u200C\u0D2E"},
        {"Malayalam double quote and no-break space", "\x49\"\xA0\x4A", u"\u0D15'\u0D16"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hex(convertBytes(c.ml)), hex(std::u16string(c.unicode) + u"\r\n")) << c.what;
    }
}

TEST(MlToUnicode, ChillusFollowTheAtomicOption) {
    struct Case {
        char code;
        std::u16string_view joined;
        std::u16string_view atomic;
    };
    const Case cases[] = {
        {'\xAC', u"\u0D23\u0D4D\u200D", u"\u0D7A"}, {'\xB3', u"\u0D28\u0D4D\u200D", u"\u0D7B"},
        {'\xC0', u"\u0D30\u0D4D\u200D", u"\u0D7C"}, {'\xC2', u"\u0D32\u0D4D\u200D", u"\u0D7D"},
        {'\xC4', u"\u0D33\u0D4D\u200D", u"\u0D7E"},
    };
    for (const Case& c : cases) {
        const std::string ml(1, c.code);
        EXPECT_EQ(hex(convertBytes(ml, false)), hex(std::u16string(c.joined) + u"\r\n"));
        EXPECT_EQ(hex(convertBytes(ml, true)), hex(std::u16string(c.atomic) + u"\r\n"));
    }
    // Rule 24 writes the RA chillu with the joiner either way.
    EXPECT_EQ(convertBytes("\xC0\x74\xCC", true), convertBytes("\xC0\x74\xCC", false));
}

TEST(MlToUnicode, GlyphTableLooksUpOneCodeOrAPair) {
    struct Case {
        std::u16string_view glyphs;
        std::u16string_view reading;
    };
    const Case cases[] = {
        {u"I", u"\u0D15"},          {u"\\", u"\u0D28"},       {u"]", u"\u0D2A"},   {u"l", u"\u0D39"},
        {u"y", u"\u0D4D\u0D2F"},    {u"|", u"\u0D4D\u0D2F\u0D41"}, {u"\n", u"\r\n"}, {u"\r", u""},
        {u"-", u""},                {u"\u00FE", u"-"},        {u"ss", u"\u0D48"},  {u"\\p", u"\u0D28\u0D41"},
        {u"tu", u"\u0D47\u0D57"},   {u"Ix", u"Ix"},           {u"\u0D15", u"\u0D15"}, {u"\u20AC", u"\u20AC"},
    };
    for (const Case& c : cases) EXPECT_EQ(hex(mlToUnicodeGlyph(c.glyphs, false)), hex(c.reading));
}

TEST(MlToUnicode, EnglishRunsAreCopiedWithCrLfBreaks) {
    RichText doc;
    doc.append(u"say \"hi\"\u00A0now", kEn);
    doc.appendBreak(BreakKind::Paragraph, kEn);
    doc.append(u"\x49\"\u00A0", kMl);
    doc.append(u"!!tu", kEn);
    // "ml-" in lower case is not converted: the font test is on the name as stored.
    doc.append(u"\x49\x76", CharFormat{u"ml-Pexira", 12.0});
    EXPECT_EQ(hex(convert(doc)), hex(u"say \"hi\"\u00A0now\r\n\u0D15'!!tu\x49\x76\r\n"));
}

TEST(MlToUnicode, RulesReadPastTheRunAndTheRange) {
    RichText doc;
    doc.append(u"B\x73", kMl);
    doc.append(u"\x49", kEn);  // only the font of c0 is tested
    EXPECT_EQ(hex(convert(doc)), hex(u"\u0D06\u0D15\u0D46\r\n"));

    // A selection that ends between "s" and its consonant takes the consonant along.
    const RichText ml = RichText::plain(u"B\x73\x49\x4A", kMl);
    EXPECT_EQ(hex(convert(ml, false, 0, 2)), hex(u"\u0D06\u0D15\u0D46\r\n"));
}

TEST(MlToUnicode, RangeIsTheSelectionOrTheWholeDocumentWithoutTrailingSpaces) {
    const RichText doc = RichText::plain(u"A B  C  ", kMl);
    struct Case {
        std::size_t start;
        std::size_t length;
        std::u16string_view unicode;
    };
    const Case cases[] = {
        {0, 0, u"\u0D05 \u0D06  \u0D07\r\n"},  // no selection: whole document
        {3, 1, u"\u0D05 \u0D06  \u0D07\r\n"},  // one character: whole document
        {0, 5, u"\u0D05 \u0D06\r\n"},          // trailing spaces of the selection
        {6, 2, u"\r\n"},                       // only spaces
        {2, 100, u"\u0D06  \u0D07\r\n"},       // clipped to the text
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hex(convert(doc, false, c.start, c.length)), hex(c.unicode)) << c.start << "+" << c.length;
    }
    EXPECT_EQ(hex(convert(RichText())), hex(u"\r\n"));
    EXPECT_EQ(hex(convert(RichText::plain(u"A\r\n", kMl))), hex(u"\u0D05\r\n\r\n"));
}

TEST(MlToUnicode, CancelDeliversNothingAndLeavesTheBusyState) {
    // Long enough for the walk to report several times.
    const RichText doc = RichText::plain(std::u16string(10000, u'A'), kMl);
    SilentProgress progress;
    progress.cancelAfterReports(3);
    EXPECT_FALSE(convertMlToUnicode(doc, 0, 0, {}, progress).has_value());
    EXPECT_FALSE(progress.busy());
    EXPECT_EQ(progress.finishes, 1);
}

// The pieces join up to the whole conversion whatever their size: fix-up
// stretches, quotes and no-break spaces of both kinds of run, surrogate pairs
// and breaks all fall on piece boundaries somewhere in these documents.
TEST(MlToUnicode, PiecesJoinUpToTheWholeText) {
    std::mt19937 random(7);
    const std::u16string mlAlphabet = textOfBytes("AIJKLMNOPQRSabcdefghijklmnopqrstuvwxyz{}|~\"\xA0\xA1\xB4\xDF\xE7-v\r\n ");
    const std::u16string enAlphabet = u"ab \"\u00A0\U0001F600\u0D15\u0D4D\u200D\r\n";
    for (int trial = 0; trial < 40; ++trial) {
        RichText doc;
        for (int run = 0; run < 8; ++run) {
            const bool ml = random() % 3 != 0;
            const std::u16string& alphabet = ml ? mlAlphabet : enAlphabet;
            std::u16string text;
            for (int i = int(random() % 40); i > 0; --i) text += alphabet[random() % alphabet.size()];
            doc.append(text, ml ? kMl : kEn);
        }
        const std::u16string whole = convert(doc, trial % 2 == 1);
        for (const std::size_t window : {1, 2, 3, 5, 64}) {
            SilentProgress progress;
            std::u16string joined;
            std::size_t pieces = 0;
            ASSERT_TRUE(convertMlToUnicodeInPieces(doc, 0, 0, {trial % 2 == 1}, progress, window,
                                                   [&](std::u16string&& piece) {
                                                       joined += piece;
                                                       ++pieces;
                                                   }));
            EXPECT_EQ(hex(joined), hex(whole)) << "trial " << trial << ", window " << window;
            if (window == 1) {
                EXPECT_GT(pieces, 2u);
            }
            EXPECT_FALSE(progress.busy());
        }
    }
}

TEST(FixUnicodeText, RunsTheListInOrder) {
    struct Case {
        std::u16string_view in;
        std::u16string_view out;
    };
    const Case cases[] = {
        {u"\u0D28\u0D4D\u200D\u0D46\u0D31", u"\u0D28\u0D4D\u0D31\u0D46"},
        {u"\u0D7B\u0D47\u0D31", u"\u0D28\u0D4D\u0D31\u0D47"},
        {u"\u0D38\u0D47\u0D4D\u200C\u0D28", u"\u0D38\u0D4D\u0D28\u0D47"},
        // entry 5's pattern begins entry 4's: entry 4 goes first
        {u"\u0D2F\u0D46\u0D4D\u0D15\u0D4D\u0D15\u0D3E", u"\u0D2F\u0D4D\u0D15\u0D4D\u0D15\u0D4A"},
        {u"\u0D15\u0D41\u0D31\u0D4D\u0D31\u0D3F\u0D2F\u0D3E\u0D1F\u0D3F", u"\u0D15\u0D41\u0D31\u0D4D\u0D31\u0D4D\u0D2F\u0D3E\u0D1F\u0D3F"},
        {u"a\"b\u00A0c", u"a'bc"},
    };
    for (const Case& c : cases) {
        std::u16string text(c.in);
        fixUnicodeText(text);
        EXPECT_EQ(hex(text), hex(c.out));
    }
}

// The list as written: each entry replaces every occurrence in the whole
// text before the next entry runs.
std::u16string fixUpsOneEntryAtATime(std::u16string text) {
    auto replaceEvery = [&](std::u16string_view find, std::u16string_view with) {
        for (std::size_t pos = text.find(find); pos != std::u16string::npos; pos = text.find(find, pos + with.size())) {
            text.replace(pos, find.size(), with);
        }
    };
    for (const ml_to_unicode_data::FixUp& f : ml_to_unicode_data::kFixUps) replaceEvery(f.find, f.replace);
    replaceEvery(u"\"", u"'");
    replaceEvery(u"\u00A0", u"");
    return text;
}

TEST(FixUnicodeText, MatchesTheListAppliedEntryByEntry) {
    // Random text made of the patterns, pieces of them and their
    // replacements, with spaces, Latin letters and line breaks between.
    std::vector<std::u16string_view> pieces = {u" ", u"a", u"\r\n", u"\"", u"\u00A0", u"\u0D4D", u"\u200C", u"\u200D"};
    for (const ml_to_unicode_data::FixUp& f : ml_to_unicode_data::kFixUps) {
        pieces.push_back(f.find);
        pieces.push_back(f.replace);
        for (std::size_t n = 1; n < f.find.size(); ++n) {
            pieces.push_back(f.find.substr(0, n));
            pieces.push_back(f.find.substr(n));
        }
    }
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        std::u16string text;
        const int count = 1 + int(random() % 12);
        for (int i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
        std::u16string fixed = text;
        fixUnicodeText(fixed);
        ASSERT_EQ(hex(fixed), hex(fixUpsOneEntryAtATime(text))) << hex(text);
    }
}

TEST(ViramaTidy, CollapsesViramasInMalayalamRunsOnly) {
    const CharFormat bigMl{u"ML-Pexira", 16.0, true};
    RichText doc;
    doc.append(u"\x49vvvvvv\x4A", kMl);    // six: "vvvv" then "vvv"
    doc.append(u"vv", kEn);                // English: left alone
    doc.append(u"v", kMl);                 // "vv" across an English/Malayalam border: left alone
    doc.append(u"\x49vv\x4A", bigMl);      // keeps its own format
    doc.append(u"v-f", CharFormat{u"ml-x", 9.0});  // the usual case-folded test
    doc.setAlignment(0, 0, Alignment::Center);

    RichText expected;
    expected.append(u"\x49v\x4A", kMl);
    expected.append(u"vv", kEn);
    expected.append(u"v", kMl);
    expected.append(u"\x49v\x4A", bigMl);
    expected.append(u"vf", CharFormat{u"ml-x", 9.0});
    expected.setAlignment(0, 0, Alignment::Center);

    EXPECT_TRUE(hasViramasToTidy(doc));
    EXPECT_EQ(tidyViramas(doc), 4u);
    EXPECT_EQ(hex(doc.text()), hex(expected.text()));
    EXPECT_TRUE(doc == expected);
    EXPECT_FALSE(hasViramasToTidy(doc));
    EXPECT_EQ(tidyViramas(doc), 0u);
}

TEST(ViramaTidy, KeepsParagraphs) {
    RichText doc = RichText::plain(u"vv\r\nIvvv\r\nx", kMl);
    doc.setAlignment(5, 0, Alignment::Right);
    tidyViramas(doc);
    EXPECT_EQ(doc.text(), u"v\r\nIv\r\nx");
    EXPECT_EQ(doc.alignmentAt(0), Alignment::Left);
    EXPECT_EQ(doc.alignmentAt(4), Alignment::Right);
    EXPECT_EQ(doc.alignmentAt(7), Alignment::Left);
}

}  // namespace
// The one-pass tidy of a text gives what the four replacements give a
// document in one Malayalam font: every text of up to eight of these
// characters, runs of up to nine viramas among them.
TEST(ViramaTidy, InTextGivesWhatTheDocumentGets) {
    const std::u16string alphabet = u"v-fI";
    std::vector<std::u16string> texts = {u"", u"vvvvvvvvv-f", u"vvvvvvvvvvvvvvvvv", u"v--f", u"-fv-f-f"};
    for (std::size_t length = 1; length <= 8; ++length) {
        std::vector<std::size_t> digits(length, 0);
        for (;;) {
            std::u16string text;
            for (std::size_t d : digits) text += alphabet[d];
            texts.push_back(text);
            std::size_t k = 0;
            while (k < length && ++digits[k] == alphabet.size()) digits[k++] = 0;
            if (k == length) break;
        }
    }
    for (const std::u16string& text : texts) {
        RichText doc = RichText::plain(text, kMl);
        tidyViramas(doc);
        std::u16string tidied = text;
        tidyViramasInText(tidied);
        ASSERT_EQ(tidied, doc.text()) << std::string(text.begin(), text.end());
    }
}

}  // namespace pexira
