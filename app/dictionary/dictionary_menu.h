// The dictionary's entries in the window: Tools > Dictionary and Online
// Dictionary, Edit > Paste to translate, and a double-click on a word of the
// translation pane.
#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QTextEdit;

namespace pexira {

class FeatureHost;
class OnlineDictionaries;

class DictionaryCommands : public QObject {
    Q_OBJECT
public:
    explicit DictionaryCommands(FeatureHost& host);
    ~DictionaryCommands() override;

    // The dictionary file; the program folder's engmal.db unless set.
    void setDatabasePath(const QString& path) { databasePath_ = path; }
    void setProbeTimeout(std::chrono::milliseconds timeout);
    // The last word handed over by the translation pane; never cleared.
    const QString& handedOverWord() const { return handedOver_; }

    void openDictionary();
    void openOnlineDictionaries();
    void pasteToTranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lookUpPaneSelection();

    FeatureHost& host_;
    QTextEdit* pane_;
    QObject* paneViewport_ = nullptr;
    std::unique_ptr<OnlineDictionaries> online_;
    QString databasePath_;
    QString handedOver_;
};

// Binds the dictionary's menu entries and the pane's double-click; the
// commands object is a child of the window.
DictionaryCommands* bindDictionaryCommands(FeatureHost& host);

}  // namespace pexira
