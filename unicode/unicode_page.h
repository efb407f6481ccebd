// The HTML page that shows converted Unicode text in the browser.
#pragma once

#include <string>
#include <string_view>

namespace pexira {

// The page for the text of a Unicode conversion (convertMlToUnicode's result)
// in the font `fontFace`, as UTF-8 bytes, which is the charset the page
// declares. The text is escaped ("&", "<", ">"); each of its line breaks
// becomes "<br/>" CR LF except the CR LF that ends it. Lines of the page end
// with CR LF.
std::string unicodeHtmlPage(std::u16string_view unicodeText, std::u16string_view fontFace);

}  // namespace pexira
