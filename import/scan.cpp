/*
 * Walks a run of source codes position by position and collects what a lookup writes for each,
 * either as plain ML-TT text (scanCodes) or as rich text split at the source's format runs
 * (scanSource). Both scans go through walk, which at each step start updates a StatusCounter,
 * optionally sets the progress position, checks for a cancel and then calls the step. A step
 * returns how many codes it used, and a cancel makes walk return false so the scan returns
 * nothing. StatusCounter reads the clock only every 4096 positions and redraws at most every 50
 * ms. convertCodes runs the plain scan with a silent handle and no cancel.
 */
#include "import/scan.h"

#include <chrono>
#include <string>

namespace pexira::import {
namespace {

// std::to_string yields ASCII digits, so each char widens directly to a char16_t; for example,
// 4096 appends u"4096".
void appendNumber(std::u16string& out, std::size_t n) {
    const std::string digits = std::to_string(n);
    out.append(digits.begin(), digits.end());
}

}  // namespace

// Only the " / " and the closing ")" are added, and the prefix is copied as is; prefix u"Reading
// (" with pos 3 and total 10 gives u"Reading (3 / 10)".
std::u16string countStatus(std::u16string_view prefix, std::size_t pos, std::size_t total) {
    std::u16string status(prefix);
    appendNumber(status, pos);
    status += u" / ";
    appendNumber(status, total);
    status += u')';
    return status;
}

namespace {
// The clock is read at most once per this many positions, so most calls to at() cost one
// comparison.
constexpr std::size_t kStatusCheckEvery = 4096;
constexpr auto kStatusInterval = std::chrono::milliseconds(50);
}  // namespace

// Shows position 1 at once, and nextCheck_ starts at 4096 so positions 0 to 4095 never call check;
// with an empty prefix or a zero total nothing is shown here.
StatusCounter::StatusCounter(std::u16string_view prefix, std::size_t total, Progress& progress)
    : prefix_(prefix), total_(total), progress_(progress), nextCheck_(kStatusCheckEvery),
      last_(std::chrono::steady_clock::now()) {
    if (!prefix_.empty() && total_ > 0) progress_.setStatus(countStatus(prefix_, 1, total_));
}

void StatusCounter::check(std::size_t pos) {
    // The next threshold is counted from the position actually reached, because a step that uses
    // several codes can jump past the old threshold.
    nextCheck_ = pos + kStatusCheckEvery;
    const auto now = std::chrono::steady_clock::now();
    // Past the position threshold but within 50 ms of the last refresh, only the threshold moves
    // on; the status stays as it was.
    if (now - last_ < kStatusInterval) return;
    last_ = now;
    progress_.setStatus(countStatus(prefix_, pos + 1, total_));
}

namespace {

// Walks the positions from the first to the last: `step` converts the codes
// at one and returns how many it consumed. False when stopped by a cancel.
template <typename Step>
bool walk(std::size_t size, const ScanOptions& options, Progress& progress, Step step) {
    StatusCounter counter(options.countPrefix, size, progress);
    std::size_t pos = 0;
    while (pos < size) {
        counter.at(pos);
        // The position is set before the cancel check, so a cancelled scan still reports where it
        // stopped.
        if (options.setsPosition) progress.setPosition(pos, size);
        if (options.stopOnCancel && progress.cancelled()) return false;
        // A step that returned 0 would leave pos unchanged and repeat the same position forever.
        pos += step(pos);
    }
    if (options.setsPosition) progress.setPosition(size, size);
    return true;
}

}  // namespace

std::optional<MlText> scanCodes(const Lookup& lookup, CodesView codes, const ScanOptions& options, Progress& progress) {
    MlText out;
    // Reserves the code count plus a quarter (400 codes reserve 500), so output somewhat longer
    // than its input does not reallocate.
    out.reserve(codes.size() + codes.size() / 4);
    const bool done = walk(codes.size(), options, progress,
                           [&](std::size_t pos) { return lookup.convertAt(codes, pos, options.lookAhead, out); });
    if (!done) return std::nullopt;
    return out;
}

std::optional<RichText> scanSource(const Lookup& lookup, const SourceText& source, const ScanOptions& options,
                                   Progress& progress) {
    const CodesView codes = source.codes;
    RichText out;
    MlText pending;  // output in `pendingFormat` not yet in `out`
    pending.reserve(codes.size() + codes.size() / 4);
    // Output is held back while the format pointer stays the same, so neighbouring runs that share
    // one format become a single appended piece.
    const CharFormat* pendingFormat = source.runs.empty() ? nullptr : source.runs.front().format;
    const auto flush = [&] {
        if (pending.empty()) return;
        out.append(pending, *pendingFormat);
        pending.clear();
    };
    std::size_t run = 0;
    std::size_t runEnd = source.runs.empty() ? 0 : source.runs.front().length;
    const bool done = walk(codes.size(), options, progress, [&](std::size_t pos) {
        // Runs of lengths 3 (format A) and 2 (format B): a step at 2 that uses 2 codes keeps its
        // output in A; at 4, runEnd grows from 3 to 5, A is flushed and B starts.
        if (pos >= runEnd) {
            // A step starts in a later run (one read into by the last step may be passed over).
            do runEnd += source.runs[++run].length;
            while (pos >= runEnd);
            // Formats are compared by address, so equal formats held in different objects still
            // start a new piece.
            if (source.runs[run].format != pendingFormat) {
                flush();
                pendingFormat = source.runs[run].format;
            }
        }
        return lookup.convertAt(codes, pos, options.lookAhead, pending);
    });
    // On a cancel the pending output is dropped with the rest.
    if (!done) return std::nullopt;
    flush();
    return out;
}

MlText convertCodes(const Lookup& lookup, CodesView codes, std::size_t lookAhead) {
    SilentProgress progress(std::chrono::hours(1));
    // With stopOnCancel false, walk cannot return false, so scanCodes always returns a value here.
    return *scanCodes(lookup, codes, ScanOptions{lookAhead, {}, false}, progress);
}

}  // namespace pexira::import
