// RTF load and save of a 10 MB mixed Malayalam/English document.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "input/mltext.h"
#include "richtext/rtf.h"

namespace {

using namespace pexira;

constexpr std::size_t kDocumentChars = 10 * 1000 * 1000;

// Alternating runs of Malayalam glyph codes in ML-Pexira 12 pt and English
// words in Times New Roman 10 pt, some bold or italic, in paragraphs of a few
// hundred characters.
const RichText& document() {
    static const RichText doc = [] {
        std::mt19937 rng(42);
        const CharFormat ml{u"ML-Pexira", 12, false, false, false, false, 0};
        const CharFormat en{u"Times New Roman", 10, false, false, false, false, 0};
        static const char16_t* const kWords[] = {u"the ", u"quick ", u"brown ", u"fox ", u"jumps ", u"over ",
                                                 u"a ", u"lazy ", u"dog, ", u"and ", u"then ", u"sleeps. "};
        RichText rt;
        std::u16string run;
        std::size_t paragraph = 0;
        while (rt.size() < kDocumentChars) {
            CharFormat f = (rng() % 2) ? ml : en;
            f.bold = rng() % 5 == 0;
            f.italic = rng() % 7 == 0;
            run.clear();
            const std::size_t length = 20 + rng() % 120;
            if (isMalayalamFont(f.fontName)) {
                while (run.size() < length) {
                    // Glyph codes 0x41-0xED, a space now and then.
                    run += rng() % 6 == 0 ? u' ' : charOfCode(std::uint8_t(0x41 + rng() % (0xEE - 0x41)));
                }
            } else {
                while (run.size() < length) run += kWords[rng() % std::size(kWords)];
            }
            rt.append(run, f);
            paragraph += run.size();
            if (paragraph > 400) {
                rt.appendBreak(BreakKind::Paragraph, f);
                paragraph = 0;
            }
        }
        return rt;
    }();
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
