#include "app/tools_commands.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QUrl>

#include "app/main_window.h"
#include "app/options/fonts_dialog.h"
#include "app/options/options_dialog.h"
#include "app/picker/picker_window.h"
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

void openOptions(MainWindow& w) {
    OptionsDialog::Hooks hooks;
    hooks.autoBackupChanged = [&w](bool on) {
        if (on) {
            w.autoBackupTimer().start();
        } else {
            w.autoBackupTimer().stop();
        }
    };
    hooks.openFolder = [](const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); };
    OptionsDialog dialog(w.settings(), w.dialogs(), std::move(hooks), w.action("toolsAlwaysOnTop")->isChecked(), &w);
    dialog.exec();
}

void openFonts(MainWindow& w) {
    FontsDialog dialog(QFontDatabase::families(), w.settings(), w.action("toolsAlwaysOnTop")->isChecked(), &w);
    if (dialog.exec() != QDialog::Accepted) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TypingFonts fonts = dialog.chosen();
    w.engine().setFonts(fonts);
    if (applyDefaultFonts(w.editor(), fonts)) w.document().markChanged();
    QApplication::restoreOverrideCursor();
}

void openPicker(MainWindow& w) {
    auto* picker = w.findChild<PickerWindow*>();
    if (!picker) {
        picker = new PickerWindow(
            w.editor(), [&w] { return w.engine().fonts().malayalam; }, [&w] { w.document().markChanged(); }, &w);
    }
    w.showMaximized();
    picker->show();
    picker->raise();
}

}  // namespace

void bindToolsCommands(MainWindow& w) {
    w.bind("filePrint", [&w] { w.runLongCommand([&w] { openPrintDialog(w); }); });
    w.bind("toolsOptions", [&w] { openOptions(w); });
    w.bind("formatSetFont", [&w] { openFonts(w); });
    w.bind("toolsPicker", [&w] { openPicker(w); });
}

}  // namespace pexira
