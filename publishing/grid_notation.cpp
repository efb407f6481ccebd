/*
 * Reads the tables' hex notation into MlText, throwing std::logic_error on any malformed table.
 */
#include "publishing/grid_notation.h"

#include <stdexcept>
#include <vector>

namespace pexira::publishing {
namespace {

// Only uppercase hex digits are accepted; "4a" throws.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::logic_error("bad hex digit in a table");
}

// The cells of one grid row, split at runs of spaces.
std::vector<std::string_view> cellsOf(std::string_view row) {
    std::vector<std::string_view> cells;
    std::size_t i = 0;
    while (i < row.size()) {
        while (i < row.size() && row[i] == ' ') ++i;
        std::size_t end = row.find(' ', i);
        if (end == std::string_view::npos) end = row.size();
        // Trailing spaces leave end == i, so no empty cell is added.
        if (end > i) cells.push_back(row.substr(i, end - i));
        i = end;
    }
    return cells;
}

}  // namespace

MlText codesOfHex(std::string_view hex) {
    MlText codes;
    for (std::size_t i = 0; i < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        // Codes are two adjacent digits: "65 BC" gives 0x65 and 0xBC, while a lone last digit
        // throws.
        if (i + 1 >= hex.size()) throw std::logic_error("odd hex code in a table");
        // For example "4A" is 4 × 16 + 10 = 74.
        codes += charOfCode(std::uint8_t(hexDigit(hex[i]) * 16 + hexDigit(hex[i + 1])));
        i += 2;
    }
    return codes;
}

std::array<MlText, 256> readGrid(const std::array<std::string_view, 16>& grid) {
    std::array<MlText, 256> cells;
    for (std::size_t hi = 0; hi < 16; ++hi) {
        const std::vector<std::string_view> row = cellsOf(grid[hi]);
        if (row.size() != 16) throw std::logic_error("a grid row needs 16 cells");
        for (std::size_t lo = 0; lo < 16; ++lo) {
            // Row 3, cell 5 is code 0x35. "=" gives that code's own character, "–" leaves the cell
            // empty, and anything else is read as hex.
            const std::uint8_t code = std::uint8_t(hi * 16 + lo);
            if (row[lo] == "=") cells[code] = MlText(1, charOfCode(code));
            else if (row[lo] != "–") cells[code] = codesOfHex(row[lo]);
        }
    }
    return cells;
}

}  // namespace pexira::publishing
