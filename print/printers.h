// The installed printers, and printing on one of them.
#pragma once

#include <QString>
#include <QStringList>

#include "print/print_document.h"

namespace pexira::print {

// Device names of the installed printers, and the default one (empty when none).
QStringList installedPrinters();
QString defaultPrinter();

// Prints on the named printer, A4 in the job's orientation; its unprintable
// border is left out of the text area's coordinates as the page's origin is
// the paper's edge. A cancelled job is aborted.
PrintResult printOnPrinter(const RichText& document, const QString& printerName, const PrintJob& job,
                           Progress& progress);

}  // namespace pexira::print
