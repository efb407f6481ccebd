// Helpers of the Unicode conversion tests.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "richtext/richtext.h"

namespace pexira::test {

// "0D15 0D4D 000D": code units in hexadecimal, for readable failures.
inline std::string hex(std::u16string_view text) {
    std::string out;
    char buf[8];
    for (char16_t c : text) {
        std::snprintf(buf, sizeof buf, out.empty() ? "%04X" : " %04X", unsigned(c));
        out += buf;
    }
    return out;
}

// The text of a conversion's result with each character's font marked: "M"
// for a font whose name starts with "ML-", "E" for any other.
inline std::string fonts(const RichText& text) {
    std::string out;
    for (const RichText::Run& run : text.runs()) {
        const bool ml = run.format->fontName.rfind(u"ML-", 0) == 0;
        out.append(run.length, ml ? 'M' : 'E');
    }
    return out;
}

}  // namespace pexira::test
