// Mono and MBI output of a document: plain glyph text (ML2Mono, ML2Mbi) and
// QuarkXPress tagged text in the Mono font (ML2MonoXtg).
#pragma once

#include <optional>
#include <string>

#include "richtext/progress.h"
#include "richtext/richtext.h"
#include "text/mltext.h"

namespace pexira::publishing {

// Malayalam runs through the Mono scan; English characters unchanged.
MlText ml2Mono(const RichText& text);

// The same with the MBI tables; with `escapes`, a single glyph that is "<",
// "\" or ">" is written "\<", "\\" or "\>".
MlText ml2Mbi(const RichText& text, bool escapes);

// The font tags of the tagged text, each name and size written as given.
struct XtgFonts {
    std::u16string malayalamFont = u"Mono760";
    std::u16string malayalamSize = u"12";
    std::u16string englishFont = u"Times New Roman";
    std::u16string englishSize = u"8";
};

// The XPress Tags text of a document (without the final CR LF). Reports to
// `progress` at every step; empty when cancelled.
std::optional<MlText> ml2MonoXtg(const RichText& document, const XtgFonts& fonts, Progress& progress);

}  // namespace pexira::publishing
