#include "app/detect/detect_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace pexira {
namespace {

// The entry's caption as the menu shows it, "9. MLW-TTRevathi"; "1. Unicode"
// for text that is Unicode already.
QString captionOf(const detect::Candidate& c) {
    if (!c.member) return QStringLiteral("1. Unicode");
    return QString::fromStdString(c.member->title()).trimmed();
}

}  // namespace

DetectDialog::DetectDialog(const std::vector<detect::Candidate>& candidates, QWidget* parent)
    : QDialog(parent), list_(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("detectDialog"));
    setWindowTitle(QStringLiteral("Detect encoding"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("The text on the clipboard is likely in these encodings. "
                                                "Choose one to paste it with:"),
                                 this));
    list_->setColumnCount(3);
    list_->setHeaderLabels({QStringLiteral("Encoding"), QStringLiteral("Score"), QStringLiteral("Text read in it")});
    list_->setRootIsDecorated(false);
    list_->setAllColumnsShowFocus(true);
    for (const detect::Candidate& c : candidates) {
        auto* row = new QTreeWidgetItem(list_);
        row->setText(0, captionOf(c));
        row->setText(1, QString::number(c.score, 'f', 2));
        row->setText(2, QString::fromStdU16String(c.sample));
    }
    list_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
    layout->addWidget(list_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Paste"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemActivated, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(640, 320);
}

int DetectDialog::chosen() const { return list_->indexOfTopLevelItem(list_->currentItem()); }

}  // namespace pexira
