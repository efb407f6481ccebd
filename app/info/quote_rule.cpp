/*
 * Turns the stored Quote number into the box state, any value the box rewrites, and the next
 * saying.
 */
#include "app/info/quote_rule.h"

#include "app/info/sayings.h"

namespace pexira::info {

QuoteStep quoteStep(int stored) {
    QuoteStep step;
    int value = stored;
    if (stored == 1 || stored == 2) {
        step.box = stored == 1 ? Qt::Checked : Qt::PartiallyChecked;
        value = stored == 1 ? 1 : 0;
        step.writtenByBox = value;
    }
    // This is widened so that INT_MAX + 1 cannot overflow. For example, stored 2 becomes value 0
    // and shows 1, while stored 5 shows 6.
    const long long next = static_cast<long long>(value) + 1;
    step.shown = next >= kSayingCount || next < 1 ? 1 : int(next);
    return step;
}

}  // namespace pexira::info
