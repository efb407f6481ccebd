// UTF-8 to and from the UTF-16 strings the engines work on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pexira {

// Strict decoding: overlong forms, surrogates, code points past U+10FFFF and
// truncated sequences are errors (empty result).
std::optional<std::u16string> decodeUtf8(std::string_view bytes);
// The same for text that may start with a byte-order mark, which is skipped.
std::optional<std::u16string> decodeUtf8SkippingBom(std::string_view bytes);

// A lone surrogate is written as U+FFFD.
std::string encodeUtf8(std::u16string_view text);
// The same, added at the end of `out`.
void appendUtf8(std::string& out, std::u16string_view text);

}  // namespace pexira
