// Whole documents in legacy fonts converted run by run, on 1 MB: long runs in
// three families between English runs, and a worst case of short runs whose
// formats change every few characters inside one family's stretches.
#include <benchmark/benchmark.h>

#include "bench/sample_document.h"
#include "legacy/legacy_conversion.h"

namespace {

using namespace pexira;

// The sample document with its Malayalam runs moved to legacy fonts in turn.
RichText legacyDocument(std::size_t chars) {
    const RichText sample = bench::sampleDocument(chars, CharFormat{u"ML-Pexira", 12}, CharFormat{u"Arial", 10}, 11);
    static const char16_t* const kFonts[] = {u"Manorama", u"MLW-TTRevathi", u"Shree-Mal-0701"};
    RichText out;
    std::size_t n = 0;
    for (const RichText::Run& run : sample.runs()) {
        CharFormat f = *run.format;
        if (f.fontName == u"ML-Pexira") f.fontName = kFonts[n++ % 3];
        out.append(std::u16string_view(sample.text()).substr(run.start, run.length), f);
    }
    return out;
}

void convert(benchmark::State& state, const RichText& document) {
    const legacy::FontTable table = legacy::FontTable::builtIn();
    for (auto _ : state) {
        SilentProgress progress(std::chrono::milliseconds(50));
        benchmark::DoNotOptimize(legacy::convertLegacyFonts(document, table, {}, progress)->text.size());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(document.size()));
}

void BM_LegacyFontsThreeFamilies(benchmark::State& state) { convert(state, legacyDocument(1 << 20)); }
BENCHMARK(BM_LegacyFontsThreeFamilies)->Unit(benchmark::kMillisecond);

void BM_LegacyFontsShortRuns(benchmark::State& state) {
    RichText document;
    CharFormat f{u"Manorama 2", 12};
    for (std::size_t i = 0; document.size() < (1u << 20); ++i) {
        f.bold = i % 2;
        document.append(u"\u00B5\u00EF\u00CC\u00EE\u00E6", f);
        if (i % 7 == 0) document.append(u"the ", CharFormat{u"Arial", 10});
    }
    convert(state, document);
}
BENCHMARK(BM_LegacyFontsShortRuns)->Unit(benchmark::kMillisecond);

}  // namespace
