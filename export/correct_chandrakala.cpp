#include "export/correct_chandrakala.h"

#include <algorithm>
#include <vector>

#include "export/target_tables.h"
#include "text/mltext.h"

namespace pexira {
namespace {

// One step over the whole document, in one pass: the text between
// occurrences is copied in slices, so the cost is linear in the document.
std::size_t replaceInMalayalam(RichText& document, const Replacement& step) {
    const std::u16string& text = document.text();
    const std::size_t width = step.find.size();
    std::size_t pos = text.find(step.find);
    if (pos == std::u16string::npos) return 0;

    std::vector<bool> malayalam(text.size(), false);
    for (const RichText::Run& run : document.runs()) {
        if (isMalayalamFont(run.format->fontName)) {
            std::fill_n(malayalam.begin() + std::ptrdiff_t(run.start), run.length, true);
        }
    }
    std::vector<std::size_t> matches;
    while (pos != std::u16string::npos) {
        const auto first = malayalam.begin() + std::ptrdiff_t(pos);
        if (std::all_of(first, first + std::ptrdiff_t(width), [](bool b) { return b; })) {
            matches.push_back(pos);
            pos = text.find(step.find, pos + width);
        } else {
            pos = text.find(step.find, pos + 1);
        }
    }
    if (matches.empty()) return 0;

    RichText out;
    // The pieces bring their paragraphs along, but a replacement at the very
    // start has none: give the first paragraph its alignment.
    out.setLastParagraphAlignment(document.alignmentAt(0));
    std::size_t from = 0;
    for (const std::size_t m : matches) {
        if (m > from) out.append(document.slice(from, m - from));
        out.append(step.replace, document.formatAt(m));
        from = m + width;
    }
    if (from < text.size()) out.append(document.slice(from, text.size() - from));
    document = std::move(out);
    return matches.size();
}

}  // namespace

std::size_t correctChandrakala(RichText& document) {
    std::size_t replaced = 0;
    for (const Replacement& step : chandrakalaSteps()) replaced += replaceInMalayalam(document, step);
    return replaced;
}

}  // namespace pexira
