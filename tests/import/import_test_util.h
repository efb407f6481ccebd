// Hex notation for the import tests: "B5 EF" is the codes 0xB5 0xEF.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "import/lookup.h"
#include "text/mltext.h"

namespace pexira::import::testing {

// Source codes from hex ("B5 EF", or "U+2260" for a code above 0xFF).
inline Codes codes(std::string_view hex) {
    Codes out;
    std::size_t i = 0;
    while (i < hex.size()) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t end = hex.find(' ', i);
        if (end == std::string_view::npos) end = hex.size();
        const std::string token(hex.substr(i, end - i));
        out += char16_t(std::stoul(token.substr(0, 2) == "U+" ? token.substr(2) : token, nullptr, 16));
        i = end;
    }
    return out;
}

// ML-TT text from hex codes.
inline MlText ml(std::string_view hex) {
    MlText out;
    for (char16_t c : codes(hex)) out += charOfCode(std::uint8_t(c));
    return out;
}

// ML-TT text as hex codes, for readable failures.
inline std::string hexOf(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) {
        const int code = codeOfChar(c);
        char buffer[16];
        if (code >= 0) {
            std::snprintf(buffer, sizeof buffer, "%02X", code);
        } else {
            std::snprintf(buffer, sizeof buffer, "U+%04X", unsigned(c));
        }
        if (!out.empty()) out += ' ';
        out += buffer;
    }
    return out;
}

}  // namespace pexira::import::testing
