// "Configure Online Dictionaries": up to four web addresses that a word is
// appended to and opened in the browser.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace pexira {

class Dialogs;
class OnlineDictionaries;

class OnlineDialog : public QDialog {
    Q_OBJECT
public:
    OnlineDialog(OnlineDictionaries& online, Dialogs& dialogs, bool alwaysOnTop, QWidget* parent = nullptr);

    QStringList addresses() const;

    void add();
    void deleteSelected();
    void save();

private:
    // Sorted without regard to case, each address once.
    void setAddresses(QStringList list);
    void updateButtons();

    OnlineDictionaries& online_;
    Dialogs& dialogs_;
    QListWidget* dictionaryList_;
    QPushButton* addButton_;
    QPushButton* deleteButton_;
    QPushButton* closeButton_;
};

}  // namespace pexira
