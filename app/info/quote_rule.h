// Which saying the quotation window shows and what it leaves in "Quote".
//
// The stored number is both the start-up switch and the next saying: the
// "Show at startup" box is set from it first (0 unticked, 1 ticked, 2 grey;
// setting it writes "1" when ticked, "0" otherwise, grey counting as not
// ticked), then the number read again is advanced by one. A result of 64, or
// any result outside 1-64, becomes 1.
#pragma once

#include <Qt>

#include <optional>

namespace pexira::info {

struct QuoteStep {
    Qt::CheckState box = Qt::Unchecked;
    // What setting the box wrote, when it changed the box.
    std::optional<int> writtenByBox;
    // The saying shown, which is also what "Quote" is left holding.
    int shown = 1;
};

QuoteStep quoteStep(int stored);

}  // namespace pexira::info
