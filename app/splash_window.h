// The start-up window: shown for 1.5 s, or until a click or a key.
#pragma once

#include <QTimer>
#include <QWidget>

namespace pexira {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // Closes the splash and says so once.
    void dismiss();

signals:
    void dismissed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTimer timer_;
    bool dismissed_ = false;
};

}  // namespace pexira
