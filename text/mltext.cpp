#include "text/mltext.h"

#include <array>
#include <cstring>

namespace pexira {
namespace {

// Windows-1252 characters of the bytes 0x80-0x9F. The five undefined bytes
// keep their own value as a C1 control character.
constexpr std::array<char16_t, 32> kHighControls = {
    // 0x80
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    // 0x90
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr std::u16string_view kPreBaseSet = u"st{ ";
constexpr std::u16string_view kPostBaseSet = u"mnopqruvwxyz \u00AC\u00B3\u00C0\u00C2\u00C4\u00E2T ";

bool inRange(char16_t c, int low, int high) {
    const int code = codeOfChar(c);
    return code >= low && code <= high;
}

bool startsWithMl(std::u16string_view name, bool foldCase) {
    if (name.size() < 3) return false;
    auto up = [foldCase](char16_t c) -> char16_t {
        return (foldCase && c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
    };
    return up(name[0]) == u'M' && up(name[1]) == u'L' && name[2] == u'-';
}

}  // namespace

char16_t charOfCode(std::uint8_t code) {
    if (code >= 0x80 && code <= 0x9F) return kHighControls[code - 0x80];
    return char16_t(code);
}

int codeOfChar(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    // Both ranges the characters of 0x80-0x9F lie in: U+0081-U+009D (the
    // undefined bytes) and U+0152-U+2122.
    if (c < 0x81 || (c > 0x9D && c < 0x152) || c > 0x2122) return -1;
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c) return int(0x80 + i);
    }
    return -1;
}

MlText textOfBytes(std::string_view bytes) {
    MlText out(bytes.size(), u'\0');
    char16_t* w = out.data();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    const auto characterOf = [](std::uint8_t code) {
        return code >= 0x80 && code <= 0x9F ? kHighControls[code - 0x80] : char16_t(code);
    };
    // Eight bytes at a time: widened as they are unless one of them is one
    // of 0x80-0x9F (bit 7 set, bits 6 and 5 clear), whose characters are
    // looked up.
    for (; end - p >= 8; p += 8, w += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if ((word & kHigh & ~(word << 1) & ~(word << 2)) == 0) {
            for (int k = 0; k < 8; ++k) w[k] = char16_t(p[k]);
        } else {
            for (int k = 0; k < 8; ++k) w[k] = characterOf(p[k]);
        }
    }
    for (; p < end; ++p) *w++ = characterOf(*p);
    return out;
}

std::string bytesOfText(std::u16string_view text, std::size_t* replaced) {
    std::string out;
    out.resize(text.size());
    std::size_t misses = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // Most characters are their own byte; the rest are looked up.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out[i] = char(std::uint8_t(c));
            continue;
        }
        const int code = codeOfChar(c);
        if (code < 0) ++misses;
        out[i] = code < 0 ? '?' : char(std::uint8_t(code));
    }
    if (replaced) *replaced += misses;
    return out;
}

bool isMember(GlyphClass cls, char16_t c) {
    switch (cls) {
        case GlyphClass::Base: return inRange(c, 0x49, 0xE4);
        case GlyphClass::PreBase: return kPreBaseSet.find(c) != std::u16string_view::npos;
        case GlyphClass::PostBase: return kPostBaseSet.find(c) != std::u16string_view::npos;
        case GlyphClass::HyphenationLetter: return inRange(c, 0x41, 0xEF);
        case GlyphClass::Chillu:
            return c == u'\u00AC' || c == u'\u00B3' || c == u'\u00C0' || c == u'\u00C2' || c == u'\u00C4';
        case GlyphClass::Virama: return c == kViramaChar;
    }
    return false;
}

bool isMemberAt(GlyphClass cls, std::u16string_view text, std::size_t pos) {
    if (pos < text.size()) return isMember(cls, text[pos]);
    return cls == GlyphClass::PreBase || cls == GlyphClass::PostBase;
}

bool isMalayalamFont(std::u16string_view fontName) { return startsWithMl(fontName, true); }

bool isMalayalamFontExactCase(std::u16string_view fontName) { return startsWithMl(fontName, false); }

}  // namespace pexira
