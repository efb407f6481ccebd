// Mono and MBI codes back to ML-TT: the Mono grid, the codes where MBI
// differs, and the look-ahead rules.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace pexira::publishing {

// Row n, led by "nx", holds codes n0-nF: "=" the code itself, "–" nothing, else ML-TT hex.
extern const std::array<std::string_view, 16> kMonoToMlGrid;

struct CodeResult {
    std::string_view code;
    std::string_view result;  // ML-TT hex; empty: nothing
};
// The codes whose MBI reading differs from the Mono one.
extern const std::span<const CodeResult> kMbiToMlRows;

// A look-ahead row: when the code read is `code` ("*": any code) and the next
// character is `next` ("marker": the mode's pair marker), the result becomes
// `result` and the next character is consumed. With `next` empty the row
// tests the code alone and consumes nothing. A result starting with "+" is
// appended to the result so far. Within one rule the first matching row
// applies; the rules run in their order.
struct LookAheadRow {
    int rule;
    std::string_view code;
    std::string_view next;
    std::string_view result;
};
extern const std::span<const LookAheadRow> kLookAheadRules;

// The pair markers: Mono 81, MBI ">".
inline constexpr char16_t kMonoPairMarker = u'\u0081';
inline constexpr char16_t kMbiPairMarker = u'>';

}  // namespace pexira::publishing
