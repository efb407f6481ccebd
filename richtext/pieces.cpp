#include "richtext/pieces.h"

namespace pexira {

std::vector<RichText> cutAtParagraphs(RichText&& whole, std::size_t size) {
    std::vector<RichText> pieces;
    if (whole.size() <= size) {
        pieces.push_back(std::move(whole));
        return pieces;
    }
    std::size_t start = 0;
    for (const RichText::Segment& segment : whole.segments()) {
        if (segment.last) break;
        const std::size_t after = segment.start + segment.length + 2;  // past its CR LF
        if (segment.breakAfter == BreakKind::Paragraph && after - start >= size) {
            pieces.push_back(whole.slice(start, after - start));
            start = after;
        }
    }
    if (start < whole.size()) pieces.push_back(whole.slice(start, whole.size() - start));
    // Freed now: a move-assigned empty string would keep the text's buffer.
    { const RichText freed = std::move(whole); }
    return pieces;
}

}  // namespace pexira
