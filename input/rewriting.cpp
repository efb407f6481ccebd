#include "input/rewriting.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace pexira {
namespace {

// ---- The ligature table ----------------------------------------------------
// Consonant + virama + consonant (or + the chillu key "#"). A: step A joins
// the pair (with the joining-virama flag); G: the GIST step joins it (with the
// GIST joining flag), "L6" in layout 6 only. No two rows share a window.

enum class G : std::uint8_t { no, yes, L6 };
constexpr bool no = false;
constexpr bool yes = true;

struct LigatureRow {
    std::uint8_t first;
    std::uint8_t second;
    std::uint8_t ligature;
    bool a;
    G g;
};

// clang-format off
constexpr LigatureRow kLigatures[] = {
    // First, second  Ligature  A     G           Reading
    {0x5C, 0x5D,      0xBC,     yes,  G::yes},    // NA + PA → BC (MA + PA)
    {0x64, 0x64,      0xE4,     yes,  G::yes},    // RRA + RRA (GIST rule 1 takes it outside layout 4)
    {0x49, 0x49,      0xA1,     yes,  G::yes},    // KA + KA
    {0x49, 0x65,      0xA2,     yes,  G::L6},     // KA + LA
    {0x49, 0x66,      0xA2,     no,   G::yes},    // KA + LLA
    {0x49, 0x6A,      0xA3,     yes,  G::yes},    // KA + SSA
    {0x4B, 0x4B,      0xA4,     yes,  G::yes},    // GA + GA
    {0x4B, 0x65,      0xA5,     yes,  G::yes},    // GA + LA
    {0x4D, 0x49,      0xA6,     yes,  G::yes},    // NGA + KA
    {0x4D, 0x4D,      0xA7,     yes,  G::yes},    // NGA + NGA
    {0x4E, 0x4E,      0xA8,     yes,  G::yes},    // CA + CA
    {0x52, 0x4E,      0xA9,     yes,  G::yes},    // NYA + CA
    {0x52, 0x52,      0xAA,     yes,  G::yes},    // NYA + NYA
    {0x53, 0x53,      0xAB,     yes,  G::yes},    // TTA + TTA
    {0x57, 0x23,      0xAC,     yes,  G::yes},    // NNA + chillu key → chillu NN
    {0x57, 0x53,      0xAD,     yes,  G::yes},    // NNA + TTA
    {0x57, 0x57,      0xAE,     yes,  G::yes},    // NNA + NNA
    {0x58, 0x58,      0xAF,     yes,  G::yes},    // TA + TA
    {0x58, 0x59,      0xB0,     yes,  G::yes},    // TA + THA
    {0x5A, 0x5A,      0xB1,     yes,  G::yes},    // DA + DA
    {0x5A, 0x5B,      0xB2,     yes,  G::yes},    // DA + DHA
    {0x5C, 0x23,      0xB3,     yes,  G::yes},    // NA + chillu key → chillu N
    {0x5C, 0x58,      0xB4,     yes,  G::yes},    // NA + TA
    {0x5C, 0x5A,      0xB5,     yes,  G::yes},    // NA + DA
    {0x5C, 0x5C,      0xB6,     yes,  G::yes},    // NA + NA
    {0x5C, 0x61,      0xB7,     yes,  G::yes},    // NA + MA
    {0x5D, 0x5D,      0xB8,     yes,  G::yes},    // PA + PA
    {0x5D, 0x65,      0xB9,     yes,  G::L6},     // PA + LA
    {0x5D, 0x66,      0xB9,     no,   G::yes},    // PA + LLA
    {0x5F, 0x5F,      0xBA,     yes,  G::yes},    // BA + BA
    {0x5F, 0x65,      0xBB,     yes,  G::yes},    // BA + LA
    {0x61, 0x5D,      0xBC,     no,   G::yes},    // MA + PA
    {0x61, 0x61,      0xBD,     yes,  G::yes},    // MA + MA
    {0x61, 0x65,      0xBE,     yes,  G::yes},    // MA + LA
    {0x62, 0x62,      0xBF,     yes,  G::yes},    // YA + YA
    {0x63, 0x23,      0xC0,     yes,  G::yes},    // RA + chillu key → chillu RR
    {0x65, 0x23,      0xC2,     yes,  G::yes},    // LA + chillu key → chillu L
    {0x65, 0x65,      0xC3,     yes,  G::yes},    // LA + LA
    {0x66, 0x23,      0xC4,     yes,  G::yes},    // LLA + chillu key → chillu LL
    {0x66, 0x66,      0xC5,     yes,  G::yes},    // LLA + LLA
    {0x68, 0x68,      0xC6,     yes,  G::yes},    // VA + VA
    {0x69, 0x65,      0xC7,     yes,  G::yes},    // SHA + LA
    {0x69, 0x69,      0xC8,     yes,  G::yes},    // SHA + SHA
    {0x6B, 0x65,      0xC9,     yes,  G::yes},    // SA + LA
    {0x6B, 0x6B,      0xCA,     yes,  G::yes},    // SA + SA
    {0x6C, 0x65,      0xCB,     yes,  G::yes},    // HA + LA
    {0x55, 0x55,      0xCD,     yes,  G::yes},    // DDA + DDA
    {0x49, 0x53,      0xCE,     yes,  G::yes},    // KA + TTA
    {0x5F, 0x5B,      0xCF,     yes,  G::yes},    // BA + DHA
    {0x5F, 0x5A,      0xD0,     yes,  G::yes},    // BA + DA
    {0x4E, 0x4F,      0xD1,     yes,  G::yes},    // CA + CHA
    {0x6C, 0x61,      0xD2,     no,   G::yes},    // HA + MA
    {0x6C, 0x5C,      0xD3,     yes,  G::yes},    // HA + NA
    {0x5C, 0x5B,      0xD4,     yes,  G::yes},    // NA + DHA
    {0x58, 0x6B,      0xD5,     yes,  G::yes},    // TA + SA
    {0x50, 0x50,      0xD6,     yes,  G::yes},    // JA + JA
    {0x57, 0x61,      0xD7,     yes,  G::yes},    // NNA + MA
    {0x6B, 0x59,      0xD8,     yes,  G::yes},    // SA + THA
    {0x5C, 0x59,      0xD9,     yes,  G::yes},    // NA + THA
    {0x50, 0x52,      0xDA,     yes,  G::yes},    // JA + NYA
    {0x58, 0x60,      0xDB,     yes,  G::yes},    // TA + BHA
    {0x4B, 0x61,      0xDC,     yes,  G::yes},    // GA + MA
    {0x69, 0x4E,      0xDD,     yes,  G::yes},    // SHA + CA
    {0x57, 0x5B,      0xDE,     yes,  G::no},     // NNA + DHA → DE (NNA + DDA)
    {0x57, 0x55,      0xDE,     yes,  G::yes},    // NNA + DDA
    {0x58, 0x61,      0xDF,     yes,  G::yes},    // TA + MA
    {0x49, 0x58,      0xE0,     yes,  G::yes},    // KA + TA
    {0x4B, 0x5C,      0xE1,     yes,  G::yes},    // GA + NA
    {0x6A, 0x53,      0xE3,     yes,  G::yes},    // SSA + TTA
};
// clang-format on

// ---- The pattern tables ----------------------------------------------------
// A rule matches when the layout is one it names, the flag it needs is set,
// W1 (the window's first character) is a base glyph where it asks for one, and
// the window passes its test. It then replaces the last `replace` characters
// before the caret by `by`, where $1-$4 stand for W1-W4 and $L for the
// window's last character. A step is a list of groups; within a group the
// first matching rule wins, and the groups run in order on the same window.

using LayoutSet = std::uint8_t;
constexpr LayoutSet only(int a, int b = 0) { return LayoutSet((1u << a) | (b ? 1u << b : 0u)); }
constexpr LayoutSet kAll = 0xFE;
constexpr LayoutSet allBut(int a) { return LayoutSet(kAll & ~(1u << a)); }

enum class Need : std::uint8_t { nothing, joiningVirama, gistJoining };

enum class Test : std::uint8_t {
    ends,    // the window ends with the pattern
    starts,  // the window starts with the pattern
    equals,  // the window is the pattern
    ligature // the window is first, "v", second of a ligature-table row of the column named by the pattern
};

constexpr bool base = true;
constexpr bool any = false;
constexpr bool windowFollows = true;

struct Rule {
    LayoutSet layouts;
    Need need;
    bool w1Base;
    Test test;
    std::u16string_view pattern;
    std::size_t replace;
    std::u16string_view by;
    bool follows = false;  // the window becomes the new characters
};

using Group = std::span<const Rule>;

// clang-format off

// Step A (window of 3).
constexpr Rule kStepA[] = {
    // layouts   needs                W1    test            pattern  replace  by
    {only(1),    Need::nothing,       base, Test::ends,     u"tm",   3,       u"t$1m"},  // 1. OO sign around the consonant
    {only(1, 5), Need::nothing,       base, Test::ends,     u"ss",   3,       u"ss$1"},  // 2. AI sign before the consonant
    {only(1),    Need::nothing,       base, Test::ends,     u"sm",   3,       u"s$1m"},  // 3. O sign around the consonant
    {kAll,       Need::joiningVirama, base, Test::ends,     u"vc",   3,       u"{$1"},   // 4. virama + RA: RA sign before the consonant
    {kAll,       Need::joiningVirama, any,  Test::ligature, u"A",    3,       u""},      // 5. ligatures marked A
    {kAll,       Need::joiningVirama, base, Test::ends,     u"vb",   3,       u"$1y"},   // 6. virama + YA: YA sign
    {kAll,       Need::joiningVirama, base, Test::ends,     u"vh",   3,       u"$1z"},   // 7. virama + VA: VA sign
};
constexpr Group kStepAGroups[] = {kStepA};

// Step B (window of 2); the window follows the change.
constexpr Rule kStepB[] = {
    {kAll,       Need::nothing,       base, Test::ends,     u"t",    2,       u"t$1",  windowFollows},
    {kAll,       Need::nothing,       base, Test::ends,     u"s",    2,       u"s$1",  windowFollows},
};
constexpr Group kStepBGroups[] = {kStepB};

// Step C (window of 4). First group, then rules 11, 12 and 13 in turn.
constexpr Rule kStepC1[] = {
    {kAll,       Need::nothing,       any,  Test::starts,   u"{t",   4,       u"t{$3$4"},  // 1.
    {kAll,       Need::nothing,       any,  Test::starts,   u"{s",   4,       u"s{$3$4"},  // 2.
    {kAll,       Need::nothing,       any,  Test::starts,   u"s{s",  4,       u"ss{$4"},   // 3.
    {kAll,       Need::nothing,       any,  Test::ends,     u"tym",  4,       u"t$1ym"},   // 4.
    {kAll,       Need::nothing,       any,  Test::ends,     u"tzm",  4,       u"t$1zm"},   // 5.
    {kAll,       Need::nothing,       any,  Test::ends,     u"sym",  4,       u"s$1ym"},   // 6.
    {kAll,       Need::nothing,       any,  Test::ends,     u"szm",  4,       u"s$1zm"},   // 7.
    {kAll,       Need::nothing,       any,  Test::ends,     u"ssz",  4,       u"ss$1z", windowFollows},  // 8.
    {kAll,       Need::nothing,       any,  Test::ends,     u"trm",  4,       u"t$1rm"},   // 9.
    {kAll,       Need::nothing,       any,  Test::ends,     u"srm",  4,       u"s$1rm"},   // 10.
};
constexpr Rule kStepC11[] = {
    {kAll,       Need::nothing,       any,  Test::ends,     u"ty",   3,       u"t$2y"},
    {kAll,       Need::nothing,       any,  Test::ends,     u"sy",   3,       u"s$2y"},
};
constexpr Rule kStepC12[] = {
    {kAll,       Need::nothing,       any,  Test::ends,     u"tz",   3,       u"t$2z"},
    {kAll,       Need::nothing,       any,  Test::ends,     u"sz",   3,       u"s$2z"},
};
constexpr Rule kStepC13[] = {
    {kAll,       Need::nothing,       any,  Test::ends,     u"tr",   3,       u"t$2r"},
    {kAll,       Need::nothing,       any,  Test::ends,     u"sr",   3,       u"s$2r"},
};
constexpr Group kStepCGroups[] = {kStepC1, kStepC11, kStepC12, kStepC13};

// Step D (window of 3, or 2 in layout 5's second call). First group, then
// rules 5 and 6 on their own.
constexpr Rule kStepD1[] = {
    {kAll,       Need::gistJoining,   any,  Test::equals,   u"kvä",  3,       u"Ì"},     // 1. SA + virama + RRA ligature
    {kAll,       Need::nothing,       any,  Test::starts,   u"{t",   3,       u"t{$L"},  // 2.
    {kAll,       Need::nothing,       any,  Test::starts,   u"{s",   3,       u"s{$L"},  // 3.
    {only(6),    Need::nothing,       any,  Test::equals,   u"dvd",  2,       u"ä"},     // 4. after the GIST step made 7B 64
};
constexpr Rule kStepD5[] = {
    {kAll,       Need::nothing,       any,  Test::ends,     u"³d",   2,       u"â"},     // 5. chillu N + RRA
};
constexpr Rule kStepD6[] = {
    {kAll,       Need::nothing,       any,  Test::ends,     u"³sd",  3,       u"sâ"},    // 6. chillu N + E sign + RRA
};
constexpr Group kStepDGroups[] = {kStepD1, kStepD5, kStepD6};

// The GIST step (window of 3).
constexpr Rule kGist[] = {
    {allBut(4),  Need::gistJoining,   base, Test::ends,     u"vd",   3,       u"{$1"},   // 1. virama + RRA: RA sign
    {only(6),    Need::gistJoining,   any,  Test::ligature, u"L6",   3,       u""},      // 2. 49 76 65 → A2, 5D 76 65 → B9
    {only(6),    Need::gistJoining,   any,  Test::equals,   u"dvd",  3,       u"ä"},     //    and dvd → E4 (rule 1 takes it first)
    {kAll,       Need::gistJoining,   any,  Test::ligature, u"G",    3,       u""},      // 3. ligatures marked G
    {kAll,       Need::nothing,       base, Test::ends,     u"vb",   3,       u"$1y"},   // 4. virama + YA: YA sign
    {kAll,       Need::joiningVirama, base, Test::ends,     u"vh",   3,       u"$1z"},   // 5. virama + VA: VA sign
};
constexpr Group kGistGroups[] = {kGist};

// clang-format on

struct StepTable {
    std::size_t window;
    std::span<const Group> groups;
};

const StepTable& stepTable(RewriteStep step) {
    static const StepTable tables[] = {
        {3, kStepAGroups}, {2, kStepBGroups}, {4, kStepCGroups}, {3, kStepDGroups}, {3, kGistGroups},
    };
    return tables[std::size_t(step)];
}

// ---- What each layout runs -------------------------------------------------

using R = RewriteRun;
constexpr R kInscriptRuns[] = {R::A, R::B, R::C, R::D};
constexpr R kGistRuns[] = {R::GistThenD};
constexpr R kTypewriterRuns[] = {R::A, R::D};
constexpr R kPanchariRuns[] = {R::GistThenD};
constexpr R kVarityperRuns[] = {R::A, R::GistThenD, R::RaSignChilluFix, R::BThenD};
constexpr R kPanchamiRuns[] = {R::GistThenD};  // on the virama insertion only

// ---- The walker --------------------------------------------------------------

bool hasLineBreak(MlTextView text) { return text.find_first_of(u"\r\n") != MlTextView::npos; }

std::optional<char16_t> ligatureOf(MlTextView window, std::u16string_view column) {
    if (window.size() != 3 || window[1] != kViramaChar) return std::nullopt;
    const int first = codeOfChar(window[0]);
    const int second = codeOfChar(window[2]);
    for (const LigatureRow& row : kLigatures) {
        if (row.first != first || row.second != second) continue;
        const bool marked = column == u"A" ? row.a : column == u"G" ? row.g == G::yes : row.g == G::L6;
        if (marked) return charOfCode(row.ligature);
        return std::nullopt;  // no two rows share a window
    }
    return std::nullopt;
}

bool flagSet(Need need, const RewriteState& state) {
    switch (need) {
        case Need::nothing: return true;
        case Need::joiningVirama: return state.joiningVirama;
        case Need::gistJoining: return state.gistJoining;
    }
    return false;
}

// The replacement a rule makes of `window`, or nothing when it does not match.
std::optional<MlText> match(const Rule& rule, MlTextView window, const RewriteState& state) {
    if (!(rule.layouts & (1u << int(state.layout)))) return std::nullopt;
    if (!flagSet(rule.need, state)) return std::nullopt;
    if (rule.w1Base && (window.empty() || !isMember(GlyphClass::Base, window[0]))) return std::nullopt;
    switch (rule.test) {
        case Test::ends:
            if (!window.ends_with(rule.pattern)) return std::nullopt;
            break;
        case Test::starts:
            if (!window.starts_with(rule.pattern)) return std::nullopt;
            break;
        case Test::equals:
            if (window != rule.pattern) return std::nullopt;
            break;
        case Test::ligature: {
            const std::optional<char16_t> ligature = ligatureOf(window, rule.pattern);
            if (!ligature) return std::nullopt;
            return MlText(1, *ligature);
        }
    }
    MlText out;
    for (std::size_t i = 0; i < rule.by.size(); ++i) {
        if (rule.by[i] != u'$' || i + 1 == rule.by.size()) {
            out += rule.by[i];
            continue;
        }
        const char16_t which = rule.by[++i];
        const std::size_t index = which == u'L' ? window.size() - 1 : std::size_t(which - u'1');
        if (index >= window.size()) return std::nullopt;
        out += window[index];
    }
    return out;
}

}  // namespace

bool replaceBeforeCaretKeepingSelection(Editor& editor, std::size_t count, MlTextView text) {
    const std::size_t caret = editor.selectionStart();
    const std::size_t selected = editor.selectionLength();
    if (count > caret || hasLineBreak(text)) return false;
    const std::size_t pos = caret - count;
    if (hasLineBreak(editor.textRange(pos, count))) return false;
    const CharFormat format = count > 0 ? editor.formatAt(pos) : editor.insertionFormat();
    editor.replaceRange(pos, count, RichText::plain(text, format));
    if (selected > 0) editor.setSelection(pos + text.size(), selected);
    return true;
}

std::size_t windowSize(RewriteStep step) { return stepTable(step).window; }

bool runRewriteStep(Editor& editor, RewriteStep step, MlText& window, const RewriteState& state) {
    bool changed = false;
    for (const Group& group : stepTable(step).groups) {
        for (const Rule& rule : group) {
            std::optional<MlText> replacement = match(rule, window, state);
            if (!replacement) continue;
            const std::size_t count = std::min(rule.replace, window.size());
            if (replaceBeforeCaretKeepingSelection(editor, count, *replacement)) {
                changed = true;
                if (rule.follows) window = std::move(*replacement);
            }
            break;
        }
    }
    return changed;
}

std::span<const RewriteRun> rewriteRuns(KeyboardLayout layout) {
    switch (layout) {
        case KeyboardLayout::Inscript: return kInscriptRuns;
        case KeyboardLayout::Gist: return kGistRuns;
        case KeyboardLayout::Typewriter: return kTypewriterRuns;
        case KeyboardLayout::Panchari: return kPanchariRuns;
        case KeyboardLayout::Varityper: return kVarityperRuns;
        case KeyboardLayout::Panchami: return kPanchamiRuns;
        case KeyboardLayout::English: return {};
    }
    return {};
}

void runRewriting(Editor& editor, std::span<const RewriteRun> runs, const RewriteState& state) {
    // The window of n characters ending at the caret, when that many precede it.
    auto windowOf = [&editor](std::size_t n) -> std::optional<MlText> {
        if (editor.selectionStart() < n) return std::nullopt;
        return editor.textBeforeCaret(n);
    };
    auto fresh = [&](RewriteStep step) {
        if (std::optional<MlText> window = windowOf(windowSize(step))) runRewriteStep(editor, step, *window, state);
    };
    for (const RewriteRun run : runs) {
        switch (run) {
            case RewriteRun::A: fresh(RewriteStep::A); break;
            case RewriteRun::B: fresh(RewriteStep::B); break;
            case RewriteRun::C: fresh(RewriteStep::C); break;
            case RewriteRun::D: fresh(RewriteStep::D); break;
            case RewriteRun::GistThenD:
                if (std::optional<MlText> window = windowOf(3)) {
                    runRewriteStep(editor, RewriteStep::Gist, *window, state);
                    runRewriteStep(editor, RewriteStep::D, *window, state);
                }
                break;
            case RewriteRun::RaSignChilluFix:
                if (windowOf(2) == MlText(u"{³")) replaceBeforeCaretKeepingSelection(editor, 2, u"â");
                break;
            case RewriteRun::BThenD:
                if (std::optional<MlText> window = windowOf(2)) {
                    runRewriteStep(editor, RewriteStep::B, *window, state);
                    runRewriteStep(editor, RewriteStep::D, *window, state);
                }
                break;
        }
    }
}

}  // namespace pexira
