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
      cmbOnline_(new QListWidget),
      cmdAdd_(button(QStringLiteral("&Add"), "cmdAdd")),
      cmdDelete_(button(QStringLiteral("&Delete"), "cmdDelete")),
      cmdClose_(button(QStringLiteral("&Save"), "cmdClose")) {
    setObjectName(QStringLiteral("frmOnline"));
    setWindowTitle(QStringLiteral("Configure Online Dictionaries"));
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (alwaysOnTop) flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);

    cmbOnline_->setObjectName(QStringLiteral("cmbOnline"));
    auto* frame = new QGroupBox(QStringLiteral("Online Dictionaries (Maximum 4)"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(cmbOnline_);
    auto* frameButtons = new QHBoxLayout;
    frameButtons->addWidget(cmdAdd_);
    frameButtons->addWidget(cmdDelete_);
    frameLayout->addLayout(frameButtons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(cmdClose_, 0, Qt::AlignRight);
    setFixedSize(440, 260);

    connect(cmbOnline_, &QListWidget::currentRowChanged, this, &OnlineDialog::updateButtons);
    connect(cmdAdd_, &QPushButton::clicked, this, &OnlineDialog::add);
    connect(cmdDelete_, &QPushButton::clicked, this, &OnlineDialog::deleteSelected);
    connect(cmdClose_, &QPushButton::clicked, this, &OnlineDialog::save);

    QStringList stored;
    for (const QString& address : online_.addresses(settings::DictionaryReading::WithDefaults)) {
        if (address.size() > 2) stored << address;
    }
    setAddresses(stored);
}

QStringList OnlineDialog::addresses() const {
    QStringList list;
    for (int i = 0; i < cmbOnline_->count(); ++i) list << cmbOnline_->item(i)->text();
    return list;
}

void OnlineDialog::setAddresses(QStringList list) {
    std::stable_sort(list.begin(), list.end(), before);
    list.erase(std::unique(list.begin(), list.end()), list.end());
    cmbOnline_->clear();
    cmbOnline_->addItems(list);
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
    delete cmbOnline_->takeItem(cmbOnline_->currentRow());
    updateButtons();
}

void OnlineDialog::save() {
    online_.store(addresses());
    accept();
}

void OnlineDialog::updateButtons() {
    const QListWidgetItem* selected = cmbOnline_->currentItem();
    cmdDelete_->setEnabled(selected && selected->text().size() > 1);
    cmdAdd_->setEnabled(cmbOnline_->count() < kMaximumAddresses);
}

}  // namespace pexira
