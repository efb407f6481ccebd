// "Food for thought": one saying, and whether to show the window at start-up.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

namespace pexira {

class SettingsStore;

class QuoteWindow : public QDialog {
    Q_OBJECT
public:
    // Applies the quotation rule (app/info/quote_rule.h) to "Quote" at once.
    explicit QuoteWindow(SettingsStore& settings, QWidget* parent = nullptr);

    int shownSaying() const { return shown_; }

private:
    SettingsStore& settings_;
    QCheckBox* showAtStartupBox_;
    QLabel* sayingLabel_;
    int shown_ = 1;
};

}  // namespace pexira
