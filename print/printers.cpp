/*
 * Lists installed printers through QPrinterInfo and prints on one by setting up a QPrinter for
 * full-page A4 and handing it to printOnDevice, with the printer's minimum margins in points as
 * the unprintable border. Afterwards a cancelled job is aborted, and a printer in its error state
 * turns a printed result into Failed.
 */
#include "print/printers.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace pexira::print {

QStringList installedPrinters() { return QPrinterInfo::availablePrinterNames(); }

QString defaultPrinter() { return QPrinterInfo::defaultPrinterName(); }

PrintResult printOnPrinter(const RichText& document, const QString& printerName, const PrintJob& job,
                           Progress& progress) {
    QPrinter printer(QPrinterInfo::printerInfo(printerName), QPrinter::HighResolution);
    if (!printer.isValid()) {
        PrintResult failed;
        failed.status = PrintResult::Status::Failed;
        failed.error = QStringLiteral("The printer \"%1\" is not available.").arg(printerName);
        return failed;
    }
    // Full-page mode puts the origin on the paper's edge, which printOnDevice requires.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(job.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(job.documentPath);
    QPageLayout layout = printer.pageLayout();
    // Points, because printOnDevice takes the unprintable border in points.
    layout.setUnits(QPageLayout::Point);
    PrintResult result = printOnDevice(document, printer, layout.minimumMargins(), job, progress);
    if (result.status == PrintResult::Status::Cancelled) printer.abort();
    if (result.ok() && printer.printerState() == QPrinter::Error) {
        result.status = PrintResult::Status::Failed;
        result.error = QStringLiteral("The printer \"%1\" reported an error.").arg(printerName);
    }
    return result;
}

}  // namespace pexira::print
