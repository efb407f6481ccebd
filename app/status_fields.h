// The main window's status bar: version, status line, line counter, and the
// hyphenation, layout and language fields.
#pragma once

#include <QLabel>
#include <QWidget>

namespace pexira {

// A label that reports double-clicks (the language field applies the mode's font).
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class StatusFields : public QWidget {
    Q_OBJECT
public:
    explicit StatusFields(QWidget* parent = nullptr);

    QLabel* version;
    QLabel* status;
    QLabel* lineCount;
    QLabel* hyphen;
    QLabel* layout;
    ClickableLabel* caps;

    // Black and enabled in Malayalam mode, light grey and disabled in English mode.
    void enableModeFields(bool enabled);
};

}  // namespace pexira
