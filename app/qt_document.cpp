#include "app/qt_document.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace pexira {

QFont::StyleStrategy qtStyleStrategy(std::u16string_view fontName) {
    return fontName.starts_with(u"ML-") ? QFont::PreferNoShaping : QFont::PreferDefault;
}

QTextCharFormat toQtFormat(const CharFormat& f) {
    QTextCharFormat q;
    q.setFontFamilies({QString::fromStdU16String(f.fontName)});
    q.setFontPointSize(f.pointSize);
    q.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    q.setFontItalic(f.italic);
    q.setFontUnderline(f.underline);
    q.setFontStrikeOut(f.strike);
    q.setForeground(QColor(QRgb(f.color)));
    q.setFontStyleStrategy(qtStyleStrategy(f.fontName));
    return q;
}

CharFormat fromQtFormat(const QTextCharFormat& q, const QFont& base) {
    CharFormat f;
    const QString family = q.fontFamilies().toStringList().value(0);
    f.fontName = (family.isEmpty() ? base.family() : family).toStdU16String();
    f.pointSize = q.fontPointSize() > 0 ? q.fontPointSize() : base.pointSizeF();
    f.bold = q.hasProperty(QTextFormat::FontWeight) ? q.fontWeight() >= QFont::DemiBold : base.bold();
    f.italic = q.hasProperty(QTextFormat::FontItalic) ? q.fontItalic() : base.italic();
    f.underline = q.fontUnderline();
    f.strike = q.fontStrikeOut();
    f.color = q.hasProperty(QTextFormat::ForegroundBrush) ? (q.foreground().color().rgb() & 0xFFFFFFu) : 0u;
    return f;
}

Qt::Alignment toQtAlignment(Alignment a) {
    switch (a) {
        case Alignment::Right: return Qt::AlignRight;
        case Alignment::Center: return Qt::AlignHCenter;
        case Alignment::Left: break;
    }
    return Qt::AlignLeft;
}

Alignment fromQtAlignment(Qt::Alignment a) {
    if (a & Qt::AlignRight) return Alignment::Right;
    if (a & Qt::AlignHCenter) return Alignment::Center;
    return Alignment::Left;
}

QString toQtText(std::u16string_view text) {
    QString out = QString::fromUtf16(text.data(), qsizetype(text.size()));
    out.replace(QChar(u'\u00AD'), QChar(kSoftHyphenStandIn));
    return out;
}

std::u16string fromQtText(const QString& text) {
    std::u16string out;
    out.reserve(std::size_t(text.size()));
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator) {
            out += u"\r\n";
        } else {
            out += u == kSoftHyphenStandIn ? u'\u00AD' : u;
        }
    }
    return out;
}

void insertRichText(QTextCursor& cursor, const RichText& text) {
    // The whole text in Qt's form at once, each CR LF break as one separator
    // (U+2029 becomes a new block inside insertText), then one insertion per
    // run: Qt sees as many edits as there are runs, not paragraphs.
    const std::u16string& source = text.text();
    const std::vector<RichText::Segment> segments = text.segments();
    QString qt;
    qt.reserve(qsizetype(source.size()));
    std::vector<std::size_t> breaks;  // model position of each break's CR
    for (const RichText::Segment& segment : segments) {
        qt.append(QStringView(source).mid(qsizetype(segment.start), qsizetype(segment.length)));
        if (segment.last) break;
        breaks.push_back(segment.start + segment.length);
        qt.append(QChar(segment.breakAfter == BreakKind::Line ? QChar::LineSeparator : QChar::ParagraphSeparator));
    }
    qt.replace(QChar(u'\u00AD'), QChar(kSoftHyphenStandIn));

    // A model position in the Qt string: a break's CR keeps its place, the
    // LF and what follows move back by one per break before them.
    std::size_t passed = 0;
    const auto qtIndex = [&](std::size_t model) {
        while (passed < breaks.size() && breaks[passed] + 1 < model) ++passed;
        return qsizetype(model - passed);
    };
    std::vector<std::pair<const CharFormat*, QTextCharFormat>> formats;
    const auto qtFormat = [&](const CharFormat* format) -> const QTextCharFormat& {
        for (const auto& [model, converted] : formats) {
            if (model == format) return converted;
        }
        return formats.emplace_back(format, toQtFormat(*format)).second;
    };
    for (const RichText::Run& run : text.runs()) {
        const qsizetype from = qtIndex(run.start);
        const qsizetype to = qtIndex(run.start + run.length);
        if (to > from) cursor.insertText(qt.mid(from, to - from), qtFormat(run.format));
    }
}

void fillQtDocument(QTextDocument& target, const RichText& text) {
    // Cleared inside the edit block, the whole document reaches Qt's layout
    // as one new content.
    QTextCursor cursor(&target);
    cursor.beginEditBlock();
    target.clear();
    insertRichText(cursor, text);
    // A Qt block is a paragraph: the segments joined by line breaks share it.
    QTextBlock block = target.firstBlock();
    for (const RichText::Segment& segment : text.segments()) {
        if (!block.isValid()) break;
        QTextBlockFormat format = block.blockFormat();
        if (format.alignment() != toQtAlignment(segment.alignment)) {
            format.setAlignment(toQtAlignment(segment.alignment));
            QTextCursor(block).setBlockFormat(format);
        }
        if (segment.breakAfter == BreakKind::Paragraph) block = block.next();
    }
    cursor.endEditBlock();
}

}  // namespace pexira
