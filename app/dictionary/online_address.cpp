#include "app/dictionary/online_address.h"

namespace pexira {

bool isWebAddress(const QString& address) {
    if (!address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        return false;
    }
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty();
}

QString percentEncodedWord(const QString& word) { return QString::fromLatin1(word.toUtf8().toPercentEncoding()); }

std::optional<QUrl> lookupUrl(const QString& address, const QString& word) {
    if (!isWebAddress(address)) return std::nullopt;
    const QUrl url = QUrl::fromEncoded((address + percentEncodedWord(word)).toUtf8(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    return url;
}

}  // namespace pexira
