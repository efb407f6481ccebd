/*
 * Builds the picker's buttons once, on first use, by parsing the text table. Each line becomes a
 * row in display order and each entry becomes a Button. An index array then points at every button
 * by its number, and a malformed table throws during that build.
 */
#include "app/picker/picker_table.h"

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace pexira::picker {
namespace {

// One line per row, entries "index: codes" separated by ";". Codes are ML-TT
// in hex, a pair being a two-glyph sequence; a quoted text is typed as it
// stands; Space Bar, Enter and Backspace are keys.
constexpr std::string_view kRows = R"table(
0: 41; 1: 42; 2: 43; 3: 43 75; 4: 44; 5: 44 75; 6: 46; 7: 47; 8: 73 46; 9: 48; 10: 48 6D; 11: 48 75; 12: 41 77; 13: 41 78
14: 49; 15: 4A; 16: 4B; 17: 4C; 18: 4D; 19: 4E; 20: 4F; 21: 50; 22: 51; 23: 52; 24: 53; 25: 54; 26: 55; 27: 56; 28: 57
29: 58; 30: 59; 31: 5A; 32: 5B; 33: 5C; 34: 5D; 35: 5E; 36: 5F; 37: 60; 38: 61; 39: 62; 40: 63; 41: 65; 42: 68; 43: 69
44: 6A; 45: 6B; 46: 6C; 47: 66; 48: 64; 49: 67; 149: 75; 150: 45
50: 6D; 51: 6E; 52: 6F; 53: 70; 54: 71; 55: 72; 56: 73; 57: 74; 58: 75; 59: 76; 60: 77; 61: 78; 62: 79; 63: 7A; 64: 7B
65: A1; 66: A2; 67: A3; 68: A4; 69: A5; 70: A6; 71: A7; 72: A8; 73: A9; 74: AA; 75: AB; 76: AC; 77: AD; 78: AE; 79: AF
80: B0; 81: B1; 82: B2; 83: B3; 84: B4; 85: B5; 86: B6; 87: B7; 88: B8; 89: B9; 90: BA; 91: BB; 92: BC; 93: BD; 94: BE
95: BF; 96: C0; 97: C1; 98: C2; 99: C3; 100: C4; 101: C5; 102: C6; 103: C7; 104: C8; 105: C9; 106: CA; 107: CB; 108: CC; 133: C9; 138: CD
110: CE; 111: CF; 112: D0; 113: D1; 114: D2; 115: D3; 116: D4; 117: D5; 118: D6; 119: D7; 120: D8; 121: D9; 122: DA; 123: DB; 124: DC
125: DD; 126: DE; 127: DF; 128: E0; 129: E1; 130: E2; 131: E3; 132: E4; 147: Backspace; 148: Enter
109: "."; 134: ","; 135: ";"; 136: ":"; 137: "?"; 145: "*"; 146: Space Bar; 139: 22; 140: 27; 141: "+"; 142: "="; 143: "("; 144: ")"
)table";

// Trims spaces only; tabs or other whitespace would stay in an entry.
std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Each byte becomes one UTF-16 unit, which matches only for ASCII text such as the quoted entries.
std::u16string widen(std::string_view s) { return std::u16string(s.begin(), s.end()); }

Button parseEntry(std::string_view entry) {
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos) throw std::logic_error("picker entry without index");
    // The index is the text before the colon; atoi gives 0 for text that is not a number.
    Button b{std::atoi(std::string(trim(entry.substr(0, colon))).c_str()), Button::Kind::Glyphs, {}, {}};
    const std::string_view value = trim(entry.substr(colon + 1));
    if (value == "Backspace") {
        b.kind = Button::Kind::Backspace;
        b.label = u"Backspace ";
    } else if (value == "Enter") {
        b.kind = Button::Kind::Enter;
        b.label = u"Enter";
    } else if (value == "Space Bar") {
        b.kind = Button::Kind::Space;
        b.label = u"Space Bar";
        b.output = u" ";
    } else if (value.size() >= 2 && value.front() == '"') {
        b.kind = Button::Kind::Text;
        b.output = widen(value.substr(1, value.size() - 2));
        b.label = b.output;
    } else {
        // Reads two hex digits every three characters: "43 75" reads 0x43 at offset 0 and 0x75 at
        // offset 3, giving two glyphs. Glyphs buttons keep an empty label.
        for (std::size_t i = 0; i < value.size(); i += 3) {
            b.output += charOfCode(std::uint8_t(std::strtoul(std::string(value.substr(i, 2)).c_str(), nullptr, 16)));
        }
    }
    return b;
}

struct Table {
    std::vector<std::vector<Button>> rows;
    std::array<const Button*, kButtonCount> byIndex{};

    Table() {
        std::string_view text = kRows;
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            const std::string_view line = trim(text.substr(0, end));
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
            if (line.empty()) continue;
            std::vector<Button>& row = rows.emplace_back();
            // Entries end at a ";" outside quotes.
            bool quoted = false;
            std::size_t start = 0;
            // The loop runs one past the end so that the last entry, which has no ";", is parsed
            // too. An empty entry, as after a trailing ";", has no colon and throws.
            for (std::size_t i = 0; i <= line.size(); ++i) {
                if (i < line.size() && line[i] == '"') quoted = !quoted;
                if (i == line.size() || (line[i] == ';' && !quoted)) {
                    row.push_back(parseEntry(line.substr(start, i - start)));
                    start = i + 1;
                }
            }
        }
        for (const std::vector<Button>& row : rows) {
            // Pointers are taken only after every row is built, since adding rows or buttons may
            // move them. at() throws for an index outside 0-150, and a repeated index keeps the
            // later button.
            for (const Button& b : row) byIndex.at(std::size_t(b.index)) = &b;
        }
        for (const Button* b : byIndex) {
            if (!b) throw std::logic_error("picker table misses a button");
        }
    }
};

const Table& table() {
    // Built on the first call; a function-local static is initialised once even with several
    // threads.
    static const Table t;
    return t;
}

}  // namespace

const std::vector<std::vector<Button>>& rows() { return table().rows; }

// Throws std::out_of_range for an index outside 0-150.
const Button& button(int index) { return *table().byIndex.at(std::size_t(index)); }

}  // namespace pexira::picker
