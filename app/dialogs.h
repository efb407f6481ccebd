// The questions, messages and file choices the window puts to the user,
// behind an interface so that tests answer them and never meet a modal window.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace pexira {

class Dialogs {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Dialogs() = default;
    // An information box, titled "Pexira!" unless another title is given.
    virtual void information(const QString& text, const QString& title = QStringLiteral("Pexira!")) = 0;
    // A warning box with its own title.
    virtual void warning(const QString& title, const QString& text) = 0;
    // An error box (the critical icon) with its own title.
    virtual void error(const QString& title, const QString& text) = 0;
    // An input box showing `prompt`, its field starting with `initial`; the
    // text typed at OK, nothing at Cancel.
    virtual std::optional<QString> inputText(const QString& title, const QString& prompt,
                                             const QString& initial = QString()) = 0;
    // A question with Yes, No and Cancel, titled "Pexira!".
    virtual Answer askYesNoCancel(const QString& text) = 0;
    // A Yes/No question with the warning icon; true for Yes.
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
    // A file to open or to save as; empty when the user cancels.
    virtual QString openFileName(const QString& caption, const QString& filter) = 0;
    virtual QString saveFileName(const QString& caption, const QString& filter) = 0;
    // A file to save as, offering `filters` with the one at index `filter`
    // chosen first; `filter` becomes the index of the one the user chose.
    // Empty when the user cancels.
    virtual QString saveFileNameWithFilter(const QString& caption, const QStringList& filters, int& filter) = 0;
};

// The desktop's message boxes and file dialogs.
class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}

    void information(const QString& text, const QString& title = QStringLiteral("Pexira!")) override;
    void warning(const QString& title, const QString& text) override;
    void error(const QString& title, const QString& text) override;
    std::optional<QString> inputText(const QString& title, const QString& prompt, const QString& initial) override;
    Answer askYesNoCancel(const QString& text) override;
    bool askYesNo(const QString& title, const QString& text) override;
    QString openFileName(const QString& caption, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& filter) override;
    QString saveFileNameWithFilter(const QString& caption, const QStringList& filters, int& filter) override;

private:
    QWidget* parent_;
};

}  // namespace pexira
