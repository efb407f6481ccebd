// The Unicode conversions on a 1 MB document: ML-TT to Unicode (with the
// virama tidy and the HTML page) and Unicode to ML-TT.
#include <benchmark/benchmark.h>

#include <string>

#include "text/utf8.h"
#include "richtext/progress.h"
#include "unicode/ml_to_unicode.h"
#include "unicode/unicode_page.h"
#include "unicode/unicode_to_ml.h"

namespace {

// Running text: conjuncts, chillus, pre-base and two-part vowel signs, YA, VA
// and RA signs, some English, digits, punctuation and line breaks.
constexpr std::u16string_view kSample =
    u"\u0D2E\u0D32\u0D2F\u0D3E\u0D33\u0D02 \u0D15\u0D47\u0D30\u0D33\u0D24\u0D4D\u0D24\u0D3F\u0D32\u0D46 "
    u"\u0D2D\u0D3E\u0D37\u0D2F\u0D3E\u0D23\u0D4D. \u0D15\u0D4D\u0D30\u0D3F\u0D38\u0D4D\u0D24\u0D41\u0D35\u0D7C\u0D37"
    u"\u0D02 2024-\u0D7D \u0D2A\u0D41\u0D24\u0D3F\u0D2F \u0D2A\u0D41\u0D38\u0D4D\u0D24\u0D15\u0D19\u0D4D\u0D19\u0D7E "
    u"\u0D2A\u0D4D\u0D30\u0D38\u0D3F\u0D26\u0D4D\u0D27\u0D40\u0D15\u0D30\u0D3F\u0D1A\u0D4D\u0D1A\u0D41 (Pexira).\n"
    u"\u0D05\u0D35\u0D7B \u0D35\u0D40\u0D1F\u0D4D\u0D1F\u0D3F\u0D32\u0D47\u0D15\u0D4D\u0D15\u0D4D \u0D2A\u0D4B\u0D2F\u0D3F; "
    u"\u0D15\u0D4D\u0D37\u0D47\u0D24\u0D4D\u0D30\u0D24\u0D4D\u0D24\u0D3F\u0D7D \u0D35\u0D46\u0D33\u0D3F\u0D1A\u0D4D\u0D1A"
    u"\u0D02 \u0D15\u0D23\u0D4D\u0D1F\u0D41. \u0D38\u0D4D\u0D35\u0D48\u0D30\u0D02 \u0D26\u0D4D\u0D35\u0D48\u0D24\u0D02 "
    u"\u0D15\u0D4D\u0D2F\u0D3E\u0D2E\u0D31 \u0D2A\u0D4D\u0D30\u0D4B\u0D17\u0D4D\u0D30\u0D3E\u0D02 \u0D28\u0D3F\u0D7C"
    u"\u0D2E\u0D4D\u0D2E\u0D3F\u0D24\u0D3F \"\u0D38\u0D4D\u0D28\u0D47\u0D39\u0D02\" \u2018\u0D05\u0D24\u0D4D\u2019.\n";

constexpr std::size_t kMegabyte = 1 << 20;

// Whole copies of the sample up to about `size` code units.
std::u16string repeated(std::u16string_view sample, std::size_t size) {
    std::u16string text;
    text.reserve(size + sample.size());
    while (text.size() + sample.size() <= size) text += sample;
    return text;
}

pexira::RichText megabyteOfMltt() {
    pexira::SilentProgress progress;
    const pexira::RichText glyphs = pexira::convertUnicodeToMl(kSample, {}, progress).text;
    // The ML-TT of one sample in the Malayalam font (the conversion's leading
    // line break dropped), repeated to 1 MB.
    return pexira::RichText::plain(repeated(glyphs.text().substr(2), kMegabyte), {u"ML-Pexira", 12.0});
}

void BM_MlttToUnicode(benchmark::State& state) {
    const pexira::RichText document = megabyteOfMltt();
    const bool atomic = state.range(0) != 0;
    pexira::SilentProgress progress(std::chrono::milliseconds(50));
    for (auto _ : state) {
        pexira::RichText tidied = document;
        pexira::tidyViramas(tidied);
        benchmark::DoNotOptimize(pexira::convertMlToUnicode(tidied, 0, 0, {atomic}, progress));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(document.size()));
}
BENCHMARK(BM_MlttToUnicode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MlttToHtmlPage(benchmark::State& state) {
    const pexira::RichText document = megabyteOfMltt();
    pexira::SilentProgress progress(std::chrono::milliseconds(50));
    for (auto _ : state) {
        const std::u16string text = *pexira::convertMlToUnicode(document, 0, 0, {}, progress);
        benchmark::DoNotOptimize(pexira::unicodeHtmlPage(text, u"Meera"));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(document.size()));
}
BENCHMARK(BM_MlttToHtmlPage)->Unit(benchmark::kMillisecond);

void BM_UnicodeToMltt(benchmark::State& state) {
    // 1 MB of UTF-8, which is what a pasted or converted file holds.
    const std::size_t sampleBytes = pexira::encodeUtf8(kSample).size();
    std::u16string text;
    std::size_t bytes = 0;
    for (; bytes + sampleBytes <= kMegabyte; bytes += sampleBytes) text += kSample;
    pexira::SilentProgress progress(std::chrono::milliseconds(50));
    for (auto _ : state) benchmark::DoNotOptimize(pexira::convertUnicodeToMl(text, {}, progress));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
    state.counters["code_units"] = double(text.size());
}
BENCHMARK(BM_UnicodeToMltt)->Unit(benchmark::kMillisecond);

void BM_DecodeUtf8Text(benchmark::State& state) {
    // 1 MB of escaped UTF-8 as 8-bit text.
    std::u16string escaped;
    for (unsigned char b : pexira::encodeUtf8(kSample)) {
        static const char16_t digits[] = u"0123456789ABCDEF";
        escaped += b < 0x80 ? std::u16string(1, char16_t(b)) : std::u16string{u'%', digits[b >> 4], digits[b & 15]};
    }
    escaped = repeated(escaped, kMegabyte);
    for (auto _ : state) benchmark::DoNotOptimize(pexira::decodeUtf8Text(escaped));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(escaped.size()));
}
BENCHMARK(BM_DecodeUtf8Text)->Unit(benchmark::kMillisecond);

}  // namespace
