// What a feature sees of the main window when it binds its menu entries: the
// entries themselves, the editor and the typing engine, the document, the
// user's settings and questions, and the window as the parent of its dialogs.
#pragma once

#include <functional>
#include <string_view>

#include "app/dialogs.h"
#include "app/document_state.h"
#include "input/input_engine.h"
#include "qtdocument/qt_editor.h"
#include "richtext/progress.h"

class QAction;
class QWidget;

namespace pexira {

class DocumentCommands;
class EditorWidget;
class SettingsStore;
class StatusFields;

class FeatureHost {
public:
    virtual ~FeatureHost() = default;

    // Binds a command to a menu entry (an id of menu_table.cpp) and enables
    // the entry; a later bind of the same id replaces the command.
    virtual void bind(std::string_view id, std::function<void()> command) = 0;
    // A menu entry by its id; null for an unknown id.
    virtual QAction* action(std::string_view id) const = 0;
    // Enables an entry only if a command is bound to it.
    virtual void setEnabledIfBuilt(std::string_view id, bool enabled) = 0;
    // Runs a long command unless one is running already.
    virtual void runLongCommand(const std::function<void()>& command) = 0;
    // Whether Tools > Always on Top is ticked: the feature's windows follow it.
    virtual bool alwaysOnTop() const = 0;

    // The main window: the parent of the feature's dialogs and windows.
    virtual QWidget& windowWidget() = 0;
    virtual QtEditor& editor() = 0;
    virtual EditorWidget& editorWidget() = 0;
    virtual InputEngine& engine() = 0;
    // The busy state and the status line of long commands.
    virtual Progress& progress() = 0;
    virtual Dialogs& dialogs() = 0;
    virtual SettingsStore& settings() = 0;
    virtual DocumentState& document() = 0;
    virtual DocumentCommands& documents() = 0;
    virtual StatusFields& statusFields() = 0;

    // Starts or stops the autobackup and autosave timers.
    virtual void runAutoBackup(bool on) = 0;
    virtual void runAutoSave(bool on) = 0;
};

}  // namespace pexira
