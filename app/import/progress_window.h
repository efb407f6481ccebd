// The progress window of the long pastes ("frmProgress"): a small modal box
// whose bar runs from left to right over and over while a piece of work
// runs. It shows activity, not a fraction done. Geometry is kept in twips,
// 15 to a pixel.
#pragma once

#include <QDialog>
#include <QTimer>

#include <functional>

namespace pexira {

class ProgressWindow final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTwipsPerPixel = 15;
    static constexpr int kTrackWidth = 3420;   // twips
    static constexpr int kStep = 75;           // twips a tick
    static constexpr int kTickMs = 10;

    explicit ProgressWindow(QWidget* owner);

    // Shows the window over `owner`, modal and centred; runs `work` once the
    // window is up and closes it when the work ends (by return or throw; a
    // throw is passed on). The bar moves whenever the work lets events run.
    static void run(QWidget* owner, const std::function<void()>& work);

    int barWidth() const { return barWidth_; }   // twips

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void tick();

    QTimer timer_;
    int barWidth_ = 0;
    std::function<void()> work_;
    std::exception_ptr failure_;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace pexira
