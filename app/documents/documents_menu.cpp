/*
 * Connects the window's File, Edit and Format actions by id to the host's DocumentCommands. The
 * seven Auto Save entries are made checkable, and their ticks and the autosave timer follow what
 * chooseAutoSave returns. The Autoformat entry's tick and the Set Font entry follow
 * switchAutoFormat.
 */
#include "app/documents/documents_menu.h"

#include <QAction>

#include <string>

#include "app/documents/document_commands.h"
#include "app/feature_host.h"

namespace pexira {
namespace {

// Gives ids "autoSave0" to "autoSave6", one per Auto Save entry, with the same 0-6 numbering
// chooseAutoSave takes.
std::string autoSaveId(int entry) { return "autoSave" + std::to_string(entry); }

}  // namespace

void bindDocumentCommands(FeatureHost& host) {
    DocumentCommands& d = host.documents();
    host.bind("fileNew", [&d] { d.newDocument(); });
    host.bind("fileOpen", [&d] { d.open(); });
    host.bind("fileSave", [&d] { d.save(); });
    host.bind("fileSaveAs", [&d] { d.saveAs(); });
    for (int i = 0; i <= 6; ++i) {
        host.action(autoSaveId(i))->setCheckable(true);
        // The handler captures `i` by value, so each entry reports its own index.
        host.bind(autoSaveId(i), [&host, i] {
            const DocumentCommands::AutoSaveChoice choice = host.documents().chooseAutoSave(i);
            // All seven entries are reset, so only the returned entry stays ticked; the host then
            // starts or stops the timer as reported.
            for (int k = 0; k <= 6; ++k) host.action(autoSaveId(k))->setChecked(k == choice.checkedEntry);
            host.runAutoSave(choice.timerRunning);
        });
    }
    host.bind("editUndo", [&d] { d.undo(); });
    host.bind("editRedo", [&d] { d.redo(); });
    host.bind("editCut", [&d] { d.cut(); });
    host.bind("editCopy", [&d] { d.copy(); });
    host.bind("editPaste", [&d] { d.paste(); });
    host.bind("editPasteText", [&d] { d.pasteAsText(); });
    host.bind("editDelete", [&d] { d.deleteSelection(); });
    host.bind("editSelectAll", [&d] { d.selectAll(); });
    host.bind("alignLeft", [&d] { d.setAlignment(0); });
    host.bind("alignRight", [&d] { d.setAlignment(1); });
    host.bind("alignCentre", [&d] { d.setAlignment(2); });
    host.bind("styleBold", [&d] { d.toggleBold(); });
    host.bind("styleItalic", [&d] { d.toggleItalic(); });
    host.action("formatAutoformat")->setCheckable(true);
    host.bind("formatAutoformat", [&host] {
        // The entry is checkable: Qt has flipped it already.
        QAction* entry = host.action("formatAutoformat");
        // Qt flips the tick before the handler runs, so !isChecked() gives the state before the
        // click, which is what switchAutoFormat expects. setChecked then replaces Qt's flip with
        // the real outcome.
        const bool ticked = host.documents().switchAutoFormat(!entry->isChecked());
        entry->setChecked(ticked);
        host.setEnabledIfBuilt("formatSetFont", !ticked);
    });
}

}  // namespace pexira
