// The help text, About and credits windows.
#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;
class QWidget;

namespace pexira {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow(bool onTop, QWidget* parent = nullptr);
};

class CreditsWindow : public QDialog {
    Q_OBJECT
public:
    explicit CreditsWindow(QWidget* parent = nullptr);
};

// "About...": the product, its version, a scrolling thank-you line. A key
// pressed with Ctrl held asks for the credits; a double-click on the icon
// closes the window and, when they were asked for, emits creditsRequested().
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(bool onTop, QWidget* parent = nullptr);

    // The thank-you line's left edge in twips.
    int scrollerLeft() const { return scrollerTwips_; }

signals:
    void creditsRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scroll();
    int pixels(int twips) const;

    QLabel* icon_;
    QLabel* versionLabel_;
    QWidget* thanksFrame_;
    QLabel* scroller_;
    QLabel* licenceLink_;
    QTimer scrollTimer_;
    int scrollerTwips_ = 0;
    bool creditsAsked_ = false;
};

}  // namespace pexira
