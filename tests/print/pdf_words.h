// Reads a PDF back the way a reviewer would: the words with their boxes
// (pdftotext -bbox), the page count and size (pdfinfo), the fonts (pdffonts).
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace pexira::testing {

// One word as pdftotext -bbox reports it, with the page it was found on; the tests here treat yMin
// as the word's top and measure it down from the page's top edge.
struct PdfWord {
    int page;  // from 1
    double xMin, yMin, xMax, yMax;
    QString text;
};

// Waits up to 60 seconds; a timeout or non-zero exit is a non-fatal test failure carrying the
// tool's error output, so the caller still gets whatever the tool wrote.
inline QString runTool(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    EXPECT_TRUE(p.waitForFinished(60000)) << tool.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << tool.toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline std::vector<PdfWord> pdfWords(const QString& pdf) {
    const QString xml = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // One alternation scanned in document order, so each word is given the number of the last page
    // tag seen; the word's text is taken raw up to the next '<', with any XML entities left
    // undecoded.
    static const QRegularExpression item(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    // The first page tag raises this to 1.
    int page = 0;
    for (auto it = item.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble(), m.captured(5)});
    }
    return words;
}

// A field of pdfinfo's report ("Pages", "Page size").
inline QString pdfInfo(const QString& pdf, const QString& field) {
    for (const QString& line : runTool(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n'))) {
        // Requiring the colon keeps "Pages" from matching "Page size"; "Pages:   3" gives "3", and
        // a missing field gives an empty string.
        if (line.startsWith(field + QLatin1Char(':'))) return line.mid(field.size() + 1).trimmed();
    }
    return {};
}

// The whole pdffonts table, for callers to search with a pattern.
inline QString pdfFonts(const QString& pdf) { return runTool(QStringLiteral("pdffonts"), {pdf}); }

}  // namespace pexira::testing
