// AutoFormat: every run takes the default font and size of its language.
// A run in a font whose name begins with "ML-" (any case) is Malayalam and
// takes the Malayalam defaults; every other run takes the English defaults.
// Only the font name and the size change: bold, italic, underline, strike,
// colour and the paragraphs stay as they are.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "richtext/charformat.h"
#include "richtext/progress.h"
#include "richtext/richtext.h"

namespace pexira {

struct DefaultFonts {
    std::u16string malayalamFont;
    double malayalamSize = 12.0;
    std::u16string englishFont;
    double englishSize = 10.0;
};

// The format a run in `format` takes. A default that cannot be applied (an
// empty font name, a size that is not a positive number) leaves that
// attribute as it is.
CharFormat autoFormatted(const CharFormat& format, const DefaultFonts& defaults);

struct AutoFormatResult {
    // The text with the defaults applied; when cancelled, the text as given.
    RichText text;
    // The stretches whose font name or size changed, in order and not
    // overlapping: each is a run of one language set to that language's
    // defaults. Applying them to the original text gives `text`, so an editor
    // can take the result without reloading the whole document.
    struct Change {
        std::size_t start;
        std::size_t length;
        FormatChange change;
    };
    std::vector<Change> changes;
    bool cancelled = false;
};

// One pass over the runs. Reports its position to `progress` (which the
// caller has put into the busy state) and stops when it is cancelled,
// returning the text unchanged.
AutoFormatResult autoFormat(const RichText& text, const DefaultFonts& defaults, Progress& progress);

}  // namespace pexira
