/*
 * Keeps a document as one UTF-16 string in which every break is CR LF, plus two sorted side
 * tables. Spans hold a start offset and an index into a palette of distinct formats. Blocks, one
 * per segment between breaks, hold that segment's alignment and the kind of break that ends it.
 * The building calls (append, appendBreak, adoptPlain) extend the text and push spans and blocks
 * at the end, while the editing calls (applyFormat, replace, slice) rebuild the span list and
 * splice blocks. Positions passed in go through clip or snap first, and position lookups are
 * binary searches over start offsets, which rely on the first span and the first block starting at
 * 0.
 */
#include "richtext/richtext.h"

#include <algorithm>
#include <functional>

#include "richtext/breaks.h"

namespace pexira {
namespace {

// Folds one span's value into a range attribute: the first span sets it, and a later span that
// differs clears it for good, since an emptied field is never set again. For bold over spans true,
// true, false the field ends empty; over true, true it stays true.
template <typename T>
void mergeField(std::optional<T>& field, bool& first, const T& value) {
    if (first) {
        field = value;
    } else if (field && !(*field == value)) {
        field.reset();
    }
}

}  // namespace

// Hashes the fields that rangeFormat merges: font name, size, the four style flags packed into the
// low four bits, and colour. Each part after the name is folded into h with shifts and an added
// constant rather than a plain XOR.
std::size_t RichText::FormatHash::operator()(const CharFormat& f) const {
    std::size_t h = std::hash<std::u16string>{}(f.fontName);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<double>{}(f.pointSize));
    mix(std::size_t(f.bold) | std::size_t(f.italic) << 1 | std::size_t(f.underline) << 2 |
        std::size_t(f.strike) << 3);
    mix(f.color);
    return h;
}

// Copies text in chunks: when a break is found, everything since the previous one is appended at
// once, then CR LF. For "a\rb\n\r\nc" the result is "a\r\nb\r\n\r\nc": the lone CR and the lone LF
// each grow to two characters, and the CR LF pair is copied once.
std::u16string RichText::normalizeBreaks(std::u16string_view text) {
    std::u16string out;
    // Extra room for lone breaks that grow from one character to two.
    out.reserve(text.size() + text.size() / 16 + 16);
    std::size_t copied = 0;  // text before this is in `out`
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // Every character strictly between CR and U+2028 is ordinary, so one pair of comparisons
        // skips it.
        if (c > u'\r' && c < u'\u2028') continue;
        // What is left here are control characters below CR and characters from U+2028 up; only
        // four of them are breaks.
        if (c != u'\r' && c != u'\n' && c != u'\u2028' && c != u'\u2029') continue;
        out.append(text, copied, i - copied);
        out += u"\r\n";
        // A CR directly followed by LF is one break, so the LF is consumed with it.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        copied = i + 1;
    }
    out.append(text, copied);
    return out;
}

RichText RichText::plain(std::u16string_view text, const CharFormat& format) {
    RichText r;
    r.append(text, format);
    return r;
}

// Returns the text itself, moved rather than copied, when every break in it is already a CR LF
// pair. The first lone CR, lone LF or separator it finds hands the whole text to normalizeBreaks
// instead.
std::u16string withNormalBreaks(std::u16string&& text) {
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = text[i];
        if (c > u'\r' && c < u'\u2028') continue;
        // A CR LF pair is already in normal form, so both characters are skipped.
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
            ++i;
            continue;
        }
        if (c == u'\r' || c == u'\n' || c == u'\u2028' || c == u'\u2029') return RichText::normalizeBreaks(text);
    }
    return std::move(text);
}

// An empty text gives the default document with no span, just as plain() of an empty text does,
// because append ignores empty text.
RichText RichText::adoptPlain(std::u16string&& text, const CharFormat& format) {
    RichText r;
    if (text.empty()) return r;
    r.text_ = withNormalBreaks(std::move(text));
    // One block is added after each LF, and the single span covers the whole text.
    r.pushBreakBlocks(0);
    r.pushSpan(0, r.intern(format));
    return r;
}

void RichText::reserve(std::size_t characters) { text_.reserve(characters); }

// Example: in "a\r\nb" position 2 lies between CR and LF and becomes 3; a position past the end
// becomes size().
std::size_t RichText::snap(std::size_t pos) const {
    if (pos > text_.size()) return text_.size();
    if (pos > 0 && pos < text_.size() && text_[pos - 1] == u'\r' && text_[pos] == u'\n') return pos + 1;
    return pos;
}

// Clamps a range to the text and widens it over any break it cuts. In "ab\r\nc", pos 2 with len 1
// ends between CR and LF, so the end snaps to 4 and len becomes 2. Bounding len by size() first
// keeps pos + len from wrapping when len is huge.
void RichText::clip(std::size_t& pos, std::size_t& len) const {
    const std::size_t end = snap(std::min(text_.size(), pos + std::min(len, text_.size())));
    pos = snap(pos);
    len = end > pos ? end - pos : 0;
}

// Returns the palette index of an equal format, adding the format if it is new. paletteIndex_ maps
// each entry back to its index, so equal formats share one entry. Entries are only appended here,
// so an index once returned stays valid.
std::uint32_t RichText::intern(const CharFormat& format) {
    auto it = paletteIndex_.find(format);
    if (it != paletteIndex_.end()) return it->second;
    const auto index = std::uint32_t(palette_.size());
    palette_.push_back(format);
    paletteIndex_.emplace(format, index);
    return index;
}

// Finds the last span whose start is at or before pos by binary search on the starts. With spans
// starting at 0, 5 and 9, pos 5 gives 1 and pos 4 gives 0. This needs spans_ to be non-empty with
// its first span at 0.
std::size_t RichText::spanIndexAt(std::size_t pos) const {
    auto it = std::upper_bound(spans_.begin(), spans_.end(), pos,
                               [](std::size_t p, const Span& s) { return p < s.start; });
    return std::size_t(it - spans_.begin()) - 1;
}

// A span ends where the next one starts; the last span runs to the end of the text.
std::size_t RichText::spanEnd(std::size_t i) const {
    return i + 1 < spans_.size() ? spans_[i + 1].start : text_.size();
}

// Same search over blocks. A position just after a break belongs to the segment that begins there.
std::size_t RichText::segmentIndexAt(std::size_t pos) const {
    auto it = std::upper_bound(blocks_.begin(), blocks_.end(), pos,
                               [](std::size_t p, const Block& b) { return p < b.start; });
    return std::size_t(it - blocks_.begin()) - 1;
}

// Adds one block after every LF at or past from, each starting just after its LF and taking the
// alignment of the current last block. Breaks in text_ are only ever CR LF, so each LF stands for
// exactly one break.
void RichText::pushBreakBlocks(std::size_t from) {
    const Alignment alignment = blocks_.back().alignment;
    for (std::size_t i = text_.find(u'\n', from); i != std::u16string::npos; i = text_.find(u'\n', i + 1)) {
        blocks_.push_back({i + 1, alignment, BreakKind::Paragraph});
    }
}

// Keeps neighbouring spans in distinct formats and avoids empty spans. An equal format simply
// extends the last span. A new span at the same start as the last one replaces that span's format,
// and merges with the span before it if they now match. Example: with spans {0,A},{5,B},
// pushSpan(5, A) leaves just {0,A}.
void RichText::pushSpan(std::size_t start, std::uint32_t format) {
    if (!spans_.empty() && spans_.back().format == format) return;
    if (!spans_.empty() && spans_.back().start == start) {
        spans_.back().format = format;
        if (spans_.size() > 1 && spans_[spans_.size() - 2].format == format) spans_.pop_back();
        return;
    }
    spans_.push_back({start, format});
}

// A pos at or past the end is read as the last character, so the text must not be empty.
const CharFormat& RichText::formatAt(std::size_t pos) const {
    return palette_[spans_[spanIndexAt(std::min(pos, text_.size() - 1))].format];
}

// Each run points into palette_; the pointers hold only until the palette grows, which intern may
// do on any later edit.
std::vector<RichText::Run> RichText::runs() const {
    std::vector<Run> out;
    out.reserve(spans_.size());
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        out.push_back({spans_[i].start, spanEnd(i) - spans_[i].start, &palette_[spans_[i].format]});
    }
    return out;
}

// Only the spans that overlap the clipped range are walked, starting from the one that holds pos.
// A range that is empty after clipping returns no field set.
RangeFormat RichText::rangeFormat(std::size_t pos, std::size_t len) const {
    RangeFormat r;
    clip(pos, len);
    if (len == 0) return r;
    bool first = true;
    for (std::size_t i = spanIndexAt(pos); i < spans_.size() && spans_[i].start < pos + len; ++i) {
        const CharFormat& f = palette_[spans_[i].format];
        mergeField(r.fontName, first, f.fontName);
        mergeField(r.pointSize, first, f.pointSize);
        mergeField(r.bold, first, f.bold);
        mergeField(r.italic, first, f.italic);
        mergeField(r.underline, first, f.underline);
        mergeField(r.strike, first, f.strike);
        mergeField(r.color, first, f.color);
        // first is cleared only after all seven fields, so every field treats the first span the
        // same way.
        first = false;
    }
    return r;
}

// Rebuilds the span list in one pass. Spans outside the range are copied as they are. A span that
// overlaps the range is cut into up to three pieces: the part before pos in its own format, the
// overlap in its format after the change, and the part after the range in its own format again.
// With one span {0,A} over 10 characters, a change at pos 3 with len 4 gives {0,A},{3,A'},{7,A}.
// The change is applied to each overlapping span's own format, so what the change leaves alone
// stays mixed.
void RichText::applyFormat(std::size_t pos, std::size_t len, const FormatChange& change) {
    clip(pos, len);
    if (len == 0) return;
    const std::size_t end = pos + len;
    std::vector<Span> out;
    out.reserve(spans_.size() + 2);
    auto push = [&out](std::size_t start, std::uint32_t format) {
        // Starts only rise in this loop, so merging equal neighbours is all it takes to keep spans
        // distinct.
        if (!out.empty() && out.back().format == format) return;
        out.push_back({start, format});
    };
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        const std::size_t s = spans_[i].start;
        const std::size_t e = spanEnd(i);
        const std::uint32_t f = spans_[i].format;
        if (e <= pos || s >= end) {
            push(s, f);
            continue;
        }
        if (s < pos) push(s, f);
        CharFormat changed = palette_[f];
        change.applyTo(changed);
        // The changed format is interned, so equal results from different spans share one palette
        // entry and merge in push.
        push(std::max(s, pos), intern(changed));
        if (e > end) push(end, f);
    }
    spans_ = std::move(out);
}

// A segment other than the last ends two characters before the next block starts, which leaves its
// CR LF out of its length.
std::vector<RichText::Segment> RichText::segments() const {
    std::vector<Segment> out;
    out.reserve(blocks_.size());
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        const bool last = i + 1 == blocks_.size();
        const std::size_t start = blocks_[i].start;
        const std::size_t end = last ? text_.size() : blocks_[i + 1].start - 2;
        out.push_back({start, end - start, blocks_[i].alignment, blocks_[i].breakAfter, last});
    }
    return out;
}

// Snapping first puts a position between CR and LF into the segment after the break.
Alignment RichText::alignmentAt(std::size_t pos) const { return blocks_[segmentIndexAt(snap(pos))].alignment; }

void RichText::setAlignment(std::size_t pos, std::size_t len, Alignment alignment) {
    clip(pos, len);
    std::size_t first = segmentIndexAt(pos);
    // pos + len selects the segment that holds the end, so a range that ends just after a break
    // also reaches the segment that begins there.
    std::size_t last = segmentIndexAt(pos + len);
    // A paragraph may span several segments joined by line breaks.
    while (first > 0 && blocks_[first - 1].breakAfter == BreakKind::Line) --first;
    while (last + 1 < blocks_.size() && blocks_[last].breakAfter == BreakKind::Line) ++last;
    // Every segment from first to last gets the alignment, including segments joined by line
    // breaks at either end.
    for (std::size_t i = first; i <= last; ++i) blocks_[i].alignment = alignment;
}

void RichText::append(std::u16string_view text, const CharFormat& format) {
    if (text.empty()) return;
    const std::size_t start = text_.size();
    // Text with no break characters is appended as it is and adds no blocks.
    if (text.find_first_of(u"\r\n\u2028\u2029") == std::u16string_view::npos) {
        text_.append(text);
    } else {
        if (text_.empty()) text_ = normalizeBreaks(text);  // no second copy of a whole document
        else text_ += normalizeBreaks(text);
        // The search starts at the old end, so breaks already in the text are not counted twice.
        pushBreakBlocks(start);
    }
    // On an empty document this creates the first span at 0.
    pushSpan(start, intern(format));
}

// The break closes the current last segment with the given kind and opens a new one with the same
// alignment. The CR LF itself takes format.
void RichText::appendBreak(BreakKind kind, const CharFormat& format) {
    const std::size_t start = text_.size();
    text_ += u"\r\n";
    blocks_.back().breakAfter = kind;
    blocks_.push_back({text_.size(), blocks_.back().alignment, BreakKind::Paragraph});
    pushSpan(start, intern(format));
}

void RichText::append(const RichText& other) {
    if (other.empty()) return;
    const std::size_t offset = text_.size();
    text_ += other.text_;
    // Formats are interned again into this palette, because palette indices differ between
    // documents.
    for (std::size_t i = 0; i < other.spans_.size(); ++i) {
        pushSpan(offset + other.spans_[i].start, intern(other.palette_[other.spans_[i].format]));
    }
    // The other document's first segment continues this document's last segment. So it contributes
    // its break kind, and its alignment only when this document was empty. Its later blocks are
    // copied with their starts shifted by the old length.
    const Block tail = other.blocks_.front();
    if (offset == 0) blocks_.back().alignment = tail.alignment;
    blocks_.back().breakAfter = tail.breakAfter;
    for (std::size_t i = 1; i < other.blocks_.size(); ++i) {
        Block b = other.blocks_[i];
        b.start += offset;
        blocks_.push_back(b);
    }
}

// Walks back from the last segment through segments that end in line breaks, so every segment of
// the final paragraph gets the alignment.
void RichText::setLastParagraphAlignment(Alignment alignment) {
    std::size_t i = blocks_.size() - 1;
    blocks_[i].alignment = alignment;
    while (i > 0 && blocks_[i - 1].breakAfter == BreakKind::Line) blocks_[--i].alignment = alignment;
}

// The copy has its own palette, holding only the formats its spans use. Its blocks are those of
// the segments the range touches, shifted so the first starts at 0. The last block is marked as
// ending in a paragraph break, because it ends the slice's text.
RichText RichText::slice(std::size_t pos, std::size_t len) const {
    clip(pos, len);
    RichText out;
    if (len == 0) return out;
    const std::size_t end = pos + len;
    out.text_ = text_.substr(pos, len);
    for (std::size_t i = spanIndexAt(pos); i < spans_.size() && spans_[i].start < end; ++i) {
        out.pushSpan(std::max(spans_[i].start, pos) - pos, out.intern(palette_[spans_[i].format]));
    }
    const std::size_t first = segmentIndexAt(pos);
    const std::size_t last = segmentIndexAt(end);
    out.blocks_.assign(blocks_.begin() + std::ptrdiff_t(first), blocks_.begin() + std::ptrdiff_t(last + 1));
    // The first block may start before pos; setting it to pos makes it 0 after the shift.
    out.blocks_.front().start = pos;
    for (Block& b : out.blocks_) b.start -= pos;
    out.blocks_.back().breakAfter = BreakKind::Paragraph;
    return out;
}

// Replaces the clipped range with the text, spans and paragraphs of with. Blocks are spliced
// first: the blocks of breaks inside the range are dropped, with's inner blocks are inserted
// shifted to pos, and later blocks move by delta - len. Spans are then rebuilt from three sources:
// the old spans before pos, with's spans interned again, and the old spans from end on.
void RichText::replace(std::size_t pos, std::size_t len, const RichText& with) {
    clip(pos, len);
    const std::size_t end = pos + len;
    const std::size_t delta = with.size();

    // Paragraphs: a segment that keeps text of the document before (or after)
    // the replaced range keeps that text's alignment; one made only of new
    // text takes the alignment it had there.
    const std::size_t first = segmentIndexAt(pos);
    // The number of breaks inside the range; each of them ends a segment that goes away.
    const std::size_t removed = segmentIndexAt(end) - first;
    // tail is the segment holding end. Its text after end becomes the end of whichever new segment
    // comes last.
    const Block tail = blocks_[first + removed];
    const bool prefixEmpty = pos == blocks_[first].start;
    // tailEnd is where tail's text ends, before its break. suffixEmpty means no old text of tail
    // follows the range.
    const std::size_t tailEnd = first + removed + 1 < blocks_.size() ? blocks_[first + removed + 1].start - 2 : text_.size();
    const bool suffixEmpty = end == tailEnd && !with.empty();
    const bool multi = with.blocks_.size() > 1;
    std::vector<Block> middle;
    if (multi) {
        for (std::size_t i = 1; i < with.blocks_.size(); ++i) {
            Block b = with.blocks_[i];
            b.start += pos;
            middle.push_back(b);
        }
        // The last inserted segment ends in tail's old text and old break. So it keeps tail's
        // alignment unless no old text follows.
        if (!suffixEmpty) middle.back().alignment = tail.alignment;
        middle.back().breakAfter = tail.breakAfter;
    }
    // The first segment takes with's first alignment only when it keeps no old text before pos and
    // the new text either starts further segments or fills this one to its end.
    if (prefixEmpty && !with.empty() && (multi || suffixEmpty)) blocks_[first].alignment = with.blocks_.front().alignment;
    // When with has no breaks, the first segment now ends where tail ended, with tail's break.
    blocks_[first].breakAfter = multi ? with.blocks_.front().breakAfter : tail.breakAfter;
    blocks_.erase(blocks_.begin() + std::ptrdiff_t(first + 1), blocks_.begin() + std::ptrdiff_t(first + removed + 1));
    // Example: for "ab\r\ncd" with blocks at 0 and 4, replace(1, 4, "X") gives removed 1. Block 4
    // is erased and block 0 takes tail's break, leaving "aXd" as one segment in the first
    // segment's alignment.
    for (std::size_t i = first + 1; i < blocks_.size(); ++i) blocks_[i].start = blocks_[i].start - len + delta;
    blocks_.insert(blocks_.begin() + std::ptrdiff_t(first + 1), middle.begin(), middle.end());

    // Formats.
    std::vector<Span> out;
    out.reserve(spans_.size() + with.spans_.size() + 1);
    auto push = [&out](std::size_t start, std::uint32_t format) {
        if (!out.empty() && out.back().format == format) return;
        out.push_back({start, format});
    };
    std::size_t i = 0;
    for (; i < spans_.size() && spans_[i].start < pos; ++i) push(spans_[i].start, spans_[i].format);
    // with's spans are shifted to pos; push merges the first one into the span before it when the
    // formats match.
    for (const Span& s : with.spans_) push(pos + s.start, intern(with.palette_[s.format]));
    // When old text follows the range, its format resumes at the end of the new text, taken from
    // the span that holds end. The spans after that shift by delta - len.
    if (end < text_.size()) {
        const std::size_t j = spanIndexAt(end);
        push(pos + delta, spans_[j].format);
        for (std::size_t k = j + 1; k < spans_.size(); ++k) push(spans_[k].start - len + delta, spans_[k].format);
    }
    spans_ = std::move(out);
    // This comes last, because the span and block steps above read the size of the old text.
    text_.replace(pos, len, with.text_);
}

// Wraps the text in a one-format document, so its breaks are normalized and turned into blocks
// like any other.
void RichText::replace(std::size_t pos, std::size_t len, std::u16string_view text, const CharFormat& format) {
    replace(pos, len, plain(text, format));
}

// An empty replacement removes the range and joins the segments at its two ends into one.
void RichText::erase(std::size_t pos, std::size_t len) { replace(pos, len, RichText()); }

// Formats are compared by value, because the two palettes may number the same format differently.
// The last segment's break kind is left out, since nothing follows it.
bool RichText::operator==(const RichText& other) const {
    if (text_ != other.text_) return false;
    if (spans_.size() != other.spans_.size()) return false;
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        if (spans_[i].start != other.spans_[i].start) return false;
        if (!(palette_[spans_[i].format] == other.palette_[other.spans_[i].format])) return false;
    }
    if (blocks_.size() != other.blocks_.size()) return false;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        if (blocks_[i].alignment != other.blocks_[i].alignment) return false;
        if (i + 1 < blocks_.size() && blocks_[i].breakAfter != other.blocks_[i].breakAfter) return false;
    }
    return true;
}

}  // namespace pexira
