/*
 * Binds the Options and Set Font commands to modal dialogs parented to the main window. Options
 * gets hooks that start or stop the autobackup through the host and open a folder with the
 * desktop's handler for file URLs. Set Font pushes the chosen fonts into the input engine and then
 * into the editor.
 */
#include "app/options/options_menu.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QUrl>

#include "app/feature_host.h"
#include "app/options/default_fonts.h"
#include "app/options/fonts_dialog.h"
#include "app/options/options_dialog.h"

namespace pexira {
namespace {

void openOptions(FeatureHost& host) {
    OptionsDialog::Hooks hooks;
    hooks.autoBackupChanged = [&host](bool on) { host.runAutoBackup(on); };
    hooks.openFolder = [](const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); };
    OptionsDialog dialog(host.settings(), host.dialogs(), std::move(hooks), host.alwaysOnTop(), &host.windowWidget());
    // The result is not read, because the dialog writes its own settings.
    dialog.exec();
}

void openFonts(FeatureHost& host) {
    FontsDialog dialog(QFontDatabase::families(), host.settings(), host.alwaysOnTop(), &host.windowWidget());
    if (dialog.exec() != QDialog::Accepted) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TypingFonts fonts = dialog.chosen();
    host.engine().setFonts(fonts);
    // The document is marked changed only when applying the default fonts reports a change.
    if (applyDefaultFonts(host.editor(), fonts)) host.document().markChanged();
    QApplication::restoreOverrideCursor();
}

}  // namespace

void bindOptionsCommands(FeatureHost& host) {
    host.bind("toolsOptions", [&host] { openOptions(host); });
    host.bind("formatSetFont", [&host] { openFonts(host); });
}

}  // namespace pexira
