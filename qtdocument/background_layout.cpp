/*
 * Drives LazyLayout::measure from two timers: a single-shot delay that, when it fires, starts a
 * zero-interval repeating timer, each tick of which measures for about kStepMs. Starts on
 * construction if estimates exist, and again whenever new ones appear.
 */
#include "qtdocument/background_layout.h"

#include "qtdocument/lazy_layout.h"

namespace pexira {

BackgroundLayout::BackgroundLayout(LazyLayout& layout) : layout_(layout) {
    delay_.setSingleShot(true);
    delay_.setInterval(kDelayMs);
    connect(&delay_, &QTimer::timeout, &step_, qOverload<>(&QTimer::start));
    step_.setInterval(0);
    connect(&step_, &QTimer::timeout, this, &BackgroundLayout::step);
    connect(&layout_, &LazyLayout::estimatesAppeared, this, &BackgroundLayout::start);
    if (layout_.estimating()) start();
}

void BackgroundLayout::start() {
    if (running()) return;
    delay_.start();
    sinceReport_.start();
    emit started();
}

void BackgroundLayout::step() {
    if (!layout_.measure(kStepMs)) {
        step_.stop();
        emit finished();
        return;
    }
    // stillRunning is limited to one report per 50 ms, counted from start.
    if (sinceReport_.elapsed() >= 50) {
        sinceReport_.restart();
        emit stillRunning();
    }
}

}  // namespace pexira
