// The clipboard's text in every form, under the offscreen platform: what our
// text offers in its Unicode and 8-bit forms, and how the text of X11's
// Latin-1 forms reads (Qt gives a byte 0x80-0x9F of STRING as U+0080-U+009F).
#include "app/documents/clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include <functional>

#include "app/documents/document_clipboard.h"
#include "text/mltext.h"

namespace pexira {
namespace {

using namespace std::string_literals;

// Every code but NUL, as 8-bit text.
MlText allCodes() {
    MlText codes;
    for (int b = 1; b < 256; ++b) codes += charOfCode(std::uint8_t(b));
    return codes;
}

QByteArray bytesOf(std::u16string_view text) { return QByteArray::fromStdString(bytesOfText(text)); }

QString qs(std::u16string_view text) { return QString::fromUtf16(text.data(), qsizetype(text.size())); }

TEST(ClipboardText, EveryFormCarriesTheText) {
    struct Case {
        const char* what;
        std::function<void(std::u16string_view)> put;
        std::u16string given;
        std::u16string unicode;  // the Unicode forms
        QByteArray eightBit;     // STRING, TEXT and text/plain on X11
    };
    const MlText codes = allCodes();
    const Case cases[] = {
        {"8-bit text, every code", clipboard::putPlainText, codes, codes, bytesOf(codes)},
        {"8-bit text without a byte, and NUL", clipboard::putPlainText, u"\u0D15a\0\u201E"s, u"?a\u201E",
         QByteArray("?a\x84")},
        {"the editor's Unicode", clipboard::putEditorText, u"\u0D15\u0D47\u0D30\u0D33\u0D02 \u00E9\u201E",
         u"\u0D15\u0D47\u0D30\u0D33\u0D02 \u00E9\u201E", QByteArray("????? \xE9\x84")},
        {"the editor's glyph codes, and NUL", clipboard::putEditorText, u"\u0081\u008D\u00AD\0\u0160"s,
         u"\u0081\u008D\u00AD\u0160", QByteArray("\x81\x8D\xAD\x8A")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QGuiApplication::clipboard()->setText("earlier");
        c.put(c.given);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->formats(), (QStringList{"text/plain;charset=utf-8", "text/plain"}));
        EXPECT_EQ(data->text(), qs(c.unicode));
        EXPECT_EQ(data->data("text/plain"), qs(c.unicode).toUtf8());
        EXPECT_EQ(data->data("text/plain;charset=utf-8"), qs(c.unicode).toUtf8());
        const auto* text = qobject_cast<const ClipboardText*>(data);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->eightBit(), c.eightBit);
    }
}

TEST(ClipboardText, EightBitTextReadsBackAsItWasPut) {
    const MlText codes = allCodes();
    clipboard::putPlainText(codes);
    EXPECT_EQ(clipboard::plainText(), codes);
    EXPECT_EQ(clipboard::unicodeText(), codes);
}

TEST(ClipboardText, TheLatin1FormsReadAsTheirBytes) {
    // As Qt gives another program's text: STRING read as Latin-1, UTF8_STRING as UTF-8.
    struct Case {
        const char* what;
        std::u16string offered;
        std::u16string plain;    // the 8-bit text
        std::u16string unicode;  // the Unicode text, NULs dropped
    };
    const Case cases[] = {
        {"STRING with the bytes 80-9F", u"\u0080\u0084\u0095\u009F\u00A1",
         u"\u20AC\u201E\u2022\u0178\u00A1", u"\u0080\u0084\u0095\u009F\u00A1"},
        {"the five undefined bytes", u"\u0081\u008D\u008F\u0090\u009D", u"\u0081\u008D\u008F\u0090\u009D",
         u"\u0081\u008D\u008F\u0090\u009D"},
        {"UTF8_STRING of the same codes", u"\u20AC\u201E\u2022\u0178\u00A1", u"\u20AC\u201E\u2022\u0178\u00A1",
         u"\u20AC\u201E\u2022\u0178\u00A1"},
        {"no byte, and NUL", u"\u0D15\0x"s, u"?x", u"\u0D15x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QGuiApplication::clipboard()->setText(qs(c.offered));
        EXPECT_EQ(clipboard::text(), c.offered);
        EXPECT_EQ(clipboard::plainText(), c.plain);
        EXPECT_EQ(clipboard::unicodeText(), c.unicode);
    }
    // NULs stay for the readers that end the text at the first one.
    EXPECT_EQ(clipboard::eightBitOf(u"\u0084\0\u0D15"s), u"\u201E\0?"s);
}

TEST(ClipboardText, PastedTextKeepsTheBytesAndLeavesOutTheRest) {
    std::size_t dropped = 0;
    EXPECT_EQ(clipboard::windows1252Only(u"a\u0084\u4E2D\u201E\u0081\u0D15", dropped), u"a\u201E\u201E\u0081");
    EXPECT_EQ(dropped, 2u);
}

}  // namespace
}  // namespace pexira
