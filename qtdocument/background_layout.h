// Measuring a document's paragraphs between events.
//
// After a large change (a document opened, a whole-document command written
// back, the window made wider) the layout gives the paragraphs it did not lay
// out an estimated height. This class measures them in short steps while the
// window stays responsive, and tells when the last one is done.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace pexira {

class LazyLayout;

class BackgroundLayout : public QObject {
    Q_OBJECT
public:
    // One step measures for about this long.
    static constexpr int kStepMs = 12;
    // The steps start this long after the change, once the window has drawn
    // it and taken the keys typed meanwhile.
    static constexpr int kDelayMs = 50;

    explicit BackgroundLayout(LazyLayout& layout);

    // Whether paragraphs are still to be measured.
    bool running() const { return delay_.isActive() || step_.isActive(); }

signals:
    void started();
    // Sent every ~50 ms while the steps run.
    void stillRunning();
    void finished();

private:
    void start();
    void step();

    LazyLayout& layout_;
    QTimer delay_;
    QTimer step_;
    QElapsedTimer sinceReport_;
};

}  // namespace pexira
