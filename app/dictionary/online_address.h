// Online-dictionary addresses: which are opened, and how a word is appended.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace pexira {

// Whether `address` may be opened in the browser: it starts with http:// or
// https:// (in any case) and names a host.
bool isWebAddress(const QString& address);

// The word as it is appended to an address: its UTF-8 bytes, every byte but
// A-Z a-z 0-9 - . _ ~ written as %XX.
QString percentEncodedWord(const QString& word);

// The page for `word` at `address` (the encoded word appended directly), or
// nothing when the address is not a web address.
std::optional<QUrl> lookupUrl(const QString& address, const QString& word);

}  // namespace pexira
