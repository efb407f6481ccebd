// ML-TT to Unicode: the "Copy to Unicode" conversion of a document or a
// selection, its glyph table and fix-ups, and the virama tidy that the
// whole-document form runs on the document first.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "richtext/progress.h"
#include "richtext/richtext.h"

namespace pexira {

struct MlToUnicodeOptions {
    // Chillu codes as the atomic characters U+0D7A-U+0D7E rather than
    // consonant + virama + ZERO WIDTH JOINER.
    bool atomicChillu = false;
};

// The Unicode reading of one ML-TT character, or of one of the pairs the
// reordering rules ask for ("ss", "sm", "tm", "su", "tu", "Cu", "Du", "Hu",
// "Hm", "sF", "\p"). A string the table does not hold comes back unchanged.
// LF reads as CR LF; CR and the hyphenation mark "-" read as nothing.
std::u16string mlToUnicodeGlyph(std::u16string_view glyphs, bool atomicChillu);

// In the Malayalam runs of `document` (font name "ML-", case folded), replaces
// every "vvvv", then "vvv", then "vv" by "v", then every "v-f" by "vf",
// keeping the formats. Returns the number of replacements.
std::size_t tidyViramas(RichText& document);

// Whether tidyViramas() would change the document.
bool hasViramasToTidy(const RichText& document);

// The document a conversion to Unicode reads: `document` itself when it has
// no viramas to tidy, else a tidied copy, kept in `tidied`.
const RichText& viramasTidied(const RichText& document, std::optional<RichText>& tidied);

// tidyViramas() for a text all in one font whose name begins with "ML-"
// (case folded), in place: the same text as the document's would become.
void tidyViramasInText(std::u16string& text);

// Whether a selection of this length converts the whole document (which the
// caller tidies with tidyViramas() first): fewer than two characters.
constexpr bool convertsWholeDocument(std::size_t selectionLength) { return selectionLength < 2; }

// The characters a conversion walks: the selection when it holds at least two
// characters, else the whole document, in both cases without trailing spaces.
struct TextRange {
    std::size_t start = 0;
    std::size_t length = 0;
};
TextRange unicodeSourceRange(const RichText& document, std::size_t selectionStart, std::size_t selectionLength);

// Converts the range unicodeSourceRange() gives. Runs whose font name begins
// with "ML-" (as stored, not case folded) are read as ML-TT and reordered from
// drawing order into phonetic order; other runs are copied, with CR dropped
// and LF written as CR LF. The result ends with one CR LF more and has had
// fixUnicodeText's list applied. Rules may read (and consume) characters past
// the range. An empty result means the operation was cancelled.
std::optional<std::u16string> convertMlToUnicode(const RichText& document, std::size_t selectionStart,
                                                 std::size_t selectionLength, const MlToUnicodeOptions& options,
                                                 Progress& progress);

// The same conversion handed to `sink` in pieces that together are the text
// convertMlToUnicode gives: each piece is final once handed on, and holds
// about `window` characters (the last one the rest). A long document is then
// never held whole in UTF-16. Returns false when cancelled (the pieces handed
// on so far are then only a beginning).
bool convertMlToUnicodeInPieces(const RichText& document, std::size_t selectionStart, std::size_t selectionLength,
                                const MlToUnicodeOptions& options, Progress& progress, std::size_t window,
                                const std::function<void(std::u16string&&)>& sink);

// convertMlToUnicodeInPieces() of a whole document whose text is all in one
// font; `malayalam` tells whether that font's name begins with "ML-" (as
// stored). The same pieces, without a document around the text.
bool convertMlTextToUnicodeInPieces(std::u16string_view text, bool malayalam, const MlToUnicodeOptions& options,
                                    Progress& progress, std::size_t window,
                                    const std::function<void(std::u16string&&)>& sink);

// The fix-up list, in order, on text that came entirely from Malayalam runs:
// nineteen fixed replacements of code point sequences, then double quote to
// apostrophe and no-break space removed. (convertMlToUnicode applies the last
// two to the characters of Malayalam runs only.)
void fixUnicodeText(std::u16string& text);

}  // namespace pexira
