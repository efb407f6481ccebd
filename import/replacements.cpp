/*
 * Applies replacement steps in order, each to the result of the one before: replaceInText on a
 * bare code string, replaceInDocument on a formatted document. The document version keeps two
 * ranges current across steps: the inserted range the caller passed, and the range changed so far.
 * It does this by recording each step's occurrences and mapping positions through them. Outside
 * the inserted range, only codes in a Malayalam font may be replaced.
 */
#include "import/replacements.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "text/mltext.h"

namespace pexira::import {
namespace {

// One replaced match: where it starts in the text before the step, and its length before and
// after.
struct Occurrence {
    std::size_t pos;
    std::size_t oldLength;
    std::size_t newLength;
};

// Where a position of the text before a step lies after it. A position
// inside an occurrence goes to the start of its replacement, or to the end
// when `towardsEnd`.
std::size_t mapPosition(std::size_t q, const std::vector<Occurrence>& occurrences, bool towardsEnd) {
    // Occurrences must be in ascending order. Example: one occurrence at 5 replacing 3 codes with
    // 1. q = 10 maps to 8, and q = 8 maps to 6. q = 6 maps to 5, or to 6 towards the end. q = 5
    // stays 5.
    std::ptrdiff_t shift = 0;
    for (const Occurrence& o : occurrences) {
        if (o.pos >= q) break;
        if (o.pos + o.oldLength <= q) {
            shift += std::ptrdiff_t(o.newLength) - std::ptrdiff_t(o.oldLength);
            continue;
        }
        return std::size_t(std::ptrdiff_t(o.pos) + shift) + (towardsEnd ? o.newLength : 0);
    }
    return std::size_t(std::ptrdiff_t(q) + shift);
}

TextRange mapRange(const TextRange& range, const std::vector<Occurrence>& occurrences) {
    const std::size_t start = mapPosition(range.start, occurrences, false);
    // The max keeps the length from going below zero should the mapped end fall before the start.
    const std::size_t end = std::max(start, mapPosition(range.end(), occurrences, true));
    return TextRange{start, end - start};
}

bool replaceable(const RichText& document, std::size_t pos, std::size_t length, const TextRange& inserted) {
    for (std::size_t i = pos; i < pos + length; ++i) {
        // Codes of the inserted text are always replaceable; every other code must be in a
        // Malayalam font. An empty match passes.
        if (i >= inserted.start && i < inserted.end()) continue;
        if (!isMalayalamFont(document.formatAt(i).fontName)) return false;
    }
    return true;
}

}  // namespace

MlText replaceInText(MlText text, std::span<const ReplacementRow> steps) {
    for (const ReplacementRow& step : steps) {
        std::size_t at = text.find(step.find);
        // A step that finds nothing leaves the text as it is. Matches are taken left to right
        // without overlap, and later steps see the replaced text.
        if (at == MlText::npos) continue;
        MlText out;
        out.reserve(text.size());
        std::size_t last = 0;
        for (; at != MlText::npos; at = text.find(step.find, last)) {
            out.append(text, last, at - last);
            out += step.with;
            last = at + step.find.size();
        }
        out.append(text, last);
        text = std::move(out);
    }
    return text;
}

std::optional<TextRange> replaceInDocument(RichText& document, std::span<const ReplacementRow> steps,
                                           TextRange& inserted) {
    std::optional<TextRange> changed;
    std::vector<Occurrence> occurrences;
    // Where each step's first code stands, by that code: each step walks the
    // positions of its own first code instead of the whole text, until a step
    // changes the text.
    std::vector<std::uint16_t> groupOf(0x10000, 0);  // 0: no step starts with the code
    std::size_t groups = 0;
    for (const ReplacementRow& step : steps) {
        // Group numbers start at 1 so that 0 can mean no step. Steps that share a first code share
        // one candidate list.
        if (!step.find.empty() && groupOf[step.find[0]] == 0) groupOf[step.find[0]] = std::uint16_t(++groups);
    }
    std::vector<std::vector<std::size_t>> candidates(groups);
    bool stale = true;
    for (const ReplacementRow& step : steps) {
        if (step.find.empty()) continue;
        // Fetched anew for each step, since a step that changes the document replaces it at the
        // end.
        const std::u16string& text = document.text();
        // The index is rebuilt only after a step has changed the document; a step with no match
        // leaves it valid for the next.
        if (stale) {
            for (std::vector<std::size_t>& positions : candidates) positions.clear();
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (const std::uint16_t g = groupOf[text[i]]) candidates[g - 1].push_back(i);
            }
            stale = false;
        }
        occurrences.clear();
        const std::u16string_view find = step.find;
        std::size_t free = 0;  // occurrences do not overlap
        for (std::size_t at : candidates[groupOf[find[0]] - 1]) {
            // Example: "aa" in "aaa" has candidates 0, 1 and 2. 0 matches and sets free to 2, so 1
            // is skipped, and 2 fails the comparison.
            if (at < free) continue;
            if (std::u16string_view(text).substr(at, find.size()) != find) continue;
            if (!replaceable(document, at, find.size(), inserted)) continue;
            occurrences.push_back({at, find.size(), step.with.size()});
            free = at + find.size();
        }
        if (occurrences.empty()) continue;
        stale = true;

        RichText out;
        out.setLastParagraphAlignment(document.alignmentAt(0));
        std::size_t last = 0;
        for (const Occurrence& o : occurrences) {
            if (o.pos > last) out.append(document.slice(last, o.pos - last));
            // Each replacement takes the format of the code its match began with.
            out.append(step.with, document.formatAt(o.pos));
            last = o.pos + o.oldLength;
        }
        if (last < document.size()) out.append(document.slice(last, document.size() - last));

        inserted = mapRange(inserted, occurrences);
        TextRange touched{mapPosition(occurrences.front().pos, occurrences, false), 0};
        const Occurrence& back = occurrences.back();
        // Example: occurrences at 5 (3 codes to 1) and 20 (2 codes to 4). touched starts at 5. The
        // last occurrence maps to 18, so touched ends at 18 + 4 = 22, giving length 17.
        touched.length = mapPosition(back.pos, occurrences, false) + back.newLength - touched.start;
        if (changed) {
            // The range from earlier steps is first moved into this step's positions, then widened
            // to cover touched.
            const TextRange before = mapRange(*changed, occurrences);
            const std::size_t start = std::min(before.start, touched.start);
            const std::size_t end = std::max(before.end(), touched.end());
            changed = TextRange{start, end - start};
        } else {
            changed = touched;
        }
        document = std::move(out);
    }
    // Empty when no step replaced anything, and pasteFrom then skips writeBack.
    return changed;
}

}  // namespace pexira::import
