// The Set Default Fonts dialog: the Malayalam ("ML-") and the English font
// with their sizes, each with a sample. OK writes the four settings; the
// caller then hands them to typing and to the selection.
#pragma once

#include <QDialog>

#include "app/options/default_fonts.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace pexira {

class SettingsStore;

class FontsDialog : public QDialog {
    Q_OBJECT
public:
    // `families` are the installed font families.
    FontsDialog(const QStringList& families, SettingsStore& settings, bool onTop, QWidget* parent = nullptr);

    // The fonts chosen (valid after OK).
    TypingFonts chosen() const;

private:
    void ok();
    void defaults();
    void showSamples();

    SettingsStore& settings_;
    QComboBox* malayalamFontBox_;
    QComboBox* malayalamSizeBox_;
    QLabel* malayalamSample_;
    QComboBox* englishFontBox_;
    QComboBox* englishSizeBox_;
    QLabel* englishSample_;
};

}  // namespace pexira
