#include "app/documents/document_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

#include "app/documents/clipboard_text.h"
#include "app/documents/x11_clipboard.h"
#include "richtext/rtf.h"
#include "text/mltext.h"

namespace pexira::clipboard {
namespace {

const QMimeData* data() {
    QClipboard* board = QGuiApplication::clipboard();
    return board ? board->mimeData(QClipboard::Clipboard) : nullptr;
}

// The glyph code a character read from the clipboard stands for: its
// Windows-1252 byte, or for U+0080-U+009F the byte of that value; -1 for none.
int codeOfRead(char16_t c) { return c >= 0x80 && c <= 0x9F ? int(c) : codeOfChar(c); }

void put(QMimeData* content) {
    // Replacing the content drops every earlier format, rich text included.
    QGuiApplication::clipboard()->setMimeData(content, QClipboard::Clipboard);
}

}  // namespace

void putPlainText(std::u16string_view text) {
    std::u16string mapped;
    mapped.reserve(text.size());
    for (const char16_t c : text) {
        if (c == u'\0') continue;
        mapped += codeOfChar(c) >= 0 ? c : u'?';
    }
    x11clipboard::serveEightBitForms();
    put(new ClipboardText(mapped));
}

void putEditorText(std::u16string_view text) { put(editorTextData(text)); }

QMimeData* editorTextData(std::u16string_view text) {
    std::u16string kept(text);
    std::erase(kept, u'\0');
    x11clipboard::serveEightBitForms();
    return new ClipboardText(kept);
}

std::u16string text() {
    const QMimeData* content = data();
    if (!content || !content->hasText()) return {};
    if (const std::optional<QByteArray> bytes = x11clipboard::textPlainOnly(*content)) {
        return QString::fromLatin1(*bytes).toStdU16String();
    }
    return content->text().toStdU16String();
}

std::u16string eightBitOf(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (const char16_t c : text) {
        const int code = codeOfRead(c);
        out += code >= 0 ? charOfCode(std::uint8_t(code)) : u'?';
    }
    return out;
}

std::u16string plainText() {
    std::u16string read = text();
    std::erase(read, u'\0');
    return eightBitOf(read);
}

std::u16string unicodeText() {
    std::u16string read = text();
    std::erase(read, u'\0');
    return read;
}

bool holdsMalayalam(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(), [](char16_t c) {
        return (c >= 0x0D00 && c <= 0x0D7F) || c == 0x200C || c == 0x200D;
    });
}

std::u16string windows1252Only(std::u16string_view text, std::size_t& dropped) {
    std::u16string out;
    out.reserve(text.size());
    dropped = 0;
    for (const char16_t c : text) {
        const int code = codeOfRead(c);
        if (code >= 0) {
            out += charOfCode(std::uint8_t(code));
        } else {
            ++dropped;
        }
    }
    return out;
}

std::optional<std::string> richText() {
    const QMimeData* content = data();
    if (!content) return std::nullopt;
    for (const QString& format : {QStringLiteral("text/rtf"), QStringLiteral("application/rtf")}) {
        if (!content->hasFormat(format)) continue;
        const QByteArray bytes = content->data(format);
        if (looksLikeRtf(std::string_view(bytes.constData(), std::size_t(bytes.size())))) {
            return bytes.toStdString();
        }
    }
    return std::nullopt;
}

bool hasText() {
    const QMimeData* content = data();
    return content && content->hasText() && !content->text().isEmpty();
}

bool hasRichText() { return richText().has_value(); }

}  // namespace pexira::clipboard
