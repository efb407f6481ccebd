#include "app/dictionary/dictionary_menu.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTimer>

#include "app/dictionary/dictionary_dialog.h"
#include "app/dictionary/online_dialog.h"
#include "app/dictionary/online_dictionaries.h"
#include "app/feature_host.h"
#include "dictionary/dictionary_file.h"

namespace pexira {
namespace {
// A word shorter than this, double-clicked in the pane, is not looked up.
constexpr int kShortestPaneWord = 3;
}  // namespace

DictionaryCommands::DictionaryCommands(FeatureHost& host)
    : QObject(&host.windowWidget()),
      host_(host),
      pane_(host.windowWidget().findChild<QTextEdit*>(QStringLiteral("RTB_English"))),
      online_(std::make_unique<OnlineDictionaries>(host.settings())),
      databasePath_(QFile::decodeName(dictionaryFile().c_str())) {
    setObjectName(QStringLiteral("dictionaryCommands"));
    pane_->setAcceptRichText(false);
    paneViewport_ = pane_->viewport();
    paneViewport_->installEventFilter(this);
}

DictionaryCommands::~DictionaryCommands() = default;

void DictionaryCommands::setProbeTimeout(std::chrono::milliseconds timeout) { online_->setProbeTimeout(timeout); }

void DictionaryCommands::openDictionary() {
    DictionaryDialog dialog(databasePath_, host_.dialogs(), *online_, host_.alwaysOnTop(), &host_.windowWidget());
    // The handed-over word is looked up once the window shows, as a typed one.
    const QString word = handedOver_;
    QTimer::singleShot(0, &dialog, [&dialog, word] { dialog.handOver(word); });
    dialog.exec();
}

void DictionaryCommands::openOnlineDictionaries() {
    OnlineDialog dialog(*online_, host_.dialogs(), host_.alwaysOnTop(), &host_.windowWidget());
    dialog.exec();
}

void DictionaryCommands::pasteToTranslate() { pane_->setPlainText(QGuiApplication::clipboard()->text()); }

bool DictionaryCommands::eventFilter(QObject* watched, QEvent* event) {
    // Compared by address only: the pane may be half destroyed when the window
    // closes.
    if (event->type() == QEvent::MouseButtonDblClick && watched == paneViewport_) {
        // The pane selects the word after this event: look at it afterwards.
        QTimer::singleShot(0, this, &DictionaryCommands::lookUpPaneSelection);
    }
    return QObject::eventFilter(watched, event);
}

void DictionaryCommands::lookUpPaneSelection() {
    const QString selected = pane_->textCursor().selectedText();
    if (selected.size() < kShortestPaneWord) return;
    handedOver_ = selected;
    openDictionary();
}

DictionaryCommands* bindDictionaryCommands(FeatureHost& host) {
    auto* commands = new DictionaryCommands(host);
    host.bind("toolsDictionary", [commands] { commands->openDictionary(); });
    host.bind("toolsOnlineDictionary", [commands] { commands->openOnlineDictionaries(); });
    host.bind("editPasteTranslate", [commands] { commands->pasteToTranslate(); });
    return commands;
}

}  // namespace pexira
