#include "legacy/font_table.h"

#include <array>

#include "text/utf8.h"

namespace pexira::legacy {
namespace {

struct FamilyRow {
    std::string_view member;    // the member's pexira-cli name
    std::string_view patterns;  // separated by " | "
};

// One row per family, in the order of the "Paste from..." menu. A family
// whose name begins with "ML-" is tried before the ML-TT test of the run, so
// "ML-TTKarthika" converts rather than staying as it is.
// clang-format off
constexpr std::array<FamilyRow, 37> kFamilies{{
    {"eg",            "EG-* | KV-*"},
    {"manorama",      "Manorama*"},
    {"panchari",      "Panchari*"},
    {"mlw",           "MLW-TT*"},
    {"mlb",           "MLB-TT*"},
    {"mlbw",          "MLBW-*"},
    {"thoolika",      "Thoolika*"},
    {"kalakaumudi",   "Kalakaumudi* | Kalakaumadi*"},
    {"chowara",       "Chowara*"},
    {"shreelipi5",    "Shree5*"},
    {"shreelipi",     "Shree-Mal-*"},
    {"anagha",        "Anagha*"},
    {"kerala",        "Kerala*"},
    {"matweb",        "Matweb*"},
    {"malayalam",     "Malayalam"},
    {"malayalam-abe", "Malayalam Abe* | MalayalamAbe*"},
    {"jacobs",        "Jacobs*"},
    {"panchami",      "Panchami*"},
    {"pml",           "PML-*-CS*"},
    {"prakash",       "Prakash*"},
    {"jsaroja",       "J*Saroja*"},
    {"jaya",          "J*Mlm*Jaya*"},
    {"haritha",       "Haritha*"},
    {"aarati",        "Aarati*"},
    {"akhila",        "Akhila*"},
    {"oldmal",        "OldMal*"},
    {"aps-eml",       "APS-EML-*"},
    {"kaveri",        "RE_iNFOM-Kaveri* | iNFOM-Kaveri*"},
    {"mlrevathi",     "MLRevathi*"},
    {"karthika",      "ML-TTKarthika* | Karthika*"},
    {"akruti",        "Akruti*"},
    {"vaartha",       "Vaartha*"},
    {"plassery",      "MYM Plassery* | MYM-Plassery*"},
    {"lalit",         "Lalit*"},
    {"mlp",           "MLP_*"},
    {"ponnib",        "PonniB*"},
    {"malayalee",     "Malayalee*"},
}};
// clang-format on

char16_t foldAscii(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; }

// Whole-name match with "*" as any text; iterative with one back-track point,
// so a name never costs more than pattern × name steps.
bool wildcardMatch(std::u16string_view pattern, std::u16string_view name) {
    std::size_t p = 0, n = 0;
    std::size_t starP = std::u16string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && foldAscii(pattern[p]) == foldAscii(name[n])) {
            ++p;
            ++n;
        } else if (starP != std::u16string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    return p == pattern.size();
}

// The name without a trailing number and the blank, "-" or "_" before it;
// empty when there is no trailing number.
std::u16string_view withoutNumber(std::u16string_view name) {
    std::size_t end = name.size();
    while (end > 0 && name[end - 1] >= u'0' && name[end - 1] <= u'9') --end;
    if (end == name.size() || end == 0) return {};
    if (name[end - 1] == u' ' || name[end - 1] == u'-' || name[end - 1] == u'_') --end;
    return name.substr(0, end);
}

std::u16string_view trimmed(std::u16string_view text) {
    while (!text.empty() && (text.front() == u' ' || text.front() == u'\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == u' ' || text.back() == u'\t')) text.remove_suffix(1);
    return text;
}

std::u16string ascii(std::string_view text) { return std::u16string(text.begin(), text.end()); }

const import::Member* memberOfName(std::u16string_view name) {
    std::string folded;
    for (char16_t c : name) {
        if (c > 0x7F) return nullptr;
        folded += char(c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c);
    }
    const import::Member* member = import::memberOfCliName(folded);
    return member && member->available() ? member : nullptr;
}

}  // namespace

bool matchesPattern(std::u16string_view pattern, std::u16string_view fontName) {
    if (wildcardMatch(pattern, fontName)) return true;
    const std::u16string_view base = withoutNumber(fontName);
    return !base.empty() && wildcardMatch(pattern, base);
}

UserPatterns parseUserPatterns(std::u16string_view setting) {
    UserPatterns out;
    std::size_t start = 0;
    while (start <= setting.size()) {
        std::size_t end = setting.find_first_of(u";\r\n", start);
        if (end == std::u16string_view::npos) end = setting.size();
        const std::u16string_view entry = trimmed(setting.substr(start, end - start));
        start = end + 1;
        if (entry.empty()) continue;
        const std::size_t eq = entry.rfind(u'=');
        const std::u16string_view pattern = eq == std::u16string_view::npos ? entry : trimmed(entry.substr(0, eq));
        const std::u16string_view name = eq == std::u16string_view::npos ? u"" : trimmed(entry.substr(eq + 1));
        const std::string shown = "\"" + encodeUtf8(entry) + "\"";
        if (eq == std::u16string_view::npos || pattern.empty() || name.empty()) {
            out.errors.push_back(shown + " is not of the form pattern=member");
        } else if (const import::Member* member = memberOfName(name)) {
            out.patterns.push_back({std::u16string(pattern), member});
        } else {
            out.errors.push_back(shown + ": no Paste from member is called \"" + encodeUtf8(name) + "\"");
        }
    }
    return out;
}

FontTable FontTable::builtIn() {
    FontTable table;
    for (const FamilyRow& row : kFamilies) {
        const import::Member* member = import::memberOfCliName(row.member);
        std::string_view rest = row.patterns;
        while (!rest.empty()) {
            const std::size_t bar = rest.find(" | ");
            table.patterns_.push_back({ascii(rest.substr(0, bar)), member});
            rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 3);
        }
    }
    return table;
}

void FontTable::addUserPatterns(const std::vector<FontPattern>& patterns) {
    patterns_.insert(patterns_.begin(), patterns.begin(), patterns.end());
}

const import::Member* FontTable::memberOf(std::u16string_view fontName) const {
    for (const FontPattern& p : patterns_) {
        if (matchesPattern(p.pattern, fontName)) return p.member;
    }
    return nullptr;
}

}  // namespace pexira::legacy
