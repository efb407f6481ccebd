// The command line's progress handle: a bar on standard error when it is a
// terminal, and Ctrl+C to stop. While an operation runs Ctrl+C cancels it
// (the command then exits with status 130 and writes nothing); at any other
// moment it ends the program at once with that status.
#pragma once

#include <stdexcept>
#include <string>

#include "richtext/progress.h"

namespace pexira::cli {

// An operation stopped by Ctrl+C (exit status 130).
struct Cancelled : std::runtime_error {
    Cancelled() : std::runtime_error("cancelled") {}
};

class TerminalProgress final : public Progress {
public:
    TerminalProgress();
    ~TerminalProgress() override;

protected:
    void onBegin(std::u16string_view status) override;
    void onStatus(std::u16string_view status) override;
    void onPosition(std::uint64_t done, std::uint64_t total) override;
    void onFinish(std::u16string_view message) override;

private:
    void clearLine();

    bool terminal_;
    bool drawn_ = false;
    std::string status_;
};

}  // namespace pexira::cli
