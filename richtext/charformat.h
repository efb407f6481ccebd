// Character and paragraph formatting of the rich-text model.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pexira {

struct CharFormat {
    std::u16string fontName = u"Times New Roman";
    double pointSize = 10.0;   // points; RTF \fsN is N/2
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    std::uint32_t color = 0;   // 0xRRGGBB

    bool operator==(const CharFormat&) const = default;
};

enum class Alignment : std::uint8_t { Left = 0, Right = 1, Center = 2 };

// The attributes of a range of text as the user sees them: a value that is
// not the same over the whole range is empty ("mixed").
struct RangeFormat {
    std::optional<std::u16string> fontName;
    std::optional<double> pointSize;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<bool> strike;
    std::optional<std::uint32_t> color;
};

// A change of attributes: every field that is set is applied, the others are kept.
struct FormatChange {
    std::optional<std::u16string> fontName;
    std::optional<double> pointSize;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<bool> strike;
    std::optional<std::uint32_t> color;

    void applyTo(CharFormat& f) const {
        if (fontName) f.fontName = *fontName;
        if (pointSize) f.pointSize = *pointSize;
        if (bold) f.bold = *bold;
        if (italic) f.italic = *italic;
        if (underline) f.underline = *underline;
        if (strike) f.strike = *strike;
        if (color) f.color = *color;
    }
};

}  // namespace pexira
