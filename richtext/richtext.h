// The rich-text model: plain text with runs of character formats and
// paragraph alignment. Positions are offsets into the plain text, where every
// line break is the two characters CR LF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "richtext/charformat.h"

namespace pexira {

enum class BreakKind : std::uint8_t { Paragraph, Line };

class RichText {
public:
    // A maximal stretch of text in one format.
    struct Run {
        std::size_t start;
        std::size_t length;
        const CharFormat* format;
    };

    // A stretch of text between two breaks (or the ends of the text), without
    // its break. `breakAfter` says how it ends; the last segment ends the text.
    struct Segment {
        std::size_t start;
        std::size_t length;
        Alignment alignment;
        BreakKind breakAfter;
        bool last;
    };

    RichText() = default;

    // Text in one format. CR LF, a lone CR, a lone LF and the Unicode line
    // and paragraph separators each become one paragraph break.
    static RichText plain(std::u16string_view text, const CharFormat& format);
    // plain(), taking over the text's storage when its breaks are CR LF.
    static RichText adoptPlain(std::u16string&& text, const CharFormat& format);

    // Turns CR LF, lone CR, lone LF, U+2028 and U+2029 into CR LF.
    static std::u16string normalizeBreaks(std::u16string_view text);

    const std::u16string& text() const { return text_; }
    std::size_t size() const { return text_.size(); }
    bool empty() const { return text_.empty(); }

    // A position between the CR and the LF of a break counts as after the LF.
    std::size_t snap(std::size_t pos) const;

    // Formats.
    const CharFormat& formatAt(std::size_t pos) const;  // pos < size()
    std::vector<Run> runs() const;
    std::size_t runCount() const { return spans_.size(); }
    // Attributes over [pos, pos + len), len > 0: fields that differ are empty.
    RangeFormat rangeFormat(std::size_t pos, std::size_t len) const;
    void applyFormat(std::size_t pos, std::size_t len, const FormatChange& change);

    // Paragraphs.
    std::vector<Segment> segments() const;
    Alignment alignmentAt(std::size_t pos) const;
    // Sets the alignment of every paragraph that [pos, pos + len) touches.
    void setAlignment(std::size_t pos, std::size_t len, Alignment alignment);

    // Building at the end.
    void reserve(std::size_t characters);
    void append(std::u16string_view text, const CharFormat& format);
    void append(const RichText& other);
    void appendBreak(BreakKind kind, const CharFormat& format);
    // Sets the alignment of the last paragraph (the segments after the last
    // paragraph break).
    void setLastParagraphAlignment(Alignment alignment);

    // Editing.
    void replace(std::size_t pos, std::size_t len, const RichText& with);
    void replace(std::size_t pos, std::size_t len, std::u16string_view text, const CharFormat& format);
    void erase(std::size_t pos, std::size_t len);
    RichText slice(std::size_t pos, std::size_t len) const;

    // Same text, same formats character by character, same paragraphs.
    bool operator==(const RichText& other) const;

private:
    struct Span {
        std::size_t start;
        std::uint32_t format;
    };
    struct Block {
        std::size_t start = 0;  // offset of the segment's first character
        Alignment alignment = Alignment::Left;
        BreakKind breakAfter = BreakKind::Paragraph;
    };
    struct FormatHash {
        std::size_t operator()(const CharFormat& f) const;
    };

    std::uint32_t intern(const CharFormat& format);
    std::size_t spanIndexAt(std::size_t pos) const;
    std::size_t spanEnd(std::size_t i) const;
    std::size_t segmentIndexAt(std::size_t pos) const;
    void pushSpan(std::size_t start, std::uint32_t format);
    void pushBreakBlocks(std::size_t from);
    void clip(std::size_t& pos, std::size_t& len) const;

    std::u16string text_;
    std::vector<Span> spans_;                 // sorted by start; the first starts at 0
    std::vector<Block> blocks_{Block{}};      // one per segment (breaks + 1), sorted by start
    std::vector<CharFormat> palette_;
    std::unordered_map<CharFormat, std::uint32_t, FormatHash> paletteIndex_;
};

}  // namespace pexira
