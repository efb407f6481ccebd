#include "export/correct_chandrakala.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <vector>

#include "export/target_tables.h"
#include "text/mltext.h"

namespace pexira {
namespace {

// Steps that can run in one pass with the same result as one after the
// other: a step of more than one code alone; else consecutive one-code steps,
// with different codes, none of them making the code a later one replaces.
struct StepGroup {
    std::vector<const Replacement*> steps;
    std::bitset<65536> first;  // the first characters of the steps' codes
};

std::vector<StepGroup> groupSteps(const ReplacementList& steps) {
    std::vector<StepGroup> groups;
    auto fits = [](const StepGroup& g, const Replacement& next) {
        if (next.find.size() != 1) return false;
        return std::all_of(g.steps.begin(), g.steps.end(), [&](const Replacement* s) {
            return s->find.size() == 1 && s->find != next.find && s->with.find(next.find[0]) == MlText::npos;
        });
    };
    for (const Replacement& step : steps) {
        if (groups.empty() || !fits(groups.back(), step)) groups.emplace_back();
        groups.back().steps.push_back(&step);
        groups.back().first.set(step.find[0]);
    }
    return groups;
}

const std::vector<StepGroup>& stepGroups() {
    static const std::vector<StepGroup> groups = groupSteps(chandrakalaSteps());
    return groups;
}

// The text as the steps rewrite it, each character with the position in the
// document of the character whose format it has (a replacement: the first
// character it replaced). Steps never touch line breaks.
struct Working {
    std::u16string text;
    std::vector<std::uint32_t> origin;
};

// One group over the whole text in one pass, left to right, without overlap,
// into `out` (whose buffers are reused). Returns the number of replacements.
std::size_t runGroup(const Working& in, Working& out, const StepGroup& group, const std::vector<bool>& malayalam) {
    const std::u16string_view text = in.text;
    auto matchAt = [&](std::size_t pos) -> const Replacement* {
        for (const Replacement* step : group.steps) {
            const std::size_t width = step->find.size();
            if (text.substr(pos, width) != step->find) continue;
            bool ml = true;
            for (std::size_t k = pos; k < pos + width && ml; ++k) ml = malayalam[in.origin[k]];
            if (ml) return step;
        }
        return nullptr;
    };
    out.text.clear();
    out.origin.clear();
    std::size_t from = 0;
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        if (!group.first.test(text[pos])) {
            ++pos;
            continue;
        }
        const Replacement* step = matchAt(pos);
        if (!step) {
            ++pos;
            continue;
        }
        out.text.append(text.substr(from, pos - from));
        out.origin.insert(out.origin.end(), in.origin.begin() + std::ptrdiff_t(from),
                          in.origin.begin() + std::ptrdiff_t(pos));
        out.text.append(step->with);
        out.origin.insert(out.origin.end(), step->with.size(), in.origin[pos]);
        ++count;
        pos += step->find.size();
        from = pos;
    }
    if (count == 0) return 0;
    out.text.append(text.substr(from));
    out.origin.insert(out.origin.end(), in.origin.begin() + std::ptrdiff_t(from), in.origin.end());
    return count;
}

// The document the working text stands for: runs of one format appended
// whole, each line break with the break kind and alignment of its paragraph.
RichText rebuilt(const RichText& document, const Working& w, const std::vector<RichText::Run>& runs,
                 const std::vector<std::uint32_t>& runOf) {
    const std::vector<RichText::Segment> segments = document.segments();
    const std::u16string_view text = w.text;
    RichText out;
    std::size_t segment = 0;
    for (std::size_t k = 0; k < text.size();) {
        if (text[k] == u'\r' && k + 1 < text.size() && text[k + 1] == u'\n') {
            // The breaks are the document's, in order.
            out.setLastParagraphAlignment(segments[segment].alignment);
            out.appendBreak(segments[segment].breakAfter, *runs[runOf[w.origin[k]]].format);
            ++segment;
            k += 2;
            continue;
        }
        const std::uint32_t run = runOf[w.origin[k]];
        std::size_t end = k + 1;
        while (end < text.size() && text[end] != u'\r' && runOf[w.origin[end]] == run) ++end;
        out.append(text.substr(k, end - k), *runs[run].format);
        k = end;
    }
    out.setLastParagraphAlignment(segments.back().alignment);
    return out;
}

}  // namespace

std::size_t correctChandrakala(RichText& document) {
    const std::u16string& text = document.text();
    const std::vector<StepGroup>& groups = stepGroups();
    // Nothing to correct is the common case: find out without building anything.
    std::bitset<65536> first;
    for (const StepGroup& g : groups) first |= g.first;
    if (std::none_of(text.begin(), text.end(), [&](char16_t c) { return first.test(c); })) return 0;

    const std::vector<RichText::Run> runs = document.runs();
    std::vector<bool> malayalam(text.size());
    std::vector<std::uint32_t> runOf(text.size());
    for (std::uint32_t r = 0; r < runs.size(); ++r) {
        const bool ml = isMalayalamFont(runs[r].format->fontName);
        for (std::size_t k = runs[r].start; k < runs[r].start + runs[r].length; ++k) {
            malayalam[k] = ml;
            runOf[k] = r;
        }
    }
    Working current{text, std::vector<std::uint32_t>(text.size())};
    for (std::uint32_t k = 0; k < current.origin.size(); ++k) current.origin[k] = k;
    Working next;
    next.text.reserve(text.size() + text.size() / 4);
    next.origin.reserve(text.size() + text.size() / 4);

    std::size_t replaced = 0;
    for (const StepGroup& group : groups) {
        const std::size_t count = runGroup(current, next, group, malayalam);
        if (count == 0) continue;
        replaced += count;
        std::swap(current, next);
    }
    if (replaced > 0) document = rebuilt(document, current, runs, runOf);
    return replaced;
}

bool correctChandrakalaCommand(Editor& editor) {
    RichText document = editor.richText();
    if (correctChandrakala(document) == 0) return false;
    const std::size_t caret = editor.selectionStart();
    editor.setRichText(document);
    editor.setSelection(std::min(caret, editor.length()), 0);
    return true;
}

}  // namespace pexira
