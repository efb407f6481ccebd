#include "richtext/autoformat.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "text/mltext.h"

namespace pexira {
namespace {

bool usableSize(double size) { return std::isfinite(size) && size > 0; }

// The change that gives a run of the language the defaults (fields that cannot
// be applied are left unset).
FormatChange defaultsChange(bool malayalam, const DefaultFonts& d) {
    FormatChange change;
    const std::u16string& font = malayalam ? d.malayalamFont : d.englishFont;
    const double size = malayalam ? d.malayalamSize : d.englishSize;
    if (!font.empty()) change.fontName = font;
    if (usableSize(size)) change.pointSize = size;
    return change;
}

}  // namespace

CharFormat autoFormatted(const CharFormat& format, const DefaultFonts& defaults) {
    CharFormat out = format;
    defaultsChange(isMalayalamFont(format.fontName), defaults).applyTo(out);
    return out;
}

AutoFormatResult autoFormat(const RichText& text, const DefaultFonts& defaults, Progress& progress) {
    ProgressScope scope(progress, u"Please wait.... Autoformating");
    AutoFormatResult result;
    const FormatChange toMalayalam = defaultsChange(true, defaults);
    const FormatChange toEnglish = defaultsChange(false, defaults);

    // Each distinct format is looked at once: the runs point into the text's palette.
    struct Mapped {
        CharFormat format;
        bool malayalam;
        bool changed;
    };
    std::unordered_map<const CharFormat*, Mapped> mapped;
    auto map = [&](const CharFormat* f) -> const Mapped& {
        auto it = mapped.find(f);
        if (it != mapped.end()) return it->second;
        const bool malayalam = isMalayalamFont(f->fontName);
        CharFormat out = *f;
        (malayalam ? toMalayalam : toEnglish).applyTo(out);
        const bool changed = !(out == *f);
        return mapped.emplace(f, Mapped{std::move(out), malayalam, changed}).first->second;
    };

    const std::vector<RichText::Run> runs = text.runs();
    const std::u16string_view all = text.text();
    const std::uint64_t total = all.size();

    // The changed stretches: consecutive changed runs of one language merge.
    bool lastMalayalam = false;
    for (const RichText::Run& run : runs) {
        const Mapped& m = map(run.format);
        if (!m.changed) continue;
        if (!result.changes.empty() && lastMalayalam == m.malayalam) {
            AutoFormatResult::Change& last = result.changes.back();
            if (last.start + last.length == run.start) {
                last.length += run.length;
                continue;
            }
        }
        result.changes.push_back({run.start, run.length, m.malayalam ? toMalayalam : toEnglish});
        lastMalayalam = m.malayalam;
    }
    if (result.changes.empty()) {
        result.text = text;
        return result;
    }

    // Rebuild segment by segment so that breaks keep their kind and
    // paragraphs their alignment; each run is appended in its new format.
    RichText out;
    std::size_t r = 0;
    for (const RichText::Segment& segment : text.segments()) {
        const std::size_t end = segment.start + segment.length;
        while (r < runs.size() && runs[r].start + runs[r].length <= segment.start) ++r;
        for (std::size_t k = r; k < runs.size() && runs[k].start < end; ++k) {
            const std::size_t from = std::max(runs[k].start, segment.start);
            const std::size_t to = std::min(runs[k].start + runs[k].length, end);
            out.append(all.substr(from, to - from), map(runs[k].format).format);
            progress.setPosition(to, total);
            if (progress.cancelled()) {
                result.text = text;
                result.changes.clear();
                result.cancelled = true;
                return result;
            }
        }
        // Alignment is set once per paragraph, at its end, for all of its lines.
        if (segment.last || segment.breakAfter == BreakKind::Paragraph) out.setLastParagraphAlignment(segment.alignment);
        if (segment.last) break;
        out.appendBreak(segment.breakAfter, map(&text.formatAt(end)).format);
    }
    result.text = std::move(out);
    return result;
}

}  // namespace pexira
