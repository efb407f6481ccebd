// Corrections: the repair run on the whole document after the imports whose
// source fonts put the E, EE and AI signs in front of the first consonant of
// a cluster written with a visible virama. It moves the sign behind the
// virama, and joins chillu N + RRA into the NA + RRA ligature. Also run by
// the Mono and MBI pastes.
#pragma once

#include <optional>
#include <span>

#include "import/replacements.h"

namespace pexira::import {

// The 25 steps, in the order they run.
std::span<const ReplacementRow> correctionSteps();

// Runs the steps over the document (see replaceInDocument: English runs
// outside `inserted` are left alone). Returns the changed range.
std::optional<TextRange> applyCorrections(RichText& document, TextRange& inserted);

}  // namespace pexira::import
