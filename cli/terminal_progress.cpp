#include "cli/terminal_progress.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "text/utf8.h"

namespace pexira::cli {
namespace {

Progress* running = nullptr;
volatile std::sig_atomic_t stopAsked = 0;

extern "C" void onStopSignal(int) {
    stopAsked = 1;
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
    stopAsked = 0;
    handle(SIGINT, onStopSignal);
    handle(SIGTERM, onStopSignal);
}

TerminalProgress::~TerminalProgress() {
    handle(SIGINT, SIG_DFL);
    handle(SIGTERM, SIG_DFL);
    running = nullptr;
}

bool TerminalProgress::interrupted() { return stopAsked != 0; }

void TerminalProgress::check() const {
    if (cancelled() || interrupted()) throw Cancelled();
}

void TerminalProgress::testStep(std::string_view step) {
    static bool raised = false;
    const char* at = std::getenv("PEXIRA_TEST_INTERRUPT_AT");
    if (raised || !at || step != at) return;
    raised = true;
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

void TerminalProgress::clearLine() {
    if (!drawn_) return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    drawn_ = false;
}

}  // namespace pexira::cli
