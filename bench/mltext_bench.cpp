// Plain-text round trip of ML-TT: bytes to characters and back, 1 MB.
#include <benchmark/benchmark.h>

#include <string>

#include "text/mltext.h"

namespace {

std::string megabyteOfGlyphs() {
    std::string bytes(1 << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(0x20 + (i * 7919) % 0xE0);
    return bytes;
}

void BM_BytesToText(benchmark::State& state) {
    const std::string bytes = megabyteOfGlyphs();
    for (auto _ : state) benchmark::DoNotOptimize(pexira::textOfBytes(bytes));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}
BENCHMARK(BM_BytesToText)->Unit(benchmark::kMillisecond);

void BM_TextToBytes(benchmark::State& state) {
    const pexira::MlText text = pexira::textOfBytes(megabyteOfGlyphs());
    for (auto _ : state) benchmark::DoNotOptimize(pexira::bytesOfText(text));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_TextToBytes)->Unit(benchmark::kMillisecond);

}  // namespace
