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

std::string unicodeHtmlPage(std::u16string_view unicodeText, std::u16string_view fontFace) {
    std::u16string face;
    for (char16_t c : fontFace) appendEscaped(face, c, true);

    std::u16string_view text = unicodeText;
    const bool endsWithBreak = text.size() >= 2 && text.substr(text.size() - 2) == u"\r\n";
    if (endsWithBreak) text.remove_suffix(2);

    std::string page;
    page.reserve(text.size() * 3 + 256);
    page +=
        "<html>\r\n"
        "<head>\r\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
        "</head>\r\n"
        "<body>\r\n"
        "<font face=\"";
    page += encodeUtf8(face);
    page += "\" size=\"4\">\r\n";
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
                if (i + 1 < text.size() && text[i + 1] == u'\n') {
                    replacement = "<br/>\r\n";
                    length = 2;
                }
                break;
            default: break;
        }
        if (!replacement) continue;
        page += encodeUtf8(text.substr(from, i - from));
        page += replacement;
        i += length - 1;
        from = i + 1;
    }
    page += encodeUtf8(text.substr(from));
    if (endsWithBreak) page += "\r\n";
    page +=
        "</font>\r\n"
        "</body>\r\n"
        "</html>";
    return page;
}

}  // namespace pexira
