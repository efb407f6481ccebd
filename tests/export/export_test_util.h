// Helpers of the export tests: codes written in hex, and documents of
// Malayalam and English runs.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "export/glyph_table.h"
#include "richtext/richtext.h"
#include "text/mltext.h"

namespace pexira::test {

// "57 E6" → the two codes; "" → nothing.
inline MlText codes(std::string_view hex) { return hex.empty() ? MlText() : readCodes(hex); }

// The codes of a text in hex, "57 E6", for readable failures.
inline std::string hex(std::u16string_view text) {
    std::string out;
    char buf[8];
    for (char16_t c : text) {
        const int code = codeOfChar(c);
        if (code >= 0) {
            std::snprintf(buf, sizeof buf, out.empty() ? "%02X" : " %02X", unsigned(code));
        } else {
            std::snprintf(buf, sizeof buf, out.empty() ? "U+%04X" : " U+%04X", unsigned(c));
        }
        out += buf;
    }
    return out;
}

inline CharFormat font(std::u16string_view name) {
    CharFormat f;
    f.fontName = std::u16string(name);
    return f;
}

inline const CharFormat& ml() {
    static const CharFormat f = font(u"ML-Pexira");
    return f;
}
inline const CharFormat& en() {
    static const CharFormat f = font(u"Times New Roman");
    return f;
}

// A document built from pieces: Malayalam codes in hex and English text.
class Doc {
public:
    Doc& ml(std::string_view hexCodes) { return in(test::ml(), hexCodes); }
    Doc& en(std::u16string_view text) {
        doc_.append(text, test::en());
        return *this;
    }
    Doc& in(const CharFormat& format, std::string_view hexCodes) {
        doc_.append(codes(hexCodes), format);
        return *this;
    }
    operator const RichText&() const { return doc_; }
    RichText& get() { return doc_; }

private:
    RichText doc_;
};

}  // namespace pexira::test
