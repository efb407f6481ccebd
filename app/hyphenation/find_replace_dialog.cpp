#include "app/hyphenation/find_replace_dialog.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs.h"
#include "qtdocument/qt_document.h"
#include "richtext/editor.h"
#include "richtext/progress.h"

namespace pexira {
namespace {

// The Malayalam display font of the text boxes (11.25 pt).
QFont boxFont() {
    QFont font(QStringLiteral("ML-Pexira"));
    font.setPointSizeF(11.25);
    return font;
}

QLineEdit* textBox(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(boxFont());
    box->setMinimumWidth(260);
    // Qt draws nothing for U+00AD, so the boxes hold code 0xAD as its
    // stand-in, as the editor does; typed or pasted text is shown that way.
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        if (!text.contains(QChar(u'\u00AD'))) return;
        const int caret = box->cursorPosition();
        QString shown = text;
        shown.replace(QChar(u'\u00AD'), QChar(kSoftHyphenStandIn));
        box->setText(shown);
        box->setCursorPosition(caret);
    });
    return box;
}

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

FindReplaceDialog::FindReplaceDialog(Editor& editor, Dialogs& dialogs, QWidget* editorWidget,
                                     const Progress* progress, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      editor_(editor),
      dialogs_(dialogs),
      editorWidget_(editorWidget),
      progress_(progress) {
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(QStringLiteral("Find & Replace"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    findBox_ = textBox("txtFind", this);
    replaceBox_ = textBox("txtReplace", this);
    auto* findLabel = new QLabel(QStringLiteral("F&ind What:"), this);
    findLabel->setBuddy(findBox_);
    auto* replaceLabel = new QLabel(QStringLiteral("R&eplace"), this);
    replaceLabel->setBuddy(replaceBox_);

    wholeWordBox_ = new QCheckBox(QStringLiteral("&Whole Word Only"), this);
    wholeWordBox_->setObjectName(QStringLiteral("Check1"));
    // Every search matches case; the box stays, hidden and ticked.
    caseSensitiveBox_ = new QCheckBox(QStringLiteral("Case &Sensitive"), this);
    caseSensitiveBox_->setObjectName(QStringLiteral("Check2"));
    caseSensitiveBox_->setChecked(true);
    caseSensitiveBox_->setVisible(false);

    findButton_ = button(QStringLiteral("&Find"), "cmdFind", this);
    replaceButton_ = button(QStringLiteral("&Replace"), "cmdReplace", this);
    replaceButton_->setEnabled(false);
    replaceAllButton_ = button(QStringLiteral("Replace &All"), "cmdReplaceAll", this);
    closeButton_ = button(QStringLiteral("&Close"), "cmdClose", this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(findBox_, 0, 1);
    grid->addWidget(replaceLabel, 1, 0);
    grid->addWidget(replaceBox_, 1, 1);
    grid->addWidget(wholeWordBox_, 2, 1);
    grid->addWidget(caseSensitiveBox_, 3, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {findButton_, replaceButton_, replaceAllButton_, closeButton_}) buttons->addWidget(b);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 4, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border

    connect(findButton_, &QPushButton::clicked, this, &FindReplaceDialog::find);
    connect(replaceButton_, &QPushButton::clicked, this, &FindReplaceDialog::replace);
    connect(replaceAllButton_, &QPushButton::clicked, this, &FindReplaceDialog::replaceAll);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
}

void FindReplaceDialog::setStaysOnTop(bool onTop) { setWindowFlag(Qt::WindowStaysOnTopHint, onTop); }

bool FindReplaceDialog::busy() const { return progress_ && progress_->busy(); }

std::u16string FindReplaceDialog::boxText(const QLineEdit& box) const { return fromQtText(box.text()); }

void FindReplaceDialog::find() {
    if (busy()) return;
    std::u16string text = boxText(*findBox_);
    std::size_t caret = std::size_t(findBox_->cursorPosition());
    const std::size_t before = text.size();
    const bool found = commands_.find(editor_, text, caret, wholeWordBox_->isChecked());
    if (text.size() != before) {
        findBox_->setText(toQtText(text));
        findBox_->setCursorPosition(int(caret));
    }
    replaceButton_->setEnabled(commands_.replaceEnabled());
    if (!found) {
        dialogs_.information(QStringLiteral("Text Not Found!"));
        return;
    }
    if (editorWidget_) {
        editorWidget_->activateWindow();
        editorWidget_->setFocus();
    }
}

void FindReplaceDialog::replace() {
    if (busy()) return;
    const QString title = QStringLiteral("Confirm Replace");
    const QString question = QStringLiteral("Replace Selected text?");
    const bool yes = confirm_ ? confirm_(title, question)
                              : QMessageBox::warning(this, title, question, QMessageBox::Yes | QMessageBox::No) ==
                                    QMessageBox::Yes;
    if (!yes) return;
    if (commands_.replaceSelection(editor_, boxText(*replaceBox_))) emit documentChanged();
}

void FindReplaceDialog::replaceAll() {
    if (busy()) return;
    if (commands_.replaceAll(editor_, boxText(*findBox_), boxText(*replaceBox_)) > 0) emit documentChanged();
}

}  // namespace pexira
