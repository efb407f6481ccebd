// Prints a document page by page: onto any paged device (a printer, a PDF
// writer), or into a PDF file that appears only complete.
//
// The document is prepared on a copy (extra space between paragraphs, one
// fixed size), laid out in pages the size of the text area, and each page
// draws only the lines that belong to it, so nothing of a line is drawn
// outside its page's text area.
#pragma once

#include <QDateTime>
#include <QMarginsF>
#include <QString>

#include "print/page_setup.h"
#include "richtext/progress.h"
#include "richtext/richtext.h"

class QPagedPaintDevice;

namespace pexira::print {

struct PrintJob {
    Margins margins;
    bool landscape = false;
    // Every paragraph followed by an empty paragraph of its format.
    bool extraSpace = true;
    // Everything at 12 points.
    bool fixedSize = true;
    // A header line on every page: the path, the page number and the time.
    bool header = true;
    QString documentPath;
    QDateTime time;
};

struct PrintResult {
    enum class Status { Printed, Empty, NoRoom, Cancelled, Failed };
    Status status = Status::Printed;
    int pages = 0;
    QString error;  // what failed, for Failed

    bool ok() const { return status == Status::Printed; }
};

// The copy that is printed: paragraphs doubled with `extraSpace`, every run
// at 12 points with `fixedSize`. Only paragraph breaks are doubled; line
// breaks stay single.
RichText preparedForPrinting(const RichText& document, bool extraSpace, bool fixedSize);

// The header line of page `page`.
QString headerLine(const QString& documentPath, int page, const QDateTime& time);

// Draws every page on `device`, whose page layout must already be A4 in the
// job's orientation and whose origin is the paper's top left edge.
// `unprintable` is the device's unprintable border in points; the header sits
// at the top left of what is left. Reports "Printing page N" and stops when
// cancelled.
PrintResult printOnDevice(const RichText& document, QPagedPaintDevice& device, const QMarginsF& unprintable,
                          const PrintJob& job, Progress& progress);

// Prints into a PDF file through a temporary file renamed into place; a
// cancelled or failed job leaves no file.
PrintResult printToPdf(const RichText& document, const QString& path, const PrintJob& job, Progress& progress);

}  // namespace pexira::print
