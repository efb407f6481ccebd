#include "app/documents/document_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

#include "text/mltext.h"
#include "richtext/rtf.h"

namespace pexira::clipboard {
namespace {

const QMimeData* data() {
    QClipboard* board = QGuiApplication::clipboard();
    return board ? board->mimeData(QClipboard::Clipboard) : nullptr;
}

std::u16string windows1252(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (const char16_t c : text) {
        if (c == u'\0') continue;
        out += codeOfChar(c) >= 0 ? c : u'?';
    }
    return out;
}

}  // namespace

void putPlainText(std::u16string_view text) {
    const std::u16string mapped = windows1252(text);
    auto* content = new QMimeData;
    content->setText(QString::fromUtf16(mapped.data(), qsizetype(mapped.size())));
    // Replacing the content drops every earlier format, rich text included.
    QGuiApplication::clipboard()->setMimeData(content, QClipboard::Clipboard);
}

std::u16string plainText() {
    const QMimeData* content = data();
    if (!content || !content->hasText()) return {};
    return windows1252(content->text().toStdU16String());
}

std::u16string unicodeText() {
    const QMimeData* content = data();
    if (!content || !content->hasText()) return {};
    std::u16string text = content->text().toStdU16String();
    std::erase(text, u'\0');
    return text;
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
        if (codeOfChar(c) >= 0) {
            out += c;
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
