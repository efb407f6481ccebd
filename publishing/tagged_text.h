// Adobe InDesign tagged text of a document, in the FML, EG and MBI flavours.
#pragma once

#include <optional>
#include <string>

#include "richtext/progress.h"
#include "richtext/richtext.h"
#include "text/mltext.h"

namespace pexira::publishing {

enum class FmlFlavour { Fml, Eg };

// The Malayalam font tag of the FML flavour and the English font of both
// (the English size is always 8, the leading 12; EG's Malayalam tag is fixed).
struct FmlTagFonts {
    std::u16string malayalamFont = u"FRE-ROVaverov";
    std::u16string malayalamSize = u"12";
    std::u16string englishFont = u"Times New Roman";
};

struct MbiTagFonts {
    std::u16string malayalamFont = u"Mbi760";
    std::u16string malayalamSize = u"12";
    std::u16string englishFont = u"Times New Roman";
    std::u16string englishSize = u"8";
};

// The whole file: header, tagged text, CR LF. The characters are written as
// they are (Malayalam AD as EF in FML, "|" in EG); backslashes are doubled.
// Empty when cancelled.
std::optional<MlText> exportFmlTagged(const RichText& document, FmlFlavour flavour, const FmlTagFonts& fonts,
                                      Progress& progress);

// The whole file: header, the characters as MBI glyphs with escapes, the
// ligature replacements, CR LF. No bold or italic tags. Empty when cancelled.
std::optional<MlText> exportMbiTagged(const RichText& document, const MbiTagFonts& fonts, Progress& progress);

// The MBI ligature replacements, in their order, on the whole text.
MlText applyMbiLigatures(MlText text);

// The "FML" clipboard text: the plain text with every AD of a Malayalam run
// replaced by `replacement` (EF for FML).
MlText replaceInMalayalam(const RichText& document, char16_t from, char16_t to);

}  // namespace pexira::publishing
