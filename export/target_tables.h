// The target encodings of the "Copy to..." entries, built once from their
// data in export/tables/.
#pragma once

#include <string_view>

#include "export/glyph_table.h"

namespace pexira {

namespace tables {
// 16 × 16 grids.
extern const std::string_view kManoramaGrid;
extern const std::string_view kShreelipiGrid;
extern const std::string_view kPmlGrid;
extern const std::string_view kThoolikaGrid;
extern const std::string_view kAkhilaGrid;
extern const std::string_view kBarahaGrid;
extern const std::string_view kJSarojaGrid;
extern const std::string_view kKeralaGrid;
extern const std::string_view kMatwebGlyphGrid;
// Range lists.
extern const std::string_view kMlbRanges;
extern const std::string_view kMediaOneRanges;
extern const std::string_view kHarithaRanges;
// Second forms as change rows on a base table.
extern const std::string_view kPanchamiDifferences;  // on the PML grid
extern const std::string_view kAaratiDifferences;    // on the Akhila grid
extern const std::string_view kAnaghaDifferences;    // on the Akhila grid
// Ordered rule lists.
extern const std::string_view kEgSubstitutions;
extern const std::string_view kMlwSubstitutions;
extern const std::string_view kThoolikaAfterPass;
extern const std::string_view kChandrakalaSteps;
extern const std::string_view kMatwebQuad;
extern const std::string_view kMatwebTriple;
extern const std::string_view kMatwebPair;
}  // namespace tables

const GlyphTable& manoramaTable();
const GlyphTable& shreelipiTable();
const GlyphTable& pmlTable();
const GlyphTable& panchamiTable();
const GlyphTable& thoolikaTable();
const GlyphTable& akhilaTable();  // Oldmal too
const GlyphTable& aaratiTable();
const GlyphTable& anaghaTable();
const GlyphTable& barahaTable();
const GlyphTable& jSarojaTable();
const GlyphTable& keralaTable();
const GlyphTable& mlbTable();
const GlyphTable& mediaOneTable();
const GlyphTable& harithaTable();
const GlyphTable& egTable();   // the EG/KV substitutions as a table
const GlyphTable& mlwTable();  // the MLW substitutions as a table
const GlyphTable& matwebGlyphTable();

const ReplacementList& thoolikaAfterPass();
const ReplacementList& chandrakalaSteps();
const ReplacementList& matwebQuad();
const ReplacementList& matwebTriple();
const ReplacementList& matwebPair();

}  // namespace pexira
