#include "app/unicode/unicode_clipboard.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "app/documents/document_clipboard.h"

namespace pexira {

std::u16string readClipboardUnicode() { return clipboard::text(); }

void writeClipboardUnicode(std::u16string_view text) {
    auto* data = new QMimeData;
    data->setText(QString::fromUtf16(text.data(), qsizetype(text.size())));
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

OpenPageResult openHtmlPage(const QByteArray& page) {
    // QDir::tempPath() is empty when the temporary folder the environment
    // names does not exist; the page would then land in the root folder.
    const QString temp = QDir::tempPath();
    if (temp.isEmpty() || !QFileInfo(temp).isDir()) {
        return {false, {}, QStringLiteral("There is no temporary folder to write the page in.")};
    }
    // The folder is made with owner-only permissions and a random name.
    QTemporaryDir folder(temp + QStringLiteral("/pexira-XXXXXX"));
    if (!folder.isValid()) {
        return {false, {}, QStringLiteral("Cannot create a temporary folder for the page: ") + folder.errorString()};
    }
    const QString path = folder.filePath(QStringLiteral("unicode.html"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(page) != page.size() || !file.flush()) {
        return {false, {}, QStringLiteral("Cannot write the page %1: %2").arg(path, file.errorString())};
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        return {false, {}, QStringLiteral("Cannot write the page %1: %2").arg(path, file.errorString())};
    }
    folder.setAutoRemove(false);
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        return {false, path, QStringLiteral("No program could open the page %1").arg(path)};
    }
    return {true, path, {}};
}

}  // namespace pexira
