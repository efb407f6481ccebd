// Reading the tables' notation: hex codes ("49BD", "65 BC") and 16 x 16 grids
// whose cells are "=" (the code itself), "–" (nothing) or hex codes.
#pragma once

#include <array>
#include <string_view>

#include "text/mltext.h"

namespace pexira::publishing {

MlText codesOfHex(std::string_view hex);

// Row n of `grid` holds the cells of codes n0-nF.
std::array<MlText, 256> readGrid(const std::array<std::string_view, 16>& grid);

}  // namespace pexira::publishing
