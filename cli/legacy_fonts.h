// convert --legacy-fonts: runs in legacy Malayalam fonts converted to ML-TT
// after the RTF is read, and the font-name patterns that `formats` lists on
// the rtf line (one line per format, so that scripts can cut the names).
#pragma once

#include <string>

#include "cli/formats.h"
#include "cli/options.h"
#include "legacy/font_table.h"

namespace pexira::cli {

// The font table when --legacy-fonts is given (only with --from rtf: a usage
// error otherwise), else null.
const legacy::FontTable* legacyFontsOption(const Options& options, const Format& from);

// Converts the document's legacy runs; the notes say per family how many
// characters were converted, and which fonts were kept as English. Throws
// Cancelled when stopped.
void convertLegacyRuns(RichText& document, const legacy::FontTable& table, const ConvertOptions& options,
                       Progress& progress, Notes& notes);

// The end of the rtf format's description: every pattern with the format of
// its family, "; --legacy-fonts converts runs in: Manorama* (manorama), …".
std::string legacyFontNote();

}  // namespace pexira::cli
