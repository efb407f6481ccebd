// The Find & Replace dialog: modeless, on the main window's editor.
//
// The two text boxes show their text in the Malayalam display font; the
// window makes them type through its keyboard layout (app/line_editor.h). "&Find" gives the
// search text its hyphenation mark and selects the next match, "&Replace"
// replaces the selection after a question, "Replace &All" replaces every
// occurrence at once (see hyphenation/find_replace.h). Esc or "&Close" closes
// and deletes the dialog, so its state starts afresh at the next opening.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <string>

#include "hyphenation/find_replace.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace pexira {

class Dialogs;
class Editor;
class Progress;

class FindReplaceDialog : public QDialog {
    Q_OBJECT
public:
    // A Yes/No question with the warning icon; true for Yes.
    using Confirm = std::function<bool(const QString& title, const QString& text)>;

    // `editorWidget` is given the focus after a match (may be null);
    // `progress` is the window's busy state: while a long command runs the
    // dialog's commands do nothing (may be null).
    FindReplaceDialog(Editor& editor, Dialogs& dialogs, QWidget* editorWidget, const Progress* progress,
                      QWidget* parent = nullptr);

    // The question "&Replace" asks. Without one, a message box asks it.
    void setConfirm(Confirm confirm) { confirm_ = std::move(confirm); }

    // Keeps the dialog above other windows, as the main window is when its
    // "Always on Top" item is ticked. Call before showing it.
    void setStaysOnTop(bool onTop);

    const FindReplace& state() const { return commands_; }
    // The two text boxes, for the typing that follows the window's layout.
    QLineEdit& findBox() { return *findBox_; }
    QLineEdit& replaceBox() { return *replaceBox_; }

signals:
    // Replace or Replace All changed the document.
    void documentChanged();

private:
    void find();
    void replace();
    void replaceAll();
    bool busy() const;
    std::u16string boxText(const QLineEdit& box) const;

    Editor& editor_;
    Dialogs& dialogs_;
    QWidget* editorWidget_;
    const Progress* progress_;
    Confirm confirm_;
    FindReplace commands_;

    QLineEdit* findBox_;
    QLineEdit* replaceBox_;
    QCheckBox* wholeWordBox_;
    QCheckBox* caseSensitiveBox_;
    QPushButton* findButton_;
    QPushButton* replaceButton_;
    QPushButton* replaceAllButton_;
    QPushButton* closeButton_;
};

}  // namespace pexira
