/*
 * Builds the main window and wires the editor, typing engine, document commands and menus
 * together. The constructor creates the widgets first. It then creates the editor, shell, engine
 * and progress in dependency order, builds the menu actions from the menu table, and binds each
 * feature's commands by id. load() applies the saved settings afterwards. Every menu action starts
 * disabled and becomes enabled when a command is bound to its id. trigger() runs a command by id
 * and drops every command except Quit while a long command is busy. refresh(), driven by a timer
 * and by clipboard and selection signals, keeps the editing entries enabled or disabled to match
 * the current state.
 */
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSessionManager>

#include "app/caps_lock_light.h"
#include "app/detect/detect_menu.h"
#include "app/dialogs.h"
#include "app/dictionary/dictionary_menu.h"
#include "app/documents/document_commands.h"
#include "app/documents/documents_menu.h"
#include "app/editor_widget.h"
#include "app/export/export_menu.h"
#include "app/hyphenation/hyphenation_menu.h"
#include "app/import/import_menu.h"
#include "app/info/info_menu.h"
#include "app/layout_status.h"
#include "app/legacy/legacy_menu.h"
#include "app/menu_table.h"
#include "app/options/options_menu.h"
#include "app/picker/picker_menu.h"
#include "app/print/print_menu.h"
#include "app/publishing/publishing_menu.h"
#include "app/status_fields.h"
#include "app/unicode/unicode_menu.h"
#include "app/window_progress.h"
#include "input/layouts.h"
#include "settings/settings_catalogue.h"

namespace pexira {
namespace {

// The length is passed explicitly, so the view need not end in a null character.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The first size of the window, before the user or "Maximize" changes it.
constexpr QSize kInitialSize(760, 480);

// Layout 3, for example, gives "layout3". showLayout and bindWindowCommands both find a layout's
// menu entry through this form.
std::string layoutActionId(KeyboardLayout layout) { return "layout" + std::to_string(int(layout)); }

TypingFonts fontsFromSettings(const SettingsStore& store) {
    using namespace settings;
    return TypingFonts{{read(store, keys::Font).toStdU16String(), readNumber(store, keys::FontSize)},
                       {read(store, keys::FontE).toStdU16String(), readNumber(store, keys::FontSizeE)}};
}

}  // namespace

// What the typing engine asks of the window.
class MainWindow::Shell final : public ShellRequests {
public:
    explicit Shell(MainWindow& window) : w_(window) {}

    // Checks the chosen layout's entry and clears all the others. The layout is saved to settings
    // except at start-up, so starting up with the stored layout does not write it back.
    void showLayout(KeyboardLayout layout, bool atStartUp) override {
        for (const LayoutInfo& info : layoutInfos()) {
            if (QAction* a = w_.action(layoutActionId(info.layout))) a->setChecked(info.layout == layout);
        }
        const LayoutInfo& info = layoutInfo(layout);
        w_.status_->layout->setText(qs(atStartUp ? info.startUpCaption : info.caption));
        if (!atStartUp) settings::write(w_.settings_, settings::keys::Keyboard, QString::number(int(layout)));
    }
    void setCapsLock(bool on) override { w_.capsLock_->setWanted(on); }
    void showModeCaption(std::string_view caption) override { w_.status_->caps->setText(qs(caption)); }
    void enableModeFields(bool enabled) override { w_.status_->enableModeFields(enabled); }
    // Words and size share one information box, on two lines split by a carriage return.
    void showStatistics(std::size_t words, std::size_t size) override {
        w_.dialogs_->information(
            QStringLiteral("Total words: %1\rTotal size: %2").arg(qulonglong(words)).arg(qulonglong(size)),
            QStringLiteral("Statistics"));
    }
    void runCommand(ShellCommand command) override {
        switch (command) {
            case ShellCommand::MalayalamFont:
            case ShellCommand::EnglishFont:
                // A font command changes the document's formatting, so the document is marked
                // changed once it has run.
                runFontCommand(*w_.editor_, command, w_.engine_->fonts());
                w_.document_.markChanged();
                return;
            case ShellCommand::Copy: w_.documents_->copy(); return;
            case ShellCommand::PasteAsText: w_.documents_->pasteAsText(); return;
            case ShellCommand::CopyMono: copyMonoSelectionOf(w_); return;
            case ShellCommand::CopyToFml: w_.trigger("copyFml"); return;
        }
    }
    void showMessage(std::string_view text) override { w_.dialogs_->information(qs(text)); }
    void markModified() override { w_.document_.markChanged(); }

private:
    MainWindow& w_;
};

MainWindow::MainWindow(SettingsStore& settings, std::unique_ptr<Dialogs> dialogs)
    : settings_(settings),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>(this)),
      editorWidget_(new EditorWidget),
      translationFrame_(new QGroupBox(QStringLiteral("English Text Here:"))),
      translationPane_(new QTextEdit),
      meaningLabel_(new QLabel),
      status_(new StatusFields) {
    setWindowTitle(QStringLiteral("Pexira!"));
    editorWidget_->setObjectName(QStringLiteral("RTB"));
    translationPane_->setObjectName(QStringLiteral("RTB_English"));
    meaningLabel_->setObjectName(QStringLiteral("lblMeaning"));

    auto* paneLayout = new QVBoxLayout(translationFrame_);
    paneLayout->addWidget(translationPane_);
    paneLayout->addWidget(meaningLabel_);
    // The translation pane starts hidden; only setArrangement shows it.
    translationFrame_->hide();

    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(3, 3, 3, 0);
    column->setSpacing(2);
    panes_ = new QBoxLayout(QBoxLayout::TopToBottom);
    // Both panes get stretch 1, so the two share the space equally while the translation frame
    // shows.
    panes_->addWidget(translationFrame_, 1);
    panes_->addWidget(editorWidget_, 1);
    column->addLayout(panes_, 1);
    column->addWidget(status_);
    setCentralWidget(central);

    // The order here matters. The editor wraps the widget, the shell and engine need the editor,
    // and the progress object and document commands come later because their callbacks reach into
    // editor_, status_ and progress_.
    capsLock_ = std::make_unique<CapsLockLight>();
    editor_ = std::make_unique<QtEditor>(*editorWidget_);
    shell_ = std::make_unique<Shell>(*this);
    engine_ = std::make_unique<InputEngine>(*editor_, *shell_, fontsFromSettings(settings_));
    editorWidget_->setEngine(engine_.get());
    editorWidget_->setChangeHandler([this] { document_.markChanged(); });
    editorWidget_->setCutHandler([this] { documents_->cut(); });
    editorWidget_->setTypingUndo(editor_.get());
    // When WindowProgress calls this callback, the cursor moves to the end of the document with
    // nothing selected.
    progress_ = std::make_unique<WindowProgress>(*editorWidget_, *status_->status, *dialogs_, [this] {
        editor_->setSelection(editor_->length(), 0);
    });

    // The laying-out message stays away while progress_ is busy, so a long command's own status
    // text is not covered.
    bindLayoutStatus(editor_->backgroundLayout(), *status_->status, [this] { return progress_->busy(); });

    documents_ = std::make_unique<DocumentCommands>(
        *editor_, *dialogs_, document_, settings_, *progress_, [this](const QString& label) { setCaption(label); },
        [this](const QString& text) { status_->status->setText(text); });
    // A close first goes through newDocument, and a false result cancels the close.
    setCloseGuard([this] { return documents_->newDocument(); });

    // The menus must exist before any bind call, because bind looks up the action by id to enable
    // it. Entries that no feature binds stay disabled.
    buildMenus();
    bindWindowCommands();
    bindUnicodeCommands(*this);
    bindDocumentCommands(*this);
    bindHyphenationCommands(*this);
    bindExportCommands(*this);
    bindPasteFromCommands(*this);
    bindDetectCommands(*this);
    bindLegacyOpen(*this);
    bindPublishingCommands(*this);
    bindPrintCommands(*this);
    bindOptionsCommands(*this);
    bindPickerCommands(*this);
    bindInfoCommands(*this);
    bindDictionaryCommands(*this);

    // Double-clicking the mode field applies the mode font to the selection: the Malayalam font
    // when the field reads "MAL", the English font for any other caption.
    connect(status_->caps, &ClickableLabel::doubleClicked, this,
            [this] { applyModeFont(status_->caps->text() == QLatin1String("MAL")); });

    // refresh runs every 2 seconds, and also on every clipboard or selection change.
    refreshTimer_.setInterval(2000);
    connect(&refreshTimer_, &QTimer::timeout, this, &MainWindow::refresh);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &MainWindow::refresh);
    connect(editorWidget_, &QTextEdit::selectionChanged, this, &MainWindow::refresh);
    // Timed work waits while a long command runs; the flags keep it pending.
    autoBackupTimer_.setInterval(20000);
    connect(&autoBackupTimer_, &QTimer::timeout, this, [this] {
        if (!progress_->busy()) documents_->autobackupTick();
    });
    autoSaveTimer_.setInterval(25000);
    connect(&autoSaveTimer_, &QTimer::timeout, this, [this] {
        if (!progress_->busy()) documents_->autosaveTick();
    });

    // At the end of a session the hyphenation setting is written as on. The close guard may cancel
    // the logout only when the session manager allows interaction.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        settings::write(settings_, settings::keys::Hyphenation, settings::switchText(true));
        if (closeGuard_ && manager.allowsInteraction() && !closeGuard_()) manager.cancel();
    });
    // The application-wide filter sees the keys of every widget before they arrive; the destructor
    // removes it.
    qApp->installEventFilter(this);

    resize(kInitialSize);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centres the window on the usable area of the primary screen.
        move(screen->availableGeometry().center() - rect().center());
    }
}

MainWindow::~MainWindow() { qApp->removeEventFilter(this); }

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) capsLock_->setActive(isActiveWindow());
    QMainWindow::changeEvent(event);
}

Progress& MainWindow::progress() { return *progress_; }

QAction* MainWindow::action(std::string_view id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::buildMenus() {
    std::vector<QMenu*> open;
    for (const MenuRow& row : pexira::menuBar()) {
        switch (row.kind) {
            case MenuRow::Kind::Menu:
            case MenuRow::Kind::Submenu: {
                // `open` is a stack of menus. A Menu or Submenu row opens a menu under the
                // innermost open one, or on the menu bar when none is open. End closes the
                // innermost menu, and Items and Separators go into it. The table must close every
                // opening row with End.
                QMenu* menu = open.empty() ? menuBar()->addMenu(qs(row.caption)) : open.back()->addMenu(qs(row.caption));
                menu->setObjectName(qs(row.id));
                menus_.emplace(std::string(row.id), menu);
                open.push_back(menu);
                break;
            }
            case MenuRow::Kind::End: open.pop_back(); break;
            case MenuRow::Kind::Separator: open.back()->addSeparator(); break;
            case MenuRow::Kind::Item: {
                QAction* a = open.back()->addAction(qs(row.caption));
                a->setObjectName(qs(row.id));
                if (!row.shortcut.empty()) a->setShortcut(QKeySequence(qs(row.shortcut)));
                a->setVisible(!row.hidden);
                // Every item starts disabled; bind() enables it once a command exists.
                a->setEnabled(false);
                const std::string id(row.id);
                // The id is copied into a std::string for the lambda, rather than kept as the
                // row's view.
                connect(a, &QAction::triggered, this, [this, id] { trigger(id); });
                actions_.emplace(id, a);
                break;
            }
        }
    }
}

void MainWindow::trigger(std::string_view id) {
    const auto it = commands_.find(id);
    // An id with no bound command does nothing.
    if (it == commands_.end()) return;
    // While a long command runs only Quit is taken (it stops the command):
    // anything else could change the document under it.
    if (progress_->busy() && id != "fileQuit") return;
    it->second();
}

void MainWindow::bind(std::string_view id, std::function<void()> command) {
    // Binding an id that is already bound replaces its command.
    commands_[std::string(id)] = std::move(command);
    if (QAction* a = action(id)) a->setEnabled(true);
}

void MainWindow::runLongCommand(const std::function<void()>& command) {
    // One long command at a time: a second one while the first runs is refused.
    if (progress_->busy()) return;
    command();
}

void MainWindow::setEnabledIfBuilt(std::string_view id, bool enabled) {
    // An entry is enabled only when the wanted state and isBuilt(id) are both true.
    if (QAction* a = action(id)) a->setEnabled(enabled && isBuilt(id));
}

bool MainWindow::alwaysOnTop() const {
    const QAction* a = action("toolsAlwaysOnTop");
    return a && a->isChecked();
}

void MainWindow::runAutoBackup(bool on) {
    if (on) {
        autoBackupTimer_.start();
    } else {
        autoBackupTimer_.stop();
    }
}

void MainWindow::runAutoSave(bool on) {
    if (on) {
        autoSaveTimer_.start();
    } else {
        autoSaveTimer_.stop();
    }
}

// The window's own entries: Quit, the keyboard layouts, the mode fonts, Always
// on Top and the translation pane's arrangement.
void MainWindow::bindWindowCommands() {
    bind("fileQuit", [this] { close(); });

    for (const LayoutInfo& info : layoutInfos()) {
        const KeyboardLayout layout = info.layout;
        // The menu table must hold an entry for every layout, because the result of action() is
        // used here without a check.
        action(layoutActionId(layout))->setCheckable(true);
        bind(layoutActionId(layout), [this, layout] { engine_->selectLayout(layout); });
    }
    bind("fontMalayalam", [this] { shell_->runCommand(ShellCommand::MalayalamFont); });
    bind("fontEnglish", [this] { shell_->runCommand(ShellCommand::EnglishFont); });

    action("toolsAlwaysOnTop")->setCheckable(true);
    bind("toolsAlwaysOnTop", [this] { toggleAlwaysOnTop(); });
    action("translationHorizontal")->setCheckable(true);
    action("translationVertical")->setCheckable(true);
    bind("translationHorizontal", [this] { chooseArrangement(Arrangement::Horizontal); });
    bind("translationVertical", [this] { chooseArrangement(Arrangement::Vertical); });
}

void MainWindow::load() {
    using namespace settings;
    // Default fonts.
    const TypingFonts fonts = fontsFromSettings(settings_);
    engine_->setFonts(fonts);
    // Autoformat tick; Set Font is available only without it.
    const bool autoFormat = readBool(settings_, keys::AutoFormat);
    action("formatAutoformat")->setChecked(autoFormat);
    // Set Font is offered only while Autoformat is off.
    setEnabledIfBuilt("formatSetFont", !autoFormat);
    // The editor's base font is the Malayalam font.
    editor_->setBaseFont(BaseFont{fonts.malayalam.name, fonts.malayalam.pointSize, false, false});
    if (readInteger(settings_, keys::Maximize) == 1) setWindowState(windowState() | Qt::WindowMaximized);
    // Auto Save entry and timer.
    int autoSave = readInteger(settings_, keys::AutoSave);
    // The entries autoSave0 to autoSave6 act as one choice. Value 6 stops the timer and every
    // other value runs it; for example, a stored 2 checks autoSave2 and starts the 25-second
    // timer.
    for (int i = 0; i <= 6; ++i) action("autoSave" + std::to_string(i))->setChecked(i == autoSave);
    runAutoSave(autoSave != 6);
    runAutoBackup(readInteger(settings_, keys::AutoBackup) == 1);
    // Typing-time hyphenation.
    const bool hyphenation = readSwitch(settings_, keys::Hyphenation);
    action("hyphenAuto")->setChecked(hyphenation);
    status_->hyphen->setText(hyphenation ? QStringLiteral("Hyphenation: On") : QStringLiteral("Hyphenation: Off"));
    engine_->setHyphenation(hyphenation);
    // An empty document.
    documents_->newDocument();
    // Layout and Malayalam mode.
    const std::optional<KeyboardLayout> layout = layoutOfNumber(readInteger(settings_, keys::Keyboard));
    // A stored number that names no layout starts the window in Inscript.
    engine_->startUp(layout.value_or(KeyboardLayout::Inscript));
    refreshTimer_.start();
    // Runs once right away, so the entries are correct before the first timer tick.
    refresh();
}

void MainWindow::setCaption(const QString& label) {
    document_.label = label;
    setWindowTitle(label);
}

void MainWindow::openCommandLineDocument(const QString& path) { documents_->loadFile(path); }

void MainWindow::rotateBackups() {
    const QString problem = documents_->rotateBackups();
    if (!problem.isEmpty()) status_->status->setText(problem);
}

void MainWindow::refresh() {
    updateLineCount();
    const bool selection = editor_->selectionLength() > 0;
    for (const char* id : {"editCopy", "editCut", "editDelete", "fontEnglish", "fontMalayalam"}) {
        setEnabledIfBuilt(id, selection);
    }
    menus_.at("formatFontType")->setEnabled(selection);

    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    // Paste needs non-empty text on the clipboard.
    const bool text = clip && clip->hasText() && !clip->text().isEmpty();
    setEnabledIfBuilt("editPaste", text);
    setEnabledIfBuilt("editUndo", true);
    setEnabledIfBuilt("editRedo", true);
    setEnabledIfBuilt("editSelectAll", true);
    menus_.at("convertPasteFrom")->setEnabled(text);
    if (text) {
        // Paste as Text is visible only when the clipboard holds RTF. With no text on the
        // clipboard, its visibility is left as it was.
        action("editPasteText")->setVisible(clip->hasFormat(QStringLiteral("text/rtf")) ||
                                           clip->hasFormat(QStringLiteral("application/rtf")));
    }
    setEnabledIfBuilt("editPasteText", text);

    // Copy To, Copy Mono and the hyphenation entries need at least two characters in the document.
    const bool twoOrMore = editor_->length() >= 2;
    menus_.at("convertCopyTo")->setEnabled(twoOrMore);
    for (const char* id : {"copyMono", "hyphenRemove", "hyphenRehyphenate"}) setEnabledIfBuilt(id, twoOrMore);
}

void MainWindow::updateLineCount() {
    // Visual lines, as the editor wraps them.
    const LazyLayout& layout = editor_->layout();
    status_->lineCount->setText(QStringLiteral("Line(s): %1/%2")
                                    .arg(layout.lineOf(editorWidget_->textCursor().position()) + 1)
                                    .arg(layout.lineCount()));
}

void MainWindow::applyModeFont(bool malayalam) {
    const ModeFont& font = malayalam ? engine_->fonts().malayalam : engine_->fonts().english;
    FormatChange change;
    change.fontName = font.name;
    change.pointSize = font.pointSize;
    editor_->applySelectionFormat(change);
    document_.markChanged();
}

void MainWindow::toggleAlwaysOnTop() {
    const bool onTop = !(windowFlags() & Qt::WindowStaysOnTopHint);
    const QRect geometry = this->geometry();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    // Changing a window flag on a visible window hides it. So the geometry is saved before the
    // change and set back after it, and show() makes the window visible again.
    setGeometry(geometry);
    show();
    action("toolsAlwaysOnTop")->setChecked(onTop);
}

void MainWindow::chooseArrangement(Arrangement chosen) {
    // Choosing the arrangement already in effect turns the translation pane off.
    setArrangement(arrangement_ == chosen ? Arrangement::None : chosen);
}

void MainWindow::setArrangement(Arrangement arrangement) {
    arrangement_ = arrangement;
    action("translationHorizontal")->setChecked(arrangement == Arrangement::Horizontal);
    action("translationVertical")->setChecked(arrangement == Arrangement::Vertical);
    action("editPasteTranslate")->setVisible(arrangement != Arrangement::None);
    translationFrame_->setVisible(arrangement != Arrangement::None);
    // Horizontal: the English pane on top; Vertical: on the left.
    panes_->setDirection(arrangement == Arrangement::Vertical ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The window sees every key before the editor: Esc asks a running long
    // command to stop, the Ctrl key sets the Mono paste flag.
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only keys aimed at this window's own widgets count; a dialog is a window of its own, so
        // its keys are ignored.
        if (widget && widget->window() == this) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape) progress_->requestCancel();
            if (key == Qt::Key_Control) documents_->setMonoPasteFlag(true);
        }
    }
    // The key is never consumed here, so it still reaches its widget.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A close during a long command stops it; the window closes once the
    // command has left the busy state.
    if (progress_->busy()) {
        progress_->requestCancel();
        closeAfterBusy_ = true;
        // Each refused close schedules another attempt 50 ms later, so closing repeats until the
        // long command has left the busy state.
        QTimer::singleShot(50, this, [this] {
            if (closeAfterBusy_) close();
        });
        event->ignore();
        return;
    }
    closeAfterBusy_ = false;
    // The hyphenation setting is written as on before the guard runs, even when the guard then
    // cancels the close.
    settings::write(settings_, settings::keys::Hyphenation, settings::switchText(true));
    if (closeGuard_ && !closeGuard_()) {
        event->ignore();
        return;
    }
    // The session is ended only after the guard has let the close go ahead.
    documents_->endSession();
    event->accept();
}

}  // namespace pexira
