// A margin box of the Print dialog: typing takes only full stops, slashes and
// digits (codes 46-57; Backspace is refused too), pasting takes anything,
// entering selects the text, and leaving with a value outside 1-15 cm says
// "Invalid margin!" and puts "2" back.
#pragma once

#include <QLineEdit>

#include <functional>

namespace pexira {

class MarginBox : public QLineEdit {
    Q_OBJECT
public:
    explicit MarginBox(QWidget* parent = nullptr);

    // Checks the value: a refused one is reported through `warn`, replaced by
    // "2"; returns whether it was accepted.
    bool check();
    // How a refused value is reported.
    void setWarning(std::function<void()> warn) { warn_ = std::move(warn); }
    // The box whose text is selected after a refused value is left.
    void setNext(MarginBox* next) { next_ = next; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::function<void()> warn_;
    MarginBox* next_ = nullptr;
    bool checking_ = false;
};

}  // namespace pexira
