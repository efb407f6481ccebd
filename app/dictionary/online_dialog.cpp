#include "app/dictionary/online_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "app/dialogs.h"
#include "app/dictionary/online_dictionaries.h"
#include "app/dictionary/online_address.h"

namespace pexira {
namespace {

constexpr int kMaximumAddresses = 4;

QPushButton* button(const QString& caption, const char* name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// Without regard to case; exact spelling breaks ties, so that equal
// addresses lie next to each other.
bool before(const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

}  // namespace

OnlineDialog::OnlineDialog(OnlineDictionaries& online, Dialogs& dialogs, bool alwaysOnTop, QWidget* parent)
    : QDialog(parent),
      online_(online),
      dialogs_(dialogs),
      dictionaryList_(new QListWidget),
      addButton_(button(QStringLiteral("&Add"), "cmdAdd")),
      deleteButton_(button(QStringLiteral("&Delete"), "cmdDelete")),
      closeButton_(button(QStringLiteral("&Save"), "cmdClose")) {
    setObjectName(QStringLiteral("frmOnline"));
    setWindowTitle(QStringLiteral("Configure Online Dictionaries"));
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (alwaysOnTop) flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);

    dictionaryList_->setObjectName(QStringLiteral("cmbOnline"));
    auto* frame = new QGroupBox(QStringLiteral("Online Dictionaries (Maximum 4)"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(dictionaryList_);
    auto* frameButtons = new QHBoxLayout;
    frameButtons->addWidget(addButton_);
    frameButtons->addWidget(deleteButton_);
    frameLayout->addLayout(frameButtons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(closeButton_, 0, Qt::AlignRight);
    setFixedSize(440, 260);

    connect(dictionaryList_, &QListWidget::currentRowChanged, this, &OnlineDialog::updateButtons);
    connect(addButton_, &QPushButton::clicked, this, &OnlineDialog::add);
    connect(deleteButton_, &QPushButton::clicked, this, &OnlineDialog::deleteSelected);
    connect(closeButton_, &QPushButton::clicked, this, &OnlineDialog::save);

    QStringList stored;
    for (const QString& address : online_.addresses(settings::DictionaryReading::WithDefaults)) {
        if (address.size() > 2) stored << address;
    }
    setAddresses(stored);
}

QStringList OnlineDialog::addresses() const {
    QStringList list;
    for (int i = 0; i < dictionaryList_->count(); ++i) list << dictionaryList_->item(i)->text();
    return list;
}

void OnlineDialog::setAddresses(QStringList list) {
    std::stable_sort(list.begin(), list.end(), before);
    list.erase(std::unique(list.begin(), list.end()), list.end());
    dictionaryList_->clear();
    dictionaryList_->addItems(list);
    updateButtons();
}

void OnlineDialog::add() {
    const std::optional<QString> answer = dialogs_.inputText(QStringLiteral("Add Online Dictionary"),
                                                             QStringLiteral("Enter Online Dictionary Web Address?"));
    // Only web addresses are kept; anything else is dropped without a word.
    if (!answer || !isWebAddress(*answer)) return;
    setAddresses(addresses() << *answer);
}

void OnlineDialog::deleteSelected() {
    delete dictionaryList_->takeItem(dictionaryList_->currentRow());
    updateButtons();
}

void OnlineDialog::save() {
    online_.store(addresses());
    accept();
}

void OnlineDialog::updateButtons() {
    const QListWidgetItem* selected = dictionaryList_->currentItem();
    deleteButton_->setEnabled(selected && selected->text().size() > 1);
    addButton_->setEnabled(dictionaryList_->count() < kMaximumAddresses);
}

}  // namespace pexira
