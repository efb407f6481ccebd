// What the keyboard charts show: the keys of a keyboard in four rows, each
// with what it types unshifted and shifted in Malayalam mode, worked out
// from the layout's key table. For the phonetic layouts, whose keys combine
// with the keys typed before them, that is what the key types alone.
#pragma once

#include <string_view>
#include <vector>

#include "input/layouts.h"
#include "text/mltext.h"

namespace pexira::chart {

struct Key {
    char16_t unshifted;  // the key's own characters, as printed on a US keyboard
    char16_t shifted;
    MlText unshiftedOutput;  // empty: the key types nothing
    MlText shiftedOutput;
};

// The character that reaches the layout's table when `typed` is typed in
// Malayalam mode: in layouts 1-5 letters arrive in the other case.
char16_t arriving(KeyboardLayout layout, char16_t typed);

// What typing `typed` in Malayalam mode gives in the layout.
MlText output(KeyboardLayout layout, char16_t typed);

// The four rows of keys, top to bottom.
std::vector<std::vector<Key>> rows(KeyboardLayout layout);

// The window caption of a chart ("Inscript (ISM) Keyboard Layout", ...); the
// English layout has no chart.
std::string_view caption(KeyboardLayout layout);

}  // namespace pexira::chart
