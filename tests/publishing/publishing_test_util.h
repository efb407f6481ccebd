// Helpers of the page-layout format tests: glyph texts in hex, documents
// built from Malayalam and English pieces with their own attributes.
#pragma once

#include <string>
#include <string_view>

#include "richtext/richtext.h"
#include "tests/export/export_test_util.h"
#include "text/table_notation.h"

namespace pexira::test {

inline MlText hexCodes(std::string_view hex) { return hex.empty() ? MlText() : readCodes(hex); }

inline CharFormat styled(std::u16string_view font, bool bold = false, bool italic = false) {
    CharFormat f;
    f.fontName = std::u16string(font);
    f.bold = bold;
    f.italic = italic;
    return f;
}

// A document of Malayalam codes (given in hex).
inline RichText mlDoc(std::string_view hex) { return RichText::plain(hexCodes(hex), ml()); }

}  // namespace pexira::test
