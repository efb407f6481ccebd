// Whole-document commands written back into the window, on 1 MB: each
// command through the window against its engine alone, so that the
// difference is what the window adds. The window is drawn after each; the
// layout of the new text then goes on in the background, and the "LaidOut"
// figures wait for it too.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/main_window.h"
#include "settings/memory_settings_store.h"
#include "bench/sample_document.h"
#include "hyphenation/hyphenation_passes.h"
#include "richtext/autoformat.h"
#include "richtext/progress.h"

namespace {

const pexira::CharFormat kMalayalam{u"ML-Pexira", 12.0};
const pexira::CharFormat kEnglish{u"Times New Roman", 12.0};

pexira::RichText megabyte() { return pexira::bench::sampleDocument(1u << 20, kMalayalam, kEnglish, 23); }

pexira::RichText megabyteWithMarks() {
    pexira::SilentProgress progress;
    return pexira::Rehyphenate(megabyte(), progress).text;
}

void waitForLayout(pexira::MainWindow& window) {
    while (window.editor().backgroundLayout().running()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// A window showing `document`, laid out.
struct Window {
    explicit Window(const pexira::RichText& document) : window(settings) {
        window.load();
        window.show();
        load(document);
    }
    void load(const pexira::RichText& document) {
        window.editor().loadRichText(document);
        waitForLayout(window);
        QApplication::processEvents();
    }
    pexira::MemorySettingsStore settings;
    pexira::MainWindow window;
};

// Runs `command` on a window showing `document` each iteration; with
// `laidOut`, the time includes the background layout.
template <typename Command>
void inWindow(benchmark::State& state, const pexira::RichText& document, bool laidOut, Command command) {
    Window w(document);
    for (auto _ : state) {
        command(w.window.editor());
        w.window.editor().setSelection(w.window.editor().length(), 0);
        QApplication::processEvents();
        if (laidOut) waitForLayout(w.window);
        state.PauseTiming();
        w.load(document);
        state.ResumeTiming();
    }
}

void BM_RehyphenateEngine(benchmark::State& state) {
    const pexira::RichText document = megabyte();
    pexira::SilentProgress progress;
    for (auto _ : state) benchmark::DoNotOptimize(pexira::Rehyphenate(document, progress));
}
BENCHMARK(BM_RehyphenateEngine)->Unit(benchmark::kMillisecond);

void BM_RehyphenateInWindow(benchmark::State& state) {
    pexira::SilentProgress progress;
    inWindow(state, megabyte(), state.range(0), [&](pexira::Editor& e) { pexira::runRehyphenate(e, progress); });
}
BENCHMARK(BM_RehyphenateInWindow)->ArgName("laidOut")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RemoveHyphensEngine(benchmark::State& state) {
    const pexira::RichText document = megabyteWithMarks();
    pexira::SilentProgress progress;
    for (auto _ : state) benchmark::DoNotOptimize(pexira::RemoveHyphens(document, progress));
}
BENCHMARK(BM_RemoveHyphensEngine)->Unit(benchmark::kMillisecond);

void BM_RemoveHyphensInWindow(benchmark::State& state) {
    pexira::SilentProgress progress;
    inWindow(state, megabyteWithMarks(), state.range(0),
             [&](pexira::Editor& e) { pexira::runRemoveHyphens(e, progress); });
}
BENCHMARK(BM_RemoveHyphensInWindow)->ArgName("laidOut")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

const pexira::DefaultFonts kDefaults{u"ML-Pexira", 14.0, u"Times New Roman", 10.0};

void BM_AutoFormatEngine(benchmark::State& state) {
    const pexira::RichText document = megabyte();
    pexira::SilentProgress progress;
    for (auto _ : state) benchmark::DoNotOptimize(pexira::autoFormat(document, kDefaults, progress));
}
BENCHMARK(BM_AutoFormatEngine)->Unit(benchmark::kMillisecond);

// As Format > AutoFormat writes its result back: one format change per run
// of a language, in one undo step.
void BM_AutoFormatInWindow(benchmark::State& state) {
    pexira::SilentProgress progress;
    inWindow(state, megabyte(), state.range(0), [&](pexira::Editor& e) {
        const pexira::AutoFormatResult result = pexira::autoFormat(e.richText(), kDefaults, progress);
        pexira::UndoStep step(e);
        for (const auto& c : result.changes) e.applyFormat(c.start, c.length, c.change);
    });
}
BENCHMARK(BM_AutoFormatInWindow)->ArgName("laidOut")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The insertion every paste into the window ends with (the Unicode paste,
// each Paste from entry): 1 MB of converted text at the caret, one undo step.
// The conversions themselves are benchmarked with their engines.
void BM_PasteMegabyteInWindow(benchmark::State& state) {
    const pexira::RichText converted = megabyte();
    inWindow(state, pexira::RichText::plain(u"before\r\n", kMalayalam), state.range(0), [&](pexira::Editor& e) {
        pexira::UndoStep step(e);
        e.replaceRange(0, 0, converted);
    });
}
BENCHMARK(BM_PasteMegabyteInWindow)->ArgName("laidOut")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
