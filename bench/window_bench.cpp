// The window's own costs: start-up to a usable window, a keystroke at the
// end of a 1 MB document through the Qt editor adapter, and opening and
// saving a 10 MB document. Run with
// QT_QPA_PLATFORM=offscreen (or under a display).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>

#include "app/editor_widget.h"
#include "app/heap_policy.h"
#include "app/main_window.h"
#include "settings/program_folder.h"
#include "settings/memory_settings_store.h"
#include "bench/sample_document.h"
#include "richtext/document_file.h"

#include <filesystem>

namespace {

void BM_StartUpToUsableWindow(benchmark::State& state) {
    for (auto _ : state) {
        pexira::MemorySettingsStore settings;
        pexira::MainWindow window(settings);
        window.load();
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
    }
}
BENCHMARK(BM_StartUpToUsableWindow)->Unit(benchmark::kMillisecond);

// Keys typed at the end of 1 MB of text in a window on screen, each laid out
// (a window never shown has no page width, and nothing of its text is laid
// out: a keystroke there costs less than a user's).
void BM_KeystrokeAtTheEndOfAMegabyte(benchmark::State& state) {
    pexira::MemorySettingsStore settings;
    pexira::MainWindow window(settings);
    window.load();
    std::u16string text;
    const std::u16string_view para = u"Ikv\u00A1 sIm {Ia Hu\u00C2 ab\r\n";
    while (text.size() < (1u << 20)) text += para;
    window.show();
    window.editor().setRichText(pexira::RichText::plain(text, pexira::CharFormat{u"ML-Pexira", 12.0}));
    window.editor().setSelection(window.editor().length(), 0);
    while (window.editor().backgroundLayout().running()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    const char keys[] = "kdka ";
    std::size_t i = 0;
    for (auto _ : state) {
        const char c = keys[i++ % 5];
        const int key = c == ' ' ? Qt::Key_Space : Qt::Key_A + (c - 'a');
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(c)));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(QChar(c)));
        QApplication::sendEvent(&window.editorWidget(), &press);
        QApplication::sendEvent(&window.editorWidget(), &release);
    }
}
BENCHMARK(BM_KeystrokeAtTheEndOfAMegabyte)->Unit(benchmark::kMicrosecond)->Iterations(2000);

pexira::RichText tenMegabytes() {
    return pexira::bench::sampleDocument(10u << 20, pexira::CharFormat{u"ML-Pexira", 12.0},
                                         pexira::CharFormat{u"Times New Roman", 12.0}, 17);
}

// What File > Open does once the file is read: the document into the window,
// no history, the caret at the end, and the window drawn with its first page,
// ready for typing. With `laidOut`, until the background layout is done too.
void BM_OpenTenMegabytes(benchmark::State& state) {
    const pexira::RichText document = tenMegabytes();
    pexira::MemorySettingsStore settings;
    pexira::MainWindow window(settings);
    window.load();
    window.show();
    for (auto _ : state) {
        // File > Open hands the document it read over to the window.
        state.PauseTiming();
        pexira::RichText read = document;
        state.ResumeTiming();
        window.editor().loadRichText(std::move(read));
        window.editor().setSelection(window.editor().length(), 0);
        QApplication::processEvents();
        while (state.range(0) && window.editor().backgroundLayout().running()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
}
BENCHMARK(BM_OpenTenMegabytes)->ArgName("laidOut")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// A key pressed as soon as the opened document is on screen, at the caret at
// its end, while the paragraphs above are still being measured.
void BM_TypeRightAfterOpeningTenMegabytes(benchmark::State& state) {
    const pexira::RichText document = tenMegabytes();
    pexira::MemorySettingsStore settings;
    pexira::MainWindow window(settings);
    window.load();
    window.show();
    for (auto _ : state) {
        state.PauseTiming();
        pexira::RichText read = document;
        state.ResumeTiming();
        window.editor().loadRichText(std::move(read));
        QApplication::processEvents();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
        QApplication::sendEvent(&window.editorWidget(), &press);
        QApplication::sendEvent(&window.editorWidget(), &release);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TypeRightAfterOpeningTenMegabytes)->Unit(benchmark::kMillisecond)->Iterations(3);

// What File > Save does: the document out of the window and into an RTF file.
void BM_SaveTenMegabytes(benchmark::State& state) {
    pexira::MemorySettingsStore settings;
    pexira::MainWindow window(settings);
    window.load();
    window.editor().setRichText(tenMegabytes());
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "pexira_window_bench.rtf";
    for (auto _ : state) {
        benchmark::DoNotOptimize(pexira::saveRtfFile(file, window.editor().richText()));
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_SaveTenMegabytes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // The program's own heap, as main() sets it.
    pexira::keepLargeBlocksOffTheHeap();
    QApplication app(argc, argv);
    // The display font, as the program loads it: text is shaped with the
    // font users see, not with a fallback.
    QFontDatabase::addApplicationFont(pexira::displayFontFile());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
