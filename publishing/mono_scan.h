// The Mono scan: ML-TT codes to the glyph codes of a page-layout font, one
// code at a time or, looking ahead, two, three or four codes at once (also
// across a hyphenation mark at the third place of a triple or quad).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "text/mltext.h"

namespace pexira::publishing {

// What a single glyph written by step 5 turns into when it is one of the
// characters the output notation reserves.
enum class GlyphEscape {
    None,
    XpressTags,  // "@" -> "<\@>", "<" -> "<\<>", "\" -> "<\\>"
    InDesign,    // "<" -> "\<", "\" -> "\\", ">" -> "\>"
};

// Appends `glyph`, escaped when the whole of it is a reserved character.
void appendEscaped(MlText& out, MlTextView glyph, GlyphEscape escape);

// One table set (glyph grid, pair, triple and quad lists) ready for lookup.
class MonoTableSet {
public:
    static const MonoTableSet& mono();
    static const MonoTableSet& mbi();  // Mono with the MBI rows replaced

    // The result of one code (empty: dropped).
    MlTextView glyph(std::uint8_t code) const { return glyphs_[code]; }

    // Converts the Malayalam text at `s`: a quad, then a triple or a pair
    // at the position the quad left, else the single glyph there. Appends the
    // result and returns the position of the last code it consumed (the
    // caller goes on after it). A position past the end is the empty string,
    // which no key matches.
    std::size_t convertAt(MlTextView text, std::size_t s, MlText& out, GlyphEscape escape) const;

    ~MonoTableSet();
    MonoTableSet(const MonoTableSet&) = delete;
    MonoTableSet& operator=(const MonoTableSet&) = delete;

private:
    struct Lookup;
    explicit MonoTableSet(bool mbi);

    std::array<MlText, 256> glyphs_;
    std::unique_ptr<Lookup> lookup_;
};

}  // namespace pexira::publishing
