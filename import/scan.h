// The scan shared by the lookup members: walks the source codes from the
// first to the last, gives each position to the lookup and collects the
// output, whole or in the formats of the source.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>

#include "import/lookup.h"
#include "import/source_text.h"
#include "richtext/progress.h"

namespace pexira::import {

struct ScanOptions {
    // How many codes the lookup reads at a position: 1 (none ahead), 2 or 3.
    std::size_t lookAhead = 1;
    // When given, the status shows it followed by the scan position, " / ",
    // the number of codes and ")", refreshed a few times a second.
    std::u16string_view countPrefix;
    // Whether a cancel on the handle stops the scan.
    bool stopOnCancel = false;
    // Whether the scan sets the handle's position as it goes.
    bool setsPosition = true;
};

// The status text of the count prefix at 1-based position `pos` of `total`.
std::u16string countStatus(std::u16string_view prefix, std::size_t pos, std::size_t total);

// Shows the count status (when there is a prefix) at the first position and
// then a few times a second, not at every code.
class StatusCounter {
public:
    StatusCounter(std::u16string_view prefix, std::size_t total, Progress& progress);
    void at(std::size_t pos) {
        if (!prefix_.empty() && pos >= nextCheck_) check(pos);
    }

private:
    void check(std::size_t pos);
    std::u16string_view prefix_;
    std::size_t total_;
    Progress& progress_;
    std::size_t nextCheck_;
    std::chrono::steady_clock::time_point last_;
};

// The ML-TT output of the codes; empty when stopped by a cancel.
std::optional<MlText> scanCodes(const Lookup& lookup, CodesView codes, const ScanOptions& options, Progress& progress);

// The output of the source's codes, each piece of it in the format of the
// run of the code it starts at (a piece that reads on into the next run
// stays in the format it started in); empty when stopped by a cancel.
std::optional<RichText> scanSource(const Lookup& lookup, const SourceText& source, const ScanOptions& options,
                                   Progress& progress);

// The codes' output without a handle, never stopped.
MlText convertCodes(const Lookup& lookup, CodesView codes, std::size_t lookAhead);

}  // namespace pexira::import
