// The one-walk passes against the caret walk, on generated documents: mixed
// fonts (ML- in both cases, English, names too short to test), every kind of
// glyph the rules tell apart, marks alone and in pairs, line and paragraph
// breaks with their alignments, and cancels at every step.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "hyphenation/hyphenation_passes.h"
#include "reference_walk.h"

namespace pexira {
namespace {

const CharFormat kFormats[] = {
    {u"ML-Pexira", 12.0, false, false, false, false, 0},
    {u"ML-Pexira", 12.0, true, false, false, false, 0},
    {u"ml-pexira", 11.0, false, false, false, false, 0},  // Malayalam only when the name is upper-cased
    {u"Ml-Other", 11.0, false, true, false, false, 0x112233},
    {u"Times New Roman", 10.0, false, false, false, false, 0},
    {u"ML", 10.0, false, false, false, false, 0},
    {u"XML-", 10.0, false, false, false, false, 0},
};

// Letters of every class the two rules tell apart, with marks weighted up.
const std::u16string_view kAlphabet[] = {
    u"IJKLabcdefghij\\]^_`kl",   // consonants
    u"ABCDEFGH",                 // vowels; "A" is code 65, the first letter
    u"st{",                      // pre-base signs
    u"mnopqruvwxyzT|}",          // post-base signs (and two that are not)
    u"\u00AC\u00B3\u00C0\u00C2\u00C4\u00E2",  // chillus and 0xE2
    u"\u00C3\u00FE",             // LLA ligature and the text hyphen
    u"\u00A1\u00A2\u00AD\u00C1\u00E4\u00ED\u00F0\u00FF",  // ligatures, codes 240 and above
    u"--",
    u"  ",
    u"@?09.,",                   // "@" is code 64
    u"\u201A\u0081\u0152",       // codes 0x80-0x9F
    u"\u0D15\uFFFD",             // no Windows-1252 byte
};

RichText generate(std::mt19937& rng) {
    RichText doc;
    std::uniform_int_distribution<int> pieces(0, 6), length(0, 9), percent(0, 99);
    std::uniform_int_distribution<std::size_t> format(0, std::size(kFormats) - 1), group(0, std::size(kAlphabet) - 1);
    const int n = pieces(rng);
    for (int p = 0; p < n; ++p) {
        const CharFormat& f = kFormats[format(rng)];
        if (percent(rng) < 20) {
            doc.setLastParagraphAlignment(Alignment(percent(rng) % 3));
            doc.appendBreak(percent(rng) < 50 ? BreakKind::Line : BreakKind::Paragraph, f);
            continue;
        }
        std::u16string text;
        for (int i = length(rng); i > 0; --i) {
            const std::u16string_view g = kAlphabet[group(rng)];
            text += g[std::size_t(rng() % g.size())];
        }
        doc.append(text, f);
    }
    if (percent(rng) < 30) doc.setLastParagraphAlignment(Alignment::Right);
    return doc;
}

std::string describe(const RichText& doc) {
    std::ostringstream out;
    for (const RichText::Run& run : doc.runs()) {
        out << "[" << std::string(run.format->fontName.begin(), run.format->fontName.end())
            << (run.format->bold ? " bold" : "") << ":";
        for (std::size_t i = run.start; i < run.start + run.length; ++i) out << " " << std::hex << int(doc.text()[i]);
        out << std::dec << "]";
    }
    for (const RichText::Segment& s : doc.segments()) {
        out << " {" << s.start << "+" << s.length << " align " << int(s.alignment) << " break " << int(s.breakAfter)
            << "}";
    }
    return out.str();
}

// The walk's events, cancelling at one step (0: never).
reference::Events cancelAtStep(std::size_t step) {
    return [step](std::size_t i) { return i == step; };
}

using Pass = HyphenationResult (*)(const RichText&, Progress&);
using Reference = reference::WalkResult (*)(RichText, const reference::Events&);

struct PassCase {
    const char* name;
    Pass pass;
    Reference reference;
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class HyphenationProperty : public ::testing::TestWithParam<PassCase> {};

TEST_P(HyphenationProperty, GivesWhatTheCaretWalkGivesOnGeneratedDocuments) {
    std::mt19937 rng(20240601);
    for (int round = 0; round < 6000; ++round) {
        const RichText doc = generate(rng);
        // Every third document is cancelled at some step of the walk.
        const std::size_t cancelAt = round % 3 == 0 ? 1 + std::size_t(rng() % (doc.size() * 2 + 2)) : 0;
        const reference::WalkResult want = GetParam().reference(doc, cancelAtStep(cancelAt));
        SilentProgress progress;  // every step is a position report
        progress.cancelAfterReports(int(cancelAt));
        const HyphenationResult got = GetParam().pass(doc, progress);
        ASSERT_TRUE(got.text == want.text) << "document " << describe(doc) << "\ncancel at " << cancelAt
                                           << "\n got  " << describe(got.text) << "\n want " << describe(want.text);
        ASSERT_EQ(got.changes, want.changes) << describe(doc);
        ASSERT_EQ(got.cancelled, want.cancelled) << describe(doc) << " cancel at " << cancelAt;
        ASSERT_EQ(progress.begins, 1);
        ASSERT_EQ(progress.finishes, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Passes, HyphenationProperty,
                         ::testing::Values(PassCase{"Rehyphenate", Rehyphenate, reference::rehyphenate},
                                           PassCase{"RemoveHyphens", RemoveHyphens, reference::removeHyphens}),
                         [](const auto& info) { return std::string(info.param.name); });

// A document made only of marks and letters in one Malayalam font, where the
// two rules meet most often, with both passes run one after the other.
TEST(HyphenationProperty, RemovingThenRehyphenatingMatchesTheWalks) {
    std::mt19937 rng(7);
    const CharFormat ml = kFormats[0];
    for (int round = 0; round < 3000; ++round) {
        std::u16string text;
        for (int i = int(rng() % 24); i > 0; --i) text += u"-IasÃmþ{ "[rng() % 9];
        const RichText doc = RichText::plain(text, ml);
        RichText got = doc;
        SilentProgress progress;
        ASSERT_TRUE(applyHyphenationPasses(got, {true, true}, progress));
        const RichText want =
            reference::rehyphenate(reference::removeHyphens(doc, cancelAtStep(0)).text, cancelAtStep(0)).text;
        ASSERT_TRUE(got == want) << describe(doc) << "\n got " << describe(got) << "\n want " << describe(want);
    }
}

}  // namespace
}  // namespace pexira
