#include "import/scan.h"

#include <chrono>
#include <string>

namespace pexira::import {
namespace {

void appendNumber(std::u16string& out, std::size_t n) {
    const std::string digits = std::to_string(n);
    out.append(digits.begin(), digits.end());
}

}  // namespace

std::u16string countStatus(std::u16string_view prefix, std::size_t pos, std::size_t total) {
    std::u16string status(prefix);
    appendNumber(status, pos);
    status += u" / ";
    appendNumber(status, total);
    status += u')';
    return status;
}

namespace {
constexpr std::size_t kStatusCheckEvery = 4096;
constexpr auto kStatusInterval = std::chrono::milliseconds(50);
}  // namespace

StatusCounter::StatusCounter(std::u16string_view prefix, std::size_t total, Progress& progress)
    : prefix_(prefix), total_(total), progress_(progress), nextCheck_(kStatusCheckEvery),
      last_(std::chrono::steady_clock::now()) {
    if (!prefix_.empty() && total_ > 0) progress_.setStatus(countStatus(prefix_, 1, total_));
}

void StatusCounter::check(std::size_t pos) {
    nextCheck_ = pos + kStatusCheckEvery;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < kStatusInterval) return;
    last_ = now;
    progress_.setStatus(countStatus(prefix_, pos + 1, total_));
}

std::optional<MlText> scanCodes(const Lookup& lookup, CodesView codes, const ScanOptions& options, Progress& progress) {
    MlText out;
    out.reserve(codes.size() + codes.size() / 4);
    StatusCounter counter(options.countPrefix, codes.size(), progress);
    std::size_t pos = 0;
    while (pos < codes.size()) {
        counter.at(pos);
        progress.setPosition(pos, codes.size());
        if (options.stopOnCancel && progress.cancelled()) return std::nullopt;
        pos += lookup.convertAt(codes, pos, options.lookAhead, out);
    }
    progress.setPosition(codes.size(), codes.size());
    return out;
}

MlText convertCodes(const Lookup& lookup, CodesView codes, std::size_t lookAhead) {
    SilentProgress progress(std::chrono::hours(1));
    return *scanCodes(lookup, codes, ScanOptions{lookAhead, {}, false}, progress);
}

}  // namespace pexira::import
