#include "unicode/ml_to_unicode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cstring>
#include <stdexcept>
#include <functional>
#include <vector>

#include "text/mltext.h"
#include "unicode/ml_to_unicode_tables.h"

namespace pexira {
namespace {

using namespace ml_to_unicode_data;

// The glyph table by character, built once from the rows. Characters of the
// ML-TT codes 0x00-0xFF that the rows name are all below U+0100 and equal to
// their code, so the table is indexed by the character itself; a character
// no row names reads as itself.
struct GlyphTable {
    std::array<char16_t, 256> self{};
    std::array<char16_t, 256> rangeReading{};
    std::array<std::u16string_view, 256> joined;
    std::array<std::u16string_view, 256> atomic;
    // The readings again, without and with atomic chillus, packed for the
    // walk, which copies all the units of one and keeps `size` of them.
    struct Packed {
        std::array<char16_t, 8> units{};
        std::uint8_t size = 0;
    };
    std::array<std::array<Packed, 256>, 2> packed;

    GlyphTable() {
        for (std::size_t c = 0; c < 256; ++c) {
            self[c] = char16_t(c);
            joined[c] = atomic[c] = std::u16string_view(&self[c], 1);
        }
        for (const CodeRange& r : kCodeRanges) {
            for (int code = r.first; code <= r.last; ++code) {
                const char16_t c = charOfCode(std::uint8_t(code));
                rangeReading[c] = char16_t(r.reading + (code - r.first));
                joined[c] = atomic[c] = std::u16string_view(&rangeReading[c], 1);
            }
        }
        for (const CodeReading& r : kCodes) {
            const char16_t c = charOfCode(r.code);
            joined[c] = atomic[c] = r.reading;
        }
        for (const ChilluReading& r : kChillus) {
            const char16_t c = charOfCode(r.code);
            joined[c] = r.joined;
            atomic[c] = r.atomic;
        }
        for (std::size_t c = 0; c < 256; ++c) {
            for (const bool a : {false, true}) {
                const std::u16string_view reading = a ? atomic[c] : joined[c];
                if (reading.size() > packed[a][c].units.size()) throw std::logic_error("a glyph reading too long to pack");
                std::copy(reading.begin(), reading.end(), packed[a][c].units.begin());
                packed[a][c].size = std::uint8_t(reading.size());
            }
        }
    }
};

const GlyphTable& glyphTable() {
    static const GlyphTable table;
    return table;
}

inline void appendGlyph(const GlyphTable& t, std::u16string& out, char16_t c, bool atomicChillu) {
    if (c >= 256) {
        out += c;
        return;
    }
    const std::u16string_view reading = atomicChillu ? t.atomic[c] : t.joined[c];
    if (reading.size() == 1) {
        out += reading[0];
    } else {
        out.append(reading);
    }
}

void appendGlyph(std::u16string& out, char16_t c, bool atomicChillu) {
    appendGlyph(glyphTable(), out, c, atomicChillu);
}

// The walk's form of appendGlyph: writes at `w`, which has room for the 8
// units of a packed reading, and returns where the reading ends.
inline char16_t* writeGlyph(const GlyphTable& t, char16_t* w, char16_t c, bool atomicChillu) {
    if (c >= 256) {
        *w = c;
        return w + 1;
    }
    const GlyphTable::Packed& reading = t.packed[atomicChillu][c];
    std::memcpy(w, reading.units.data(), sizeof reading.units);
    return w + reading.size;
}

// The most units the walk writes for one character or one rule, with the
// room a packed reading's copy needs past its end.
constexpr std::size_t kMostWritten = 64;

void appendGlyphs(std::u16string& out, std::u16string_view glyphs, bool atomicChillu) {
    if (glyphs.size() == 1) {
        appendGlyph(out, glyphs[0], atomicChillu);
        return;
    }
    if (glyphs.size() == 2) {
        for (const PairReading& p : kPairs) {
            if (p.pair == glyphs) {
                out += p.reading;
                return;
            }
        }
    }
    out += glyphs;
}

// The rules as bit masks, bit i for rule i: for each of the four places a
// rule tests, the rules whose test there passes on a character below U+0100
// (the only ones the tests name), on any other character, and past the end
// of the text. The rules that match at a position are the AND of the four
// masks of the characters there, and the first of them is the lowest bit.
struct RuleIndex {
    static_assert(std::size(kRules) <= 32, "one bit per rule");
    std::array<std::array<std::uint32_t, 256>, 4> byChar{};
    std::array<std::uint32_t, 4> other{};
    std::array<std::uint32_t, 4> atEnd{};
    // c0 meets only a rule that tests nothing else and writes G(c0): the
    // walk writes its glyph straight away.
    std::array<bool, 256> glyphOnly{};
    bool otherGlyphOnly = false;
    // The readings of each rule's fixed outputs, without and with atomic chillus.
    std::array<std::array<std::array<std::u16string, 4>, 2>, std::size(kRules)> fixedOut;

    RuleIndex() {
        for (std::size_t i = 0; i < std::size(kRules); ++i) {
            const std::uint32_t bit = std::uint32_t(1) << i;
            for (std::size_t k = 0; k < 4; ++k) {
                const CharTest& t = kRules[i].c[k];
                const bool any = t.set.empty() && !t.orEnd;
                if (any || t.orEnd) atEnd[k] |= bit;
                if (any) {
                    other[k] |= bit;
                    for (std::uint32_t& mask : byChar[k]) mask |= bit;
                }
                for (char16_t ch : t.set) byChar[k][ch] |= bit;
            }
            for (std::size_t k = 0; k < 4; ++k) {
                const Output& o = kRules[i].out[k];
                for (const bool atomic : {false, true}) {
                    std::u16string& reading = fixedOut[i][atomic][k];
                    if (o.kind == Output::GlyphOf) appendGlyphs(reading, o.text, atomic);
                    if (o.kind == Output::CodePoints) reading = o.text;
                }
            }
            std::size_t most = 0;
            for (std::size_t k = 0; k < 4; ++k) {
                const bool glyph = kRules[i].out[k].kind == Output::GlyphAt;
                most += glyph ? 8 : std::max(fixedOut[i][false][k].size(), fixedOut[i][true][k].size());
            }
            if (most + 8 > kMostWritten) throw std::logic_error("a rule writes more than the walk has room for");
        }
        // The walk relies on the last rule matching anything.
        const std::uint32_t last = std::uint32_t(1) << (std::size(kRules) - 1);
        for (std::size_t k = 0; k < 4; ++k) {
            if (!(other[k] & atEnd[k] & last)) throw std::logic_error("the last rule must match anything");
        }
        for (std::size_t c = 0; c < 256; ++c) glyphOnly[c] = isGlyphOnly(byChar[0][c]);
        otherGlyphOnly = isGlyphOnly(other[0]);
    }

    // The rules a character can start, `first`, are a single rule that
    // tests nothing after it and writes the character's own glyph.
    bool isGlyphOnly(std::uint32_t first) const {
        if (first == 0 || (first & (first - 1)) != 0) return false;
        const std::size_t i = std::size_t(std::countr_zero(first));
        const Rule& r = kRules[i];
        const std::uint32_t bit = std::uint32_t(1) << i;
        return (other[1] & other[2] & other[3] & bit) != 0 && r.consumes == 1 && r.out[0].kind == Output::GlyphAt &&
               r.out[0].at == 0 && r.out[1].kind == Output::None;
    }

    std::uint32_t passing(std::size_t k, std::u16string_view text, std::size_t pos) const {
        if (pos >= text.size()) return atEnd[k];
        const char16_t c = text[pos];
        return c < 256 ? byChar[k][c] : other[k];
    }
};

const RuleIndex& ruleIndex() {
    static const RuleIndex index;
    return index;
}

// Applies the first matching rule at `p` and returns how many characters it consumed.
// Applies the first matching rule at `p`, writing at `w` (which has room for
// kMostWritten units), and returns how many characters it consumed.
std::size_t applyRule(const RuleIndex& index, const GlyphTable& glyphs, std::u16string_view text, std::size_t p,
                      bool atomicChillu, char16_t*& w) {
    const std::uint32_t matching = index.passing(0, text, p) & index.passing(1, text, p + 1) &
                                   index.passing(2, text, p + 2) & index.passing(3, text, p + 3);
    // Never empty: the last rule matches anything.
    const std::size_t i = std::size_t(std::countr_zero(matching));
    const Rule& rule = kRules[i];
    for (std::size_t k = 0; k < 4; ++k) {
        const Output& o = rule.out[k];
        switch (o.kind) {
            case Output::None: break;
            case Output::GlyphAt:
                if (p + o.at < text.size()) w = writeGlyph(glyphs, w, text[p + o.at], atomicChillu);
                break;
            case Output::GlyphOf:
            case Output::CodePoints: {
                const std::u16string& reading = index.fixedOut[i][atomicChillu][k];
                std::memcpy(w, reading.data(), reading.size() * sizeof(char16_t));
                w += reading.size();
                break;
            }
        }
    }
    return rule.consumes;
}

// Whether the character at a rising position is in a run whose font name
// begins with "ML-" as stored.
class RunCursor {
public:
    explicit RunCursor(const RichText& document) : runs_(document.runs()) {}

    bool malayalamAt(std::size_t pos) {
        while (i_ + 1 < runs_.size() && pos >= runs_[i_].start + runs_[i_].length) {
            ++i_;
            known_ = false;
        }
        if (!known_) {
            malayalam_ = !runs_.empty() && isMalayalamFontExactCase(runs_[i_].format->fontName);
            known_ = true;
        }
        return malayalam_;
    }

    // Where the run of the last position asked about ends: the text's end
    // (npos) for the last run.
    std::size_t runEnd() const {
        return i_ + 1 < runs_.size() ? runs_[i_].start + runs_[i_].length : std::u16string_view::npos;
    }

private:
    std::vector<RichText::Run> runs_;
    std::size_t i_ = 0;
    bool known_ = false;
    bool malayalam_ = false;
};

// Returns whether anything was replaced.
bool replaceAll(std::u16string& text, std::u16string_view find, std::u16string_view with) {
    std::size_t pos = text.find(find);
    if (pos == std::u16string::npos) return false;
    std::u16string out;
    out.reserve(text.size() + 16);
    std::size_t from = 0;
    while (pos != std::u16string::npos) {
        out.append(text, from, pos - from);
        out += with;
        from = pos + find.size();
        pos = text.find(find, from);
    }
    out.append(text, from);
    text.swap(out);
    return true;
}

// The code-point-sequence fix-ups only read and write the Malayalam block and
// the two joiners, so they never reach across any other character: applying
// the list to each stretch of these characters on its own is the same as
// applying it to the whole text, and a stretch in which no pattern occurs is
// left as it is by every entry.
bool isFixUpCharacter(char16_t c) { return (c & 0xFF80) == 0x0D00 || (c | 1) == 0x200D; }

// The entries by the first code point of their pattern (all in U+0D00-U+0D7F),
// and the pairs of code points the patterns begin with (both in that block).
struct FixUpIndex {
    std::array<std::vector<std::uint8_t>, 128> byFirst;
    std::array<std::uint8_t, 128 * 128> firstTwo{};  // bytes: looked up for every pair written

    FixUpIndex() {
        for (std::size_t k = 0; k < std::size(kFixUps); ++k) {
            const std::u16string_view find = kFixUps[k].find;
            byFirst[find[0] - 0x0D00].push_back(std::uint8_t(k));
            firstTwo[std::size_t(find[0] - 0x0D00) * 128 + std::size_t(find[1] - 0x0D00)] = 1;
        }
    }
};

// The index needs the first two code points of every pattern in the block.
static_assert(std::all_of(std::begin(kFixUps), std::end(kFixUps), [](const FixUp& f) {
    return f.find.size() >= 2 && f.find[0] >= 0x0D00 && f.find[0] < 0x0D80 && f.find[1] >= 0x0D00 &&
           f.find[1] < 0x0D80;
}));

const FixUpIndex& fixUpIndex() {
    static const FixUpIndex index;
    return index;
}

bool beginsPattern(const FixUpIndex& index, char16_t first, char16_t second) {
    const unsigned a = unsigned(first) - 0x0D00;
    const unsigned b = unsigned(second) - 0x0D00;
    // One test for both being in the block, and the look-up done anyway:
    // text mixing Malayalam with other characters then takes no branch.
    const bool inBlock = (a | b) < 128;
    return inBlock & (index.firstTwo[(a & 127) * 128 + (b & 127)] != 0);
}

// Whether a pattern starts at t[k], as far as t[0, n) shows: one that runs
// past n may.
bool mayStartPattern(const FixUpIndex& index, const char16_t* t, std::size_t k, std::size_t n) {
    for (std::uint8_t e : index.byFirst[t[k] - 0x0D00]) {
        const std::u16string_view find = kFixUps[e].find;
        const std::size_t known = std::min(find.size(), n - k);
        if (std::u16string_view(t + k, known) == find.substr(0, known)) return true;
    }
    return false;
}

// The stretch with the list applied, or nothing when no pattern occurs in it.
// No pattern begins before `from`.
std::optional<std::u16string> fixedStretch(std::u16string_view stretch, std::size_t from = 0) {
    const FixUpIndex& index = fixUpIndex();
    bool occurs = false;
    for (std::size_t k = from; k + 1 < stretch.size() && !occurs; ++k) {
        if (!beginsPattern(index, stretch[k], stretch[k + 1])) continue;
        for (std::uint8_t e : index.byFirst[stretch[k] - 0x0D00]) {
            if (stretch.substr(k).starts_with(kFixUps[e].find)) {
                occurs = true;
                break;
            }
        }
    }
    if (!occurs) return std::nullopt;
    std::u16string fixed(stretch);
    for (const FixUp& f : kFixUps) replaceAll(fixed, f.find, f.replace);
    return fixed;
}

void applySequenceFixUps(std::u16string& text) {
    std::u16string out;
    bool changed = false;
    std::size_t copied = 0;  // text before this has been copied to `out` (once changed)
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isFixUpCharacter(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && isFixUpCharacter(text[i])) ++i;
        const std::optional<std::u16string> fixed = fixedStretch(std::u16string_view(text).substr(start, i - start));
        if (!fixed) continue;
        if (!changed) {
            out.reserve(text.size() + 64);
            changed = true;
        }
        out.append(text, copied, start - copied);
        out += *fixed;
        copied = i;
    }
    if (!changed) return;
    out.append(text, copied);
    text.swap(out);
}

// Applies the sequence fix-ups to text while it is being written at the end
// of a string: a stretch is fixed as soon as a character outside the stretch
// characters follows it, so only the last few characters move.
class StretchFixer {
public:
    explicit StretchFixer(std::u16string& text) : text_(text) {}

    // Looks at what was written since the last call for the places where a
    // pattern may start, and fixes the stretch around each once it has
    // ended. Patterns hold only stretch characters, so a stretch without
    // such a place is left as it is, and stretches need no tracking of
    // their own. Each character is looked at once, however long its
    // stretch: a stretch that has not ended yet is searched for its end
    // from where the last call stopped.
    void update() {
        const FixUpIndex& index = fixUpIndex();
        const char16_t* t = text_.data();
        std::size_t n = text_.size();
        std::size_t i = std::max<std::size_t>(seen_, 1);
        for (; i < n; ++i) {
            if (!beginsPattern(index, t[i - 1], t[i]) || !mayStartPattern(index, t, i - 1, n)) continue;
            std::size_t stretchEnd = std::max(i + 1, endSearched_);
            while (stretchEnd < n && isFixUpCharacter(t[stretchEnd])) ++stretchEnd;
            if (stretchEnd == n) {
                // Looked at again once more is written.
                endSearched_ = n;
                break;
            }
            std::size_t stretchStart = i - 1;
            while (stretchStart > 0 && isFixUpCharacter(t[stretchStart - 1])) --stretchStart;
            // On after the stretch and the character that ends it.
            i = fix(stretchStart, stretchEnd, i - 1);
            endSearched_ = 0;
            tailStart_ = tailChecked_ = stretchStart;
            t = text_.data();
            n = text_.size();
        }
        seen_ = std::min(i, n);
    }

    // How much of the text no later fix can change: all of it before the
    // stretch of the first place not looked at yet. Only the characters
    // written since the last call are looked at.
    std::size_t stable() {
        const std::size_t s = std::min(seen_, text_.size());
        if (s < tailChecked_) tailStart_ = tailChecked_ = 0;
        for (std::size_t k = s; k > tailChecked_; --k) {
            if (!isFixUpCharacter(text_[k - 1])) {
                tailStart_ = k;
                break;
            }
        }
        tailChecked_ = s;
        return tailStart_;
    }

    // The first n characters (n <= stable()) have left the text.
    void dropped(std::size_t n) {
        seen_ -= n;
        tailStart_ -= n;
        tailChecked_ -= n;
        endSearched_ = endSearched_ > n ? endSearched_ - n : 0;
    }

    // Fixes a stretch that ends the text.
    void finish() {
        update();
        const std::size_t start = stable();
        seen_ = fix(start, text_.size(), start);
    }

private:
    // Fixes [start, end), in which no pattern starts before `from`, and
    // returns where `end` is now.
    std::size_t fix(std::size_t start, std::size_t end, std::size_t from) {
        const std::optional<std::u16string> fixed =
            fixedStretch(std::u16string_view(text_).substr(start, end - start), from - start);
        if (!fixed) return end;
        text_.replace(start, end - start, *fixed);
        return start + fixed->size();
    }

    std::u16string& text_;
    std::size_t seen_ = 0;  // the pairs ending before this have been looked at
    // [tailStart_, tailChecked_) are stretch characters, and the one before
    // tailStart_ (if any) is not.
    std::size_t tailStart_ = 0;
    std::size_t tailChecked_ = 0;
    // The place at seen_ starts a stretch that had not ended: the stretch
    // characters after it run at least to here.
    std::size_t endSearched_ = 0;
};

bool isQuoteOrNoBreakSpace(char16_t c) { return c == kQuoteFind || c == kNoBreakSpace; }

// The last two entries of the list: double quote to apostrophe and no-break
// space removed, for the characters that came from Malayalam runs.
// `fromMalayalam` holds, for each double quote and no-break space of `text`
// in order, whether it did (all did when it is null); the sequence fix-ups
// neither make nor remove these characters, so the flags still line up.
// Returns how many flags it used.
std::size_t applyAsciiFixUps(std::u16string& text, const std::vector<bool>* fromMalayalam) {
    // Only the double quotes and no-break spaces are looked at; the text
    // between them moves only once a no-break space has been removed.
    char16_t* const t = text.data();
    const std::size_t n = text.size();
    std::size_t k = 0;
    std::size_t w = 0;
    std::size_t r = 0;
    while (r < n) {
        std::size_t next = r;
        while (next < n && !isQuoteOrNoBreakSpace(t[next])) ++next;
        if (w != r) std::memmove(t + w, t + r, (next - r) * sizeof(char16_t));
        w += next - r;
        if (next == n) break;
        char16_t c = t[next];
        r = next + 1;
        const bool malayalam = !fromMalayalam || (k < fromMalayalam->size() && (*fromMalayalam)[k]);
        ++k;
        if (malayalam) {
            if (c == kNoBreakSpace) continue;
            c = kQuoteReplace;
        }
        t[w++] = c;
    }
    text.resize(w);
    return k;
}

// Where `find` next occurs in `text` from `from` on, or npos. A plain loop
// over the first character: std::u16string::find compares character by
// character through char_traits and is several times slower on long text.
std::size_t nextOccurrence(std::u16string_view text, std::u16string_view find, std::size_t from) {
    if (find.empty() || find.size() > text.size()) return std::u16string_view::npos;
    const char16_t first = find[0];
    const char16_t* const begin = text.data();
    const char16_t* const last = begin + (text.size() - find.size()) + 1;  // past the last possible start
    const char16_t* const start = begin + std::min(from, std::size_t(last - begin));
    for (const char16_t* p = std::find(start, last, first); p < last; p = std::find(p + 1, last, first)) {
        // The second character first: the first is a common one (a virama).
        if (find.size() > 1 && p[1] != find[1]) continue;
        if (std::u16string_view(p, find.size()) == find) return std::size_t(p - begin);
    }
    return std::u16string_view::npos;
}

// Whether every character of [pos, pos + n) is in a run whose font name
// begins with "ML-" (case folded). `runs` is the document's runs; `hint` the
// run of an earlier position (matches arrive in rising order).
bool inMalayalamRuns(const std::vector<RichText::Run>& runs, std::size_t pos, std::size_t n, std::size_t& hint) {
    for (std::size_t i = pos; i < pos + n; ++i) {
        while (hint + 1 < runs.size() && i >= runs[hint].start + runs[hint].length) ++hint;
        if (!isMalayalamFont(runs[hint].format->fontName)) return false;
    }
    return true;
}

// The positions where `find` occurs in Malayalam runs, left to right and not
// overlapping.
std::vector<std::size_t> malayalamMatches(const RichText& document, std::u16string_view find) {
    std::vector<std::size_t> matches;
    const std::u16string_view text = document.text();
    std::size_t pos = nextOccurrence(text, find, 0);
    if (pos == std::u16string_view::npos) return matches;
    const std::vector<RichText::Run> runs = document.runs();
    std::size_t hint = 0;
    while (pos != std::u16string_view::npos) {
        if (inMalayalamRuns(runs, pos, find.size(), hint)) {
            matches.push_back(pos);
            pos = nextOccurrence(text, find, pos + find.size());
        } else {
            pos = nextOccurrence(text, find, pos + 1);
        }
    }
    return matches;
}

std::size_t replaceInMalayalamRuns(RichText& document, std::u16string_view find, std::u16string_view with) {
    const std::vector<std::size_t> matches = malayalamMatches(document, find);
    if (matches.empty()) return 0;

    const std::u16string& text = document.text();
    RichText out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t m : matches) {
        if (m > from) out.append(document.slice(from, m - from));
        RichText piece = document.slice(m, find.size());
        piece.replace(0, piece.size(), with, document.formatAt(m));
        out.append(piece);
        from = m + find.size();
    }
    if (from < text.size()) out.append(document.slice(from, text.size() - from));
    document = std::move(out);
    return matches.size();
}

}  // namespace

std::u16string mlToUnicodeGlyph(std::u16string_view glyphs, bool atomicChillu) {
    std::u16string out;
    appendGlyphs(out, glyphs, atomicChillu);
    return out;
}

std::size_t tidyViramas(RichText& document) {
    std::size_t replaced = 0;
    for (const FixUp& f : kViramaTidy) replaced += replaceInMalayalamRuns(document, f.find, f.replace);
    return replaced;
}

void tidyViramasInText(std::u16string& text) {
    // The four replacements in turn shorten each run of n viramas to
    // n/4 + n%4, then /3, then /2 (never to none), and then drop a "-" between
    // a virama and "f": one pass that writes over the text as it reads gives
    // the same. The test compares it with the replacements on documents.
    const std::size_t n = text.size();
    // Everything before the first virama that is doubled or followed by
    // "-f" stays where it is.
    std::size_t r = n;
    const char16_t* const end = text.data() + n;
    for (const char16_t* v = text.data(); (v = std::find(v, end, u'v')) < end; ++v) {
        const std::size_t at = std::size_t(v - text.data());
        if (at + 1 < n && (v[1] == u'v' || (v[1] == u'-' && at + 2 < n && v[2] == u'f'))) {
            r = at;
            break;
        }
    }
    if (r == n) return;
    std::size_t w = r;
    while (r < n) {
        const char16_t c = text[r++];
        if (c != u'v') {
            text[w++] = c;
            continue;
        }
        std::size_t run = 1;
        while (r < n && text[r] == u'v') {
            ++run;
            ++r;
        }
        run = run / 4 + run % 4;
        run = run / 3 + run % 3;
        run = run / 2 + run % 2;
        for (; run > 0; --run) text[w++] = u'v';
        if (r + 1 < n && text[r] == u'-' && text[r + 1] == u'f') ++r;
    }
    text.resize(w);
}

static_assert(std::all_of(std::begin(kViramaTidy), std::end(kViramaTidy),
                          [](const FixUp& f) { return f.find.size() >= 2 && f.find[0] == kViramaChar && f.find[1] < 256; }));

const RichText& viramasTidied(const RichText& document, std::optional<RichText>& tidied) {
    if (!hasViramasToTidy(document)) return document;
    tidied = document;
    tidyViramas(*tidied);
    return *tidied;
}

bool hasViramasToTidy(const RichText& document) {
    // One walk over the text for all the patterns (each begins with a
    // virama), stopping where the first two characters of one stand.
    static const std::bitset<256 * 256> firstTwo = [] {
        std::bitset<256 * 256> set;
        for (const FixUp& f : kViramaTidy) set.set(std::size_t(f.find[0]) * 256 + f.find[1]);
        return set;
    }();
    const std::u16string_view text = document.text();
    std::vector<RichText::Run> runs;
    std::size_t hint = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != kViramaChar || text[i + 1] >= 256 || !firstTwo[std::size_t(text[i]) * 256 + text[i + 1]]) {
            continue;
        }
        for (const FixUp& f : kViramaTidy) {
            if (!text.substr(i).starts_with(f.find)) continue;
            if (runs.empty()) runs = document.runs();
            if (inMalayalamRuns(runs, i, f.find.size(), hint)) return true;
        }
    }
    return false;
}

TextRange unicodeSourceRange(const RichText& document, std::size_t selectionStart, std::size_t selectionLength) {
    const std::u16string& text = document.text();
    std::size_t start = 0;
    std::size_t end = text.size();
    if (!convertsWholeDocument(selectionLength)) {
        start = std::min(selectionStart, text.size());
        end = start + std::min(selectionLength, text.size() - start);
    }
    while (end > start && text[end - 1] == u' ') --end;
    return {start, end - start};
}

namespace {

// A text all in one font, as the walk sees its runs.
class OneFont {
public:
    explicit OneFont(bool malayalam) : malayalam_(malayalam) {}
    bool malayalamAt(std::size_t) const { return malayalam_; }
    std::size_t runEnd() const { return std::u16string_view::npos; }

private:
    bool malayalam_;
};

// How many characters the walk takes between two looks at the progress, the
// cancel flag and the pieces due (fewer when the pieces are to be smaller).
constexpr std::size_t kStride = 1024;

// The conversion of text[range], whose runs `runs` tells, handing its text to
// `sink` in final pieces of about `window` characters, or whole at the end
// when `window` is 0. False when cancelled.
template <class Runs>
bool convertInPieces(std::u16string_view text, TextRange range, Runs& runs, const MlToUnicodeOptions& options,
                     Progress& progress, std::size_t window, const std::function<void(std::u16string&&)>& sink) {
    ProgressScope scope(progress, u"Please wait... Converting to Unicode");
    const std::size_t end = range.start + range.length;
    const std::size_t stride = window > 0 ? std::min(window, kStride) : kStride;

    std::u16string out;
    out.reserve(window > 0 ? 2 * window + 2 * stride + 64 : range.length + range.length / 2 + 2);
    std::vector<bool> quoteFromMalayalam;
    const RuleIndex& rules = ruleIndex();
    const GlyphTable& glyphs = glyphTable();
    StretchFixer fixer(out);

    // Hands on what no fix-up can change any more; the rest stays in `out`.
    const auto handOn = [&] {
        std::size_t n = fixer.stable();
        // A surrogate pair stays in one piece.
        if (n > 0 && n < out.size() && out[n - 1] >= 0xD800 && out[n - 1] <= 0xDBFF) --n;
        // The piece keeps the buffer; the few characters after it move to a
        // new one.
        std::u16string piece;
        piece.swap(out);
        out.reserve(piece.capacity());
        out.assign(piece, n);
        piece.resize(n);
        fixer.dropped(n);
        // Only characters with a flag from a Malayalam run change, so with
        // no flags there is nothing to look at.
        if (!quoteFromMalayalam.empty()) {
            const std::size_t used = applyAsciiFixUps(piece, &quoteFromMalayalam);
            quoteFromMalayalam.erase(quoteFromMalayalam.begin(), quoteFromMalayalam.begin() + std::ptrdiff_t(used));
        }
        sink(std::move(piece));
    };

    // The walk goes a stretch of one run at a time; each stretch is a step.
    std::size_t p = range.start;
    while (p < end) {
        // The fixer catches up with everything written since its last look
        // whenever it is asked. Asked at every step, it fixes a stretch soon
        // after it ends, and the fix moves only the few characters written
        // after it.
        fixer.update();
        if (window > 0 && out.size() >= window && fixer.stable() >= window) handOn();
        progress.setPosition(p - range.start, range.length);
        if (progress.cancelled()) return false;
        const bool malayalam = runs.malayalamAt(p);
        const std::size_t stop = std::min({end, runs.runEnd(), p + stride});
        if (!malayalam) {
            for (; p < stop; ++p) {
                const char16_t c = text[p];
                if (c == u'\n') {
                    out += u"\r\n";
                } else if (c != u'\r') {
                    out += c;
                    if (isQuoteOrNoBreakSpace(c)) quoteFromMalayalam.push_back(false);
                }
            }
            continue;
        }
        // Written at a pointer into a buffer on the stack, moved to `out`
        // whenever it may not have room for the next character.
        char16_t staging[4096];
        char16_t* w = staging;
        char16_t* const full = staging + std::size(staging) - kMostWritten;
        while (p < stop) {
            if (w > full) {
                out.append(staging, std::size_t(w - staging));
                w = staging;
            }
            const char16_t c = text[p];
            if (c >= 256 ? rules.otherGlyphOnly : rules.glyphOnly[c]) {
                w = writeGlyph(glyphs, w, c, options.atomicChillu);
                if (isQuoteOrNoBreakSpace(c)) quoteFromMalayalam.push_back(true);
                ++p;
                continue;
            }
            // A rule may read and consume past the end of the run, as if
            // each character's run were looked up afresh.
            char16_t* const before = w;
            p += applyRule(rules, glyphs, text, p, options.atomicChillu, w);
            for (const char16_t* r = before; r < w; ++r) {
                if (isQuoteOrNoBreakSpace(*r)) quoteFromMalayalam.push_back(true);
            }
        }
        out.append(staging, std::size_t(w - staging));
    }
    out += u"\r\n";
    // The passes after the walk are steps too: a cancel that arrives during
    // them (or after the walk's last check) is not lost.
    progress.setPosition(range.length, range.length);
    if (progress.cancelled()) return false;
    fixer.finish();
    if (progress.cancelled()) return false;
    handOn();
    return !progress.cancelled();
}

bool convertDocumentInPieces(const RichText& document, std::size_t selectionStart, std::size_t selectionLength,
                             const MlToUnicodeOptions& options, Progress& progress, std::size_t window,
                             const std::function<void(std::u16string&&)>& sink) {
    RunCursor runs(document);
    return convertInPieces(document.text(), unicodeSourceRange(document, selectionStart, selectionLength), runs,
                           options, progress, window, sink);
}

}  // namespace

std::optional<std::u16string> convertMlToUnicode(const RichText& document, std::size_t selectionStart,
                                                 std::size_t selectionLength, const MlToUnicodeOptions& options,
                                                 Progress& progress) {
    std::u16string whole;
    const bool done = convertDocumentInPieces(document, selectionStart, selectionLength, options, progress, 0,
                                              [&](std::u16string&& piece) { whole = std::move(piece); });
    if (!done) return std::nullopt;
    return whole;
}

bool convertMlToUnicodeInPieces(const RichText& document, std::size_t selectionStart, std::size_t selectionLength,
                                const MlToUnicodeOptions& options, Progress& progress, std::size_t window,
                                const std::function<void(std::u16string&&)>& sink) {
    return convertDocumentInPieces(document, selectionStart, selectionLength, options, progress,
                                   std::max<std::size_t>(window, 1), sink);
}

bool convertMlTextToUnicodeInPieces(std::u16string_view text, bool malayalam, const MlToUnicodeOptions& options,
                                    Progress& progress, std::size_t window,
                                    const std::function<void(std::u16string&&)>& sink) {
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == u' ') --end;
    OneFont runs(malayalam);
    return convertInPieces(text, TextRange{0, end}, runs, options, progress, std::max<std::size_t>(window, 1), sink);
}

void fixUnicodeText(std::u16string& text) {
    applySequenceFixUps(text);
    applyAsciiFixUps(text, nullptr);
}

}  // namespace pexira
