/*
 * Builds each target's glyph table and rule list from the text tables in export/tables on first
 * use. Each accessor holds a function-local static, so its text is parsed on the first call only,
 * and every later call returns a reference to that same object. Panchami, Aarati and Anagha call
 * pmlTable() or akhilaTable() and apply their difference lists to a copy, so asking for one of
 * them also builds its base.
 */
#include "export/target_tables.h"

namespace pexira {

// Defines name() as an accessor returning a reference to a static built by the given expression;
// the #undef below keeps the macro out of later code.
#define PEXIRA_TABLE(name, build)          \
    const GlyphTable& name() {             \
        static const GlyphTable table = build; \
        return table;                      \
    }

// Grid, range and substitution texts each go to their own GlyphTable factory. The order of these
// lines does not matter, because a base table is built by calling it when first needed.
PEXIRA_TABLE(manoramaTable, GlyphTable::fromGrid(tables::kManoramaGrid))
PEXIRA_TABLE(shreelipiTable, GlyphTable::fromGrid(tables::kShreelipiGrid))
PEXIRA_TABLE(pmlTable, GlyphTable::fromGrid(tables::kPmlGrid))
PEXIRA_TABLE(panchamiTable, pmlTable().withDifferences(tables::kPanchamiDifferences))
PEXIRA_TABLE(thoolikaTable, GlyphTable::fromGrid(tables::kThoolikaGrid))
PEXIRA_TABLE(akhilaTable, GlyphTable::fromGrid(tables::kAkhilaGrid))
PEXIRA_TABLE(aaratiTable, akhilaTable().withDifferences(tables::kAaratiDifferences))
PEXIRA_TABLE(anaghaTable, akhilaTable().withDifferences(tables::kAnaghaDifferences))
PEXIRA_TABLE(barahaTable, GlyphTable::fromGrid(tables::kBarahaGrid))
PEXIRA_TABLE(jSarojaTable, GlyphTable::fromGrid(tables::kJSarojaGrid))
PEXIRA_TABLE(keralaTable, GlyphTable::fromGrid(tables::kKeralaGrid))
PEXIRA_TABLE(mlbTable, GlyphTable::fromRanges(tables::kMlbRanges))
PEXIRA_TABLE(mediaOneTable, GlyphTable::fromRanges(tables::kMediaOneRanges))
PEXIRA_TABLE(harithaTable, GlyphTable::fromRanges(tables::kHarithaRanges))
PEXIRA_TABLE(egTable, GlyphTable::fromSubstitutions(tables::kEgSubstitutions))
PEXIRA_TABLE(mlwTable, GlyphTable::fromSubstitutions(tables::kMlwSubstitutions))
PEXIRA_TABLE(matwebGlyphTable, GlyphTable::fromGrid(tables::kMatwebGlyphGrid))

#undef PEXIRA_TABLE

#define PEXIRA_RULES(name, list)                                 \
    const ReplacementList& name() {                              \
        static const ReplacementList rules = parseReplacements(list); \
        return rules;                                            \
    }

PEXIRA_RULES(thoolikaAfterPass, tables::kThoolikaAfterPass)
PEXIRA_RULES(chandrakalaSteps, tables::kChandrakalaSteps)
PEXIRA_RULES(matwebQuad, tables::kMatwebQuad)
PEXIRA_RULES(matwebTriple, tables::kMatwebTriple)
PEXIRA_RULES(matwebPair, tables::kMatwebPair)

#undef PEXIRA_RULES

}  // namespace pexira
