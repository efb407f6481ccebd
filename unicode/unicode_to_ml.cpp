#include "unicode/unicode_to_ml.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text/utf8.h"
#include "unicode/unicode_to_ml_tables.h"

namespace pexira {
namespace {

using namespace unicode_to_ml_data;

// A written glyph is a character, or one character of a joiner placeholder.
// Placeholder characters carry a mark above the UTF-16 range, so no input
// character compares equal to them.
using Unit = char32_t;
constexpr Unit kJoinerMark = 0x10000;
constexpr Unit kNonJoinerMark = 0x20000;

constexpr char16_t charOf(Unit u) { return char16_t(u & 0xFFFF); }

// Four bytes: a document's glyphs are held all at once.
struct Glyph {
    Unit unit : 24;      // a UTF-16 unit, or one plus kJoinerMark or kNonJoinerMark
    bool malayalam : 1;  // in the Malayalam font, else in the English one
};
static_assert(sizeof(Glyph) == 4);

// The bits of a glyph of this unit in the Malayalam font, every bit but the
// unit's own zero.
std::uint32_t bitsOfUnit(Unit unit) {
    Glyph glyph;
    std::memset(&glyph, 0, sizeof glyph);
    glyph.unit = unit & 0xFFFFFF;
    std::uint32_t bits = 0;
    std::memcpy(&bits, &glyph, sizeof bits);
    return bits;
}

// What the assembly does with a glyph string besides writing it.
enum class Role : std::uint8_t {
    Plain,
    YaSign,       // "b" after a virama becomes the YA sign
    VaSign,       // "h" after a virama becomes the VA sign
    RaSign,       // "c" after a virama becomes the RA sign
    PreBase,      // "s", "t", "ss" go in front of the last glyph
    TwoPart,      // "sm", "tm", "su" go around the last glyph
    Punctuation,  // one glyph of kPunctuation
};

// A short glyph string: the longest is the non-joiner's placeholder.
struct Glyphs {
    std::array<Unit, 6> u{};
    std::uint8_t n = 0;
    Role role = Role::Plain;

    Glyphs() = default;
    Glyphs(std::initializer_list<Unit> units) {
        for (Unit x : units) u[n++] = x;
    }
    static Glyphs of(std::u16string_view text, Unit mark = 0) {
        Glyphs g;
        for (char16_t c : text) g.u[g.n++] = Unit(c) | mark;
        if (mark == 0) g.role = roleOf(text);
        return g;
    }
    static Glyphs single(Unit unit) {
        Glyphs g{unit};
        if (unit < 0x80) {
            const char16_t c = char16_t(unit);
            g.role = roleOf(std::u16string_view(&c, 1));
        }
        return g;
    }
    static Role roleOf(std::u16string_view text) {
        if (text == u"b") return Role::YaSign;
        if (text == u"h") return Role::VaSign;
        if (text == u"c") return Role::RaSign;
        if (text == u"s" || text == u"t" || text == u"ss") return Role::PreBase;
        if (text == u"sm" || text == u"tm" || text == u"su") return Role::TwoPart;
        if (text.size() == 1 && kPunctuation.find(text[0]) != std::u16string_view::npos) return Role::Punctuation;
        return Role::Plain;
    }
    bool isJoiner() const { return n == 2 && u[0] == (kJoinerMark | u'!') && u[1] == (kJoinerMark | u'!'); }
};

// The code point table for U+0D00-U+0D7F and the ligatures by (X, Y), built
// once from the rows.
struct Tables {
    std::array<Glyphs, 128> malayalam;
    std::array<bool, 128> known{};
    std::array<Glyphs, 128> ascii;  // code points below U+0080 read as themselves
    std::array<std::uint8_t, 256 * 257> ligature{};  // [x * 257 + y], y 256 the joiner; 0 none

    Tables() {
        for (const CodePointRange& r : kCodePointRanges) {
            for (char16_t cp = r.first; cp <= r.last; ++cp) {
                known[cp - 0x0D00] = true;
                malayalam[cp - 0x0D00] = Glyphs::single(Unit(r.code + (cp - r.first)));
            }
        }
        for (const CodePointGlyphs& row : kCodePoints) {
            known[row.codePoint - 0x0D00] = true;
            malayalam[row.codePoint - 0x0D00] = Glyphs::of(row.glyphs);
        }
        for (const Ligature& l : kLigatures) ligature[l.x * 257 + (l.y == J ? 256 : l.y)] = l.ligature;
        for (char16_t c = 0; c < 128; ++c) ascii[c] = Glyphs::single(c);
    }

    Glyphs glyphsOf(char16_t cp) const {
        if (cp >= 0x0D00 && cp < 0x0D80 && known[cp - 0x0D00]) return malayalam[cp - 0x0D00];
        if (cp == kNonJoiner) return Glyphs::of(kNonJoinerPlaceholder, kNonJoinerMark);
        if (cp == kJoiner) return Glyphs::of(kJoinerPlaceholder, kJoinerMark);
        return cp < 128 ? ascii[cp] : Glyphs{Unit(cp)};
    }

    // The ligature of X "v" Y, or 0.
    std::uint8_t ligatureOf(Unit x, const Glyphs& y) const {
        if (x >= 256) return 0;
        if (y.isJoiner()) return ligature[x * 257 + 256];
        if (y.n != 1 || y.u[0] >= 256) return 0;
        return ligature[x * 257 + y.u[0]];
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

// The output: glyphs written at the end, the last few rewritten.
class Output {
public:
    explicit Output(std::size_t capacity) { glyphs_.reserve(capacity); }

    std::size_t size() const { return glyphs_.size(); }
    // L(1) is the last glyph, L(2) the one before it.
    const Glyph& L(std::size_t k) const { return glyphs_[glyphs_.size() - k]; }
    bool lastIsMalayalam() const { return !glyphs_.empty() && glyphs_.back().malayalam; }

    void write(const Glyphs& g, bool malayalam, std::size_t replacing = 0) {
        glyphs_.resize(glyphs_.size() - std::min(replacing, glyphs_.size()));
        for (std::size_t i = 0; i < g.n; ++i) glyphs_.push_back({g.u[i], malayalam});
    }
    void write(char16_t c, bool malayalam) { glyphs_.push_back({Unit(c), malayalam}); }

    // L1 becomes `before`, L1, `after` (each possibly empty), in L1's font.
    void surroundLast(const Glyphs& before, const Glyphs& after) {
        const Glyph last = glyphs_.back();
        glyphs_.pop_back();
        write(before, last.malayalam);
        glyphs_.push_back(last);
        write(after, last.malayalam);
    }

    // A pre-base sign that landed behind a consonant with a YA, VA or R sign
    // moves in front of it once the next glyph is written.
    void movePreBaseSign() {
        if (glyphs_.size() < 4) return;
        const Unit l3 = L(3).unit;
        const Unit l2 = L(2).unit;
        if (l3 != u't' && l3 != u's') return;
        if (l2 != u'y' && l2 != u'z' && l2 != u'r') return;
        for (std::size_t k = 1; k <= 4; ++k) {
            if (!L(k).malayalam) return;
        }
        std::swap(glyphs_[glyphs_.size() - 4], glyphs_[glyphs_.size() - 3]);
    }

    std::vector<Glyph>& glyphs() { return glyphs_; }

private:
    std::vector<Glyph> glyphs_;
};

bool isMalayalamRun(const std::vector<Glyph>& g, std::size_t at, std::size_t n) {
    for (std::size_t i = at; i < at + n; ++i) {
        if (!g[i].malayalam) return false;
    }
    return true;
}

// Where the next occurrence that `length` glyphs from `at` make begins, from
// `from` on, or npos. An occurrence has `anchor` at `at + anchorAt` (the fast
// test) and passes `matches(g, at)`.
template <typename Matches>
std::size_t nextOccurrence(const std::vector<Glyph>& g, std::size_t from, std::size_t length, std::size_t anchorAt,
                           Unit anchor, Matches& matches) {
    if (g.size() < length) return std::size_t(-1);
    const Glyph* const glyphs = g.data();
    const std::size_t stop = g.size() - length + anchorAt + 1;  // anchors stand before this
    std::size_t k = from + anchorAt;
#if defined(__SSE2__)
    // Four glyphs at a time, compared together: the anchor is absent from
    // most such blocks. Where the unit's bits lie is found from a glyph
    // rather than assumed.
    static const std::uint32_t unitBits = bitsOfUnit(0xFFFFFF);
    const __m128i unitMask = _mm_set1_epi32(int(unitBits));
    const __m128i anchors = _mm_set1_epi32(int(bitsOfUnit(anchor)));
    for (; k + 4 <= stop; k += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(glyphs + k));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(four, unitMask), anchors)) == 0) continue;
        for (std::size_t j = k; j < k + 4; ++j) {
            if (glyphs[j].unit == anchor && matches(g, j - anchorAt)) return j - anchorAt;
        }
    }
#endif
    for (; k < stop; ++k) {
        if (glyphs[k].unit == anchor && matches(g, k - anchorAt)) return k - anchorAt;
    }
    return std::size_t(-1);
}

// Rewrites every occurrence (see nextOccurrence), left to right;
// `emit(g, at, out)` appends what replaces it.
template <typename Matches, typename Emit>
void rewriteAll(std::vector<Glyph>& g, std::size_t length, std::size_t anchorAt, Unit anchor, Matches matches,
                Emit emit) {
    constexpr std::size_t none = std::size_t(-1);
    std::size_t m = nextOccurrence(g, 0, length, anchorAt, anchor, matches);
    if (m == none) return;
    std::vector<Glyph> out;
    out.reserve(g.size() + 16);
    std::size_t i = 0;
    while (m != none) {
        out.insert(out.end(), g.begin() + std::ptrdiff_t(i), g.begin() + std::ptrdiff_t(m));
        emit(g, m, out);
        i = m + length;
        m = nextOccurrence(g, i, length, anchorAt, anchor, matches);
    }
    out.insert(out.end(), g.begin() + std::ptrdiff_t(i), g.end());
    g.swap(out);
}

// The same for a replacement as long as what it replaces: `replace(g, at)`
// overwrites the occurrence where it stands. The search goes on after it, so
// it meets only glyphs the rewrite has not touched, as above.
template <typename Matches, typename Replace>
void rewriteAllInPlace(std::vector<Glyph>& g, std::size_t length, std::size_t anchorAt, Unit anchor, Matches matches,
                       Replace replace) {
    constexpr std::size_t none = std::size_t(-1);
    for (std::size_t m = nextOccurrence(g, 0, length, anchorAt, anchor, matches); m != none;
         m = nextOccurrence(g, m + length, length, anchorAt, anchor, matches)) {
        replace(g, m);
    }
}

bool unitsAre(const std::vector<Glyph>& g, std::size_t at, std::u16string_view text, Unit mark = 0) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (g[at + k].unit != (Unit(text[k]) | mark)) return false;
    }
    return true;
}

// How often each glyph below 256 occurs, and the glyphs of the two joiner
// placeholders, kept exact through the fixes. A fix whose pattern holds a
// glyph that does not occur has nothing to do, and the searches look for
// the rarest glyph of what they find, which gives the same occurrences
// sooner.
struct GlyphCounts {
    std::array<std::uint32_t, 256> below256{};
    std::uint32_t joiner = 0;
    std::uint32_t nonJoiner = 0;

    explicit GlyphCounts(const std::vector<Glyph>& g) {
        for (const Glyph& glyph : g) {
            if (glyph.unit < 256) {
                ++below256[glyph.unit];
            } else if ((glyph.unit & ~Unit(0xFFFF)) == kJoinerMark) {
                ++joiner;
            } else if ((glyph.unit & ~Unit(0xFFFF)) == kNonJoinerMark) {
                ++nonJoiner;
            }
        }
    }

    std::uint32_t of(char16_t c) const { return below256[c]; }
    bool allOccur(std::u16string_view pattern) const {
        return std::all_of(pattern.begin(), pattern.end(), [&](char16_t c) { return of(c) > 0; });
    }
    void replaced(std::u16string_view find, std::u16string_view replace) {
        for (char16_t c : find) --below256[c];
        for (char16_t c : replace) ++below256[c];
    }
};

constexpr bool below256(std::u16string_view pattern) {
    return std::all_of(pattern.begin(), pattern.end(), [](char16_t c) { return c < 256; });
}
static_assert(std::all_of(std::begin(kFixF1), std::end(kFixF1), [](const GlyphFix& f) { return below256(f.find) && below256(f.replace); }));
static_assert(std::all_of(std::begin(kFixF2), std::end(kFixF2), [](const GlyphFix& f) { return below256(f.find) && below256(f.replace); }));
static_assert(std::all_of(std::begin(kFixAlways), std::end(kFixAlways), [](const GlyphFix& f) { return below256(f.find) && below256(f.replace); }));
static_assert(std::all_of(std::begin(kFixF3), std::end(kFixF3), [](std::u16string_view p) { return below256(p); }));

std::size_t rarestIn(std::u16string_view pattern, const GlyphCounts& counts) {
    std::size_t best = 0;
    for (std::size_t k = 1; k < pattern.size(); ++k) {
        if (counts.of(pattern[k]) < counts.of(pattern[best])) best = k;
    }
    return best;
}

// Replaces an ML-TT sequence where all of its glyphs are in the Malayalam font.
void fixMalayalam(std::vector<Glyph>& g, const GlyphFix& fix, GlyphCounts& counts) {
    if (!counts.allOccur(fix.find)) return;
    const auto matches = [&](const std::vector<Glyph>& v, std::size_t at) {
        return unitsAre(v, at, fix.find) && isMalayalamRun(v, at, fix.find.size());
    };
    const std::size_t anchorAt = rarestIn(fix.find, counts);
    const Unit anchor = Unit(fix.find[anchorAt]);
    if (fix.replace.size() == fix.find.size()) {
        rewriteAllInPlace(g, fix.find.size(), anchorAt, anchor, matches, [&](std::vector<Glyph>& v, std::size_t at) {
            for (std::size_t k = 0; k < fix.replace.size(); ++k) v[at + k] = {Unit(fix.replace[k]), true};
            counts.replaced(fix.find, fix.replace);
        });
        return;
    }
    rewriteAll(g, fix.find.size(), anchorAt, anchor, matches,
               [&](const std::vector<Glyph>&, std::size_t, std::vector<Glyph>& out) {
                   for (char16_t c : fix.replace) out.push_back({Unit(c), true});
                   counts.replaced(fix.find, fix.replace);
               });
}

// X followed by `pattern` (in the Malayalam font) becomes "ss", X and the
// pattern's last letter.
void fixAiSignBeforeCluster(std::vector<Glyph>& g, std::u16string_view pattern, const GlyphCounts& counts) {
    if (!counts.allOccur(pattern)) return;
    const std::size_t anchorAt = 1 + rarestIn(pattern, counts);
    rewriteAllInPlace(
        g, pattern.size() + 1, anchorAt, Unit(pattern[anchorAt - 1]),
        [&](const std::vector<Glyph>& v, std::size_t at) {
            const Unit x = v[at].unit;
            return x >= 0x20 && x <= 0x7E &&
                   kFixF3NotBefore.find(char16_t(x)) == std::u16string_view::npos &&
                   unitsAre(v, at + 1, pattern) && isMalayalamRun(v, at + 1, pattern.size());
        },
        [](std::vector<Glyph>& v, std::size_t at) {
            const Glyph x = v[at];
            v[at] = v[at + 1];
            v[at + 1] = v[at + 2];
            v[at + 2] = x;
        });
}

// A placeholder becomes its hyphenation marks, in the font of its first glyph.
void endPlaceholder(std::vector<Glyph>& g, std::u16string_view placeholder, Unit mark, std::u16string_view end) {
    rewriteAll(
        g, placeholder.size(), 0, Unit(placeholder[0]) | mark,
        [&](const std::vector<Glyph>& v, std::size_t at) { return unitsAre(v, at, placeholder, mark); },
        [&](const std::vector<Glyph>& v, std::size_t at, std::vector<Glyph>& out) {
            for (char16_t c : end) out.push_back({Unit(c), v[at].malayalam});
        });
}

RichText richTextOf(const std::vector<Glyph>& glyphs, const UnicodeToMlOptions& options) {
    RichText out;
    out.reserve(glyphs.size());
    std::u16string run;
    bool runMalayalam = false;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char16_t c = charOf(glyphs[i].unit);
        bool malayalam = glyphs[i].malayalam;
        // The LF of a CR LF stays with its CR, so the pair stays one break.
        if (c == u'\n' && i > 0 && glyphs[i - 1].unit == u'\r') malayalam = runMalayalam;
        if (!run.empty() && malayalam != runMalayalam) {
            out.append(run, runMalayalam ? options.malayalam : options.english);
            run.clear();
        }
        runMalayalam = malayalam;
        run += c;
    }
    if (!run.empty()) out.append(run, runMalayalam ? options.malayalam : options.english);
    return out;
}

int hexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// The glyphs of the conversion with their fonts; `cancelled` is set when the
// walk was stopped.
std::vector<Glyph> convertToGlyphs(std::u16string_view unicode, Progress& progress, bool& cancelled) {
    ProgressScope scope(progress, u"Please wait... Converting from Unicode.");
    const Tables& table = tables();

    // The leading line break gives the look-backs two glyphs from the start.
    // (Read in place: a document is not copied for the two characters.)
    const auto text = [unicode](std::size_t i) -> char16_t { return i >= 2 ? unicode[i - 2] : i == 0 ? u'\r' : u'\n'; };
    const std::size_t n = unicode.size() + 2;

    Output out(n + n / 4);
    enum class Category { None, English, Malayalam } category = Category::None;
    bool wordStart = true;
    bool previousMalayalam = false;  // the font of L1 after the previous character
    cancelled = false;

    for (std::size_t i = 0; i < n; ++i) {
        // A step is a stretch of characters.
        if (i % 1024 == 0) {
            progress.setPosition(i, n);
            if (progress.cancelled()) {
                cancelled = true;
                break;
            }
        }
        const char16_t g = text(i);
        const std::optional<char16_t> prev = i > 0 ? std::optional<char16_t>(text(i - 1)) : std::nullopt;
        const std::optional<char16_t> next = i + 1 < n ? std::optional<char16_t>(text(i + 1)) : std::nullopt;
        bool currentMalayalam = out.lastIsMalayalam();
        const std::optional<char16_t> neighbour = wordStart ? next : prev;
        // The neighbour font rule.
        auto neighbourFont = [&](std::optional<char16_t> nb) {
            if (!nb) return false;
            if (!previousMalayalam && *nb < 255) return false;
            if (*nb >= 256) return true;
            return currentMalayalam;
        };

        if (g == u'\u2026') {
            out.write(Glyphs::of(u"..."), false);
        } else if ((g == u'\u201C' || g == u'"') && !previousMalayalam) {
            out.write(u'\u201C', false);
        } else if (g == u'\u201D' && !previousMalayalam) {
            out.write(u'\u201D', false);
        } else if (g >= u'\u2012' && g <= u'\u2017') {
            out.write(u'-', false);
        } else if (g == u'\u2018' || g == u'\u2019' || g == u'\u201C' || g == u'\u201D') {
            if (!previousMalayalam) {
                out.write(u'\'', currentMalayalam);
            } else if (!next || (prev == u' ' && *next < 255)) {
                out.write(u'\'', false);
            } else {
                const std::u16string_view quote = g == u'\u2018'   ? u"\""
                                                  : g == u'\u201C' ? u"\"\""
                                                  : g == u'\u201D' ? u"''"
                                                  : wordStart      ? u"\""
                                                                   : u"'";
                out.write(Glyphs::of(quote), true);
            }
        } else if (g == u'?') {
            out.write(u'?', neighbourFont(neighbour));
        } else if (g >= 60 && g <= 255) {
            category = Category::English;
            out.write(charOfCode(std::uint8_t(g)), false);
        } else {
            category = Category::Malayalam;
            Glyphs G = table.glyphsOf(g);
            if (g >= 33) currentMalayalam = true;
            std::size_t replacing = 0;
            if (out.size() >= 2 && out.L(1).unit == u'v') {
                if (const std::uint8_t lig = table.ligatureOf(out.L(2).unit, G)) {
                    G = Glyphs{Unit(lig)};
                    replacing = 2;
                }
                switch (G.role) {
                    case Role::YaSign: G = Glyphs{out.L(2).unit, u'y'}, replacing = 2; break;
                    case Role::VaSign: G = Glyphs{out.L(2).unit, u'z'}, replacing = 2; break;
                    case Role::RaSign: G = Glyphs{u'{', out.L(2).unit}, replacing = 2; break;
                    default: break;
                }
            }
            if (G.role == Role::PreBase && out.size() > 0) {
                out.surroundLast(G, {});
            } else if (G.role == Role::TwoPart && out.size() > 0) {
                out.surroundLast(Glyphs{G.u[0]}, Glyphs{G.u[1]});
            } else if (G.role == Role::Punctuation) {
                const char16_t single = char16_t(G.u[0]);
                switch (single) {
                    case u' ': out.write(single, currentMalayalam); break;
                    case u'&': out.write(single, next && *next > 254 ? currentMalayalam : false); break;
                    case u'(':
                    case u')':
                    case u'/': {
                        if (single == u'/' && !next) {
                            out.write(single, currentMalayalam);
                            break;
                        }
                        const std::optional<char16_t> nb = single == u')' ? prev : next;
                        if (nb && *nb > 254) {
                            if (*nb >= 256) out.write(single, true);
                        } else {
                            out.write(single, false);
                        }
                        break;
                    }
                    case u'-':
                        if (!neighbour || (!previousMalayalam && *neighbour < 255)) {
                            out.write(u'-', false);
                        } else {
                            out.write(kTextHyphen, true);
                        }
                        break;
                    default: out.write(single, neighbourFont(neighbour)); break;
                }
            } else if (g < 32) {
                if (g != 0) out.write(G, currentMalayalam);
            } else {
                out.write(G, true, replacing);
            }
        }

        if (category == Category::Malayalam) out.movePreBaseSign();
        wordStart = g == u'\r' || g == u'\n' || g == u' ' || g == u']';
        previousMalayalam = out.lastIsMalayalam();
    }

    std::vector<Glyph>& glyphs = out.glyphs();
    GlyphCounts counts(glyphs);
    if (!cancelled) {
        for (const GlyphFix& fix : kFixF1) fixMalayalam(glyphs, fix, counts);
        for (const GlyphFix& fix : kFixF2) fixMalayalam(glyphs, fix, counts);
        for (std::u16string_view pattern : kFixF3) fixAiSignBeforeCluster(glyphs, pattern, counts);
        // A cancel during the fix-ups is reported like one during the walk.
        cancelled = progress.cancelled();
    }
    for (const GlyphFix& fix : kFixAlways) fixMalayalam(glyphs, fix, counts);
    if (counts.nonJoiner > 0) endPlaceholder(glyphs, kNonJoinerPlaceholder, kNonJoinerMark, kNonJoinerEnd);
    if (counts.joiner > 0) endPlaceholder(glyphs, kJoinerPlaceholder, kJoinerMark, kJoinerEnd);
    return std::move(glyphs);
}

}  // namespace

UnicodeToMlResult convertUnicodeToMl(std::u16string_view unicode, const UnicodeToMlOptions& options,
                                     Progress& progress) {
    bool cancelled = false;
    const std::vector<Glyph> glyphs = convertToGlyphs(unicode, progress, cancelled);
    return {richTextOf(glyphs, options), cancelled};
}

std::optional<MlText> convertUnicodeToMlText(std::u16string_view unicode, Progress& progress) {
    bool cancelled = false;
    const std::vector<Glyph> glyphs = convertToGlyphs(unicode, progress, cancelled);
    if (cancelled) return std::nullopt;
    // withNormalBreaks() of the glyphs' characters, written in one pass: a
    // break other than CR LF (lone CR, lone LF, U+2028, U+2029) becomes CR LF.
    const auto isBreak = [](char16_t c) { return c == u'\r' || c == u'\n' || c == u'\u2028' || c == u'\u2029'; };
    const std::size_t n = glyphs.size();
    std::size_t longer = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = charOf(glyphs[i].unit);
        if (c > u'\r' && c < u'\u2028') continue;
        if (c == u'\r' && i + 1 < n && charOf(glyphs[i + 1].unit) == u'\n') {
            ++i;
            continue;
        }
        longer += isBreak(c);
    }
    MlText text(n + longer, u'\0');
    char16_t* w = text.data();
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = charOf(glyphs[i].unit);
        if ((c > u'\r' && c < u'\u2028') || !isBreak(c)) {
            *w++ = c;
            continue;
        }
        *w++ = u'\r';
        *w++ = u'\n';
        if (c == u'\r' && i + 1 < n && charOf(glyphs[i + 1].unit) == u'\n') ++i;
    }
    return text;
}

MlText unicodeToMlGlyph(char16_t codePoint) {
    if (codePoint == kNonJoiner) return MlText(kNonJoinerEnd);
    if (codePoint == kJoiner) return MlText(kJoinerEnd);
    const Glyphs g = tables().glyphsOf(codePoint);
    MlText out;
    for (std::size_t i = 0; i < g.n; ++i) out += charOf(g.u[i]);
    return out;
}

std::optional<std::u16string> decodeUtf8Text(std::u16string_view eightBitText) {
    // Every character has a byte or becomes "?", which no step below looks
    // at, so the steps can work on the bytes.
    return decodeUtf8EscapedBytes(bytesOfText(eightBitText));
}

std::optional<std::u16string> decodeUtf8EscapedBytes(std::string_view input) {
    // Escapes are decoded at any length of the text.
    constexpr char kRemoved = '\xFF';  // the byte of the character of code 255
    std::string s(input);
    const std::size_t n = s.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (s[i] != '%') continue;
        int value = 0;
        for (std::size_t k = i + 1; k < n && k <= i + 2; ++k) {
            const int d = hexDigit(char16_t(std::uint8_t(s[k])));
            if (d < 0) break;
            value = value * 16 + d;
        }
        s[i] = char(value);
        for (std::size_t k = i + 1; k < n && k <= i + 2; ++k) s[k] = kRemoved;
    }
    std::erase(s, kRemoved);
    if (const std::size_t nul = s.find('\0'); nul != std::string::npos) s.resize(nul);
    return decodeUtf8(s);
}

}  // namespace pexira
