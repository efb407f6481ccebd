/*
 * Converts Mono or MBI glyph text back to ML-TT. The tables are built once: the Mono table from a
 * grid, the MBI table as its copy with the MBI rows written over, and the look-ahead rules. For
 * each code, monoToMlAt takes the mode's table entry and then runs the rules in order. Each
 * matching rule replaces or extends the result and may consume the next character.
 */
#include "publishing/mono_paste.h"

#include <array>
#include <vector>

#include "import/scan.h"
#include "publishing/tables/mono_to_ml.h"
#include "text/table_notation.h"

namespace pexira::publishing {
namespace {

// Negative so they never equal a byte code 0-255 or the -1 read past the end.
constexpr int kMarker = -2;  // the mode's pair marker
constexpr int kAlone = -3;   // the row tests the code alone
constexpr int kAnyCode = -4;

struct Rule {
    int rule;
    int code;
    int next;
    bool append;
    MlText result;
};

int codeOfHex(std::string_view hex) { return readCode(hex); }

struct PasteTables {
    std::array<MlText, 256> mono;
    std::array<MlText, 256> mbi;
    std::vector<Rule> rules;

    PasteTables() : mono(readGridValues(kMonoToMlGrid)), mbi(mono) {
        for (const CodeResult& row : kMbiToMlRows) mbi[std::size_t(codeOfHex(row.code))] = readCodes(row.result);
        for (const LookAheadRow& row : kLookAheadRules) {
            // A code of "*" matches any code; an empty next means the rule tests the code alone.
            Rule rule{row.rule, row.code == "*" ? kAnyCode : codeOfHex(row.code), kAlone, false, {}};
            if (row.next == "marker") rule.next = kMarker;
            else if (!row.next.empty()) rule.next = codeOfHex(row.next);
            std::string_view result = row.result;
            // A leading "+" makes the rule add its result to the current one instead of replacing
            // it.
            if (result.starts_with('+')) rule.append = true, result.remove_prefix(1);
            rule.result = readCodes(result);
            rules.push_back(std::move(rule));
        }
    }
};

const PasteTables& tables() {
    static const PasteTables t;
    return t;
}

int codeAt(MlTextView text, std::size_t i) {
    if (i >= text.size()) return -1;
    const int code = codeOfChar(text[i]);
    // A character with no code reads as 0x3F, the code of "?".
    return code < 0 ? 0x3F : code;
}

}  // namespace

std::size_t monoToMlAt(MlTextView text, std::size_t i, PasteMode mode, MlText& out) {
    const PasteTables& t = tables();
    const int marker = codeOfChar(mode == PasteMode::Mono ? kMonoPairMarker : kMbiPairMarker);
    // The code read first decides every rule; "next" follows each advance.
    const int c = codeAt(text, i);
    const MlText* result = &(mode == PasteMode::Mono ? t.mono : t.mbi)[std::size_t(c)];
    MlText appended;
    int applied = 0;  // the rule that matched last
    for (const Rule& rule : t.rules) {
        // After a rule matches, later rows with the same number are skipped until a rule of
        // another number matches.
        if (rule.rule == applied) continue;
        if (rule.code != kAnyCode && rule.code != c) continue;
        if (rule.next != kAlone) {
            if (codeAt(text, i + 1) != (rule.next == kMarker ? marker : rule.next)) continue;
            // A rule with a next code consumes it. c stays the first code, but later rules test
            // the character after the new i, so two look-ahead matches consume i + 1 and i + 2.
            ++i;
        }
        if (rule.append) {
            appended = *result + rule.result;
            result = &appended;
        } else {
            result = &rule.result;
        }
        applied = rule.rule;
    }
    out += *result;
    // This is the index of the last consumed character; the callers' ++ moves past it.
    return i;
}

MlText monoToMl(MlTextView text, PasteMode mode) {
    MlText out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) i = monoToMlAt(text, i, mode, out);
    return out;
}

MlText monoToMl(MlTextView text, PasteMode mode, Progress& progress) {
    MlText out;
    out.reserve(text.size() + text.size() / 8);
    import::StatusCounter counter(kMonoPasteCountPrefix, text.size(), progress);
    for (std::size_t i = 0; i < text.size(); ++i) {
        counter.at(i);
        progress.setPosition(i, text.size());
        i = monoToMlAt(text, i, mode, out);
    }
    progress.setPosition(text.size(), text.size());
    return out;
}

MlText fmlToMl(MlText text) {
    static constexpr std::pair<char16_t, char16_t> kSubstitutions[] = {
        {u'\u00EF', u'\u00AD'}, {u'\u00F0', u'\u00C2'}, {u'\u00F1', u'\u00C3'},
        {u'\u00F2', u'\u00B7'}, {u'\u00F3', u'\u00B6'}, {u'\u00F4', u'\u00A9'},
    };
    for (char16_t& c : text) {
        for (const auto& [from, to] : kSubstitutions) {
            if (c == from) {
                c = to;
                break;
            }
        }
    }
    return text;
}

}  // namespace pexira::publishing
