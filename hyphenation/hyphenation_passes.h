// Whole-document hyphenation: `Rehyphenate` puts hyphenation marks ("-",
// 0x2D) between the syllables of every Malayalam word, `RemoveHyphens` takes
// them out again.
//
// Both are defined as a caret walked over the document one character at a
// time, each mark inserted or deleted where it stands; they give exactly the
// document that walk gives, quirks included, but in one pass over the
// rich-text model. Each step of that walk is one position report on the
// Progress handle, and a cancel is noticed where the walk would notice it:
// what was done before it stays.
#pragma once

#include <cstddef>
#include <string_view>

#include "richtext/editor.h"
#include "richtext/progress.h"
#include "richtext/richtext.h"

namespace pexira {

inline constexpr std::u16string_view kRehyphenatingStatus = u"Please wait.... Rehyphenating Text";
inline constexpr std::u16string_view kRemovingHyphensStatus = u"Please wait.... Removing Hyphens";

struct HyphenationResult {
    RichText text;
    std::size_t changes = 0;  // marks inserted or removed
    bool cancelled = false;
};

// Whether `Rehyphenate` puts a mark between `cur` and `next`: both have codes
// above 64 (with no upper bound, so "þ" counts), `next` is not a post-base
// glyph ("mnopqruvwxyz ¬³ÀÂÄâT ") and `cur` not a pre-base one ("st{ ").
// The run of `cur` must also be Malayalam (font name "ML-", any case).
bool rehyphenateBreakAllowed(char16_t cur, char16_t next);

// Marks between every qualifying pair of neighbours, each in the format of
// the character before it. A pair that already has a mark between it is no
// pair, so no second mark goes next to an existing one. A document of at most
// two characters is returned unchanged. Runs inside a busy state with the
// status kRehyphenatingStatus.
HyphenationResult Rehyphenate(const RichText& document, Progress& progress);

// Removes each mark that follows a character whose font name begins with
// "ML-" exactly as written (capital letters). The walk examines each
// position once, so:
//  - a mark first in the document stays;
//  - of two adjacent marks only the first goes: the second moves into the
//    place just examined;
//  - a mark after a character in another font stays, whatever its own font.
// Runs inside a busy state with the status kRemovingHyphensStatus.
HyphenationResult RemoveHyphens(const RichText& document, Progress& progress);

// The menu commands on an editor: the pass over the whole document, written
// back as one undoable step when it changed anything, and the caret put at
// the end of the text in every case. The busy state lasts from reading the
// document to writing it back.
struct HyphenationOutcome {
    std::size_t changes = 0;  // non-zero: the document was changed (and is modified)
    bool cancelled = false;
};
HyphenationOutcome runRehyphenate(Editor& editor, Progress& progress);
HyphenationOutcome runRemoveHyphens(Editor& editor, Progress& progress);

// The same passes on a document read for conversion, in the order the
// command line applies them: removal first, then rehyphenation.
struct HyphenationPasses {
    bool removeHyphens = false;
    bool rehyphenate = false;
};
// Returns false when a pass was cancelled (the document then holds what was
// done before the cancel).
bool applyHyphenationPasses(RichText& document, HyphenationPasses passes, Progress& progress);

}  // namespace pexira
