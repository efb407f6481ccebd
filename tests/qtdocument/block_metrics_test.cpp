#include "qtdocument/block_metrics.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace pexira {
namespace {

// The same paragraphs kept the plain way, every sum counted out.
struct Plain {
    std::vector<double> height;
    std::vector<int> lines;
    std::vector<bool> exact;

    double top(std::size_t i) const {
        double sum = 0;
        for (std::size_t k = 0; k < i; ++k) sum += height[k];
        return sum;
    }
    std::int64_t linesBefore(std::size_t i) const {
        std::int64_t sum = 0;
        for (std::size_t k = 0; k < i; ++k) sum += lines[k];
        return sum;
    }
    std::size_t at(double y) const {
        std::size_t i = 0;
        while (i + 1 < height.size() && top(i + 1) <= y) ++i;
        return i;
    }
};

void expectSame(const BlockMetrics& metrics, const Plain& plain, double y) {
    ASSERT_EQ(metrics.size(), plain.height.size());
    std::size_t estimated = 0;
    for (std::size_t i = 0; i <= metrics.size(); ++i) {
        ASSERT_EQ(metrics.top(i), plain.top(i)) << i;
        ASSERT_EQ(metrics.linesBefore(i), plain.linesBefore(i)) << i;
        if (i < metrics.size()) estimated += !plain.exact[i];
    }
    EXPECT_EQ(metrics.estimated(), estimated);
    if (metrics.size() > 0) EXPECT_EQ(metrics.at(y), plain.at(y)) << y;
}

// Paragraphs replaced in runs (a change, a merge, a split, a whole new
// document) and set one by one (measured, estimated), at random: every sum
// and look-up agrees with counting them out, also before the first question
// after a replacement.
TEST(BlockMetrics, SumsFollowReplacementsAndChanges) {
    std::mt19937 random(7);
    BlockMetrics metrics;
    Plain plain;
    for (int round = 0; round < 400; ++round) {
        const std::size_t n = plain.height.size();
        if (round % 50 == 0 || random() % 4 == 0) {
            const std::size_t first = n ? random() % (n + 1) : 0;
            const std::size_t removed = first < n ? random() % (n - first + 1) : 0;
            const std::size_t inserted = round % 50 == 0 ? 60 : random() % 5;
            metrics.replace(first, removed, inserted);
            plain.height.erase(plain.height.begin() + long(first), plain.height.begin() + long(first + removed));
            plain.lines.erase(plain.lines.begin() + long(first), plain.lines.begin() + long(first + removed));
            plain.exact.erase(plain.exact.begin() + long(first), plain.exact.begin() + long(first + removed));
            plain.height.insert(plain.height.begin() + long(first), inserted, 0.0);
            plain.lines.insert(plain.lines.begin() + long(first), inserted, 0);
            plain.exact.insert(plain.exact.begin() + long(first), inserted, false);
        }
        for (int k = 0; k < 3 && !plain.height.empty(); ++k) {
            const std::size_t i = random() % plain.height.size();
            const int lines = 1 + int(random() % 4);
            const double height = lines * 17.0 + double(random() % 3);
            const bool exact = random() % 2;
            metrics.set(i, height, lines, exact);
            plain.height[i] = height;
            plain.lines[i] = lines;
            plain.exact[i] = exact;
        }
        const double y = double(random() % 4000) - 10;
        expectSame(metrics, plain, y);
        if (HasFatalFailure()) return;
    }
}

TEST(BlockMetrics, AHeightFindsTheParagraphCoveringIt) {
    BlockMetrics metrics;
    metrics.replace(0, 0, 3);
    metrics.set(0, 10, 1, true);
    metrics.set(1, 20, 2, true);
    metrics.set(2, 10, 1, false);
    const struct {
        double y;
        std::size_t block;
    } cases[] = {{-5, 0}, {0, 0}, {9.5, 0}, {10, 1}, {29.9, 1}, {30, 2}, {39, 2}, {40, 2}, {1e9, 2}};
    for (const auto& c : cases) EXPECT_EQ(metrics.at(c.y), c.block) << c.y;
    EXPECT_EQ(metrics.total(), 40);
    EXPECT_EQ(metrics.totalLines(), 4);
    EXPECT_EQ(metrics.nextEstimated(0), 2u);
    metrics.set(2, 10, 1, true);
    EXPECT_EQ(metrics.nextEstimated(0), 3u);
    EXPECT_EQ(metrics.estimated(), 0u);
}

}  // namespace
}  // namespace pexira
