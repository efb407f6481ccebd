#include "input/key_table.h"

#include <vector>

#include "input/keytables/gist.h"
#include "input/keytables/inscript.h"
#include "input/keytables/panchami.h"
#include "input/keytables/panchari.h"
#include "input/keytables/typewriter.h"
#include "input/keytables/varityper.h"

namespace pexira {
namespace {

using L = KeyboardLayout;
using namespace keytables;

// What the "[joining]" and "[not joining]" keys set and clear.
constexpr JoiningFlags kViramaFlag{true, false};   // the joining-virama flag
constexpr JoiningFlags kBothFlags{true, true};     // it and the GIST joining flag
constexpr JoiningFlags kNoKeys{false, false};      // the layout has no such keys

// clang-format off
const KeyTable kTables[] = {
    // Layout        rows         go through the table  a missing row types itself  "[joining]" acts on
    {L::Inscript,   kInscript,   kInscriptThrough,     false,                      kViramaFlag},
    {L::Gist,       kGist,       kGistThrough,         true,                       kViramaFlag},
    {L::Typewriter, kTypewriter, kTypewriterThrough,   false,                      kViramaFlag},
    {L::Panchari,   kPanchari,   kPanchariThrough,     true,                       kNoKeys},
    {L::Varityper,  kVarityper,  kVarityperThrough,    true,                       kBothFlags},
    {L::Panchami,   kPanchami,   kPanchamiThrough,     true,                       kNoKeys},
    {L::English,    {},          {},                   false,                      kNoKeys},
};
// clang-format on

// Rows by the code of the arriving character, built once per layout.
struct Index {
    bool present[256] = {};
    KeyOutput output[256] = {};
};

const Index& indexOf(const KeyTable& table) {
    static const std::vector<Index> indexes = [] {
        std::vector<Index> all(std::size(kTables));
        for (std::size_t t = 0; t < std::size(kTables); ++t) {
            for (const KeyCell& cell : kTables[t].cells) {
                const int code = codeOfChar(cell.arrives);
                all[t].present[code] = true;
                all[t].output[code] = parseKeyOutput(cell.output);
            }
        }
        return all;
    }();
    return indexes[std::size_t(int(table.layout) - 1)];
}

}  // namespace

const KeyTable& keyTable(KeyboardLayout layout) { return kTables[std::size_t(int(layout) - 1)]; }

bool goesThroughTable(const KeyTable& table, char16_t c) {
    int code = codeOfChar(c);
    if (code < 0) code = 255;  // no byte: above 126
    for (const CodeRange& range : table.throughTable) {
        if (code >= range.first && code <= range.last) return true;
    }
    return false;
}

KeyLookup lookUpKey(const KeyTable& table, char16_t c) {
    const int code = codeOfChar(c);
    const Index& index = indexOf(table);
    if (code < 0 || !index.present[code]) {
        return {table.missingRowTypesItself ? MlText(1, c) : MlText(), JoinEffect::None};
    }
    const KeyOutput& out = index.output[code];
    KeyLookup result{{}, out.join};
    switch (out.kind) {
        case KeyOutput::Kind::Codes:
            for (std::uint8_t i = 0; i < out.count; ++i) result.output += charOfCode(out.codes[i]);
            break;
        case KeyOutput::Kind::Typed: result.output = MlText(1, c); break;
        case KeyOutput::Kind::Nothing: break;
    }
    return result;
}

}  // namespace pexira
