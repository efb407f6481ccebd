#include "unicode/unicode_page.h"

#include "text/utf8.h"

namespace pexira {
namespace {

void appendEscaped(std::u16string& out, char16_t c, bool attribute) {
    switch (c) {
        case u'&': out += u"&amp;"; break;
        case u'<': out += u"&lt;"; break;
        case u'>': out += u"&gt;"; break;
        case u'"':
            if (attribute) {
                out += u"&quot;";
                break;
            }
            [[fallthrough]];
        default: out += c;
    }
}

}  // namespace

UnicodeHtmlPageWriter::UnicodeHtmlPageWriter(std::u16string_view fontFace, std::size_t expectedCharacters) {
    std::u16string face;
    for (char16_t c : fontFace) appendEscaped(face, c, true);
    page_.reserve(expectedCharacters * 3 + 256);
    page_ +=
        "<html>\r\n"
        "<head>\r\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
        "</head>\r\n"
        "<body>\r\n"
        "<font face=\"";
    page_ += encodeUtf8(face);
    page_ += "\" size=\"4\">\r\n";
}

void UnicodeHtmlPageWriter::add(std::u16string_view piece) {
    // A CR (or CR LF) at the end of what has come so far waits for the next
    // piece: it may be the first half of a break, or the break that ends the text.
    held_ += piece;
    std::u16string_view text = held_;
    std::size_t keep = 0;
    if (text.ends_with(u"\r\n")) keep = 2;
    else if (text.ends_with(u'\r')) keep = 1;
    text.remove_suffix(keep);
    // The text goes in piece by piece between the characters that change.
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* replacement = nullptr;
        std::size_t length = 1;
        switch (text[i]) {
            case u'&': replacement = "&amp;"; break;
            case u'<': replacement = "&lt;"; break;
            case u'>': replacement = "&gt;"; break;
            case u'\r':
                // A CR at the end here is followed by the held-back CR: a lone one.
                if (i + 1 < text.size() && text[i + 1] == u'\n') {
                    replacement = "<br/>\r\n";
                    length = 2;
                }
                break;
            default: break;
        }
        if (!replacement) continue;
        page_ += encodeUtf8(text.substr(from, i - from));
        page_ += replacement;
        i += length - 1;
        from = i + 1;
    }
    page_ += encodeUtf8(text.substr(from));
    held_.erase(0, held_.size() - keep);
}

std::string UnicodeHtmlPageWriter::finish() {
    // The break that ends the text stays a plain line end; a lone CR is text.
    page_ += encodeUtf8(held_);
    held_.clear();
    page_ +=
        "</font>\r\n"
        "</body>\r\n"
        "</html>";
    return std::move(page_);
}

std::string unicodeHtmlPage(std::u16string_view unicodeText, std::u16string_view fontFace) {
    UnicodeHtmlPageWriter page(fontFace, unicodeText.size());
    page.add(unicodeText);
    return page.finish();
}

}  // namespace pexira
