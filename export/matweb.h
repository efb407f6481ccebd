// Matweb: ML-TT to the Matweb font's encoding, looking up to four codes
// ahead, for the clipboard or as an HTML page.
#pragma once

#include <optional>

#include "richtext/progress.h"
#include "richtext/richtext.h"
#include "text/mltext.h"

namespace pexira {

// Converts `source`. Malayalam runs (font name "ML-" as stored, or every
// character when `allMalayalam`) lose their hyphenation marks first; then at
// each Malayalam character the next four, three or two characters (whatever
// their fonts) are tried against the quad, triple and pair rules, else the
// character alone against MatwebGlyph. English characters are copied, CR as
// CR LF. For the page (`page`): font tags where the language changes, CR as
// "<br>" CR LF, and every "&", "<" and ">" of the text (glyph bytes and
// English characters alike) as "&amp;", "&lt;" and "&gt;". Returns nothing
// when cancelled. Runs in the busy state with Matweb's busy text.
std::optional<MlText> ml2Matweb(const RichText& source, bool allMalayalam, bool page, Progress& progress);

// The page around a body ml2Matweb gave with `page` set, as written to its
// file: single-byte text in the user-defined charset, ending in CR LF.
MlText matwebPage(MlTextView body);

}  // namespace pexira
