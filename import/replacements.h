// Ordered chains of replacements, over plain text and over the rich-text
// model. Each step replaces every occurrence of its codes, left to right and
// without overlap; what a step puts in is not searched again by that step.
// Codes are compared exactly: no case folding, hyphenation marks count.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "text/table_notation.h"
#include "richtext/richtext.h"

namespace pexira::import {

struct TextRange {
    std::size_t start = 0;
    std::size_t length = 0;
    std::size_t end() const { return start + length; }
};

MlText replaceInText(MlText text, std::span<const ReplacementRow> steps);

// On a document. An occurrence is replaced only when each of its characters
// lies in a Malayalam run or inside `inserted` (the text a command has just
// put in): English text the document already had is never rewritten. The
// replacement takes the format of the occurrence's first character; the
// rest of the document keeps its formats. `inserted` follows the changes.
// Returns the range of the result that differs from the document before
// (everything outside it is as it was), or nothing when nothing changed.
std::optional<TextRange> replaceInDocument(RichText& document, std::span<const ReplacementRow> steps,
                                           TextRange& inserted);

}  // namespace pexira::import
