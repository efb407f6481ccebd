// A glyph lookup: the rules that turn source codes into ML-TT codes, read
// from a table in the notation of text/table_notation.h and walked by one engine.
//
// At a position the lookup tries, in this order, the triple rules, the pair
// rules (each list in the order written) and the one-code rule of the
// current code; the first that matches decides and consumes the codes it
// names. Past the end of the text there is no code: a rule that needs one
// never matches.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/table_notation.h"

namespace pexira::import {

// Source codes as numbers: the bytes of 8-bit text, or the UTF-16 code units
// of Unicode text.
using Codes = std::u16string;
using CodesView = std::u16string_view;

// What a code without any rule gives, when it is above 0xFF (a code up to
// 0xFF without a rule gives the ML-TT code of the same value).
enum class HighCodes { Keep, Drop };

// A lookup as written: its own grid, or its base's with a list of changed
// entries; pair and triple rules (a derived lookup's own, tried first, then
// its base's); codes above 0xFF that have a rule ("U+2260 | AD") and what the
// others give (a derived lookup has its base's).
struct LookupSpec {
    const Grid* grid = nullptr;
    const LookupSpec* base = nullptr;
    std::span<const std::string_view> changes;
    std::span<const std::string_view> rules;
    std::span<const std::string_view> highCodes;
    HighCodes highDefault = HighCodes::Keep;
};

// A lookup with its own grid and rules.
constexpr LookupSpec gridLookup(const Grid& grid, std::span<const std::string_view> rules = {}) {
    LookupSpec spec;
    spec.grid = &grid;
    spec.rules = rules;
    return spec;
}

// A lookup that is its base with some grid entries changed.
constexpr LookupSpec derivedLookup(const LookupSpec& base, std::span<const std::string_view> changes) {
    LookupSpec spec;
    spec.base = &base;
    spec.changes = changes;
    return spec;
}

class Lookup {
public:
    // Throws NotationError when the table does not follow the notation, or a
    // change row's base entry is not what the base says.
    explicit Lookup(const LookupSpec& spec);

    // Converts the code at `pos` (< codes.size()), reading at most `window`
    // codes from there (the member's look-ahead), and appends the output.
    // Returns how many codes it consumed (1 to 3).
    std::size_t convertAt(CodesView codes, std::size_t pos, std::size_t window, MlText& out) const {
        // Most codes are up to 0xFF and start no pair or triple rule: their
        // output is taken here, where the scan's loop sees it.
        const char16_t code = codes[pos];
        if (code <= 0xFF && rules_[code].empty()) {
            const MlText& single = singles_[code];
            if (single.size() == 1) {
                out += single[0];
            } else {
                out += single;
            }
            return 1;
        }
        return convertWithRules(codes, pos, window, out);
    }

    // The one-code rule of a code (as if it were the last of the text).
    MlText single(char16_t code) const;

    // The longest rule (1, 2 or 3 codes).
    std::size_t longestRule() const { return longest_; }

private:
    struct Rule {
        std::size_t length;       // 2 or 3
        char16_t second;
        char16_t third;
        MlText output;
    };

    std::size_t convertWithRules(CodesView codes, std::size_t pos, std::size_t window, MlText& out) const;
    void appendSingle(char16_t code, MlText& out) const;
    const std::vector<Rule>* rulesOf(char16_t code) const;

    // The one-code rule of each code up to 0xFF: its grid cell's output.
    std::array<MlText, 256> singles_;
    std::unordered_map<char16_t, MlText> high_;
    HighCodes highDefault_ = HighCodes::Keep;
    std::array<std::vector<Rule>, 256> rules_;
    std::unordered_map<char16_t, std::vector<Rule>> highRules_;
    std::size_t longest_ = 1;
};

// The lookup of a spec, built once on first use.
const Lookup& lookupOf(const LookupSpec& spec);

}  // namespace pexira::import
