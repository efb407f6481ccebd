// The HTML page of a Unicode conversion.
#include "unicode/unicode_page.h"

#include <gtest/gtest.h>

namespace pexira {
namespace {

TEST(UnicodeHtmlPage, WritesTheLinesWithEscapedUtf8Text) {
    const std::string page = unicodeHtmlPage(u"\u0D15 <b>&</b>\r\n\u0D16\r\n", u"Meera");
    EXPECT_EQ(page,
              "<html>\r\n"
              "<head>\r\n"
              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
              "</head>\r\n"
              "<body>\r\n"
              "<font face=\"Meera\" size=\"4\">\r\n"
              "\xE0\xB4\x95 &lt;b&gt;&amp;&lt;/b&gt;<br/>\r\n"
              "\xE0\xB4\x96\r\n"
              "</font>\r\n"
              "</body>\r\n"
              "</html>");
}

TEST(UnicodeHtmlPage, EmptyTextAndAwkwardFontNames) {
    const std::string page = unicodeHtmlPage(u"\r\n", u"A\"B<&>");
    EXPECT_NE(page.find("<font face=\"A&quot;B&lt;&amp;&gt;\" size=\"4\">\r\n\r\n</font>"), std::string::npos)
        << page;
    // Text without the closing line break is written as it is.
    EXPECT_NE(unicodeHtmlPage(u"x", u"F").find("size=\"4\">\r\nx</font>"), std::string::npos);
}

// However the text is cut into pieces, the page is the same: breaks and lone
// CRs on the cuts, and the break that ends the text.
TEST(UnicodeHtmlPage, PiecesMakeTheSamePage) {
    const std::u16string_view texts[] = {
        u"a\r\nb\r\n", u"\r\r\n", u"\r\n\r\n", u"x\r", u"\r", u"a\nb", u"<&>\r\n\r", u"\r\n\r\r\n", u"\u0D15&\r\n",
    };
    for (const std::u16string_view text : texts) {
        const std::string whole = unicodeHtmlPage(text, u"F");
        for (std::size_t size = 1; size <= 3; ++size) {
            UnicodeHtmlPageWriter page(u"F");
            for (std::size_t i = 0; i < text.size(); i += size) page.add(text.substr(i, size));
            EXPECT_EQ(page.finish(), whole) << "pieces of " << size;
        }
    }
    // A lone CR before the closing break is text.
    EXPECT_NE(unicodeHtmlPage(u"a\r\r\n", u"F").find(">\r\na\r\r\n</font>"), std::string::npos);
}

}  // namespace
}  // namespace pexira
