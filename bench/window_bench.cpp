// The window's own costs: start-up to a usable window, and a keystroke at the
// end of a 1 MB document through the Qt editor adapter. Run with
// QT_QPA_PLATFORM=offscreen (or under a display).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include "app/editor_widget.h"
#include "app/main_window.h"
#include "app/settings/memory_settings_store.h"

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

void BM_KeystrokeAtTheEndOfAMegabyte(benchmark::State& state) {
    pexira::MemorySettingsStore settings;
    pexira::MainWindow window(settings);
    window.load();
    std::u16string text;
    const std::u16string_view para = u"Ikv\u00A1 sIm {Ia Hu\u00C2 ab\r\n";
    while (text.size() < (1u << 20)) text += para;
    window.editor().setRichText(pexira::RichText::plain(text, pexira::CharFormat{u"ML-Pexira", 12.0}));
    window.editor().setSelection(window.editor().length(), 0);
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

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
