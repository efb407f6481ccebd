#include "app/documents/clipboard_text.h"

#include <QString>

#include "text/mltext.h"

namespace pexira {

ClipboardText::ClipboardText(std::u16string_view text)
    : eightBit_(QByteArray::fromStdString(bytesOfText(text))) {
    const QString unicode = QString::fromUtf16(text.data(), qsizetype(text.size()));
    setData(QStringLiteral("text/plain;charset=utf-8"), unicode.toUtf8());
    setText(unicode);
}

}  // namespace pexira
