// The progress/cancel handle that every long operation takes.
//
// An engine is handed a Progress, opens a ProgressScope on it with its status
// text, reports its position at each step and stops at the next step once
// cancelled() is true. The scope leaves the busy state on every path, early
// returns and exceptions included. The window and the command line implement
// the four on* hooks (status line and event processing, terminal bar); the
// busy state, the cancel flag and the throttling of position reports are kept
// here so that every implementation behaves alike.
//
// Everything but requestCancel() is called on the one thread that runs the
// operation.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace pexira {

// Whether the window shows a final message in a box: only when it is longer
// than three characters (a short or empty message is just the end of the
// busy state). Characters are code points; a lone surrogate counts as one.
inline bool shouldShowMessage(std::u16string_view message)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < message.size(); ++i) {
        const char16_t c = message[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < message.size() && message[i + 1] >= 0xDC00
            && message[i + 1] <= 0xDFFF)
            ++i;
        if (++characters > 3)
            return true;
    }
    return false;
}

class Progress {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~Progress() = default;
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // Enters the busy state with a status text. Entering clears the cancel
    // flag, so a cancel requested before the operation started never stops it.
    // A begin while already busy (one engine calling another with the same
    // handle) only changes the status text: it keeps a pending cancel, and the
    // busy state lasts until the matching outermost finish().
    void begin(std::u16string_view status)
    {
        if (depth_ > 0) {
            stride_ = countdown_ = 1;
            onStatus(status);
            ++depth_;
            return;
        }
        cancel_.store(false);
        busy_.store(true);
        depth_ = 1;
        done_ = total_ = 0;
        stride_ = countdown_ = 1;
        lastReport_ = lastCheck_ = Clock::now();
        try {
            onBegin(status);
        } catch (...) {
            // Not entered: nobody will call the matching finish().
            depth_ = 0;
            busy_.store(false);
            throw;
        }
    }

    // A new status starts a new phase, whose steps may be slower than the
    // last phase's: position reports are checked at every step again.
    void setStatus(std::u16string_view status)
    {
        if (depth_ == 0)
            return;
        stride_ = countdown_ = 1;
        onStatus(status);
    }

    // Records how far the operation is; engines call it at every step and
    // test cancelled() after it. Cheap enough to call once per character:
    // onPosition() is reached at most once per report interval, and the clock
    // is read only every few calls once calls come fast.
    void setPosition(std::uint64_t done, std::uint64_t total)
    {
        done_ = done;
        total_ = total;
        if (depth_ > 0 && --countdown_ == 0)
            checkpoint();
    }

    // True once a cancel was requested during the current (or, once idle,
    // the last) busy state.
    bool cancelled() const { return cancel_.load(); }

    // Leaves the busy state with a final message (empty: none); see
    // shouldShowMessage(). A cancel requested during the operation stays
    // visible to cancelled() until the next begin(), so a caller can still see
    // that a request arrived after the engine's last check. Only the outermost
    // finish() leaves and shows its message (an inner one's message is
    // dropped: the outer operation reports the whole), and a finish() without
    // a begin() does nothing.
    void finish(std::u16string_view message)
    {
        if (depth_ == 0)
            return;
        if (--depth_ > 0)
            return;
        // The state is left before the hook runs, so it is left even if the
        // hook throws.
        busy_.store(false);
        onFinish(message);
    }

    bool busy() const { return busy_.load(); }

    // Asks the running operation to stop (Esc in the window, Ctrl+C on the
    // command line). Ignored while idle, so a stale request never reaches the
    // next operation. Safe to call from a signal handler.
    void requestCancel() noexcept
    {
        if (busy_.load())
            cancel_.store(true);
    }

    // The last position given to setPosition() during this busy state.
    std::uint64_t done() const { return done_; }
    std::uint64_t total() const { return total_; }

protected:
    explicit Progress(std::chrono::milliseconds reportInterval = std::chrono::milliseconds(50))
        : interval_(reportInterval)
    {
    }

    virtual void onBegin(std::u16string_view status) = 0;
    virtual void onStatus(std::u16string_view status) = 0;
    // Throttled: the window processes pending events here (so Esc can
    // arrive), the command line redraws its bar.
    virtual void onPosition(std::uint64_t done, std::uint64_t total) = 0;
    virtual void onFinish(std::u16string_view message) = 0;

private:
    static_assert(std::atomic<bool>::is_always_lock_free, "the cancel flag is set from signal handlers");

    // Bounds how many steps a switch from fast steps to slow ones can go
    // unreported within one phase.
    static constexpr std::uint32_t maxStride = 256;

    // Reads the clock. The number of calls between two reads adapts: it grows
    // while calls come much faster than the interval and shrinks when a single
    // step takes longer, so a slow loop is still reported at every step.
    void checkpoint()
    {
        const Clock::time_point now = Clock::now();
        const Clock::duration sinceCheck = now - lastCheck_;
        lastCheck_ = now;
        if (sinceCheck * 16 < interval_ && stride_ < maxStride)
            stride_ *= 2;
        else if (sinceCheck > interval_ && stride_ > 1)
            stride_ /= 2;
        countdown_ = stride_;
        if (now - lastReport_ >= interval_) {
            lastReport_ = now;
            onPosition(done_, total_);
        }
    }

    std::atomic<bool> busy_{false};
    std::atomic<bool> cancel_{false};
    int depth_ = 0;
    std::uint64_t done_ = 0;
    std::uint64_t total_ = 0;
    Clock::duration interval_;
    Clock::time_point lastReport_{};
    Clock::time_point lastCheck_{};
    std::uint32_t stride_ = 1;
    std::uint32_t countdown_ = 1;
};

// Enters the busy state for the lifetime of the scope and leaves it on every
// path: with the message given to finish(), else the one set with
// setMessage(), else none. An exception thrown while leaving is swallowed
// (the busy state has been left by then).
class ProgressScope {
public:
    ProgressScope(Progress& progress, std::u16string_view status) : progress_(progress)
    {
        progress_.begin(status);
    }
    ~ProgressScope()
    {
        try {
            finish();
        } catch (...) {
        }
    }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    // The message to leave with, unless finish() is given another.
    void setMessage(std::u16string message) { message_ = std::move(message); }

    void finish() { finish(message_); }
    void finish(std::u16string_view message)
    {
        if (finished_)
            return;
        finished_ = true;
        progress_.finish(message);
    }

    Progress& progress() { return progress_; }
    bool cancelled() const { return progress_.cancelled(); }

private:
    Progress& progress_;
    std::u16string message_;
    bool finished_ = false;
};

// A handle that shows nothing: for tests, and for callers that want no
// feedback. It records what it was told and can be cancelled with
// requestCancel() or after a given number of position reports.
class SilentProgress final : public Progress {
public:
    // interval: how often position reports reach onPosition (0: every call).
    explicit SilentProgress(std::chrono::milliseconds interval = std::chrono::milliseconds(0))
        : Progress(interval)
    {
    }

    // Requests a cancel when the n-th position report arrives (0: never).
    void cancelAfterReports(int n) { cancelAfter_ = n; }

    int begins = 0;
    int statuses = 0;
    int reports = 0;
    int finishes = 0;
    std::u16string status;
    std::u16string message;

protected:
    void onBegin(std::u16string_view s) override
    {
        ++begins;
        status = s;
    }
    void onStatus(std::u16string_view s) override
    {
        ++statuses;
        status = s;
    }
    void onPosition(std::uint64_t, std::uint64_t) override
    {
        if (++reports == cancelAfter_)
            requestCancel();
    }
    void onFinish(std::u16string_view m) override
    {
        ++finishes;
        message = m;
    }

private:
    int cancelAfter_ = 0;
};

}  // namespace pexira
