#include "hyphenation/hyphenation_passes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "text/mltext.h"

namespace pexira {
namespace {

// What becomes of one character of the document.
enum class Step { Keep, Drop, KeepThenMark };

// The run a character lies in, with its font tests worked out once.
struct RunInfo {
    const CharFormat* format;
    bool malayalam;       // "ML-" in any case
    bool malayalamExact;  // "ML-" as written
};

RunInfo infoOf(const RichText::Run& run) {
    return {run.format, isMalayalamFont(run.format->fontName), isMalayalamFontExactCase(run.format->fontName)};
}

// Rebuilds a document in one walk: decide(pos, run) is asked about every
// character in order, breaks included, and says whether it stays, goes, or
// stays followed by a mark in its own format. Breaks always stay, with their
// formats, kinds and paragraph alignments.
template <typename Decide>
RichText rebuild(const RichText& doc, Decide&& decide) {
    RichText out;
    const std::u16string& text = doc.text();
    const std::vector<RichText::Segment> segments = doc.segments();
    const std::vector<RichText::Run> runs = doc.runs();
    out.setLastParagraphAlignment(segments.front().alignment);
    std::size_t r = 0;
    auto runAt = [&](std::size_t pos) -> const RichText::Run& {
        while (runs[r].start + runs[r].length <= pos) ++r;
        return runs[r];
    };
    std::u16string piece;
    for (const RichText::Segment& segment : segments) {
        const std::size_t end = segment.start + segment.length;
        for (std::size_t pos = segment.start; pos < end;) {
            const RichText::Run& run = runAt(pos);
            const RunInfo info = infoOf(run);
            const std::size_t stop = std::min(end, run.start + run.length);
            piece.clear();
            for (; pos < stop; ++pos) {
                switch (decide(pos, info)) {
                    case Step::Keep: piece += text[pos]; break;
                    case Step::Drop: break;
                    case Step::KeepThenMark:
                        piece += text[pos];
                        piece += kHyphenationMark;
                        break;
                }
            }
            out.append(piece, *run.format);
        }
        if (!segment.last) {
            // CR and LF are no letters and no marks: the walk passes them.
            for (std::size_t pos = end; pos < end + 2; ++pos) decide(pos, infoOf(runAt(pos)));
            out.append(doc.slice(end, 2));
        }
    }
    return out;
}

bool hasCodeAbove64(char16_t c) { return codeOfChar(c) > 64; }

template <typename Pass>
HyphenationOutcome runOnEditor(Editor& editor, Progress& progress, std::u16string_view status, Pass pass) {
    ProgressScope scope(progress, status);
    const HyphenationResult result = pass(editor.richText(), progress);
    if (result.changes > 0) {
        UndoStep step(editor);
        editor.replaceRange(0, editor.length(), result.text);
    }
    editor.setSelection(editor.length(), 0);
    return {result.changes, result.cancelled};
}

}  // namespace

bool rehyphenateBreakAllowed(char16_t cur, char16_t next) {
    return hasCodeAbove64(cur) && hasCodeAbove64(next) && !isMember(GlyphClass::PostBase, next) &&
           !isMember(GlyphClass::PreBase, cur);
}

// The walk: i = 1, 2, … over the growing text; at each step, stop if
// cancelled, let events run (one position report), then judge character i
// and the one after it. A mark put in is the next step, and no letter.
HyphenationResult Rehyphenate(const RichText& document, Progress& progress) {
    ProgressScope scope(progress, kRehyphenatingStatus);
    HyphenationResult result;
    const std::size_t n = document.size();
    if (n <= 2) {
        result.text = document;
        return result;
    }
    const std::u16string& text = document.text();
    bool stopped = false;
    result.text = rebuild(document, [&](std::size_t pos, const RunInfo& run) {
        if (stopped) return Step::Keep;
        if (progress.cancelled()) {
            stopped = true;
            return Step::Keep;
        }
        progress.setPosition(pos + 1, n);
        if (pos + 1 == n || !run.malayalam || !rehyphenateBreakAllowed(text[pos], text[pos + 1])) return Step::Keep;
        ++result.changes;
        if (progress.cancelled()) {
            stopped = true;
        } else {
            progress.setPosition(pos + 1, n);
        }
        return Step::KeepThenMark;
    });
    result.cancelled = stopped;
    return result;
}

// The walk: i = 1 … n (the length at the start); at each step let events run
// (one position report), stop if cancelled, then delete the character after
// the caret if it is a mark and the character before it is in an "ML-" font.
// A deletion pulls the next character into the place just examined, so that
// character is never examined itself; every other one from the second on is,
// and the steps left over once the text is shorter than n examine nothing.
HyphenationResult RemoveHyphens(const RichText& document, Progress& progress) {
    ProgressScope scope(progress, kRemovingHyphensStatus);
    HyphenationResult result;
    const std::size_t n = document.size();
    const std::u16string& text = document.text();
    bool stopped = false;
    bool previousDropped = false;
    bool previousExactMl = false;
    std::size_t steps = 0;
    result.text = rebuild(document, [&](std::size_t pos, const RunInfo& run) {
        Step step = Step::Keep;
        if (pos > 0 && !stopped && !previousDropped) {
            progress.setPosition(++steps, n);
            if (progress.cancelled()) {
                stopped = true;
            } else if (text[pos] == kHyphenationMark && previousExactMl) {
                step = Step::Drop;
                ++result.changes;
            }
        }
        previousDropped = step == Step::Drop;
        previousExactMl = run.malayalamExact;
        return step;
    });
    // The steps past the shortened text's end change nothing, but a cancel
    // there still ends the walk early.
    while (!stopped && steps < n) {
        progress.setPosition(++steps, n);
        stopped = progress.cancelled();
    }
    result.cancelled = stopped;
    return result;
}

HyphenationOutcome runRehyphenate(Editor& editor, Progress& progress) {
    return runOnEditor(editor, progress, kRehyphenatingStatus, Rehyphenate);
}

HyphenationOutcome runRemoveHyphens(Editor& editor, Progress& progress) {
    return runOnEditor(editor, progress, kRemovingHyphensStatus, RemoveHyphens);
}

bool applyHyphenationPasses(RichText& document, HyphenationPasses passes, Progress& progress) {
    if (passes.removeHyphens) {
        HyphenationResult result = RemoveHyphens(document, progress);
        document = std::move(result.text);
        if (result.cancelled) return false;
    }
    if (passes.rehyphenate) {
        HyphenationResult result = Rehyphenate(document, progress);
        document = std::move(result.text);
        if (result.cancelled) return false;
    }
    return true;
}

}  // namespace pexira
