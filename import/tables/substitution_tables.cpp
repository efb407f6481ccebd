// The members that replace codes instead of looking them up: EG Series and
// Vaartha on the pasted text, ML-TTKarthika on the document.
#include "import/tables.h"

#include <array>
#include <string_view>

namespace pexira::import::tables {
namespace {

// find | replace with, in this order
constexpr std::array<std::string_view, 1> kEgSeries = {
    "7C | AD",
};

constexpr std::array<std::string_view, 2> kVaartha = {
    "7C | AD",
    "7D | 5C",
};

// ML-TTKarthika's ligature codes spelt out; "}" and "|" carry the U and UU
// signs after YA the other way round from ML-TT.
constexpr std::array<std::string_view, 14> kKarthika = {
    "9E | 79 70",
    "7D | 79 70",
    "7C | 79 71",
    "9F | 79 71",
    "E5 | 65 76 5D",
    "E6 | 49 70",
    "E7 | A1 70",
    "E8 | A6 70",
    "E9 | 57 70",
    "EA | 63 70",
    "EB | 5C 70",
    "EC | B6 70",
    "ED | 62 76 A1",
    "EE | 5C 70",
};

}  // namespace

std::span<const std::string_view> egSeries() { return kEgSeries; }
std::span<const std::string_view> vaartha() { return kVaartha; }
std::span<const std::string_view> karthika() { return kKarthika; }

}  // namespace pexira::import::tables
