#include "app/dictionary/dictionary_dialog.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>

#include "app/dialogs.h"
#include "app/dictionary/online_dictionaries.h"
#include "dictionary/dictionary_database.h"

namespace pexira {
namespace {

const QString kCaption = QStringLiteral("English-Malayalam Dictionary");

// Qt draws nothing for U+00AD; the display font also holds code 0xAD at this
// stand-in.
constexpr char16_t kSoftHyphen = u'\u00AD';
constexpr char16_t kSoftHyphenStandIn = u'\uF0AD';

QString shown(const MlText& meaning) {
    QString text = QString::fromStdU16String(meaning);
    text.replace(QChar(kSoftHyphen), QChar(kSoftHyphenStandIn));
    return text;
}

// Look is the window's default button, and no other button takes Enter when
// it has the focus.
QPushButton* button(const QString& caption, const char* name, bool isDefault) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    b->setDefault(isDefault);
    return b;
}

}  // namespace

DictionaryDialog::DictionaryDialog(const QString& databasePath, Dialogs& dialogs, const OnlineDictionaries& online,
                                   bool alwaysOnTop, QWidget* parent)
    : QDialog(parent),
      dialogs_(dialogs),
      online_(online),
      wordBox_(new QComboBox),
      lookUpButton_(button(QStringLiteral("&Look"), "cmdLook", true)),
      definitionView_(new QTextEdit),
      onlineButton_(button(QStringLiteral("&Look Definition in Online Dictionaries"), "cmdOnline", false)) {
    setObjectName(QStringLiteral("frmDictionary"));
    setWindowTitle(kCaption);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (alwaysOnTop) flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);

    wordBox_->setObjectName(QStringLiteral("txtWord"));
    wordBox_->setEditable(true);
    wordBox_->setInsertPolicy(QComboBox::NoInsert);
    // The box has the focus and hands its keys to its line edit directly, past
    // any filter of the line edit's own: Enter is caught at the box.
    wordBox_->installEventFilter(this);
    definitionView_->setObjectName(QStringLiteral("txtDefinition"));
    definitionView_->setReadOnly(true);
    definitionView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    definitionView_->setFont(QFont(QStringLiteral("ML-Pexira"), 12));

    auto* grid = new QGridLayout(this);
    grid->addWidget(wordBox_, 0, 0);
    grid->addWidget(lookUpButton_, 0, 1);
    grid->addWidget(definitionView_, 1, 0, 1, 2);
    grid->addWidget(onlineButton_, 2, 0, 1, 2);
    setFixedSize(420, 300);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }

    connect(wordBox_, &QComboBox::editTextChanged, this, &DictionaryDialog::updateButtons);
    connect(lookUpButton_, &QPushButton::clicked, this, &DictionaryDialog::look);
    connect(onlineButton_, &QPushButton::clicked, this, &DictionaryDialog::lookOnline);
    updateButtons();

    database_ = std::make_unique<DictionaryDatabase>(QFile::encodeName(databasePath).toStdString());
    if (!database_->isOpen()) {
        dialogs_.error(kCaption, QStringLiteral("The dictionary file could not be opened: ") + databasePath);
    }
}

DictionaryDialog::~DictionaryDialog() = default;

void DictionaryDialog::handOver(const QString& word) {
    if (word.size() <= 1) return;
    wordBox_->setEditText(word);
    look();
}

QStringList DictionaryDialog::meanings() const {
    QStringList lines;
    if (definitionView_->document()->isEmpty()) return lines;
    for (QTextBlock b = definitionView_->document()->begin(); b.isValid(); b = b.next()) {
        lines << b.text().replace(QChar(kSoftHyphenStandIn), QChar(kSoftHyphen));
    }
    return lines;
}

void DictionaryDialog::look() {
    definitionView_->clear();
    entriesFound_ = 0;
    const std::u16string key = lookKey(wordBox_->currentText().toStdU16String());
    const QString word = QString::fromStdU16String(key);
    // An unreadable file finds nothing, like a word that is not there.
    const LookResult result = database_->look(key).value_or(LookResult{});
    entriesFound_ = result.entries;
    QStringList lines;
    for (const MlText& meaning : result.meanings) lines << shown(meaning);
    if (!lines.isEmpty()) definitionView_->setPlainText(lines.join(QChar(u'\n')));
    if (entriesFound_ > 0) return;

    dialogs_.information(QStringLiteral("Word not found!"));
    // The addresses the user stored, never the defaults: open them when the
    // internet answers, and close; stay open without a word otherwise.
    enableControls(false);
    const bool online = online_.isOnline();
    if (online) {
        online_.open(settings::DictionaryReading::StoredOnly, word);
        enableControls(true);
        reject();
        return;
    }
    enableControls(true);
}

void DictionaryDialog::lookOnline() {
    enableControls(false);
    if (online_.isOnline()) {
        online_.open(settings::DictionaryReading::WithDefaults, wordBox_->currentText());
    } else {
        dialogs_.information(QStringLiteral("Sorry!  Can't connect to Internet."));
    }
    enableControls(true);
}

bool DictionaryDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == wordBox_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            look();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DictionaryDialog::updateButtons() {
    const bool lookable = wordBox_->currentText().size() > 1;
    lookUpButton_->setEnabled(lookable && wordBox_->isEnabled());
    onlineButton_->setEnabled(lookable && wordBox_->isEnabled());
}

void DictionaryDialog::enableControls(bool enabled) {
    for (QWidget* control : {static_cast<QWidget*>(wordBox_), static_cast<QWidget*>(definitionView_)}) {
        control->setEnabled(enabled);
    }
    lookUpButton_->setEnabled(enabled);
    onlineButton_->setEnabled(enabled);
    if (enabled) updateButtons();
}

}  // namespace pexira
