// The fixed parts of InDesign tagged text: the header, the signs that take
// the non-breaking joiner, and the MBI ligature replacements.
#pragma once

#include <span>
#include <string_view>

namespace pexira::publishing {

// Four lines, each ending in CR LF.
extern const std::u16string_view kTaggedTextHeader;

// The joiner, and the Malayalam signs it is written before or after.
inline constexpr std::u16string_view kJoiner = u"<0x2011>";
inline constexpr std::u16string_view kJoinerBefore = u"mnopqruvwxyz!',)";
inline constexpr std::u16string_view kJoinerAfter = u"{ts";

// Each text as stored: one character per MBI byte, its Windows-1252 character.
struct Replacement {
    std::u16string_view from;
    std::u16string_view to;
};

// Applied one after the other, in this order, each to the whole text.
extern const std::span<const Replacement> kMbiLigatures;

}  // namespace pexira::publishing
