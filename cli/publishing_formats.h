// The page-layout formats as pexira-cli output formats: Mono, XPress Tags,
// MBI, FML and InDesign tagged text.
#pragma once

#include <string_view>
#include <vector>

#include "cli/formats.h"

namespace pexira::cli {

std::vector<Format> publishingFormats();

// Whether output format `format` reads the font-tag option `option`
// ("--tag-ml-font", "--tag-ml-size", "--tag-en-font", "--tag-en-size").
bool readsTagOption(std::string_view format, std::string_view option);

}  // namespace pexira::cli
