#include "app/tools_commands.h"

#include <QAction>

#include "app/main_window.h"
#include "app/print/print_dialog.h"
#include "print/printers.h"

namespace pexira {
namespace {

void openPrintDialog(MainWindow& w) {
    if (w.editor().length() == 0) {
        w.dialogs().warning(QStringLiteral("Pexira!"), QStringLiteral("Nothing to print!"));
        return;
    }
    PrintDialog dialog(w.editor().richRange(0, w.editor().length()), w.document().path, print::installedPrinters(),
                       print::defaultPrinter(), w.settings(), w.dialogs(), w.progress(), &w);
    dialog.exec();
}

}  // namespace

void bindToolsCommands(MainWindow& w) {
    w.bind("filePrint", [&w] { w.runLongCommand([&w] { openPrintDialog(w); }); });
}

}  // namespace pexira
