// The HTML page that shows converted Unicode text in the browser.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pexira {

// The page for the text of a Unicode conversion (convertMlToUnicode's result)
// in the font `fontFace`, as UTF-8 bytes, which is the charset the page
// declares. The text is escaped ("&", "<", ">"); each of its line breaks
// becomes "<br/>" CR LF except the CR LF that ends it. Lines of the page end
// with CR LF.
std::string unicodeHtmlPage(std::u16string_view unicodeText, std::u16string_view fontFace);

// The same page built from the text handed on in pieces (as
// convertMlToUnicodeInPieces gives them), so that the whole text need not be
// held at once.
class UnicodeHtmlPageWriter {
public:
    // `expectedCharacters`: about how long the text is, to size the page.
    explicit UnicodeHtmlPageWriter(std::u16string_view fontFace, std::size_t expectedCharacters = 0);
    void add(std::u16string_view piece);
    std::string finish();

private:
    std::string page_;
    std::u16string held_;  // a CR or CR LF at the end, until it is known what follows
};

}  // namespace pexira
