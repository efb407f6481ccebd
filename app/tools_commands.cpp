#include "app/tools_commands.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QTimer>
#include <QUrl>

#include "app/info/info_windows.h"
#include "app/info/quote_window.h"
#include "app/main_window.h"
#include "app/options/fonts_dialog.h"
#include "app/options/options_dialog.h"
#include "app/picker/chart_window.h"
#include "app/picker/picker_window.h"
#include "app/print/print_dialog.h"
#include "settings/settings_catalogue.h"
#include "print/printers.h"

namespace pexira {
namespace {

bool onTop(MainWindow& w) { return w.action("toolsAlwaysOnTop")->isChecked(); }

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
    OptionsDialog dialog(w.settings(), w.dialogs(), std::move(hooks), onTop(w), &w);
    dialog.exec();
}

void openFonts(MainWindow& w) {
    FontsDialog dialog(QFontDatabase::families(), w.settings(), onTop(w), &w);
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

// The quotation window, shown from the menu or once per run at start-up.
class Quotation : public QObject {
public:
    explicit Quotation(MainWindow& w) : QObject(&w), w_(w) { w.installEventFilter(this); }

    void show() {
        QuoteWindow window(w_.settings(), &w_);
        window.exec();
        pending_ = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The first activation of the window, when "Quote" is 1.
        if (watched == &w_ && event->type() == QEvent::WindowActivate && pending_ &&
            settings::readInteger(w_.settings(), settings::keys::Quote) == 1) {
            pending_ = false;
            QTimer::singleShot(0, this, [this] { show(); });
        }
        return false;
    }

private:
    MainWindow& w_;
    bool pending_ = true;
};

void openChart(MainWindow& w, KeyboardLayout layout) {
    auto* chart = w.findChild<ChartWindow*>();
    if (!chart) chart = new ChartWindow(&w);
    chart->showLayout(layout);
    chart->show();
    chart->raise();
}

void openAbout(MainWindow& w) {
    AboutWindow about(onTop(w), &w);
    bool credits = false;
    QObject::connect(&about, &AboutWindow::creditsRequested, [&credits] { credits = true; });
    about.exec();
    if (!credits) return;
    CreditsWindow window(&w);
    window.exec();
}

}  // namespace

void bindToolsCommands(MainWindow& w) {
    w.bind("filePrint", [&w] { w.runLongCommand([&w] { openPrintDialog(w); }); });
    w.bind("toolsOptions", [&w] { openOptions(w); });
    w.bind("formatSetFont", [&w] { openFonts(w); });
    w.bind("toolsPicker", [&w] { openPicker(w); });
    auto* quotation = new Quotation(w);
    w.bind("helpQuote", [quotation] { quotation->show(); });
    w.bind("helpTopics", [&w] {
        HelpWindow help(onTop(w), &w);
        help.exec();
    });
    w.bind("helpAbout", [&w] { openAbout(w); });
    w.bind("chartInscript", [&w] { openChart(w, KeyboardLayout::Inscript); });
    w.bind("chartTypewriter", [&w] { openChart(w, KeyboardLayout::Typewriter); });
    w.bind("chartGist", [&w] { openChart(w, KeyboardLayout::Gist); });
}

}  // namespace pexira
