// Line breaks of plain text as the rich-text model holds them.
#pragma once

#include <string>

namespace pexira {

// RichText::normalizeBreaks() of the text (every break CR LF), keeping the
// text's own storage when its breaks are all CR LF already.
std::u16string withNormalBreaks(std::u16string&& text);

}  // namespace pexira
