// Paste from legacy encodings on 1 MB of source text: the scan, the
// insertion into an empty document of the rich-text model and, for
// Manorama, Corrections over the result.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "import/members.h"
#include "import/paste_from.h"
#include "richtext/memory_editor.h"

namespace {

using namespace pexira;

// Source text with the member's pair partners after their consonants, the
// E sign before clusters that Corrections reorders, spaces and line breaks.
std::u16string sourceText(std::size_t size, std::u16string_view common, unsigned seed) {
    std::mt19937 rng(seed);
    std::u16string text;
    text.reserve(size + 16);
    std::size_t line = 0;
    while (text.size() < size) {
        const std::size_t pick = rng() % 10;
        if (pick == 0) {
            text += u' ';
        } else if (pick == 1 && line > 60) {
            text += u"\r\n";
            line = 0;
        } else {
            text += common[rng() % common.size()];
        }
        ++line;
    }
    return text;
}

void pasteBenchmark(benchmark::State& state, int entry, std::u16string_view common) {
    const std::u16string text = sourceText(1 << 20, common, 7);
    const import::Member& member = *import::memberOfEntry(entry);
    const CharFormat ml{u"ML-Pexira", 12};
    for (auto _ : state) {
        MemoryEditor editor(BaseFont{u"ML-Pexira", 12});
        SilentProgress progress(std::chrono::milliseconds(50));
        // The Unicode members read the same text as the clipboard's Unicode text.
        import::ClipboardContent content{text, std::nullopt, member.route == import::Route::Unicode ? text : u""};
        import::pasteFrom(editor, member, content, import::PasteOptions{ml, false, u"Times New Roman"}, progress);
        benchmark::DoNotOptimize(editor.document().size());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

// Manorama: consonants with the LA and doubling signs (pairs), and E signs
// before SA + virama (Corrections steps 6 and 7).
void BM_PasteManorama(benchmark::State& state) {
    pasteBenchmark(state, 7, u"\u00B5\u00EF\u00CC\u00EE\u00E6\u00D8\u00ED\u00C8\u00C9\u00B6\u00C0\u00C1\u00E1\u0041");
}
BENCHMARK(BM_PasteManorama)->Unit(benchmark::kMillisecond);

// Haritha: one code at a time, many to multi-code outputs.
void BM_PasteHaritha(benchmark::State& state) {
    pasteBenchmark(state, 28, u"\u00F1\u00A4\u00C5\u00E9\u00D1\u00B0\u0023\u003E\u0041\u00DD");
}
BENCHMARK(BM_PasteHaritha)->Unit(benchmark::kMillisecond);

// Aarati (Unicode text): consonants with the LA and doubling signs (pairs),
// Latin Extended-A letters, and Corrections over the result.
void BM_PasteAarati(benchmark::State& state) {
    pasteBenchmark(state, 29, u"\u0062\u007D\u0063\u007B\u006B\u007D\u0102\u0171\u00BB\u0061\u0065\u00E6");
}
BENCHMARK(BM_PasteAarati)->Unit(benchmark::kMillisecond);

// Matweb: the triple rules, pairs and one-code outputs.
void BM_PasteMatweb(benchmark::State& state) {
    pasteBenchmark(state, 19, u"\u0059\u00FA\u005A\u0045\u00FA\u0061\u004A\u00EB\u0066\u00FE\u00C3");
}
BENCHMARK(BM_PasteMatweb)->Unit(benchmark::kMillisecond);

// PML: Latin text and glyphs mixed, then Rehyphenate over the whole document.
void BM_PastePml(benchmark::State& state) {
    pasteBenchmark(state, 24, u"\u00C5\u00F4\u00E3\u00DD\u00E8\u0061\u0062\u00B2\u00EB\u00D6");
}
BENCHMARK(BM_PastePml)->Unit(benchmark::kMillisecond);

}  // namespace
