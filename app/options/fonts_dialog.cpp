#include "app/options/fonts_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/options/choice_list.h"
#include "settings/settings_catalogue.h"

namespace pexira {
namespace {

using namespace settings;

QComboBox* list(const char* name, const QStringList& items) {
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    return box;
}

QLabel* sample(const char* name, const char* text) {
    auto* label = new QLabel(QString::fromLatin1(text));
    label->setObjectName(QString::fromLatin1(name));
    label->setMinimumSize(160, 48);
    label->setFrameShape(QFrame::Box);
    return label;
}

QGroupBox* group(const char* caption, QComboBox* font, QComboBox* size, QLabel* sampleLabel) {
    auto* box = new QGroupBox(QString::fromLatin1(caption));
    auto* grid = new QGridLayout(box);
    grid->addWidget(font, 0, 0);
    grid->addWidget(size, 0, 1);
    grid->addWidget(sampleLabel, 1, 0, 1, 2);
    return box;
}

QPushButton* button(const char* caption, const char* name) {
    auto* b = new QPushButton(QString::fromLatin1(caption));
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

FontsDialog::FontsDialog(const QStringList& families, SettingsStore& settings, bool onTop, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), settings_(settings) {
    setWindowTitle(QStringLiteral("Set Default Fonts"));
    setModal(true);
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);

    const FontFamilies split = splitFontFamilies(families);
    malayalamFontBox_ = list("cmbMlFont", split.malayalam);
    malayalamSizeBox_ = list("cmbMlSize", {"8", "9", "10", "12", "14", "16", "18", "24", "30", "36", "40", "46"});
    malayalamSample_ = sample("lblMlSample", "ABC");
    englishFontBox_ = list("cmbEnFont", split.english);
    englishSizeBox_ = list("cmbEnSize", {"8", "9", "10", "12", "14", "16", "18"});
    englishSample_ = sample("lblEnSample", "ABCDE");
    connect(malayalamFontBox_, &QComboBox::currentTextChanged, this, &FontsDialog::showSamples);
    connect(englishFontBox_, &QComboBox::currentTextChanged, this, &FontsDialog::showSamples);

    QPushButton* cmdDefaults = button("&Defaults", "cmdDefaults");
    QPushButton* cmdOk = button("&OK", "cmdOk");
    QPushButton* cmdCancel = button("&Cancel", "cmdCancel");
    cmdOk->setDefault(true);
    connect(cmdDefaults, &QPushButton::clicked, this, &FontsDialog::defaults);
    connect(cmdOk, &QPushButton::clicked, this, &FontsDialog::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDefaults);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group("&Malayalam Font (ML Fonts)", malayalamFontBox_, malayalamSizeBox_, malayalamSample_));
    layout->addWidget(group("&English Font", englishFontBox_, englishSizeBox_, englishSample_));
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    showChoice(*malayalamFontBox_, read(settings_, keys::Font));
    showChoice(*englishFontBox_, read(settings_, keys::FontE));
    showChoice(*malayalamSizeBox_, read(settings_, keys::FontSize));
    showChoice(*englishSizeBox_, read(settings_, keys::FontSizeE));
    showSamples();
}

void FontsDialog::showSamples() {
    malayalamSample_->setFont(QFont(malayalamFontBox_->currentText(), 20));
    englishSample_->setFont(QFont(englishFontBox_->currentText(), 20));
}

void FontsDialog::defaults() {
    showChoice(*malayalamFontBox_, defaultValue(keys::Font));
    showChoice(*englishFontBox_, defaultValue(keys::FontE));
    showChoice(*malayalamSizeBox_, defaultValue(keys::FontSize));
    showChoice(*englishSizeBox_, defaultValue(keys::FontSizeE));
}

TypingFonts FontsDialog::chosen() const {
    return TypingFonts{
        {malayalamFontBox_->currentText().toStdU16String(), leadingNumber(malayalamSizeBox_->currentText())},
        {englishFontBox_->currentText().toStdU16String(), leadingNumber(englishSizeBox_->currentText())}};
}

void FontsDialog::ok() {
    write(settings_, keys::Font, malayalamFontBox_->currentText());
    write(settings_, keys::FontE, englishFontBox_->currentText());
    write(settings_, keys::FontSize, malayalamSizeBox_->currentText());
    write(settings_, keys::FontSizeE, englishSizeBox_->currentText());
    accept();
}

}  // namespace pexira
