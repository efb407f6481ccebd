// The "Copy to..." targets as pexira-cli output formats.
#pragma once

#include <vector>

#include "cli/formats.h"

namespace pexira::cli {

// One writer for each "Copy to..." entry 6 to 23 (Matweb twice: the clipboard
// text and the page). Each writes what the entry puts on the clipboard for the
// whole document.
std::vector<Format> exportFormats();

}  // namespace pexira::cli
