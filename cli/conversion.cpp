/*
 * Converts one document held in memory. convertBytes takes a plain-text path when convertsAsText
 * allows it. Otherwise it reads a RichText document, converts legacy-font runs when asked, applies
 * the hyphenation passes and writes the result. A cancelled progress is turned into a thrown
 * Cancelled after reading and after the passes, so the writer never runs on a cancelled
 * conversion.
 */
#include "cli/conversion.h"

#include "cli/legacy_fonts.h"
#include "cli/terminal_progress.h"

namespace pexira::cli {

bool convertsAsText(const Conversion& conversion) {
    // A writer that takes a font gets a single one from textFontOf, so input whose text font is
    // several must go through a document instead.
    return conversion.from->readText && conversion.to->writeText &&
           (!conversion.to->writeTextTakesFont || conversion.from->textFont != TextFont::several) &&
           !conversion.passes.removeHyphens && !conversion.passes.rehyphenate && !conversion.legacyFonts;
}

std::string convertBytes(const Conversion& conversion, std::string_view input, Progress& progress, Notes& notes) {
    if (convertsAsText(conversion)) {
        // Neither end has runs: the text goes from reader to writer without a
        // document around it.
        std::u16string text = conversion.from->readText(input, conversion.options, progress);
        if (progress.cancelled()) throw Cancelled();
        return conversion.to->writeText(std::move(text), textFontOf(*conversion.from, conversion.options),
                                        conversion.options, progress, notes);
    }
    RichText document = conversion.from->read(input, conversion.options, progress);
    if (progress.cancelled()) throw Cancelled();
    if (conversion.legacyFonts) convertLegacyRuns(document, *conversion.legacyFonts, conversion.options, progress, notes);
    // Hyphenation marks: removed first, then put in afresh.
    if (!applyHyphenationPasses(document, conversion.passes, progress)) throw Cancelled();
    if (progress.cancelled()) throw Cancelled();
    return conversion.to->write(document, conversion.options, progress, notes);
}

}  // namespace pexira::cli
