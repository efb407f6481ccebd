// The reader of the table notation: codes, cells, grids and the rows built
// from them.
#include "text/table_notation.h"

#include <cctype>

namespace pexira {
namespace {

constexpr std::string_view kDash = "\u2013";  // "–"

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The cells of a grid row: the pieces between spaces and "|".
std::vector<std::string_view> gridCells(std::string_view s) {
    const auto separates = [](char c) { return c == '|' || isSpace(c); };
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && separates(s[i])) ++i;
        const std::size_t start = i;
        while (i < s.size() && !separates(s[i])) ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

unsigned readHex(std::string_view digits, std::string_view what) {
    if (digits.empty()) throw NotationError("empty code in \"" + std::string(what) + "\"");
    unsigned value = 0;
    for (char c : digits) {
        const int d = hexDigit(c);
        if (d < 0) throw NotationError("not a hex code: \"" + std::string(what) + "\"");
        value = value * 16 + unsigned(d);
    }
    return value;
}

std::vector<char16_t> readAlternatives(std::string_view cell) {
    std::vector<char16_t> codes;
    for (std::string_view code : splitFields(cell, " or ")) codes.push_back(readSourceCode(code));
    return codes;
}

}  // namespace

std::vector<std::string_view> splitFields(std::string_view s, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = s.find(separator);
        parts.push_back(trim(s.substr(0, at)));
        if (at == std::string_view::npos) return parts;
        s.remove_prefix(at + separator.size());
    }
}

std::vector<std::string_view> listEntries(std::string_view list) {
    std::vector<std::string_view> entries;
    for (std::string_view entry : splitFields(list, ";")) {
        if (!entry.empty()) entries.push_back(entry);
    }
    return entries;
}

MlText readCodes(std::string_view hex) {
    std::string digits;
    for (char c : hex) {
        if (!isSpace(c)) digits += c;
    }
    if (digits.empty() || digits.size() % 2 != 0) {
        throw NotationError("codes must be pairs of hex digits: \"" + std::string(hex) + "\"");
    }
    MlText out;
    out.reserve(digits.size() / 2);
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        out += charOfCode(std::uint8_t(readHex(std::string_view(digits).substr(i, 2), hex)));
    }
    return out;
}

std::uint8_t readCode(std::string_view token) {
    if (token.size() != 2) throw NotationError("a code is two hex digits: \"" + std::string(token) + "\"");
    return std::uint8_t(readHex(token, token));
}

char16_t readSourceCode(std::string_view token) {
    token = trim(token);
    if (token.substr(0, 2) == "U+") {
        const unsigned value = readHex(token.substr(2), token);
        if (token.size() != 6) throw NotationError("a code above 0xFF is written U+XXXX: \"" + std::string(token) + "\"");
        return char16_t(value);
    }
    return readCode(token);
}

Cell readCell(std::string_view cell) {
    cell = trim(cell);
    if (cell == "=") return Cell{true, {}};
    if (cell == kDash) return Cell{false, {}};
    return Cell{false, readCodes(cell)};
}

std::array<Cell, 256> readGrid(const Grid& grid) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::array<Cell, 256> cells;
    for (std::size_t hi = 0; hi < 16; ++hi) {
        const std::vector<std::string_view> row = gridCells(grid[hi]);
        const std::string lead{kDigits[hi], 'x'};
        if (row.empty() || row[0] != lead) throw NotationError("grid row " + lead + " is not led by its digit");
        if (row.size() != 17) throw NotationError("grid row " + lead + " does not have 16 cells: \"" + std::string(grid[hi]) + "\"");
        for (std::size_t lo = 0; lo < 16; ++lo) cells[hi * 16 + lo] = readCell(row[lo + 1]);
    }
    return cells;
}

std::array<MlText, 256> readGridValues(const Grid& grid) {
    const std::array<Cell, 256> cells = readGrid(grid);
    std::array<MlText, 256> values;
    for (std::size_t code = 0; code < 256; ++code) values[code] = cells[code].valueFor(std::uint8_t(code));
    return values;
}

ChangeRow readChange(std::string_view row) {
    const std::vector<std::string_view> parts = splitFields(row, "|");
    if (parts.size() != 3) throw NotationError("a change is source | base | derived: \"" + std::string(row) + "\"");
    return ChangeRow{readSourceCode(parts[0]), readCell(parts[1]), readCell(parts[2])};
}

ReplacementRow readReplacement(std::string_view row, std::string_view separator) {
    const std::vector<std::string_view> parts = splitFields(row, separator);
    if (parts.size() != 2) {
        throw NotationError("a replacement is find " + std::string(separator) + " with: \"" + std::string(row) + "\"");
    }
    return ReplacementRow{readCodes(parts[0]), readCodes(parts[1])};
}

std::vector<ReplacementRow> readReplacements(std::span<const std::string_view> rows) {
    std::vector<ReplacementRow> out;
    out.reserve(rows.size());
    for (std::string_view row : rows) out.push_back(readReplacement(row));
    return out;
}

RuleRow readRule(std::string_view row) {
    const std::vector<std::string_view> parts = splitFields(row, "|");
    if (parts.size() != 3 && parts.size() != 4) throw NotationError("a rule is a pair or a triple: \"" + std::string(row) + "\"");
    RuleRow rule;
    rule.first = readSourceCode(parts[0]);
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) rule.following.push_back(readAlternatives(parts[i]));
    const Cell out = readCell(parts.back());
    if (out.self) throw NotationError("a rule names its output: \"" + std::string(row) + "\"");
    rule.output = out.output;
    return rule;
}

}  // namespace pexira
