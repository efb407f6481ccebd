// The "Paste from..." members as input formats of pexira-cli.
#pragma once

#include <vector>

#include "cli/formats.h"

namespace pexira::cli {

std::vector<Format> importFormats();

}  // namespace pexira::cli
