// Files of the command-line tests: read, written and listed whole.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace pexira::testing {

// A missing file reads as "<missing>", which no test writes.
inline QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Makes the file's folder first.
inline void writeAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Every entry of the folder, hidden ones too, by name.
inline QStringList listing(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// ML-TT text with the sequences the Unicode fix-ups work on, `repeats` lines
// of it, each ending in `tag` (which makes files differ).
inline QByteArray sampleMltt(int repeats, const QByteArray& tag = {}) {
    const QByteArray line = "A\xDF" "cw \xC2\xE7 kw{Xw \"\xA0\" I\xDA\xE1 " + tag + "\r\n";
    return line.repeated(repeats);
}

}  // namespace pexira::testing
