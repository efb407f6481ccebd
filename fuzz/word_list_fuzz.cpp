// Fuzz target of the dictionary's word-list reader. Any bytes either read as
// entries that each hold a word and storable meanings, or name a bad line.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "dictionary/word_list.h"

namespace {

void fail(const char* what) {
    std::fputs(what, stderr);
    std::fputc('\n', stderr);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto parsed = pexira::parseWordList(bytes);
    if (const auto* error = std::get_if<pexira::WordListError>(&parsed)) {
        if (error->line < 1 || error->reason.empty()) fail("a bad line without its number or reason");
        return 0;
    }
    for (const pexira::WordListEntry& entry : std::get<std::vector<pexira::WordListEntry>>(parsed)) {
        if (entry.word.empty() || entry.meanings.empty()) fail("an entry without a word or a meaning");
        for (const pexira::MlText& meaning : entry.meanings) {
            if (meaning.empty() || pexira::bytesOfText(meaning).find('?') != std::string::npos) {
                fail("a meaning that cannot be stored");
            }
        }
    }
    return 0;
}
