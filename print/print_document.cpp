/*
 * Turns a rich-text document into printed pages. preparedForPrinting builds the copy that is
 * printed. printOnDevice lays that copy out in a QTextDocument whose page size is the text area in
 * device units. For each page it shifts the painter up by the pages before it and clips to that
 * page's slice of the layout, drawing the optional header first in paper coordinates. printToPdf
 * runs printOnDevice on a QPdfWriter over a QSaveFile and keeps the file only when every page
 * printed.
 */
#include "print/print_document.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <string>

#include "qtdocument/qt_document.h"

namespace pexira::print {
namespace {

constexpr double kFixedPointSize = 12;
constexpr double kHeaderPointSize = 8;

std::u16string pageStatus(int page) {
    return u"Printing page " + QString::number(page).toStdU16String();
}

// The header: one empty line, then the line itself, at the top left of the
// printable area.
void drawHeader(QPainter& painter, QPaintDevice& device, QPointF topLeft, const QString& text) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(kHeaderPointSize);
    font.setBold(true);
    const QFontMetricsF metrics(font, &device);
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The baseline sits one line spacing plus one ascent below the top left, so the first line
    // stays empty and the text fills the second.
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.lineSpacing() + metrics.ascent()), text);
    painter.restore();
}

}  // namespace

// Each segment's text is copied, then, unless it is the last, the break after it in the format of
// the break character at the segment's end. A paragraph break gets a second one, so "A¶B" becomes
// "A¶¶B" with the empty paragraph in A's alignment.
RichText preparedForPrinting(const RichText& document, bool extraSpace, bool fixedSize) {
    RichText copy;
    if (!extraSpace) {
        copy = document;
    } else {
        for (const RichText::Segment& segment : document.segments()) {
            if (segment.length > 0) copy.append(document.slice(segment.start, segment.length));
            if (segment.last) break;
            const std::size_t end = segment.start + segment.length;
            const CharFormat& breakFormat = document.formatAt(end);
            // Set before the break is appended, because the alignment belongs to the paragraph
            // that break closes.
            copy.setLastParagraphAlignment(segment.alignment);
            copy.appendBreak(segment.breakAfter, breakFormat);
            if (segment.breakAfter == BreakKind::Paragraph) {
                copy.setLastParagraphAlignment(segment.alignment);
                copy.appendBreak(BreakKind::Paragraph, breakFormat);
            }
        }
        const std::vector<RichText::Segment> segments = document.segments();
        // The final paragraph has no break after it, so its alignment is set only here.
        if (!segments.empty()) copy.setLastParagraphAlignment(segments.back().alignment);
    }
    if (fixedSize && !copy.empty()) {
        FormatChange twelve;
        twelve.pointSize = kFixedPointSize;
        copy.applyFormat(0, copy.size(), twelve);
    }
    return copy;
}

// Example: page 3 of "a.txt" gives 24 spaces, then "a.txt   -   Page : 3   -   ", then the time as
// day/month/year hours:minutes:seconds.
QString headerLine(const QString& documentPath, int page, const QDateTime& time) {
    return QString(24, QLatin1Char(' ')) + documentPath + QStringLiteral("   -   Page : ") + QString::number(page) +
           QStringLiteral("   -   ") + time.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

PrintResult printOnDevice(const RichText& document, QPagedPaintDevice& device, const QMarginsF& unprintable,
                          const PrintJob& job, Progress& progress) {
    PrintResult result;
    if (document.empty()) {
        result.status = PrintResult::Status::Empty;
        return result;
    }
    const QRectF area = textArea(a4Points(job.landscape), job.margins);
    if (!leavesRoom(area)) {
        result.status = PrintResult::Status::NoRoom;
        return result;
    }

    ProgressScope scope(progress, pageStatus(1));
    // Device units per point.
    const double scale = device.logicalDpiY() / 72.0;
    // Points to device units: at a logical 600 dpi the scale is 600 / 72 ≈ 8.33, so a 72-point
    // margin becomes 600 units. The area needs no offset because the device origin is the paper's
    // edge.
    const QRectF deviceArea(area.topLeft() * scale, area.size() * scale);

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&device);
    doc.setDocumentMargin(0);
    // With no document margin and the page size equal to the text area, layout page n spans y from
    // (n - 1) × pageHeight to n × pageHeight, which the page loop relies on.
    doc.setPageSize(deviceArea.size());
    fillQtDocument(doc, preparedForPrinting(document, job.extraSpace, job.fixedSize));
    const int pages = doc.pageCount();
    if (progress.cancelled()) {
        result.status = PrintResult::Status::Cancelled;
        return result;
    }

    QPainter painter;
    if (!painter.begin(&device)) {
        result.status = PrintResult::Status::Failed;
        result.error = QStringLiteral("The printer could not be started.");
        return result;
    }
    const double pageHeight = deviceArea.height();
    // Lines are laid out so that none crosses a page boundary; drawing only
    // what lies strictly inside the page keeps the neighbours' lines out.
    const double inset = 0.25 * scale;
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int page = 1; page <= pages; ++page) {
        scope.progress().setStatus(pageStatus(page));
        // The position counts finished pages: while page 3 of 5 prints it is 2 of 5.
        scope.progress().setPosition(std::uint64_t(page - 1), std::uint64_t(pages));
        if (progress.cancelled()) {
            painter.end();
            result.status = PrintResult::Status::Cancelled;
            return result;
        }
        if (page > 1 && !device.newPage()) {
            painter.end();
            result.status = PrintResult::Status::Failed;
            result.error = QStringLiteral("The printer refused page %1.").arg(page);
            return result;
        }
        if (job.header) {
            drawHeader(painter, device, QPointF(unprintable.left(), unprintable.top()) * scale,
                       headerLine(job.documentPath, page, job.time));
        }
        // Where this page starts in the layout: with pageHeight 9000, page 3 starts at y = 18000,
        // which the translation below moves to the text area's top.
        const double top = (page - 1) * pageHeight;
        painter.save();
        painter.translate(deviceArea.left(), deviceArea.top() - top);
        // Both clips are in layout coordinates. The context's clip, shrunk by the inset at each
        // end, picks what the layout draws, and the painter clip cuts anything that still reaches
        // past the page slice.
        context.clip = QRectF(0, top + inset, deviceArea.width(), pageHeight - 2 * inset);
        painter.setClipRect(QRectF(0, top, deviceArea.width(), pageHeight));
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
        result.pages = page;
    }
    if (!painter.end()) {
        result.status = PrintResult::Status::Failed;
        result.error = QStringLiteral("The printer could not finish the job.");
    }
    return result;
}

PrintResult printToPdf(const RichText& document, const QString& path, const PrintJob& job, Progress& progress) {
    PrintResult result;
    if (document.empty()) {
        result.status = PrintResult::Status::Empty;
        return result;
    }
    if (!leavesRoom(textArea(a4Points(job.landscape), job.margins))) {
        result.status = PrintResult::Status::NoRoom;
        return result;
    }
    // Busy from before the temporary file exists, so a cancel can always
    // remove it.
    ProgressScope scope(progress, pageStatus(1));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.status = PrintResult::Status::Failed;
        result.error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        return result;
    }
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Pexira!"));
        writer.setTitle(QFileInfo(job.documentPath).fileName());
        // A4 with zero margins in points puts the device origin on the paper's edge, as
        // printOnDevice needs; no unprintable border is passed, so the header starts at the
        // paper's corner.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                         job.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        result = printOnDevice(document, writer, QMarginsF(), job, progress);
    }
    // Any status but Printed discards the temporary file and leaves whatever was at `path`
    // untouched.
    if (!result.ok()) {
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.status = PrintResult::Status::Failed;
        result.error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
    }
    return result;
}

}  // namespace pexira::print
