#include "import/lookup.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace pexira::import {
namespace {

std::array<Cell, 256> cellsOf(const LookupSpec& spec) {
    if (spec.grid) return readGrid(*spec.grid);
    if (!spec.base) throw NotationError("a lookup needs a grid or a base");
    std::array<Cell, 256> cells = cellsOf(*spec.base);
    for (std::string_view row : spec.changes) {
        const ChangeRow change = readChange(row);
        if (change.source > 0xFF) throw NotationError("a changed entry is a grid entry");
        Cell& cell = cells[change.source];
        if (cell.self != change.base.self || cell.output != change.base.output) {
            throw NotationError("the base entry of a change is not the base's: " + std::string(row));
        }
        cell = change.derived;
    }
    return cells;
}

// A derived lookup's own rules come first, then its base's.
std::vector<std::string_view> rulesOfSpec(const LookupSpec& spec) {
    std::vector<std::string_view> rules(spec.rules.begin(), spec.rules.end());
    if (spec.base) {
        const std::vector<std::string_view> base = rulesOfSpec(*spec.base);
        rules.insert(rules.end(), base.begin(), base.end());
    }
    return rules;
}

// A derived lookup has its base's codes above 0xFF.
const LookupSpec& highCodesOwner(const LookupSpec& spec) {
    return spec.base ? highCodesOwner(*spec.base) : spec;
}

}  // namespace

Lookup::Lookup(const LookupSpec& spec) : highDefault_(highCodesOwner(spec).highDefault) {
    const std::array<Cell, 256> cells = cellsOf(spec);
    for (std::size_t code = 0; code < 256; ++code) {
        const Cell& cell = cells[code];
        singles_[code] = cell.self ? MlText(1, charOfCode(std::uint8_t(code))) : cell.output;
    }
    for (std::string_view row : highCodesOwner(spec).highCodes) {
        const std::size_t bar = row.find('|');
        if (bar == std::string_view::npos) throw NotationError("a listed code is code | output: " + std::string(row));
        const char16_t code = readSourceCode(row.substr(0, bar));
        if (code <= 0xFF) throw NotationError("codes up to 0xFF belong in the grid: " + std::string(row));
        const Cell out = readCell(row.substr(bar + 1));
        if (out.self) throw NotationError("a listed code names its output: " + std::string(row));
        high_[code] = out.output;
    }
    // Every alternative of a rule row becomes a rule of its own; triples go
    // before pairs, each kind in the order written.
    const std::vector<std::string_view> rules = rulesOfSpec(spec);
    for (std::size_t length : {std::size_t(3), std::size_t(2)}) {
        for (std::string_view row : rules) {
            const RuleRow rule = readRule(row);
            if (rule.following.size() + 1 != length) continue;
            longest_ = std::max(longest_, length);
            std::vector<Rule>& list = rule.first <= 0xFF ? rules_[rule.first] : highRules_[rule.first];
            for (char16_t second : rule.following[0]) {
                if (length == 2) {
                    list.push_back(Rule{2, second, 0, rule.output});
                    continue;
                }
                for (char16_t third : rule.following[1]) list.push_back(Rule{3, second, third, rule.output});
            }
        }
    }
}

const std::vector<Lookup::Rule>* Lookup::rulesOf(char16_t code) const {
    if (code <= 0xFF) return rules_[code].empty() ? nullptr : &rules_[code];
    const auto it = highRules_.find(code);
    return it == highRules_.end() ? nullptr : &it->second;
}

void Lookup::appendSingle(char16_t code, MlText& out) const {
    if (code <= 0xFF) {
        const MlText& single = singles_[code];
        if (single.size() == 1) {
            out += single[0];
        } else {
            out += single;
        }
        return;
    }
    const auto it = high_.find(code);
    if (it != high_.end()) {
        out += it->second;
    } else if (highDefault_ == HighCodes::Keep) {
        out += code;
    }
}

std::size_t Lookup::convertWithRules(CodesView codes, std::size_t pos, std::size_t window, MlText& out) const {
    const char16_t code = codes[pos];
    const std::size_t available = std::min(window, codes.size() - pos);
    if (available > 1) {
        if (const std::vector<Rule>* rules = rulesOf(code)) {
            for (const Rule& rule : *rules) {
                if (rule.length > available) continue;
                if (codes[pos + 1] != rule.second) continue;
                if (rule.length == 3 && codes[pos + 2] != rule.third) continue;
                out += rule.output;
                return rule.length;
            }
        }
    }
    appendSingle(code, out);
    return 1;
}

MlText Lookup::single(char16_t code) const {
    MlText out;
    appendSingle(code, out);
    return out;
}

const Lookup& lookupOf(const LookupSpec& spec) {
    static std::mutex mutex;
    static std::map<const LookupSpec*, std::unique_ptr<Lookup>> built;
    const std::lock_guard<std::mutex> lock(mutex);
    std::unique_ptr<Lookup>& lookup = built[&spec];
    if (!lookup) lookup = std::make_unique<Lookup>(spec);
    return *lookup;
}

}  // namespace pexira::import
