// The PML-...-CS and Panchami encodings: `PML2ML`, the lookup shared by the
// "Paste from..." entries and the Panchami file import, and the paste scan
// that mixes Latin text (English font) with converted glyphs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "import/lookup.h"
#include "richtext/progress.h"
#include "richtext/richtext.h"

namespace pexira::import {

enum class PmlForm { Pml, Panchami };

struct PmlOutput {
    MlText output;          // ML-TT codes
    std::size_t consumed;   // 1, or 2 when a pair rule used `next`
};

// One source code and the code after it (none at the end of the text). The
// caller advances its own position by `consumed`.
PmlOutput PML2ML(std::uint8_t code, std::optional<std::uint8_t> next, PmlForm form);

// Codes 0x41 ("A") to 0x79 ("y") are Latin text, inserted unchanged.
constexpr bool isPmlLatin(char16_t code) { return code >= 0x41 && code <= 0x79; }

struct PmlScanResult {
    RichText text;
    bool cancelled = false;  // stopped by a cancel: `text` is what was converted before it
};

// The paste scan: Latin codes in `english` ("^" as "-"), every CR and every LF
// a paragraph break of its own, everything else through `PML2ML` in
// `malayalam`. A cancel on the handle stops it.
PmlScanResult scanPml(CodesView codes, PmlForm form, const CharFormat& malayalam, const CharFormat& english,
                      Progress& progress);

}  // namespace pexira::import
