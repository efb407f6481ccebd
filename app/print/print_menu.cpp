/*
 * Binds File > Print to a long command that warns about an empty document or opens the modal Print
 * dialog on a rich-text copy of the whole editor content.
 */
#include "app/print/print_menu.h"

#include "app/feature_host.h"
#include "app/print/print_dialog.h"
#include "print/printers.h"

namespace pexira {
namespace {

void openPrintDialog(FeatureHost& host) {
    QtEditor& editor = host.editor();
    if (editor.length() == 0) {
        host.dialogs().warning(QStringLiteral("Pexira!"), QStringLiteral("Nothing to print!"));
        return;
    }
    // The printer list and default printer are queried each time the dialog opens.
    PrintDialog dialog(editor.richRange(0, editor.length()), host.document().path, print::installedPrinters(),
                       print::defaultPrinter(), host.settings(), host.dialogs(), host.progress(),
                       &host.windowWidget());
    dialog.exec();
}

}  // namespace

void bindPrintCommands(FeatureHost& host) {
    host.bind("filePrint", [&host] { host.runLongCommand([&host] { openPrintDialog(host); }); });
}

}  // namespace pexira
