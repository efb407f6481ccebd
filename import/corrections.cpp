#include "import/corrections.h"

#include <array>
#include <string_view>

namespace pexira::import {
namespace {

// find | replace with
constexpr std::array<std::string_view, 25> kSteps = {
    "73 73 5E 76 66 | 5E 76 73 73 66",
    "74 6B 76 | 6B 76 74",
    "B3 64 | E2",
    "74 62 76 A1 | 62 76 74 A1",
    "73 62 76 A1 | 62 76 73 A1",
    "73 6B 76 5C | 6B 76 73 5C",
    "73 6B 76 5D | 6B 76 73 5D",
    "73 6B 76 5E | 6B 76 73 5E",
    "73 5E 76 66 | 5E 76 73 66",
    "74 5E 76 66 | 5E 76 74 66",
    "73 62 76 58 | 62 76 73 58",
    "74 62 76 58 | 62 76 74 58",
    "73 62 76 61 | 62 76 73 61",
    "74 62 76 61 | 62 76 74 61",
    "73 6B 76 61 | 6B 76 73 61",
    "73 6B 76 58 | 6B 76 73 58",
    "74 67 76 4E | 67 76 74 4E",
    "73 67 76 4E | 67 76 73 4E",
    "73 67 76 49 | 67 76 73 49",
    "74 67 76 49 | 67 76 74 49",
    "73 67 76 B6 | 67 76 73 B6",
    "74 67 76 B6 | 67 76 74 B6",
    "73 67 76 AF | 67 76 73 AF",
    "74 67 76 AF | 67 76 74 AF",
    "73 6B 76 73 5D | 6B 76 73 73 5D",
};

}  // namespace

std::span<const ReplacementRow> correctionSteps() {
    static const std::vector<ReplacementRow> steps = readReplacements(kSteps);
    return steps;
}

std::optional<TextRange> applyCorrections(RichText& document, TextRange& inserted) {
    return replaceInDocument(document, correctionSteps(), inserted);
}

}  // namespace pexira::import
