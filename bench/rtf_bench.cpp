// RTF load and save of a 10 MB mixed Malayalam/English document.
#include <benchmark/benchmark.h>

#include <string>

#include "richtext/rtf.h"
#include "sample_document.h"

namespace {

using namespace pexira;

constexpr std::size_t kDocumentChars = 10 * 1000 * 1000;

// Runs in ML-Pexira 12 pt and Times New Roman 10 pt.
const RichText& document() {
    static const RichText doc = bench::sampleDocument(kDocumentChars, CharFormat{u"ML-Pexira", 12},
                                                      CharFormat{u"Times New Roman", 10}, 42);
    return doc;
}

void BM_RtfSave(benchmark::State& state) {
    const RichText& doc = document();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string rtf = writeRtf(doc);
        bytes = rtf.size();
        benchmark::DoNotOptimize(rtf.data());
    }
    state.counters["chars"] = double(doc.size());
    state.counters["rtf_bytes"] = double(bytes);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(doc.size()));
}
BENCHMARK(BM_RtfSave)->Unit(benchmark::kMillisecond);

void BM_RtfLoad(benchmark::State& state) {
    const std::string rtf = writeRtf(document());
    const CharFormat fallback{};
    for (auto _ : state) {
        const RichText doc = readRtf(rtf, fallback);
        benchmark::DoNotOptimize(doc.size());
    }
    state.counters["rtf_bytes"] = double(rtf.size());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(rtf.size()));
}
BENCHMARK(BM_RtfLoad)->Unit(benchmark::kMillisecond);

}  // namespace
