// The sayings of the quotation window, numbered 1 to 64.
#pragma once

#include <string_view>

namespace pexira::info {

inline constexpr int kSayingCount = 64;

// Saying `number` (1-64), ending with its author.
std::string_view saying(int number);

}  // namespace pexira::info
