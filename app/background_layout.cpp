#include "app/background_layout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace pexira {

BackgroundLayout::BackgroundLayout(QTextDocument& doc) : doc_(doc) {
    poll_.setInterval(50);
    connect(&poll_, &QTimer::timeout, this, &BackgroundLayout::tick);
}

void BackgroundLayout::restart() {
    // Setting the page size anew is a change of the whole content to Qt's
    // layout: it starts over from the top, a slice per tick. The edit block's
    // own change, reported when the block ends, then joins that run.
    doc_.setPageSize(doc_.pageSize());
    // The last block is laid out last: while it has no lines, the run has not
    // reached the end.
    doc_.lastBlock().clearLayout();
    if (!running_) {
        running_ = true;
        poll_.start();
        emit started();
    }
}

bool BackgroundLayout::running() {
    if (running_) poll();
    return running_;
}

void BackgroundLayout::tick() {
    poll();
    if (running_) emit stillRunning();
}

bool BackgroundLayout::reachedEnd() const {
    const QTextLayout* last = doc_.lastBlock().layout();
    return !last || last->lineCount() > 0;
}

void BackgroundLayout::poll() {
    if (!reachedEnd()) return;
    poll_.stop();
    running_ = false;
    emit finished();
}

}  // namespace pexira
