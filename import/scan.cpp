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

std::optional<MlText> scanCodes(const Lookup& lookup, CodesView codes, const ScanOptions& options, Progress& progress) {
    using Clock = std::chrono::steady_clock;
    constexpr std::size_t kStatusCheckEvery = 4096;
    constexpr auto kStatusInterval = std::chrono::milliseconds(50);

    MlText out;
    out.reserve(codes.size() + codes.size() / 4);
    const bool counting = !options.countPrefix.empty();
    Clock::time_point lastStatus = Clock::now();
    if (counting && !codes.empty()) progress.setStatus(countStatus(options.countPrefix, 1, codes.size()));

    std::size_t pos = 0;
    std::size_t nextCheck = kStatusCheckEvery;
    while (pos < codes.size()) {
        if (counting && pos >= nextCheck) {
            nextCheck = pos + kStatusCheckEvery;
            const Clock::time_point now = Clock::now();
            if (now - lastStatus >= kStatusInterval) {
                lastStatus = now;
                progress.setStatus(countStatus(options.countPrefix, pos + 1, codes.size()));
            }
        }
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
