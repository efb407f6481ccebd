// The English-Malayalam dictionary window: type an English word, Look (or
// Enter in the word box) shows its Malayalam meanings one a line in the ML-TT
// display font.
#pragma once

#include <QDialog>

#include <memory>

class QComboBox;
class QPushButton;
class QTextEdit;

namespace pexira {

class DictionaryDatabase;
class Dialogs;
class OnlineDictionaries;

class DictionaryDialog : public QDialog {
    Q_OBJECT
public:
    // Opens `databasePath` read-only; a file that cannot be opened is
    // reported once, and every word is then not found.
    DictionaryDialog(const QString& databasePath, Dialogs& dialogs, const OnlineDictionaries& online, bool alwaysOnTop,
                     QWidget* parent = nullptr);
    ~DictionaryDialog() override;

    // A word handed over by the translation pane: longer than 1 character,
    // it is put into the word field and looked up.
    void handOver(const QString& word);

    // The meanings shown, one a line, as ML-TT text.
    QStringList meanings() const;

    void look();
    void lookOnline();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateButtons();
    void enableControls(bool enabled);

    Dialogs& dialogs_;
    const OnlineDictionaries& online_;
    std::unique_ptr<DictionaryDatabase> database_;
    QComboBox* wordBox_;
    QPushButton* lookUpButton_;
    QTextEdit* definitionView_;
    QPushButton* onlineButton_;
    int entriesFound_ = 0;
};

}  // namespace pexira
