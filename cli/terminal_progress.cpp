#include "cli/terminal_progress.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "text/utf8.h"

namespace pexira::cli {
namespace {

Progress* running = nullptr;
// Read by the threads of a batch conversion as well.
std::atomic<bool> stopAsked{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void onStopSignal(int) {
    stopAsked.store(true);
    if (running) running->requestCancel();
}

// Without SA_RESTART, so that a blocking read or open returns (EINTR) and
// the command can look at the request.
void handle(int signal, void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(signal, &action, nullptr);
}

}  // namespace

TerminalProgress::TerminalProgress() : Progress(std::chrono::milliseconds(100)), terminal_(::isatty(2) == 1) {
    running = this;
    stopAsked.store(false);
    handle(SIGINT, onStopSignal);
    handle(SIGTERM, onStopSignal);
}

TerminalProgress::~TerminalProgress() {
    handle(SIGINT, SIG_DFL);
    handle(SIGTERM, SIG_DFL);
    running = nullptr;
}

bool TerminalProgress::interrupted() { return stopAsked.load(); }

void TerminalProgress::check() const {
    if (cancelled() || interrupted()) throw Cancelled();
}

void TerminalProgress::testStep(std::string_view step) {
    static std::atomic<bool> raised{false};
    const char* at = std::getenv("PEXIRA_TEST_INTERRUPT_AT");
    if (!at || step != at || raised.exchange(true)) return;
    std::raise(SIGINT);
}

void TerminalProgress::onBegin(std::u16string_view status) { status_ = encodeUtf8(status); }

void TerminalProgress::onStatus(std::u16string_view status) { status_ = encodeUtf8(status); }

void TerminalProgress::onPosition(std::uint64_t done, std::uint64_t total) {
    if (!terminal_ || total == 0) return;
    constexpr int kWidth = 30;
    const int filled = int(kWidth * std::min(done, total) / total);
    std::fprintf(stderr, "\r%s [%.*s%*s] %3d%%", status_.c_str(), filled, "##############################",
                 kWidth - filled, "", int(100 * std::min(done, total) / total));
    std::fflush(stderr);
    drawn_ = true;
}

void TerminalProgress::onFinish(std::u16string_view) { clearLine(); }

void TerminalProgress::say(std::string_view line) {
    clearLine();
    std::fprintf(stderr, "pexira-cli: %.*s\n", int(line.size()), line.data());
}

void TerminalProgress::clearLine() {
    if (!drawn_) return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    drawn_ = false;
}

}  // namespace pexira::cli
