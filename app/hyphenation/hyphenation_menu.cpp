/*
 * Binds the hyphenation passes, the Auto Hyphen switch and Edit > Find to a host's commands.
 * Rehyphenate and Remove Hyphens each run one pass over the editor inside the host's long-command
 * wrapper. They flag the document modified only when the pass reports changes. Auto Hyphen derives
 * its new state from the engine and the settings, then pushes that one value to the menu tick, the
 * status bar and the engine. The Find dialog is built on first use and reached again through a
 * QPointer that the bound lambda keeps alive.
 */
#include "app/hyphenation/hyphenation_menu.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <memory>

#include "app/editor_widget.h"
#include "app/feature_host.h"
#include "app/hyphenation/auto_hyphen.h"
#include "app/hyphenation/find_replace_dialog.h"
#include "app/line_editor.h"
#include "app/status_fields.h"
#include "hyphenation/hyphenation_passes.h"

namespace pexira {
namespace {

// Made at the first Edit > Find and kept, hidden between uses, with the window.
void openFindDialog(FeatureHost& host, QPointer<FindReplaceDialog>& dialog) {
    // The QPointer turns null once the dialog is deleted, so a dialog destroyed elsewhere is built
    // anew here instead of being used dangling.
    if (!dialog) {
        dialog = new FindReplaceDialog(host.editor(), host.dialogs(), &host.editorWidget(), &host.progress(),
                                       &host.windowWidget());
        // The callback holds the host by reference, so the host must outlive the dialog.
        dialog->setConfirm(
            [&host](const QString& title, const QString& text) { return host.dialogs().askYesNo(title, text); });
        // The window widget is the connection's context, so the connection ends when that widget
        // is destroyed.
        QObject::connect(dialog, &FindReplaceDialog::documentChanged, &host.windowWidget(),
                         [&host] { host.document().markChanged(); });
        // This runs only at creation, so each box gets exactly one LineTyping bound to the host's
        // engine.
        for (QLineEdit* box : {&dialog->findBox(), &dialog->replaceBox()}) new LineTyping(*box, host.engine());
    }
    // This is refreshed at every opening, because the host's on-top setting may have changed since
    // the dialog was made.
    dialog->setStaysOnTop(host.alwaysOnTop());
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

}  // namespace

void bindHyphenationCommands(FeatureHost& host) {
    host.bind("hyphenRehyphenate", [&host] {
        host.runLongCommand([&host] {
            // An unchanged document keeps its unmodified state when the pass finds nothing to do.
            if (runRehyphenate(host.editor(), host.progress()).changes) host.document().markChanged();
        });
    });
    host.bind("hyphenRemove", [&host] {
        host.runLongCommand([&host] {
            if (runRemoveHyphens(host.editor(), host.progress()).changes) host.document().markChanged();
        });
    });
    host.action("hyphenAuto")->setCheckable(true);
    host.bind("hyphenAuto", [&host] {
        // The entry is checkable: Qt has flipped it already.
        const bool on = toggleAutoHyphen(host.engine().hyphenation(), host.settings());
        // Qt's own flip is overwritten with the value toggleAutoHyphen returned, so the tick, the
        // status field and the engine cannot disagree.
        host.action("hyphenAuto")->setChecked(on);
        host.statusFields().hyphen->setText(hyphenationStatusText(on));
        host.engine().setHyphenation(on);
    });
    // The shared_ptr lets the QPointer outlive this function and be shared by every copy of the
    // lambda, giving one dialog per binding.
    auto findDialog = std::make_shared<QPointer<FindReplaceDialog>>();
    host.bind("editFind", [&host, findDialog] { openFindDialog(host, *findDialog); });
}

}  // namespace pexira
