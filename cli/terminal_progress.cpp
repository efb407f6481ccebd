#include "cli/terminal_progress.h"

#include <csignal>
#include <cstdio>

#include <unistd.h>

#include "text/utf8.h"

namespace pexira::cli {
namespace {

Progress* running = nullptr;

extern "C" void onInterrupt(int) {
    if (running && running->busy()) {
        running->requestCancel();
    } else {
        _exit(130);
    }
}

}  // namespace

TerminalProgress::TerminalProgress() : Progress(std::chrono::milliseconds(100)), terminal_(::isatty(2) == 1) {
    running = this;
    std::signal(SIGINT, onInterrupt);
}

TerminalProgress::~TerminalProgress() {
    std::signal(SIGINT, SIG_DFL);
    running = nullptr;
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
