// The dictionary on a generated list of 100,000 words: Look of one word, and
// reading and importing the whole list.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <variant>

#include "dictionary/dictionary_database.h"
#include "dictionary/word_list.h"
#include "dictionary/word_list_import.h"

namespace {

constexpr int kWords = 100000;

// "aaaa", "aaab", … — distinct English-looking words.
std::string wordOf(int n) {
    std::string w(4, 'a');
    for (int i = 3; i >= 0; --i, n /= 26) w[std::size_t(i)] = char('a' + n % 26);
    return w;
}

// Malayalam meanings built from common syllables; many repeat across words,
// as meanings do.
std::string meaningOf(int n) {
    static const char* const syllables[] = {"ക", "ത്ത", "മ", "ലി", "ന്", "വെ", "ള്ളം", "പു", "സ്ത", "കം", "ര", "ണ്ട"};
    std::string m;
    for (int i = 0; i < 3; ++i, n /= 12) m += syllables[n % 12];
    return m;
}

std::string generatedList() {
    std::string list;
    list.reserve(std::size_t(kWords) * 48);
    for (int i = 0; i < kWords; ++i) {
        list += wordOf(i) + '\t' + meaningOf(i) + '\t' + meaningOf(i * 7 + 3) + '\n';
    }
    return list;
}

std::vector<pexira::WordListEntry> parsed(const std::string& list) {
    return std::get<std::vector<pexira::WordListEntry>>(pexira::parseWordList(list));
}

void BM_ImportWordList100k(benchmark::State& state) {
    const std::string list = generatedList();
    for (auto _ : state) {
        QTemporaryDir dir;
        const pexira::ImportCounts counts =
            pexira::importWordList(QFile::encodeName(dir.filePath(QStringLiteral("engmal.db"))).toStdString(), parsed(list));
        benchmark::DoNotOptimize(counts);
    }
    state.SetLabel(std::to_string(kWords) + " lines read, converted and imported");
}
BENCHMARK(BM_ImportWordList100k)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Look100k(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = QFile::encodeName(dir.filePath(QStringLiteral("engmal.db"))).toStdString();
    pexira::importWordList(path, parsed(generatedList()));
    pexira::DictionaryDatabase db(path);
    const std::u16string word = QString::fromStdString(" " + wordOf(kWords / 2) + " ").toStdU16String();
    for (auto _ : state) {
        const auto result = db.look(word);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_Look100k)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
