// Glyph tables and replacement lists built from their text: grids, range
// lists, change rows and replacement rows.
#include "export/glyph_table.h"

#include <stdexcept>
#include <string>

namespace pexira {
namespace {

// Compared byte for byte with the notation text, so that text must use the same encoding as these
// narrow literals.
constexpr std::string_view kDash = "\u2013";   // "–": nothing
constexpr std::string_view kArrow = "\u2192";  // "→"

// Every parse error goes through here, and the message quotes the offending entry, as in backwards
// range: "4D-41".
[[noreturn]] void bad(std::string_view what, std::string_view entry) {
    throw NotationError(std::string(what) + ": \"" + std::string(entry) + "\"");
}

// An all-whitespace input gives an empty view.
std::string_view trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const std::size_t last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// Splits on `sep`, trimming each piece and leaving out empty ones.
std::vector<std::string_view> split(std::string_view s, char sep) {
    // For example, split(" a ;; b ;", ';') gives {"a", "b"}: the empty piece between ";;" is
    // skipped, and the trailing separator empties s and ends the loop.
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
    // Without a dash both ends are the same code.
    const std::size_t dash = s.find('-');
    if (dash == std::string_view::npos) {
        const std::uint8_t c = readCode(s);
        return {c, c};
    }
    const std::uint8_t first = readCode(s.substr(0, dash));
    const std::uint8_t last = readCode(s.substr(dash + 1));
    // Equal ends are allowed, so "4E-4E" names one code.
    if (last < first) bad("backwards range", s);
    return {first, last};
}

// The row of a grid line, "| 4x | ...": 0 to 15, or -1 for a line that is
// not a row (the header, the rule under it).
int rowOfLine(std::string_view line) {
    // The empty text before the first bar is dropped, so cells[0] is the row label, such as "4x".
    // Only upper-case hex digits make a row: "| Ax |" gives 10, while "ax" and the header give -1.
    const std::vector<std::string_view> cells = split(line, '|');
    if (cells.empty() || cells[0].size() != 2 || cells[0][1] != 'x') return -1;
    const char digit = cells[0][0];
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

}  // namespace

// Each entry must contain the arrow; readReplacement splits it into the codes to find and their
// replacement.
ReplacementList parseReplacements(std::string_view list) {
    ReplacementList rules;
    for (std::string_view rule : listEntries(list)) {
        if (rule.find(kArrow) == std::string_view::npos) bad("rule without an arrow", rule);
        rules.push_back(readReplacement(rule, kArrow));
    }
    return rules;
}

// An empty find returns 0 and leaves the text unchanged. The result is built in a new string and
// moved in; with find "aa", the text "aaa" gets one replacement and keeps its last "a".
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
    // Each entry starts as the single character charOfCode gives its own code, so codes that
    // fromRanges leaves unnamed, or marks "=", pass through.
    for (int code = 0; code < 256; ++code) out_[std::size_t(code)] = MlText(1, charOfCode(std::uint8_t(code)));
}

GlyphTable GlyphTable::fromGrid(std::string_view grid) {
    Grid rows;
    // Indexed by row number, so a repeated row is caught however the lines are ordered.
    bool seen[16] = {};
    for (std::string_view line : split(grid, '\n')) {
        const int row = rowOfLine(line);
        if (row < 0) continue;
        if (seen[row]) bad("grid row given twice", line);
        seen[row] = true;
        rows[std::size_t(row)] = line;
    }
    for (int row = 0; row < 16; ++row) {
        // Builds the missing row's label, so row 11 is reported as "Bx".
        if (!seen[row]) bad("grid row missing", std::string(1, "0123456789ABCDEF"[row]) + "x");
    }
    GlyphTable table;
    table.out_ = readGridValues(rows);
    return table;
}

GlyphTable GlyphTable::fromRanges(std::string_view list) {
    GlyphTable table;
    // Shared across all entries, so overlapping ranges fail even when both only say "=".
    bool named[256] = {};
    for (std::string_view entry : listEntries(list)) {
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
        // Two ranges map by offset: "41-4D 81-8D" gives 0x45 the character of 0x81 + 0x45 − 0x41 =
        // 0x85. A lone target code such as "41 81" has no dash and takes the single-code path
        // below.
        if (words.size() == 2 && value.find('-') != std::string_view::npos) {
            const auto [to, toLast] = parseRange(value);
            if (toLast - to != last - first) bad("ranges of different lengths", entry);
            for (int code = first; code <= last; ++code) {
                table.out_[std::size_t(code)] = MlText(1, charOfCode(std::uint8_t(to + code - first)));
            }
            continue;
        }
        if (first != last) bad("a range needs a range, \"=\" or \"\u2013\"", entry);
        table.out_[first] = readCodes(entry.substr(words[0].size()));
    }
    return table;
}

GlyphTable GlyphTable::fromSubstitutions(std::string_view list) {
    const ReplacementList rules = parseReplacements(list);
    for (const Replacement& r : rules) {
        if (r.find.size() != 1 || r.with.size() != 1) bad("a substitution is one code for one code", list);
    }
    GlyphTable table;
    // Each starting value passes through the rules in order, so chains compose. With "AD → 40; 40
    // → 41;", code AD ends as 41, the same result as running each rule over the whole text in
    // turn.
    for (MlText& value : table.out_) {
        for (const Replacement& r : rules) {
            if (value == r.find) value = r.with;
        }
    }
    return table;
}

GlyphTable GlyphTable::withDifferences(std::string_view list) const {
    GlyphTable table = *this;
    for (std::string_view entry : listEntries(list)) {
        const ChangeRow change = readChange(entry);
        // A source above 0xFF is rejected before it is narrowed to a byte.
        if (change.source > 0xFF) bad("a changed entry is a table entry", entry);
        const auto code = std::uint8_t(change.source);
        // Checked against this table's value, not one already changed by an earlier row of the
        // list.
        if (change.base.valueFor(code) != out_[code]) bad("base value does not match the table", entry);
        table.out_[code] = change.derived.valueFor(code);
    }
    return table;
}

}  // namespace pexira
