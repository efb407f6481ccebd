// Document commands on the model: AutoFormat of 1 MB, and Open and Save of
// 1 MB and 10 MB RTF documents through the disk (Save writes a temporary file,
// syncs it and renames it into place).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "text/mltext.h"
#include "richtext/autoformat.h"
#include "richtext/document_file.h"
#include "richtext/progress.h"
#include "richtext/rtf.h"
#include "sample_document.h"

namespace {

using namespace pexira;
namespace fs = std::filesystem;

const DefaultFonts kDefaults{u"ML-Pexira", 12.0, u"Times New Roman", 10.0};

// The Malayalam runs use another ML-TT font and the English ones another
// size, so that AutoFormat changes every run.
RichText makeDocument(std::size_t chars) {
    return bench::sampleDocument(chars, CharFormat{u"ML-Revathi", 14.0}, CharFormat{u"Arial", 9.0}, 7);
}

const RichText& document(std::size_t megabytes) {
    static const RichText one = makeDocument(1000 * 1000);
    static const RichText ten = makeDocument(10 * 1000 * 1000);
    return megabytes == 1 ? one : ten;
}

// A folder of our own for the files, removed at exit.
struct ScratchFolder {
    ScratchFolder() {
        std::error_code ec;
        fs::create_directories(path, ec);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path = fs::temp_directory_path() / ("pexira-documents-bench-" + std::to_string(std::random_device{}()));
};

fs::path scratchFile() {
    static const ScratchFolder folder;
    return folder.path / "document.rtf";
}

void BM_AutoFormat(benchmark::State& state) {
    const RichText& doc = document(1);
    SilentProgress progress;
    std::size_t changes = 0;
    for (auto _ : state) {
        const AutoFormatResult result = autoFormat(doc, kDefaults, progress);
        changes = result.changes.size();
        benchmark::DoNotOptimize(result.text.size());
    }
    state.counters["chars"] = double(doc.size());
    state.counters["changes"] = double(changes);
}
BENCHMARK(BM_AutoFormat)->Unit(benchmark::kMillisecond);

// Text already in the default fonts: the pass only looks.
void BM_AutoFormatNothingToDo(benchmark::State& state) {
    SilentProgress progress;
    const RichText doc = autoFormat(document(1), kDefaults, progress).text;
    for (auto _ : state) benchmark::DoNotOptimize(autoFormat(doc, kDefaults, progress).changes.size());
}
BENCHMARK(BM_AutoFormatNothingToDo)->Unit(benchmark::kMillisecond);

void BM_SaveDocument(benchmark::State& state) {
    const RichText& doc = document(std::size_t(state.range(0)));
    const fs::path file = scratchFile();
    for (auto _ : state) {
        const FileResult saved = saveRtfFile(file, doc);
        if (!saved.ok) state.SkipWithError(saved.error.c_str());
    }
    state.counters["chars"] = double(doc.size());
    state.counters["file_bytes"] = double(fs::file_size(file));
}
BENCHMARK(BM_SaveDocument)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_OpenDocument(benchmark::State& state) {
    const RichText& doc = document(std::size_t(state.range(0)));
    const fs::path file = scratchFile();
    if (!saveRtfFile(file, doc).ok) state.SkipWithError("cannot write the document");
    const CharFormat base{u"ML-Pexira", 12.0, false, false, false, false, 0};
    for (auto _ : state) {
        RichText loaded;
        const FileResult opened = loadRtfFile(file, base, loaded);
        if (!opened.ok) state.SkipWithError(opened.error.c_str());
        benchmark::DoNotOptimize(loaded.size());
    }
    state.counters["chars"] = double(doc.size());
}
BENCHMARK(BM_OpenDocument)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
