// Helpers shared by the RTF tests: building documents and describing them in a
// form whose differences are easy to read in a failure message.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "richtext/charformat.h"
#include "richtext/richtext.h"

namespace pexira::rtftest {

inline CharFormat mlFormat(double size = 12) { return CharFormat{u"ML-Pexira", size, false, false, false, false, 0}; }
inline CharFormat enFormat(double size = 10) { return CharFormat{u"Times New Roman", size, false, false, false, false, 0}; }

inline CharFormat with(CharFormat f, bool bold, bool italic = false, bool underline = false, bool strike = false,
                       std::uint32_t color = 0) {
    f.bold = bold;
    f.italic = italic;
    f.underline = underline;
    f.strike = strike;
    f.color = color;
    return f;
}

// Builds a document from the start.
class Doc {
public:
    Doc& text(std::u16string_view s, const CharFormat& f) {
        rt_.append(s, f);
        return *this;
    }
    // Ends the current paragraph, giving it `alignment`.
    Doc& par(Alignment alignment = Alignment::Left, const CharFormat& f = enFormat()) {
        rt_.setLastParagraphAlignment(alignment);
        rt_.appendBreak(BreakKind::Paragraph, f);
        return *this;
    }
    Doc& line(const CharFormat& f = enFormat()) {
        rt_.appendBreak(BreakKind::Line, f);
        return *this;
    }
    // Gives the last (unended) paragraph its alignment.
    Doc& align(Alignment alignment) {
        rt_.setLastParagraphAlignment(alignment);
        return *this;
    }
    const RichText& get() const { return rt_; }
    operator const RichText&() const { return rt_; }

private:
    RichText rt_;
};

inline std::string describeText(std::u16string_view s) {
    std::string out;
    for (const char16_t c : s) {
        if (c >= 0x20 && c < 0x7F && c != u'\\') {
            out += char(c);
        } else {
            char buf[12];
            std::snprintf(buf, sizeof buf, "\\x%04X", unsigned(c));
            out += buf;
        }
    }
    return out;
}

inline std::string describeFormat(const CharFormat& f) {
    std::string out = "<" + describeText(f.fontName);
    char buf[32];
    std::snprintf(buf, sizeof buf, " %gpt", f.pointSize);
    out += buf;
    if (f.bold) out += " b";
    if (f.italic) out += " i";
    if (f.underline) out += " u";
    if (f.strike) out += " s";
    std::snprintf(buf, sizeof buf, " #%06X>", unsigned(f.color));
    out += buf;
    return out;
}

// One line per segment: its alignment, its runs and how it ends. The format
// of the break characters is shown only when asked for.
inline std::string describe(const RichText& rt, bool breakFormats = false) {
    static const char* const kAlign[] = {"left", "right", "center"};
    std::string out;
    const auto runs = rt.runs();
    std::size_t r = 0;
    auto formatAt = [&](std::size_t pos) -> const CharFormat& {
        while (r + 1 < runs.size() && runs[r].start + runs[r].length <= pos) ++r;
        return *runs[r].format;
    };
    for (const RichText::Segment& seg : rt.segments()) {
        out += "[";
        out += kAlign[int(seg.alignment)];
        out += "]";
        std::size_t pos = seg.start;
        const std::size_t end = seg.start + seg.length;
        while (pos < end) {
            const CharFormat& f = formatAt(pos);
            const std::size_t pieceEnd = std::min(end, runs[r].start + runs[r].length);
            out += " " + describeFormat(f) + "\"" + describeText(std::u16string_view(rt.text()).substr(pos, pieceEnd - pos)) + "\"";
            pos = pieceEnd;
        }
        if (!seg.last) {
            out += seg.breakAfter == BreakKind::Line ? " <line" : " <par";
            if (breakFormats) out += " " + describeFormat(formatAt(end));
            out += ">";
        }
        out += "\n";
    }
    return out;
}

// Empty when the descriptions agree, else the first segment where they differ
// (shortened), for failure messages that stay readable on large documents.
inline std::string firstDifference(const RichText& actual, const RichText& expected, bool breakFormats = true) {
    const std::string a = describe(actual, breakFormats);
    const std::string e = describe(expected, breakFormats);
    if (a == e) return {};
    std::size_t i = 0;
    while (i < a.size() && i < e.size() && a[i] == e[i]) ++i;
    const std::size_t from = i > 120 ? i - 120 : 0;
    return "at description offset " + std::to_string(i) + "\n  actual:   ..." + a.substr(from, 240) +
           "\n  expected: ..." + e.substr(from, 240);
}

}  // namespace pexira::rtftest
