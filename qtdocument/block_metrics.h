// The height and line count of every paragraph of a document, measured or
// estimated, with the sums a view needs: where a paragraph starts, which
// paragraph is at a given height, how many lines come before it.
//
// Sums are kept in two Fenwick trees, so a paragraph whose height changes
// costs a logarithmic update; a change in the number of paragraphs rebuilds
// them once, at the next question.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pexira {

class BlockMetrics {
public:
    std::size_t size() const { return height_.size(); }

    // Replaces `removed` paragraphs from `first` with `inserted` new ones, of
    // no height and no lines, all estimated.
    void replace(std::size_t first, std::size_t removed, std::size_t inserted);
    // Sets paragraph `i`; `exact` tells a measured one from an estimate.
    void set(std::size_t i, double height, std::int32_t lines, bool exact);

    double height(std::size_t i) const { return height_[i]; }
    std::int32_t lines(std::size_t i) const { return lines_[i]; }
    bool exact(std::size_t i) const { return exact_[i] != 0; }
    std::size_t estimated() const { return estimated_; }
    // The first estimated paragraph at or after `from`, or size().
    std::size_t nextEstimated(std::size_t from) const;

    // Sum of the heights of the paragraphs before `i` (i <= size()).
    double top(std::size_t i) const;
    double total() const { return top(size()); }
    // Sum of the line counts of the paragraphs before `i` (i <= size()).
    std::int64_t linesBefore(std::size_t i) const;
    std::int64_t totalLines() const { return linesBefore(size()); }
    // The paragraph that covers height `y`: the last one whose top is at or
    // above it; 0 above the first, the last below the end. size() must not be 0.
    std::size_t at(double y) const;

private:
    void rebuild() const;

    std::vector<double> height_;
    std::vector<std::int32_t> lines_;
    std::vector<std::uint8_t> exact_;
    std::size_t estimated_ = 0;
    // Fenwick trees over height_ and lines_, one-based.
    mutable std::vector<double> heightSums_;
    mutable std::vector<std::int64_t> lineSums_;
    mutable bool stale_ = false;
};

}  // namespace pexira
