// Laying out a large document in steps between events.
//
// Qt lays a text document out lazily, a growing slice per timer tick, only
// when the whole content is new; any other change is laid out at once. For a
// large change near the top (a whole document opened or written back) this
// class starts the layout over from the top in steps, and tells when the
// steps have reached the end.
#pragma once

#include <QObject>
#include <QTimer>

#include <cstddef>

class QTextDocument;

namespace pexira {

class BackgroundLayout : public QObject {
    Q_OBJECT
public:
    // Changes of at least this many characters, starting no further into the
    // document than their own length, are laid out in the background.
    static constexpr std::size_t kMinimumChange = 100'000;

    explicit BackgroundLayout(QTextDocument& doc);

    static bool worthIt(std::size_t changeStart, std::size_t changeSize) {
        return changeSize >= kMinimumChange && changeStart <= changeSize;
    }

    // Called inside the edit block of such a change, after its last edit.
    void restart();
    // Whether the steps are still short of the end; when they have reached
    // it, finished() is sent first.
    bool running();

signals:
    void started();
    // Sent every ~50 ms while the steps run.
    void stillRunning();
    void finished();

private:
    bool reachedEnd() const;
    void poll();
    void tick();

    QTextDocument& doc_;
    QTimer poll_;
    bool running_ = false;
};

}  // namespace pexira
