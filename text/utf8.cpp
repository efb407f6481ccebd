#include "text/utf8.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace pexira {
namespace {

// Eight bytes at a time: whether none has its high bit set.
bool allAscii8(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return (word & 0x8080808080808080ULL) == 0;
}

// At most as many UTF-16 units as the decoding writes: one for every byte
// that is not a continuation byte, and a second for the lead byte of a
// four-byte form. Malayalam text takes three bytes a character, so room for
// a unit per byte would be three times what it needs.
// How many bytes of a word have bit 7 set, for a word with no other bits
// set: the bytes' 0s and 1s added up in the top byte by one multiplication
// (x86-64 has no population count instruction in its base set).
std::size_t bytesMarked(std::uint64_t bit7s) { return std::size_t(((bit7s >> 7) * 0x0101010101010101ULL) >> 56); }

std::size_t mostUnits(std::string_view bytes) {
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    std::size_t units = 0;
    std::size_t i = 0;
    // Eight bytes at a time, bit 7 of each byte telling: bit k of a byte
    // moved up to bit 7 by a shift of 7 - k.
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        const std::uint64_t b7 = word & kHigh;
        const std::uint64_t b6 = (word << 1) & kHigh;
        const std::uint64_t b5 = (word << 2) & kHigh;
        const std::uint64_t b4 = (word << 3) & kHigh;
        const std::uint64_t b3 = (word << 4) & kHigh;
        const std::uint64_t continuation = b7 & ~b6;          // 10xxxxxx
        const std::uint64_t fourByteLead = b7 & b6 & b5 & b4 & ~b3;  // 11110xxx
        units += 8 - bytesMarked(continuation) + bytesMarked(fourByteLead);
    }
    for (; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        units += std::size_t((b & 0xC0) != 0x80) + std::size_t(b >= 0xF0 && b <= 0xF7);
    }
    return units;
}

}  // namespace

std::optional<std::u16string> decodeUtf8(std::string_view bytes) {
    // Written in place, then cut to size.
    std::u16string out(mostUnits(bytes), u'\0');
    char16_t* w = out.data();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        const std::uint32_t b0 = *p;
        if (b0 < 0x80) {
            // An ASCII byte may begin a run of them.
            if (end - p >= 8 && allAscii8(reinterpret_cast<const char*>(p))) {
                for (int k = 0; k < 8; ++k) w[k] = char16_t(p[k]);
                w += 8;
                p += 8;
                continue;
            }
            *w++ = char16_t(b0);
            ++p;
            continue;
        }
        // The three-byte form (all of the BMP past U+07FF, Malayalam
        // included) on its own path.
        if ((b0 & 0xF0) == 0xE0 && end - p >= 3) {
            const std::uint32_t b1 = p[1];
            const std::uint32_t b2 = p[2];
            if ((b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) return std::nullopt;
            const std::uint32_t cp = ((b0 & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (b2 & 0x3F);
            if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
            *w++ = char16_t(cp);
            p += 3;
            continue;
        }
        int extra;
        std::uint32_t cp;
        std::uint32_t min;
        if ((b0 & 0xE0) == 0xC0) {
            extra = 1, cp = b0 & 0x1F, min = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2, cp = b0 & 0x0F, min = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3, cp = b0 & 0x07, min = 0x10000;
        } else {
            return std::nullopt;
        }
        if (end - p <= extra) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const std::uint32_t b = p[k];
            if ((b & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (b & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            *w++ = char16_t(0xD800 + (cp >> 10));
            *w++ = char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            *w++ = char16_t(cp);
        }
        p += extra + 1;
    }
    out.resize(std::size_t(w - out.data()));
    return out;
}

namespace {

// The UTF-8 bytes of ASCII (0-127) and of the Malayalam block (128 + code
// point - U+0D00), in the order they are written, and how many there are.
struct Encoded {
    std::uint32_t bytes;
    std::uint32_t size;
};

constexpr std::array<Encoded, 256> kCommonEncodings = [] {
    std::array<Encoded, 256> table{};
    for (std::uint32_t c = 0; c < 128; ++c) table[c] = {c, 1};
    for (std::uint32_t k = 0; k < 128; ++k) {
        const std::uint32_t cp = 0x0D00 + k;
        table[128 + k] = {(0xE0 | (cp >> 12)) | ((0x80 | ((cp >> 6) & 0x3F)) << 8) | ((0x80 | (cp & 0x3F)) << 16), 3};
    }
    return table;
}();

}  // namespace

void appendUtf8(std::string& out, std::u16string_view text) {
    // At most three bytes per UTF-16 unit (a pair's four bytes are two units'
    // worth), and one more because ASCII and Malayalam characters are stored
    // four bytes at a time: written in place, then cut to size.
    const std::size_t start = out.size();
    out.resize(start + text.size() * 3 + 1);
    auto* w = reinterpret_cast<unsigned char*>(out.data() + start);
    const char16_t* p = text.data();
    const char16_t* const end = p + text.size();
    while (p < end) {
        std::uint32_t cp = *p++;
        const std::uint32_t inBlock = cp - 0x0D00;
        if (cp < 0x80 || inBlock < 128) {
            // One path for text that mixes the two, taken from a table.
            const Encoded& e = kCommonEncodings[cp < 0x80 ? cp : 128 + inBlock];
            const std::uint32_t bytes = e.bytes;  // the first byte in the lowest bits
            if constexpr (std::endian::native == std::endian::little) {
                std::memcpy(w, &bytes, sizeof bytes);  // one store; the room has a byte to spare
            } else {
                w[0] = static_cast<unsigned char>(bytes);
                w[1] = static_cast<unsigned char>(bytes >> 8);
                w[2] = static_cast<unsigned char>(bytes >> 16);
            }
            w += e.size;
            continue;
        }
        if (cp < 0x800) {
            *w++ = static_cast<unsigned char>(0xC0 | (cp >> 6));
            *w++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
            continue;
        }
        if (cp >= 0xD800 && cp <= 0xDFFF) {
            if (cp <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (*p++ - 0xDC00);
                *w++ = static_cast<unsigned char>(0xF0 | (cp >> 18));
                *w++ = static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3F));
                *w++ = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
                *w++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
                continue;
            }
            cp = 0xFFFD;
        }
        *w++ = static_cast<unsigned char>(0xE0 | (cp >> 12));
        *w++ = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
        *w++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
    }
    out.resize(std::size_t(reinterpret_cast<char*>(w) - out.data()));
}

std::string encodeUtf8(std::u16string_view text) {
    std::string out;
    appendUtf8(out, text);
    return out;
}

std::optional<std::u16string> decodeUtf8SkippingBom(std::string_view bytes) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());
    return decodeUtf8(bytes);
}

}  // namespace pexira
