// The hyphenation passes and find and replace on a 1 MB document: running
// ML-TT text in sentences, an English word in another font in each, and a
// paragraph break every few sentences.
#include <benchmark/benchmark.h>

#include <string>

#include "hyphenation/hyphenation_passes.h"
#include "richtext/memory_editor.h"
#include "richtext/progress.h"
#include "richtext/search.h"

namespace {

// ML-TT glyph codes of ordinary prose: conjuncts, chillus, pre-base signs,
// anusvara, the text hyphen, digits and punctuation.
constexpr std::u16string_view kSentences[] = {
    u"aebmfw tIcf¯nse `mjbmWv. {InkvXphÀjw 2024þÂ ]pXnb ]pkvXI§Ä {]kn²oIcn¨p ",
    u"Ahï ho«nte¡v t]mbn; t£{X¯nÂ shfn¨w IïpsImïv \\n¶p. ",
    u"kzbw Zzbw Imab {]tbmKw \\nÀ½nXn kvt\\lw AXv. ",
};
constexpr std::u16string_view kEnglish = u"(Pexira) ";

constexpr std::size_t kMegabyte = 1 << 20;

const pexira::CharFormat kMl{u"ML-Pexira", 12.0, false, false, false, false, 0};
const pexira::CharFormat kEn{u"Times New Roman", 10.0, false, false, false, false, 0};

pexira::RichText megabyteOfText() {
    pexira::RichText doc;
    for (std::size_t i = 0; doc.size() < kMegabyte; ++i) {
        doc.append(kSentences[i % std::size(kSentences)], kMl);
        doc.append(kEnglish, kEn);
        if (i % 5 == 4) doc.appendBreak(pexira::BreakKind::Paragraph, kMl);
    }
    return doc;
}

pexira::RichText hyphenated(const pexira::RichText& doc) {
    pexira::SilentProgress progress;
    return pexira::Rehyphenate(doc, progress).text;
}

void BM_Rehyphenate(benchmark::State& state) {
    const pexira::RichText doc = megabyteOfText();
    pexira::SilentProgress progress(std::chrono::milliseconds(50));
    std::size_t marks = 0;
    for (auto _ : state) marks = pexira::Rehyphenate(doc, progress).changes;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(doc.size()));
    state.counters["marks"] = double(marks);
}
BENCHMARK(BM_Rehyphenate)->Unit(benchmark::kMillisecond);

void BM_RehyphenateHyphenated(benchmark::State& state) {
    const pexira::RichText doc = hyphenated(megabyteOfText());
    pexira::SilentProgress progress(std::chrono::milliseconds(50));
    for (auto _ : state) benchmark::DoNotOptimize(pexira::Rehyphenate(doc, progress));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(doc.size()));
}
BENCHMARK(BM_RehyphenateHyphenated)->Unit(benchmark::kMillisecond);

void BM_RemoveHyphens(benchmark::State& state) {
    const pexira::RichText doc = hyphenated(megabyteOfText());
    pexira::SilentProgress progress(std::chrono::milliseconds(50));
    std::size_t removed = 0;
    for (auto _ : state) removed = pexira::RemoveHyphens(doc, progress).changes;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(doc.size()));
    state.counters["marks"] = double(removed);
}
BENCHMARK(BM_RemoveHyphens)->Unit(benchmark::kMillisecond);

// The menu command on the in-memory editor: reading the document, the pass,
// writing it back as an undo step.
void BM_RehyphenateCommand(benchmark::State& state) {
    const pexira::RichText doc = megabyteOfText();
    pexira::SilentProgress progress(std::chrono::milliseconds(50));
    for (auto _ : state) {
        state.PauseTiming();
        pexira::MemoryEditor editor;
        editor.setRichText(doc);
        state.ResumeTiming();
        benchmark::DoNotOptimize(pexira::runRehyphenate(editor, progress));
    }
}
BENCHMARK(BM_RehyphenateCommand)->Unit(benchmark::kMillisecond);

// A word that is not there: every position of the document is tried.
void BM_FindAcrossMarksMiss(benchmark::State& state) {
    const pexira::RichText doc = hyphenated(megabyteOfText());
    for (auto _ : state) {
        benchmark::DoNotOptimize(pexira::findMatch(doc, u"aebmfwz", 0, {true, true, true}));
    }
}
BENCHMARK(BM_FindAcrossMarksMiss)->Unit(benchmark::kMillisecond);

void BM_ReplaceAllAcrossMarks(benchmark::State& state) {
    const pexira::RichText doc = hyphenated(megabyteOfText());
    std::size_t count = 0;
    for (auto _ : state) count = pexira::replaceAllText(doc, u"aebmfw", u"aebmfw", {false, true, true}).count;
    state.counters["replaced"] = double(count);
}
BENCHMARK(BM_ReplaceAllAcrossMarks)->Unit(benchmark::kMillisecond);

}  // namespace
