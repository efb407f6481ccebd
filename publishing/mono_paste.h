// Mono and MBI glyph text back to ML-TT, and the FML clipboard substitutions.
#pragma once

#include <string_view>

#include "richtext/progress.h"
#include "text/mltext.h"

namespace pexira::publishing {

enum class PasteMode { Mono, Mbi };

// Each code through the mode's table, then the look-ahead rules (which may
// consume the next character). A character without a Windows-1252 byte
// reads as "?".
MlText monoToMl(MlTextView text, PasteMode mode);

// The status of the paste, followed by the position, " / ", the length and ")".
inline constexpr std::u16string_view kMonoPasteCountPrefix = u"Please wait... Converting from Mono.... (";

// The same, reporting each position to `progress` and showing the count
// status a few times a second (in both modes). There is no cancel.
MlText monoToMl(MlTextView text, PasteMode mode, Progress& progress);

// The same for the code at `i` alone: appends its reading and returns the
// position of the last character the rules consumed.
std::size_t monoToMlAt(MlTextView text, std::size_t i, PasteMode mode, MlText& out);

// The FML or GIST-ML text with its six substitutions (EF -> AD, F0 -> C2,
// F1 -> C3, F2 -> B7, F3 -> B6, F4 -> A9).
MlText fmlToMl(MlText text);

}  // namespace pexira::publishing
