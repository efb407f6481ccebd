// Whole documents typed in legacy Malayalam fonts, converted in one step:
// every run whose font belongs to a known legacy family goes through that
// family's "Paste from..." member into ML-TT in the Malayalam font; runs in an
// ML-TT font and every other (English) run stay exactly as they are.
//
// The member sees each maximal stretch of one family inside a paragraph as
// one text, whatever fonts and formats the stretch is made of, so a pair or
// triple rule reads across run boundaries; each output piece takes the format
// of the source character it came from (bold, size, colour…), with the
// Malayalam font. In 8-bit families a character is read as its Windows-1252
// byte, and U+F000-U+F0FF (how symbol fonts' text is often stored) as its low
// byte. Nothing is lost: a character that the member's route cannot carry (in
// 8-bit text one without a byte, or a NUL) is kept as it is, in the Malayalam
// font, and the text on either side of it is converted on its own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "import/members.h"
#include "legacy/font_table.h"
#include "richtext/progress.h"
#include "richtext/richtext.h"

namespace pexira::legacy {

struct LegacyOptions {
    std::u16string malayalamFont = u"ML-Pexira";    // the font of converted text
    std::u16string englishFont = u"Times New Roman"; // the Latin text PML, Panchami and PonniB keep
};

struct FamilyCount {
    const import::Member* member;
    std::size_t characters = 0;          // source characters in the family's runs
    std::vector<std::u16string> fonts;   // the font names that belong to it, in document order
};

struct LegacyReport {
    std::vector<FamilyCount> families;       // in the order they first appear
    std::vector<std::u16string> unknownFonts; // fonts neither legacy nor ML-TT, kept as English

    bool hasLegacyRuns() const { return !families.empty(); }
    // Every legacy font name, family by family.
    std::vector<std::u16string> legacyFontNames() const;
};

// What the conversion would do, without converting: for the window's question.
LegacyReport surveyLegacyFonts(const RichText& document, const FontTable& table);

struct LegacyResult {
    RichText text;
    LegacyReport report;
};

// The converted document; nothing when cancelled on the handle.
std::optional<LegacyResult> convertLegacyFonts(const RichText& document, const FontTable& table,
                                               const LegacyOptions& options, Progress& progress);

// The report as lines for a user, in UTF-8: one per family ("Manorama
// (Manorama, Manorama2): 120 characters converted"), then one naming the
// fonts kept as English.
std::vector<std::string> reportLines(const LegacyReport& report);

}  // namespace pexira::legacy
