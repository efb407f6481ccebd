/*
 * Parallel per-paragraph vectors hold height, line count and an exact flag, along with a running
 * count of estimated entries; two one-based Fenwick trees answer the prefix sums. set patches the
 * trees in place unless they are stale. replace with a changed count marks them stale, and the
 * next top, linesBefore or at call rebuilds them in one linear pass.
 */
#include "qtdocument/block_metrics.h"

#include <algorithm>

namespace pexira {

void BlockMetrics::replace(std::size_t first, std::size_t removed, std::size_t inserted) {
    first = std::min(first, size());
    // Clamped, so a range past the end removes only what exists.
    removed = std::min(removed, size() - first);
    if (removed == inserted) {
        // As many as before: the sums are updated, not rebuilt.
        for (std::size_t i = first; i < first + removed; ++i) set(i, 0, 0, false);
        return;
    }
    for (std::size_t i = first; i < first + removed; ++i) estimated_ -= exact_[i] == 0;
    const auto at = [first](auto& v) { return v.begin() + std::ptrdiff_t(first); };
    height_.erase(at(height_), at(height_) + std::ptrdiff_t(removed));
    lines_.erase(at(lines_), at(lines_) + std::ptrdiff_t(removed));
    exact_.erase(at(exact_), at(exact_) + std::ptrdiff_t(removed));
    height_.insert(at(height_), inserted, 0.0);
    lines_.insert(at(lines_), inserted, 0);
    exact_.insert(at(exact_), inserted, 0);
    estimated_ += inserted;
    stale_ = true;
}

void BlockMetrics::set(std::size_t i, double height, std::int32_t lines, bool exact) {
    const double dh = height - height_[i];
    const std::int64_t dl = std::int64_t(lines) - lines_[i];
    // Adds old-estimated minus new-estimated; unsigned arithmetic wraps, so measuring an estimate
    // adds 0 − 1, which is a decrement.
    estimated_ += std::size_t(exact_[i] != 0) - std::size_t(exact);
    height_[i] = height;
    lines_[i] = lines;
    exact_[i] = exact;
    if (stale_) return;
    // k & (~k + 1) is k's lowest set bit; adding it climbs to each node whose range covers
    // paragraph i (node i + 1).
    for (std::size_t k = i + 1; k <= size(); k += k & (~k + 1)) {
        heightSums_[k] += dh;
        lineSums_[k] += dl;
    }
}

std::size_t BlockMetrics::nextEstimated(std::size_t from) const {
    if (estimated_ == 0) return size();
    const auto it = std::find(exact_.begin() + std::ptrdiff_t(std::min(from, size())), exact_.end(), 0);
    return std::size_t(it - exact_.begin());
}

void BlockMetrics::rebuild() const {
    const std::size_t n = size();
    heightSums_.assign(n + 1, 0.0);
    lineSums_.assign(n + 1, 0);
    for (std::size_t k = 1; k <= n; ++k) {
        heightSums_[k] += height_[k - 1];
        lineSums_[k] += lines_[k - 1];
        const std::size_t parent = k + (k & (~k + 1));
        if (parent <= n) {
            heightSums_[parent] += heightSums_[k];
            lineSums_[parent] += lineSums_[k];
        }
    }
    stale_ = false;
}

double BlockMetrics::top(std::size_t i) const {
    if (stale_) rebuild();
    double sum = 0;
    // k &= k - 1 drops the lowest bit: for i = 6 it adds node 6 (paragraphs 4–5) and node 4
    // (paragraphs 0–3).
    for (std::size_t k = std::min(i, size()); k > 0; k &= k - 1) sum += heightSums_[k];
    return sum;
}

std::int64_t BlockMetrics::linesBefore(std::size_t i) const {
    if (stale_) rebuild();
    std::int64_t sum = 0;
    for (std::size_t k = std::min(i, size()); k > 0; k &= k - 1) sum += lineSums_[k];
    return sum;
}

std::size_t BlockMetrics::at(double y) const {
    if (stale_) rebuild();
    // Descends the tree for the most paragraphs whose heights add up to at
    // most y; the paragraph after them covers y.
    const std::size_t n = size();
    std::size_t step = 1;
    while (step * 2 <= n) step *= 2;
    std::size_t count = 0;
    double sum = 0;
    for (; step > 0; step /= 2) {
        const std::size_t next = count + step;
        if (next <= n && sum + heightSums_[next] <= y) {
            count = next;
            sum += heightSums_[next];
        }
    }
    // count is how many paragraphs lie wholly at or above y; the clamp gives the last paragraph
    // when y is past the end, and a negative y takes no step, giving 0.
    return std::min(count, n - 1);
}

}  // namespace pexira
