#include "qtdocument/qt_document.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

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
    // Run by run, in pieces put in Qt's form on their own: a break's CR
    // becomes its separator (U+2029 becomes a new block inside insertText),
    // its LF nothing. Qt sees about as many edits as there are runs (it joins
    // the pieces of a run into one fragment again), and no copy of the whole
    // text lives beside the document Qt builds.
    constexpr std::size_t kPiece = 1 << 16;
    const std::u16string_view source = text.text();
    const std::vector<RichText::Segment> segments = text.segments();
    std::vector<std::pair<const CharFormat*, QTextCharFormat>> formats;
    const auto qtFormat = [&](const CharFormat* format) -> const QTextCharFormat& {
        for (const auto& [model, converted] : formats) {
            if (model == format) return converted;
        }
        return formats.emplace_back(format, toQtFormat(*format)).second;
    };
    QString piece;
    const auto flush = [&](const QTextCharFormat& format) {
        if (piece.isEmpty()) return;
        piece.replace(QChar(u'\u00AD'), QChar(kSoftHyphenStandIn));
        cursor.insertText(piece, format);
        piece.resize(0);
    };
    std::size_t next = 0;  // the first segment the runs have not passed
    for (const RichText::Run& run : text.runs()) {
        const QTextCharFormat& format = qtFormat(run.format);
        const std::size_t end = run.start + run.length;
        for (; next < segments.size(); ++next) {
            const RichText::Segment& segment = segments[next];
            const std::size_t breakAt = segment.start + segment.length;  // its CR
            const std::size_t to = std::min(end, breakAt);
            for (std::size_t at = std::max(run.start, segment.start); at < to;) {
                const std::size_t size = std::min(to - at, kPiece);
                piece.append(QStringView(source.substr(at, size)));
                at += size;
                if (std::size_t(piece.size()) >= kPiece) flush(format);
            }
            // A break belongs to the run that holds its CR.
            if (segment.last || end <= breakAt) break;
            if (run.start <= breakAt) {
                piece.append(segment.breakAfter == BreakKind::Line ? QChar::LineSeparator : QChar::ParagraphSeparator);
            }
        }
        flush(format);
    }
}

namespace {

// Gives the blocks from `block` on the alignment of the paragraphs of `text`:
// the segments joined by line breaks share a block.
void alignParagraphs(QTextBlock block, const RichText& text) {
    for (const RichText::Segment& segment : text.segments()) {
        if (!block.isValid()) break;
        QTextBlockFormat format = block.blockFormat();
        if (format.alignment() != toQtAlignment(segment.alignment)) {
            format.setAlignment(toQtAlignment(segment.alignment));
            QTextCursor(block).setBlockFormat(format);
        }
        if (segment.breakAfter == BreakKind::Paragraph) block = block.next();
    }
}

}  // namespace

void fillQtDocument(QTextDocument& target, const RichText& text) {
    // Cleared inside the edit block, the whole document reaches Qt's layout
    // as one new content.
    QTextCursor cursor(&target);
    cursor.beginEditBlock();
    target.clear();
    insertRichText(cursor, text);
    alignParagraphs(target.firstBlock(), text);
    cursor.endEditBlock();
}

void fillQtDocument(QTextDocument& target, std::vector<RichText>&& pieces) {
    QTextCursor cursor(&target);
    cursor.beginEditBlock();
    target.clear();
    for (RichText& piece : pieces) {
        const QTextBlock first = cursor.block();
        insertRichText(cursor, piece);
        alignParagraphs(first, piece);
        // Its copy is in the document now. (A move-assigned empty string
        // would keep the text's buffer.)
        { const RichText freed = std::move(piece); }
    }
    cursor.endEditBlock();
}

}  // namespace pexira
