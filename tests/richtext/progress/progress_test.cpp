#include "richtext/progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace pexira {
namespace {

using namespace std::chrono_literals;

// The shape every engine has: walk the steps, report each, stop on cancel.
// Returns the number of steps done.
int walk(Progress& progress, int steps, std::optional<int> failAt = std::nullopt)
{
    ProgressScope scope(progress, u"Please wait.... Walking");
    for (int i = 0; i < steps; ++i) {
        if (failAt && i == *failAt)
            throw std::runtime_error("step failed");
        progress.setPosition(i + 1, steps);
        if (progress.cancelled())
            return i + 1;  // early return: the scope still finishes
    }
    scope.setMessage(u"Walked!");
    return steps;
}

TEST(ProgressTest, CancelBelongsToTheRunningOperationOnly)
{
    SilentProgress progress;

    // A cancel requested while idle (an Esc typed before the command) is lost.
    progress.requestCancel();
    progress.begin(u"first");
    EXPECT_FALSE(progress.cancelled());

    progress.requestCancel();
    EXPECT_TRUE(progress.cancelled());
    progress.finish(u"");
    EXPECT_TRUE(progress.cancelled()) << "a request that arrived during the work outlives finish()";
    progress.requestCancel();

    progress.begin(u"second");
    EXPECT_FALSE(progress.cancelled());
    progress.finish(u"");
}

TEST(ProgressTest, ScopeFinishesOnEveryPath)
{
    {
        SilentProgress progress;
        EXPECT_EQ(walk(progress, 5), 5);
        EXPECT_EQ(progress.finishes, 1);
        EXPECT_EQ(progress.message, u"Walked!");
        EXPECT_FALSE(progress.busy());
    }
    {
        SilentProgress progress;
        progress.cancelAfterReports(3);
        EXPECT_EQ(walk(progress, 100), 3) << "stops at the step where the cancel arrived";
        EXPECT_EQ(progress.finishes, 1);
        EXPECT_EQ(progress.message, u"") << "an early return finishes with the message set so far";
        EXPECT_FALSE(progress.busy());
        EXPECT_TRUE(progress.cancelled()) << "the caller still sees why the walk stopped";
    }
    {
        SilentProgress progress;
        EXPECT_THROW(walk(progress, 10, 4), std::runtime_error);
        EXPECT_EQ(progress.finishes, 1);
        EXPECT_FALSE(progress.busy());
        EXPECT_EQ(progress.done(), 4u);
    }
}

TEST(ProgressTest, ScopeFinishesOnceWithTheMessageItWasGiven)
{
    SilentProgress progress;
    {
        ProgressScope scope(progress, u"Please wait.... Autoformating");
        EXPECT_TRUE(progress.busy());
        EXPECT_EQ(progress.status, u"Please wait.... Autoformating");
        scope.setMessage(u"set earlier");
        scope.finish(u"Converted to FML Series!");
        EXPECT_FALSE(progress.busy());
    }
    EXPECT_EQ(progress.finishes, 1);
    EXPECT_EQ(progress.message, u"Converted to FML Series!");
}

TEST(ProgressTest, ScopeSurvivesAThrowingFinishHook)
{
    struct ThrowingFinish : Progress {
        ThrowingFinish() : Progress(0ms) {}
        void onBegin(std::u16string_view) override {}
        void onStatus(std::u16string_view) override {}
        void onPosition(std::uint64_t, std::uint64_t) override {}
        void onFinish(std::u16string_view) override { throw std::runtime_error("display gone"); }
    } progress;

    EXPECT_NO_THROW({ ProgressScope scope(progress, u"busy"); });
    EXPECT_FALSE(progress.busy());
}

TEST(ProgressTest, FailedBeginLeavesTheHandleIdle)
{
    struct ThrowingBegin : Progress {
        ThrowingBegin() : Progress(0ms) {}
        void onBegin(std::u16string_view) override { throw std::runtime_error("no status line"); }
        void onStatus(std::u16string_view) override {}
        void onPosition(std::uint64_t, std::uint64_t) override {}
        void onFinish(std::u16string_view) override { ++finishes; }
        int finishes = 0;
    } progress;

    EXPECT_THROW({ ProgressScope scope(progress, u"busy"); }, std::runtime_error);
    EXPECT_FALSE(progress.busy());
    EXPECT_EQ(progress.finishes, 0);
}

TEST(ProgressTest, NestedOperationsShareOneBusyState)
{
    SilentProgress progress;
    {
        ProgressScope outer(progress, u"Importing");
        progress.requestCancel();
        {
            ProgressScope inner(progress, u"Rehyphenating");
            EXPECT_EQ(progress.status, u"Rehyphenating");
            EXPECT_TRUE(progress.cancelled()) << "an inner begin must not swallow the user's cancel";
            inner.setMessage(u"inner done");
        }
        EXPECT_TRUE(progress.busy()) << "the inner finish does not end the outer operation";
        EXPECT_TRUE(progress.cancelled());
        EXPECT_EQ(progress.finishes, 0);
        outer.setMessage(u"Imported!");
    }
    EXPECT_FALSE(progress.busy());
    EXPECT_EQ(progress.begins, 1);
    EXPECT_EQ(progress.finishes, 1);
    EXPECT_EQ(progress.message, u"Imported!");
}

TEST(ProgressTest, UnmatchedFinishAndIdleCallsDoNothing)
{
    SilentProgress progress;
    progress.finish(u"Converted!");
    progress.setStatus(u"status");
    progress.setPosition(1, 2);
    EXPECT_EQ(progress.finishes, 0);
    EXPECT_EQ(progress.statuses, 0);
    EXPECT_EQ(progress.reports, 0);
}

TEST(ProgressTest, FastStepsAreReportedAtMostOncePerInterval)
{
    SilentProgress progress(20ms);
    constexpr std::uint64_t steps = 3'000'000;
    const auto start = Progress::Clock::now();
    progress.begin(u"walking");
    for (std::uint64_t i = 1; i <= steps; ++i)
        progress.setPosition(i, steps);
    const auto elapsed = Progress::Clock::now() - start;
    progress.finish(u"");

    EXPECT_LE(progress.reports, elapsed / 20ms + 1);
    EXPECT_EQ(progress.done(), steps) << "the latest position is kept even when not reported";
    EXPECT_EQ(progress.total(), steps);
}

TEST(ProgressTest, SlowStepsAreEachReported)
{
    // Steps slower than the interval must each reach the display (and so the
    // window's event processing, where Esc arrives), also when they follow a
    // phase of fast steps.
    SilentProgress progress(2ms);
    progress.begin(u"fast phase");
    for (std::uint64_t i = 1; i <= 1'000'000; ++i)
        progress.setPosition(i, 1'000'000);

    progress.setStatus(u"slow phase");
    const int before = progress.reports;
    for (std::uint64_t i = 1; i <= 5; ++i) {
        std::this_thread::sleep_for(4ms);
        progress.setPosition(i, 5);
    }
    EXPECT_EQ(progress.reports - before, 5);
    progress.finish(u"");
}

TEST(ProgressTest, MessageBoxOnlyForMessagesLongerThanThreeCharacters)
{
    const struct {
        std::u16string message;
        bool shown;
    } cases[] = {
        {u"", false},
        {u"Don", false},
        {u"Done", true},
        {u"Converted to Unicode!", true},
        // Characters, not UTF-16 units: three characters outside the BMP.
        {u"\U0001F600\U0001F600\U0001F600", false},
        {u"\U0001F600\U0001F600\U0001F600\U0001F600", true},
        {u"\u0D2E\u0D32\u0D2F\u0D3E", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shouldShowMessage(c.message), c.shown) << c.message.size() << " units";
}

}  // namespace
}  // namespace pexira
