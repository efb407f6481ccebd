// The word list of the distribution's Malayalam spelling dictionary (package
// hunspell-ml) as hyphenated ML-TT, through the Mono export and the Mono
// paste back to ML-TT: the share that comes back, and why the rest does not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "export/correct_chandrakala.h"
#include "hyphenation/hyphenation_passes.h"
#include "import/corrections.h"
#include "publishing/mono_export.h"
#include "publishing/mono_paste.h"
#include "tests/publishing/publishing_test_util.h"
#include "text/utf8.h"
#include "unicode/unicode_to_ml.h"

namespace pexira::publishing {
namespace {

using test::hex;

// Marks removed and the corrections run: the forms a paste makes equal.
MlText folded(MlTextView text) {
    MlText plain;
    for (char16_t c : text) {
        if (c != kHyphenationMark) plain += c;
    }
    RichText doc = RichText::plain(plain, test::ml());
    import::TextRange all{0, doc.size()};
    import::applyCorrections(doc, all);
    return doc.text();
}

MlText throughMono(MlTextView word) {
    return monoToMl(ml2Mono(RichText::plain(word, test::ml())), PasteMode::Mono);
}

// The first code of `word` that does not come back alone.
std::string whyDifferent(MlTextView word) {
    for (char16_t c : word) {
        const MlText code(1, c);
        const MlText back = folded(throughMono(code));
        if (back != code && c != kHyphenationMark) return "code " + hex(code) + " comes back as \"" + hex(back) + "\"";
    }
    return "a sequence that comes back otherwise";
}

std::filesystem::path dictionaryPath() {
    for (const char* p : {"/usr/share/hunspell/ml_IN.dic", "/usr/share/myspell/dicts/ml_IN.dic"}) {
        if (std::filesystem::exists(p)) return p;
    }
    return {};
}

TEST(MonoRoundTrip, DictionaryWordsComeBack) {
    const std::filesystem::path path = dictionaryPath();
    if (path.empty()) GTEST_SKIP() << "the Malayalam spelling dictionary (package hunspell-ml) is not installed";
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);  // the word count

    SilentProgress progress;
    std::size_t words = 0;
    std::size_t same = 0;
    std::size_t spelledOut = 0;  // changed by the chandrakala correction, which the export runs first
    std::map<std::string, std::pair<std::size_t, std::string>> classes;
    while (std::getline(in, line)) {
        const std::optional<std::u16string> unicode = decodeUtf8(line.substr(0, line.find('/')));
        if (!unicode || unicode->empty()) continue;
        MlText word;
        const RichText converted = convertUnicodeToMl(*unicode, {}, progress).text;
        for (char16_t c : converted.text()) {
            if (c != u'\r' && c != u'\n') word += c;
        }
        ++words;
        const RichText hyphenated = Rehyphenate(RichText::plain(word, test::ml()), progress).text;
        RichText corrected = hyphenated;
        const bool correctedAny = correctChandrakala(corrected) > 0;
        const MlText back = folded(throughMono(corrected.text()));
        if (back == folded(word)) {
            ++same;
        } else if (correctedAny && back == folded(corrected.text())) {
            ++spelledOut;
        } else {
            auto& [count, example] = classes[whyDifferent(folded(corrected.text()))];
            if (count++ == 0) example = line.substr(0, line.find('/'));
        }
    }
    ASSERT_GT(words, 100000u) << "the word list looks truncated";
    const double share = double(same) / double(words);
    std::cout << "Mono round trip: " << same << " of " << words << " words the same (" << share * 100
              << "%) once marks and the corrections are folded; " << spelledOut
              << " spelled out by the chandrakala correction\n";
    for (const auto& [why, entry] : classes) {
        std::cout << "  " << entry.first << " " << why << ", e.g. " << entry.second << "\n";
    }
    RecordProperty("same", int(same));
    RecordProperty("words", int(words));
    EXPECT_GE(share, 0.99);
}

}  // namespace
}  // namespace pexira::publishing
