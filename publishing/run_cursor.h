// The format of each character of a document, read in order of position
// without a search per character.
#pragma once

#include <cstddef>
#include <vector>

#include "richtext/richtext.h"

namespace pexira::publishing {

class RunCursor {
public:
    explicit RunCursor(const RichText& document) : runs_(document.runs()) {}

    // `pos` never goes back between calls.
    const CharFormat& at(std::size_t pos) {
        while (pos >= runs_[i_].start + runs_[i_].length) ++i_;
        return *runs_[i_].format;
    }

private:
    std::vector<RichText::Run> runs_;
    std::size_t i_ = 0;
};

}  // namespace pexira::publishing
