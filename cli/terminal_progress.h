// The command line's progress handle: a bar on standard error when it is a
// terminal, and Ctrl+C (SIGINT) or SIGTERM to stop. A signal only asks the
// running operation to stop; the command then leaves through its normal path
// (removing any temporary file) with status 130 if nothing was written yet.
// A signal that arrives once the output is complete changes nothing: the
// command says so and exits 0.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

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

    // True once SIGINT or SIGTERM arrived, busy or not.
    static bool interrupted();

    // Throws Cancelled when a stop was asked for.
    void check() const;

    // For tests of the points where a conversion can be stopped: when the
    // environment variable PEXIRA_TEST_INTERRUPT_AT names `step`, raises
    // SIGINT there (once).
    static void testStep(std::string_view step);

    // Writes "pexira-cli: LINE" on standard error, below any bar (which the
    // next position report draws again).
    void say(std::string_view line);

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
