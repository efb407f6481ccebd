// The members of the "Paste from..." menu from entry 6 on: for each, what
// the window shows and how the clipboard's text becomes ML-TT.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "import/lookup.h"
#include "import/pml.h"

namespace pexira::import {

// Where the source text comes from.
enum class Route {
    EightBit,  // the clipboard's 8-bit text, one code per byte
    Unicode,   // the clipboard's Unicode text, one code per UTF-16 unit
    RichText,  // the clipboard's rich text when it has some, else its 8-bit text
};

enum class Conversion {
    Lookup,            // the scan, with the member's lookup
    TextReplacements,  // replacements on the pasted text
    DocumentReplacements,  // pasted as it is, then replacements on the document
    PonniB,    // the lookup from byte 0x80 on, other characters kept in the English font
    Pml,       // Latin codes kept in the English font, the rest through the lookup; then Rehyphenate
};

struct Member {
    int entry;                       // the menu entry, 6 to 42
    std::string_view caption;        // the menu caption, "&" before the access key
    std::u16string_view busyText;
    std::string_view cliName;        // the pexira-cli format name, empty when it has none yet
    Route route;
    Conversion conversion;
    std::size_t lookAhead;           // codes the lookup reads: 1, 2 or 3 (0: no lookup)
    std::u16string_view countPrefix; // empty: no count in the status
    bool malayalamFontFirst;
    bool keepsSelection;
    bool corrections;
    const LookupSpec* lookup;        // Conversion::Lookup; null while the converter is not built
    std::span<const std::string_view> (*replacements)();  // the replacement conversions
    // What sets a member apart from the others of its conversion.
    bool keepsPartial = false;       // a cancel inserts what was converted before it
    bool rehyphenates = false;       // the whole document rehyphenated afterwards
    PmlForm pmlForm = PmlForm::Pml;  // Conversion::Pml: which form of the encoding

    // Whether the member can run (its converter is built).
    bool available() const {
        return (conversion != Conversion::Lookup && conversion != Conversion::PonniB) || lookup != nullptr;
    }
    // The caption without its "&": "7. Manorama".
    std::string title() const;
};

// Entries 6 to 42 in menu order.
std::span<const Member> members();
const Member* memberOfEntry(int entry);
const Member* memberOfCliName(std::string_view name);

}  // namespace pexira::import
