// The progress window: runs its work once shown, moves its bar while the
// work lets events run, and closes when the work ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QWidget>

#include "app/import/progress_window.h"

namespace pexira {
namespace {

TEST(ProgressWindowTest, RunsTheWorkMovesTheBarAndCloses) {
    QWidget owner;
    owner.resize(600, 400);
    owner.show();
    bool ran = false;
    bool visibleDuringWork = false;
    QList<int> widths;
    QString caption;
    ProgressWindow::run(&owner, [&] {
        ran = true;
        auto* window = qobject_cast<ProgressWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        visibleDuringWork = window->isVisible();
        caption = window->windowTitle();
        EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(window->windowFlags() & Qt::WindowMinMaxButtonsHint);
        EXPECT_EQ(window->size(), QSize(246, 66));
        // Work that lets events run now and then, as a progress handle does,
        // until the bar has wrapped once (on a loaded machine the ticks come
        // late, so the time is only an upper bound).
        QElapsedTimer clock;
        clock.start();
        bool wrappedYet = false;
        while (!wrappedYet && clock.elapsed() < 10000) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            if (!widths.isEmpty() && window->barWidth() < widths.back()) wrappedYet = true;
            widths << window->barWidth();
        }
        QCloseEvent close;
        QApplication::sendEvent(window, &close);
        EXPECT_TRUE(window->isVisible()) << "only the end of the work closes it";
    });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(visibleDuringWork);
    EXPECT_EQ(caption, "Please wait.....");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    int maxWidth = 0;
    bool wrapped = false;
    for (int i = 1; i < widths.size(); ++i) {
        maxWidth = std::max(maxWidth, widths[i]);
        if (widths[i] < widths[i - 1]) wrapped = true;
        EXPECT_EQ(widths[i] % ProgressWindow::kStep, 0);
        EXPECT_LT(widths[i], ProgressWindow::kTrackWidth);
    }
    EXPECT_GT(maxWidth, 0) << "the bar never moved";
    EXPECT_TRUE(wrapped) << "the bar never went back to the start";
}

TEST(ProgressWindowTest, AThrowingWorkStillClosesTheWindow) {
    QWidget owner;
    EXPECT_THROW(ProgressWindow::run(&owner, [] { throw std::runtime_error("no"); }), std::runtime_error);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace pexira
