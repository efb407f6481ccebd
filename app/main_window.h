// The main window: the editor, the translation pane, the status bar, the
// menu bar and the timers, what the typing engine asks of the window, and
// what the features binding their menu entries see of it.
#pragma once

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/dialogs.h"
#include "app/document_state.h"
#include "app/feature_host.h"
#include "qtdocument/qt_editor.h"
#include "input/input_engine.h"
#include "richtext/progress.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QTextEdit;
class QBoxLayout;

namespace pexira {


class EditorWidget;
class SettingsStore;
class StatusFields;
class CapsLockLight;
class DocumentCommands;
class WindowProgress;

class MainWindow : public QMainWindow, public FeatureHost {
    Q_OBJECT
public:
    enum class Arrangement { None, Horizontal, Vertical };

    // `dialogs` answers every question the window asks; the real message
    // boxes when none is given.
    explicit MainWindow(SettingsStore& settings, std::unique_ptr<Dialogs> dialogs = nullptr);
    ~MainWindow() override;

    // The load sequence: settings, fonts, timers, menu ticks, an empty
    // document, the keyboard layout and Malayalam mode.
    void load();

    // Opens the document named on the command line. A file that cannot be
    // read is reported and the document stays new.
    void openCommandLineDocument(const QString& path);
    // Start-up's pruning of the backup folder; a problem shows in the status line.
    void rotateBackups();

    // The work of the status and menu refresh timer.
    void refresh();

    void setArrangement(Arrangement arrangement);
    Arrangement arrangement() const { return arrangement_; }

    // FeatureHost.
    QtEditor& editor() override { return *editor_; }
    EditorWidget& editorWidget() override { return *editorWidget_; }
    InputEngine& engine() override { return *engine_; }
    DocumentState& document() override { return document_; }
    DocumentCommands& documents() override { return *documents_; }
    StatusFields& statusFields() override { return *status_; }
    Progress& progress() override;
    Dialogs& dialogs() override { return *dialogs_; }
    SettingsStore& settings() override { return settings_; }
    QWidget& windowWidget() override { return *this; }
    QAction* action(std::string_view id) const override;
    bool alwaysOnTop() const override;
    void runAutoBackup(bool on) override;
    void runAutoSave(bool on) override;
    // Binding a command marks its feature as built: only built entries are
    // ever enabled.
    void bind(std::string_view id, std::function<void()> command) override;
    void setEnabledIfBuilt(std::string_view id, bool enabled) override;
    void runLongCommand(const std::function<void()>& command) override;

    bool isBuilt(std::string_view id) const { return commands_.count(std::string(id)) > 0; }
    QTimer& autoBackupTimer() { return autoBackupTimer_; }
    QTimer& autoSaveTimer() { return autoSaveTimer_; }

    // Asked when the window closes or the session ends: the save question of
    // a modified document. Returns false to stay open.
    void setCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Shell;

    void buildMenus();
    void trigger(std::string_view id);
    void bindWindowCommands();
    void setCaption(const QString& label);
    void applyModeFont(bool malayalam);
    void toggleAlwaysOnTop();
    void chooseArrangement(Arrangement arrangement);
    void updateLineCount();

    SettingsStore& settings_;
    std::unique_ptr<Dialogs> dialogs_;
    DocumentState document_;

    EditorWidget* editorWidget_;
    QGroupBox* translationFrame_;
    QTextEdit* translationPane_;
    QLabel* meaningLabel_;
    StatusFields* status_;
    QBoxLayout* panes_;

    std::unique_ptr<QtEditor> editor_;
    std::unique_ptr<Shell> shell_;
    std::unique_ptr<InputEngine> engine_;
    std::unique_ptr<WindowProgress> progress_;
    std::unique_ptr<CapsLockLight> capsLock_;
    std::unique_ptr<DocumentCommands> documents_;

    std::map<std::string, QAction*, std::less<>> actions_;
    std::map<std::string, QMenu*, std::less<>> menus_;
    std::map<std::string, std::function<void()>, std::less<>> commands_;
    std::function<bool()> closeGuard_;

    QTimer refreshTimer_;
    QTimer autoBackupTimer_;
    QTimer autoSaveTimer_;
    Arrangement arrangement_ = Arrangement::None;
    bool closeAfterBusy_ = false;
};

}  // namespace pexira
