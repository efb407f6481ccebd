// The page-layout formats on a 1 MB mixed document: Mono text, XPress Tags,
// InDesign MBI (ligatures included) and FML, the Mono paste with its
// insertion and corrections, the XTG import of the exported file and a
// Panchami file import.
#include <benchmark/benchmark.h>

#include "bench/sample_document.h"
#include "export/copy_to_font.h"
#include "import/corrections.h"
#include "publishing/mono_export.h"
#include "publishing/mono_paste.h"
#include "publishing/panchami_import.h"
#include "publishing/tagged_text.h"
#include "publishing/xtg_import.h"
#include "richtext/progress.h"

namespace {

using namespace pexira;
using namespace pexira::publishing;

constexpr std::size_t kMegabyte = 1 << 20;

const RichText& document() {
    static const RichText doc = bench::sampleDocument(kMegabyte, {u"ML-Pexira", 12.0}, {u"Times New Roman", 10.0}, 14);
    return doc;
}

void processed(benchmark::State& state, std::size_t size) {
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(size));
}

void BM_ToMono(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ml2Mono(document()));
    processed(state, document().size());
}
BENCHMARK(BM_ToMono)->Unit(benchmark::kMillisecond);

void BM_ToXpressTags(benchmark::State& state) {
    SilentProgress progress(std::chrono::milliseconds(50));
    for (auto _ : state) benchmark::DoNotOptimize(ml2MonoXtg(document(), {}, progress));
    processed(state, document().size());
}
BENCHMARK(BM_ToXpressTags)->Unit(benchmark::kMillisecond);

void BM_ToInDesignMbi(benchmark::State& state) {
    SilentProgress progress(std::chrono::milliseconds(50));
    for (auto _ : state) benchmark::DoNotOptimize(exportMbiTagged(document(), {}, progress));
    processed(state, document().size());
}
BENCHMARK(BM_ToInDesignMbi)->Unit(benchmark::kMillisecond);

void BM_ToInDesignFml(benchmark::State& state) {
    SilentProgress progress(std::chrono::milliseconds(50));
    for (auto _ : state) benchmark::DoNotOptimize(exportFmlTagged(document(), FmlFlavour::Fml, {}, progress));
    processed(state, document().size());
}
BENCHMARK(BM_ToInDesignFml)->Unit(benchmark::kMillisecond);

// Paste from Mono into a 1 MB document: conversion (with its position
// reports), insertion, corrections.
void BM_MonoPaste(benchmark::State& state) {
    const MlText mono = ml2Mono(document());
    SilentProgress progress(std::chrono::milliseconds(50));
    for (auto _ : state) {
        RichText target = document();
        const RichText pasted = RichText::plain(monoToMl(mono, PasteMode::Mono, progress), {u"ML-Pexira", 12.0});
        target.replace(target.size() / 2, 0, pasted);
        import::TextRange inserted{document().size() / 2, pasted.size()};
        benchmark::DoNotOptimize(import::applyCorrections(target, inserted));
    }
    processed(state, mono.size());
}
BENCHMARK(BM_MonoPaste)->Unit(benchmark::kMillisecond);

void BM_XtgImport(benchmark::State& state) {
    SilentProgress progress;
    const std::string file = bytesOfText(*ml2MonoXtg(document(), {}, progress));
    for (auto _ : state) {
        XtgFontKind kind = XtgFontKind::Malayalam;
        benchmark::DoNotOptimize(importXtg(file, kind));
    }
    processed(state, file.size());
}
BENCHMARK(BM_XtgImport)->Unit(benchmark::kMillisecond);

// The sample copied to Panchami (its English as it is), read back as a
// Panchami file into an empty document and rehyphenated.
void BM_PanchamiImport(benchmark::State& state) {
    SilentProgress progress(std::chrono::milliseconds(50));
    const std::string file = bytesOfText(*copyToFont(document(), *copyToMemberById("copy13"), {}, progress));
    const PanchamiFonts fonts{{u"ML-Pexira", 12.0}, {u"Times New Roman", 12.0}};
    for (auto _ : state) benchmark::DoNotOptimize(insertPanchami(RichText(), 0, 0, file, fonts, progress));
    processed(state, file.size());
}
BENCHMARK(BM_PanchamiImport)->Unit(benchmark::kMillisecond);

}  // namespace
