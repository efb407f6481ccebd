#include "app/qt_document.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace pexira {

QTextCharFormat toQtFormat(const CharFormat& f) {
    QTextCharFormat q;
    q.setFontFamilies({QString::fromStdU16String(f.fontName)});
    q.setFontPointSize(f.pointSize);
    q.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    q.setFontItalic(f.italic);
    q.setFontUnderline(f.underline);
    q.setFontStrikeOut(f.strike);
    q.setForeground(QColor(QRgb(f.color)));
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
    const std::vector<RichText::Run> runs = text.runs();
    std::size_t run = 0;
    for (const RichText::Segment& segment : text.segments()) {
        // The runs that overlap this segment, each clipped to it.
        const std::size_t end = segment.start + segment.length;
        while (run < runs.size() && runs[run].start + runs[run].length <= segment.start) ++run;
        for (std::size_t r = run; r < runs.size() && runs[r].start < end; ++r) {
            const std::size_t from = std::max(runs[r].start, segment.start);
            const std::size_t to = std::min(runs[r].start + runs[r].length, end);
            cursor.insertText(toQtText(std::u16string_view(text.text()).substr(from, to - from)),
                              toQtFormat(*runs[r].format));
        }
        if (segment.last) break;
        const QTextCharFormat breakFormat = toQtFormat(text.formatAt(end));
        if (segment.breakAfter == BreakKind::Line) {
            cursor.insertText(QString(QChar::LineSeparator), breakFormat);
        } else {
            cursor.insertBlock(cursor.blockFormat(), breakFormat);
        }
    }
}

void fillQtDocument(QTextDocument& target, const RichText& text) {
    target.clear();
    QTextCursor cursor(&target);
    cursor.beginEditBlock();
    insertRichText(cursor, text);
    // A Qt block is a paragraph: the segments joined by line breaks share it.
    QTextBlock block = target.firstBlock();
    for (const RichText::Segment& segment : text.segments()) {
        if (!block.isValid()) break;
        QTextBlockFormat format = block.blockFormat();
        format.setAlignment(toQtAlignment(segment.alignment));
        QTextCursor(block).setBlockFormat(format);
        if (segment.breakAfter == BreakKind::Paragraph) block = block.next();
    }
    cursor.endEditBlock();
}

}  // namespace pexira
