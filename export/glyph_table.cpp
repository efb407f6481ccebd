#include "export/glyph_table.h"

#include <stdexcept>
#include <string>

namespace pexira {
namespace {

constexpr std::string_view kDash = "\u2013";   // "–": nothing
constexpr std::string_view kArrow = "\u2192";  // "→"

[[noreturn]] void bad(std::string_view what, std::string_view entry) {
    throw std::invalid_argument(std::string(what) + ": \"" + std::string(entry) + "\"");
}

std::string_view trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const std::size_t last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::uint8_t parseCode(std::string_view s) {
    if (s.size() != 2 || hexDigit(s[0]) < 0 || hexDigit(s[1]) < 0) bad("not a code", s);
    return std::uint8_t(hexDigit(s[0]) * 16 + hexDigit(s[1]));
}

// Splits on `sep`, trimming each piece and leaving out empty ones.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> pieces;
    while (!s.empty()) {
        const std::size_t at = s.find(sep);
        const std::string_view piece = trim(s.substr(0, at));
        if (!piece.empty()) pieces.push_back(piece);
        if (at == std::string_view::npos) break;
        s.remove_prefix(at + 1);
    }
    return pieces;
}

// "41-4D" → {0x41, 0x4D}; "4E" → {0x4E, 0x4E}.
std::pair<std::uint8_t, std::uint8_t> parseRange(std::string_view s) {
    const std::size_t dash = s.find('-');
    if (dash == std::string_view::npos) {
        const std::uint8_t c = parseCode(s);
        return {c, c};
    }
    const std::uint8_t first = parseCode(s.substr(0, dash));
    const std::uint8_t last = parseCode(s.substr(dash + 1));
    if (last < first) bad("backwards range", s);
    return {first, last};
}

// A value of a grid cell or a difference list: "=", "–" or codes.
MlText parseValue(std::string_view value, std::uint8_t code) {
    value = trim(value);
    if (value == "=") return MlText(1, charOfCode(code));
    if (value == kDash) return MlText();
    return parseCodes(value);
}

}  // namespace

MlText parseCodes(std::string_view hex) {
    MlText codes;
    codes.reserve(hex.size() / 2);
    std::string digits;
    for (char c : hex) {
        if (c != ' ') digits += c;
    }
    if (digits.empty() || digits.size() % 2 != 0) bad("not a list of codes", hex);
    for (std::size_t i = 0; i < digits.size(); i += 2) codes += charOfCode(parseCode(std::string_view(digits).substr(i, 2)));
    return codes;
}

ReplacementList parseReplacements(std::string_view list) {
    ReplacementList rules;
    for (std::string_view rule : split(list, ';')) {
        const std::size_t arrow = rule.find(kArrow);
        if (arrow == std::string_view::npos) bad("rule without an arrow", rule);
        rules.push_back({parseCodes(rule.substr(0, arrow)), parseCodes(rule.substr(arrow + kArrow.size()))});
    }
    return rules;
}

std::size_t replaceAll(MlText& text, MlTextView find, MlTextView replace) {
    std::size_t at = text.find(find);
    if (find.empty() || at == MlText::npos) return 0;
    MlText out;
    out.reserve(text.size());
    std::size_t from = 0;
    std::size_t count = 0;
    for (; at != MlText::npos; at = text.find(find, from)) {
        out.append(text, from, at - from);
        out.append(replace);
        from = at + find.size();
        ++count;
    }
    out.append(text, from);
    text = std::move(out);
    return count;
}

GlyphTable::GlyphTable() {
    for (int code = 0; code < 256; ++code) out_[std::size_t(code)] = MlText(1, charOfCode(std::uint8_t(code)));
}

GlyphTable GlyphTable::fromGrid(std::string_view grid) {
    GlyphTable table;
    bool seen[16] = {};
    for (std::string_view line : split(grid, '\n')) {
        std::vector<std::string_view> cells = split(line, '|');
        if (cells.empty() || cells[0].size() != 2 || cells[0][1] != 'x' || hexDigit(cells[0][0]) < 0 ||
            (cells[0][0] >= 'a' && cells[0][0] <= 'f'))
            continue;  // the header and the rule under it
        const int row = hexDigit(cells[0][0]);
        if (cells.size() != 17) bad("a grid row needs 16 cells", line);
        if (seen[row]) bad("grid row given twice", line);
        seen[row] = true;
        for (int col = 0; col < 16; ++col) {
            const auto code = std::uint8_t(row * 16 + col);
            table.out_[code] = parseValue(cells[std::size_t(col) + 1], code);
        }
    }
    for (int row = 0; row < 16; ++row) {
        if (!seen[row]) bad("grid row missing", std::string(1, "0123456789ABCDEF"[row]) + "x");
    }
    return table;
}

GlyphTable GlyphTable::fromRanges(std::string_view list) {
    GlyphTable table;
    bool named[256] = {};
    for (std::string_view entry : split(list, ';')) {
        std::vector<std::string_view> words = split(entry, ' ');
        if (words.size() < 2) bad("entry without a value", entry);
        const auto [first, last] = parseRange(words[0]);
        for (int code = first; code <= last; ++code) {
            if (named[code]) bad("code named twice", entry);
            named[code] = true;
        }
        const std::string_view value = words[1];
        if (words.size() == 2 && value == "=") continue;
        if (words.size() == 2 && value == kDash) {
            for (int code = first; code <= last; ++code) table.out_[std::size_t(code)].clear();
            continue;
        }
        if (words.size() == 2 && value.find('-') != std::string_view::npos) {
            const auto [to, toLast] = parseRange(value);
            if (toLast - to != last - first) bad("ranges of different lengths", entry);
            for (int code = first; code <= last; ++code) {
                table.out_[std::size_t(code)] = MlText(1, charOfCode(std::uint8_t(to + code - first)));
            }
            continue;
        }
        if (first != last) bad("a range needs a range, \"=\" or \"\u2013\"", entry);
        table.out_[first] = parseCodes(entry.substr(words[0].size()));
    }
    return table;
}

GlyphTable GlyphTable::fromSubstitutions(std::string_view list) {
    const ReplacementList rules = parseReplacements(list);
    for (const Replacement& r : rules) {
        if (r.find.size() != 1 || r.replace.size() != 1) bad("a substitution is one code for one code", list);
    }
    GlyphTable table;
    for (MlText& value : table.out_) {
        for (const Replacement& r : rules) {
            if (value == r.find) value = r.replace;
        }
    }
    return table;
}

GlyphTable GlyphTable::withDifferences(std::string_view list) const {
    GlyphTable table = *this;
    for (std::string_view entry : split(list, ';')) {
        const std::size_t slash = entry.find('/');
        const std::size_t space = entry.find(' ');
        if (slash == std::string_view::npos || space == std::string_view::npos || space > slash) {
            bad("a difference is \"CODE VALUE / BASE\"", entry);
        }
        const std::uint8_t code = parseCode(entry.substr(0, space));
        if (parseValue(entry.substr(slash + 1), code) != out_[code]) bad("base value does not match the table", entry);
        table.out_[code] = parseValue(entry.substr(space + 1, slash - space - 1), code);
    }
    return table;
}

}  // namespace pexira
