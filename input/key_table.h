// Key tables: for each layout, the character that arrives → the ML-TT codes
// it types. The tables themselves live in input/keytables/, one file per
// layout, written in the notation of the layout charts:
//
//   {u'A', "74 6D (OO sign)"}          codes in hex, a meaning in brackets
//   {u'D', "76 (virama) [joining]"}    and the flag effect in square brackets
//   {u'(', "typed character"}          the character itself
//   {u'>', "nothing"}                  (or "none") types nothing
//
// "[joining]" and "[not joining]" set and clear the flags the layout's virama
// keys act on (see KeyTable::joining).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "input/layouts.h"
#include "text/mltext.h"

namespace pexira {

struct KeyCell {
    char16_t arrives;
    std::string_view output;
};

enum class JoinEffect : std::uint8_t { None, Join, NotJoin };

struct KeyOutput {
    enum class Kind : std::uint8_t { Codes, Typed, Nothing };
    Kind kind = Kind::Nothing;
    std::array<std::uint8_t, 4> codes{};
    std::uint8_t count = 0;
    JoinEffect join = JoinEffect::None;
    bool valid = false;
};

// Reads one cell's output. `valid` is false when the text is not in the notation.
constexpr KeyOutput parseKeyOutput(std::string_view text) {
    KeyOutput out;
    auto skipSpaces = [&text](std::size_t i) {
        while (i < text.size() && text[i] == ' ') ++i;
        return i;
    };
    auto hexDigit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::size_t i = 0;
    if (text.starts_with("typed character")) {
        out.kind = KeyOutput::Kind::Typed;
        i = 15;
    } else if (text.starts_with("nothing")) {
        i = 7;
    } else if (text.starts_with("none")) {
        i = 4;
    } else {
        out.kind = KeyOutput::Kind::Codes;
        while (i + 1 < text.size() && hexDigit(text[i]) >= 0 && hexDigit(text[i + 1]) >= 0) {
            if (out.count == out.codes.size()) return out;
            out.codes[out.count++] = std::uint8_t(hexDigit(text[i]) * 16 + hexDigit(text[i + 1]));
            i += 2;
            if (i < text.size() && text[i] != ' ') return out;
            i = skipSpaces(i);
        }
        if (out.count == 0) return out;
    }
    i = skipSpaces(i);
    if (i < text.size() && text[i] == '(') {
        const std::size_t close = text.find(')', i);
        if (close == std::string_view::npos) return out;
        i = skipSpaces(close + 1);
    }
    if (text.substr(i).starts_with("[joining]")) {
        out.join = JoinEffect::Join;
        i = skipSpaces(i + 9);
    } else if (text.substr(i).starts_with("[not joining]")) {
        out.join = JoinEffect::NotJoin;
        i = skipSpaces(i + 13);
    }
    out.valid = i == text.size();
    return out;
}

constexpr bool validCells(std::span<const KeyCell> cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!parseKeyOutput(cells[i].output).valid) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (cells[j].arrives == cells[i].arrives) return false;
        }
    }
    return true;
}

// A range of codes of arriving characters, both ends included.
struct CodeRange {
    int first;
    int last;
};

// Which flags the layout's "[joining]" and "[not joining]" keys set and clear.
struct JoiningFlags {
    bool joiningVirama = false;
    bool gistJoining = false;
};

struct KeyTable {
    KeyboardLayout layout;
    std::span<const KeyCell> cells;
    // The characters that go through the table; the others reach the editor as
    // typed. A character without a code (outside Windows-1252) counts as above 126.
    std::span<const CodeRange> throughTable;
    // What a character that goes through the table but has no row types:
    // itself, or nothing.
    bool missingRowTypesItself;
    JoiningFlags joining;
};

// The table of a layout; layout 7 has none (an empty table that no character
// goes through).
const KeyTable& keyTable(KeyboardLayout layout);

bool goesThroughTable(const KeyTable& table, char16_t c);

// The result of looking a character up.
struct KeyLookup {
    MlText output;
    JoinEffect join = JoinEffect::None;
};
KeyLookup lookUpKey(const KeyTable& table, char16_t c);

}  // namespace pexira
