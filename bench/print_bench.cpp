// Printing the 1 MB sample document into a PDF file, as File > Print and
// pexira-cli print do it.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "settings/program_folder.h"
#include "bench/sample_document.h"
#include "print/print_document.h"

namespace {

using namespace pexira;

void BM_PrintOneMegabyteToPdf(benchmark::State& state) {
    const CharFormat ml{u"ML-Pexira", 12.0, false, false, false, false, 0};
    const CharFormat en{u"Times New Roman", 10.0, false, false, false, false, 0};
    const RichText document = bench::sampleDocument(1 << 20, ml, en, 7);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("sample.pdf");
    print::PrintJob job;
    job.documentPath = QStringLiteral("/docs/sample.rtf");
    job.time = QDateTime::currentDateTime();
    int pages = 0;
    for (auto _ : state) {
        SilentProgress progress;
        const print::PrintResult result = print::printToPdf(document, pdf, job, progress);
        if (!result.ok()) state.SkipWithError("printing failed");
        pages = result.pages;
    }
    state.counters["pages"] = pages;
    state.counters["MB_pdf"] = double(QFile(pdf).size()) / (1 << 20);
}
BENCHMARK(BM_PrintOneMegabyteToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFontDatabase::addApplicationFont(pexira::displayFontFile());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
