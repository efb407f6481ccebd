// The "Copy to..." conversions on a 1 MB mixed document: each target with the
// chandrakala correction of the whole document first (as the entries run it),
// the correction alone, and the Matweb page.
#include <benchmark/benchmark.h>

#include "bench/sample_document.h"
#include "export/copy_to_font.h"
#include "export/correct_chandrakala.h"
#include "export/matweb.h"
#include "richtext/progress.h"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;

const pexira::RichText& document() {
    static const pexira::RichText doc =
        pexira::bench::sampleDocument(kMegabyte, {u"ML-Pexira", 12.0}, {u"Times New Roman", 10.0}, 13);
    return doc;
}

void BM_CopyTo(benchmark::State& state) {
    const pexira::CopyToMember& member = pexira::copyToMembers()[std::size_t(state.range(0))];
    state.SetLabel(std::string(member.cliName));
    pexira::SilentProgress progress(std::chrono::milliseconds(50));
    for (auto _ : state) {
        pexira::RichText source = document();
        if (member.corrects) pexira::correctChandrakala(source);
        benchmark::DoNotOptimize(pexira::copyToFont(source, member, {}, progress));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(document().size()));
}
BENCHMARK(BM_CopyTo)->DenseRange(0, 17)->Unit(benchmark::kMillisecond);

void BM_CorrectChandrakala(benchmark::State& state) {
    for (auto _ : state) {
        pexira::RichText source = document();
        benchmark::DoNotOptimize(pexira::correctChandrakala(source));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(document().size()));
}
BENCHMARK(BM_CorrectChandrakala)->Unit(benchmark::kMillisecond);

void BM_MatwebPage(benchmark::State& state) {
    pexira::SilentProgress progress(std::chrono::milliseconds(50));
    for (auto _ : state) {
        const std::optional<pexira::MlText> body = pexira::ml2Matweb(document(), false, true, progress);
        benchmark::DoNotOptimize(pexira::matwebPage(*body));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(document().size()));
}
BENCHMARK(BM_MatwebPage)->Unit(benchmark::kMillisecond);

}  // namespace
