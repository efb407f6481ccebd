// Encoding detection of 1 MB of legacy text against every paste-from member.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

#include "bench/sample_document.h"
#include "detect/detect.h"
#include "export/copy_to_font.h"

namespace {

using namespace pexira;

const detect::WordList& systemWords() {
    static const detect::WordList words = [] {
        std::ifstream in(detect::kSystemWordList, std::ios::binary);
        return detect::WordList::fromHunspellDic(
            std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    }();
    return words;
}

void BM_DetectOneMegabyte(benchmark::State& state) {
    SilentProgress progress;
    const RichText document = bench::sampleDocument(1 << 20, CharFormat{u"ML-Pexira", 12}, CharFormat{}, 1);
    const MlText mlw = *copyToFont(document, *copyToMemberByCliName("mlw"), {}, progress);
    const detect::DetectSource source{mlw, mlw};
    const detect::WordList& words = systemWords();
    for (auto _ : state) {
        benchmark::DoNotOptimize(detect::rankEncodings(source, words.empty() ? nullptr : &words));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(mlw.size()));
}
BENCHMARK(BM_DetectOneMegabyte)->Unit(benchmark::kMillisecond);

// Reading the system's word list, as pexira-cli detect does at every run.
void BM_ReadSystemWordList(benchmark::State& state) {
    std::ifstream in(detect::kSystemWordList, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (auto _ : state) benchmark::DoNotOptimize(detect::WordList::fromHunspellDic(bytes));
}
BENCHMARK(BM_ReadSystemWordList)->Unit(benchmark::kMillisecond);

}  // namespace
