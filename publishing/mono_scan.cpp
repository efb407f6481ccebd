/*
 * Converts ML-TT codes to glyph codes of the Mono or MBI tables. A MonoTableSet reads the glyph
 * grid and the pair, triple and quad lists. Each list is keyed by its codes packed into one number
 * and fronted by a bitset of the keys' first two codes, and the MBI set is the same build with its
 * replaced rows written over. convertAt tests the union of those bitsets first, then tries a quad,
 * then a triple or pair where the quad left off, else the single glyph.
 */
#include "publishing/mono_scan.h"

#include <bitset>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "publishing/tables/mono_tables.h"
#include "text/table_notation.h"

namespace pexira::publishing {
namespace {

// Key codes packed into one number, first code highest.
std::uint32_t packKey(std::string_view hex) {
    // For example "49BD" packs to 0x49 << 8 | 0xBD = 0x49BD; four codes fill all 32 bits.
    std::uint32_t key = 0;
    for (char16_t c : readCodes(hex)) key = key << 8 | std::uint32_t(codeOfChar(c));
    return key;
}

int codeAt(MlTextView text, std::size_t pos) { return pos < text.size() ? codeOfChar(text[pos]) : -1; }

}  // namespace

struct MonoTableSet::Lookup {
    struct Table {
        // Indexed by first code << 8 | second code, one bit for every pair of byte codes.
        std::bitset<65536> prefixes;  // the first two codes of the keys
        std::unordered_map<std::uint32_t, MlText> rows;

        void set(std::string_view key, std::string_view result) {
            const MlText codes = readCodes(key);
            rows[packKey(key)] = readCodes(result);
            // A later set for the same key overwrites the row, which is how the MBI rows replace
            // Mono ones; keys need at least two codes.
            prefixes.set(std::size_t(codeOfChar(codes[0])) << 8 | std::size_t(codeOfChar(codes[1])));
        }
        // Codes that are -1 (past the end, no Windows-1252 byte) never match.
        const MlText* find(std::initializer_list<int> codes) const {
            std::uint32_t packed = 0;
            for (int c : codes) {
                if (c < 0) return nullptr;
                packed = packed << 8 | std::uint32_t(c);
            }
            const int length = int(codes.size());
            if (!prefixes.test(std::size_t(packed >> (8 * (length - 2))) & 0xFFFF)) return nullptr;
            const auto it = rows.find(packed);
            return it == rows.end() ? nullptr : &it->second;
        }
    };
    // Kept apart because keys of different lengths can pack alike, for example {0x00, 0x12} and
    // {0x00, 0x00, 0x12}.
    Table pairs, triples, quads;
    std::bitset<65536> anyPrefix;  // of every key of the three lists
};

MonoTableSet::MonoTableSet(bool mbi) : lookup_(std::make_unique<Lookup>()) {
    glyphs_ = readGridValues(kMonoGlyphGrid);
    for (const SequenceRow& row : kMonoPairs) lookup_->pairs.set(row.key, row.result);
    for (const SequenceRow& row : kMonoTriples) lookup_->triples.set(row.key, row.result);
    for (const SequenceRow& row : kMonoQuads) lookup_->quads.set(row.key, row.result);
    for (const ReplacedRow& row : kMbiReplacedRows) {
        if (!mbi) break;
        switch (row.table) {
        // A Glyph row's key is a single code, so its packed key is the grid index.
        case MonoTable::Glyph: glyphs_[packKey(row.key)] = readCodes(row.result); break;
        case MonoTable::Pair: lookup_->pairs.set(row.key, row.result); break;
        case MonoTable::Triple: lookup_->triples.set(row.key, row.result); break;
        case MonoTable::Quad: lookup_->quads.set(row.key, row.result); break;
        }
    }
    // Built after the replacements so keys added by MBI rows also pass the first test.
    lookup_->anyPrefix = lookup_->pairs.prefixes | lookup_->triples.prefixes | lookup_->quads.prefixes;
}

MonoTableSet::~MonoTableSet() = default;

const MonoTableSet& MonoTableSet::mono() {
    static const MonoTableSet set(false);
    return set;
}

const MonoTableSet& MonoTableSet::mbi() {
    static const MonoTableSet set(true);
    return set;
}

void appendEscaped(MlText& out, MlTextView glyph, GlyphEscape escape) {
    if (glyph.size() == 1 && escape != GlyphEscape::None) {
        const char16_t c = glyph[0];
        if (escape == GlyphEscape::XpressTags) {
            if (c == u'@') return out.append(u"<\\@>"), void();
            if (c == u'<') return out.append(u"<\\<>"), void();
            if (c == u'\\') return out.append(u"<\\\\>"), void();
        } else {
            if (c == u'<') return out.append(u"\\<"), void();
            if (c == u'\\') return out.append(u"\\\\"), void();
            if (c == u'>') return out.append(u"\\>"), void();
        }
    }
    out.append(glyph);
}

std::size_t MonoTableSet::convertAt(MlTextView text, std::size_t s, MlText& out, GlyphEscape escape) const {
    const Lookup& l = *lookup_;
    // Most codes start no sequence: one test sends them to the grid.
    const int first = codeAt(text, s);
    const int second = codeAt(text, s + 1);
    // If the first code is missing nothing is written; if only the second is, the first is written
    // as a single glyph.
    if (first < 0 || second < 0 || !l.anyPrefix.test(std::size_t(first) << 8 | std::size_t(second))) {
        if (first >= 0) appendEscaped(out, glyphs_[std::size_t(first)], escape);
        return s;
    }
    // With a hyphenation mark third, the quad is tried on codes 0, 1, 3 and 4, and the mark is not
    // written; for A B mark C D a match advances s by 5.
    const bool markThird = codeAt(text, s + 2) == kHyphenationMark;
    // Four codes; afterwards s stands on the first unconverted code.
    if (const MlText* r = markThird ? l.quads.find({codeAt(text, s), codeAt(text, s + 1), codeAt(text, s + 3),
                                                    codeAt(text, s + 4)})
                                    : nullptr) {
        out += *r;
        s += 5;
    } else if (const MlText* r4 = l.quads.find({codeAt(text, s), codeAt(text, s + 1), codeAt(text, s + 2),
                                                codeAt(text, s + 3)})) {
        out += *r4;
        s += 4;
    }
    // Three codes, ending on the last code of the match; a matched triple
    // is not followed by the pair step (its last code stays a single glyph).
    const bool mark = codeAt(text, s + 2) == kHyphenationMark;
    // The triple step works the same way. The mark version returns s + 3 and the plain one s + 2,
    // each the last code consumed.
    if (const MlText* r = mark ? l.triples.find({codeAt(text, s), codeAt(text, s + 1), codeAt(text, s + 3)})
                               : nullptr) {
        out += *r;
        return s + 3;
    }
    if (const MlText* r = l.triples.find({codeAt(text, s), codeAt(text, s + 1), codeAt(text, s + 2)})) {
        out += *r;
        return s + 2;
    }
    if (const MlText* r = l.pairs.find({codeAt(text, s), codeAt(text, s + 1)})) {
        out += *r;
        return s + 1;
    }
    // Also reached after a quad, so a quad followed by no sequence still writes the next code as a
    // single glyph; past the end nothing is written.
    const int code = codeAt(text, s);
    if (code >= 0) appendEscaped(out, glyphs_[code], escape);
    return s;
}

}  // namespace pexira::publishing
