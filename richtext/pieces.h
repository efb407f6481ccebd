// A large document cut into pieces of whole paragraphs, so that a consumer
// that copies it elsewhere (into a text widget) can free each piece once
// copied instead of holding the whole document until the end.
#pragma once

#include <cstddef>
#include <vector>

#include "richtext/richtext.h"

namespace pexira {

// Pieces of at least `size` characters, each but the last ending just after
// a paragraph break; appended in order they give `whole` back. A document of
// at most `size` characters is one piece, itself.
std::vector<RichText> cutAtParagraphs(RichText&& whole, std::size_t size);

}  // namespace pexira
