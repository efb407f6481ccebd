// One conversion: the bytes of a document in one format to the bytes of it in
// another, with the hyphenation passes between. The command reads and writes
// the files around it; a batch runs it once per file.
#pragma once

#include <string>
#include <string_view>

#include "cli/formats.h"
#include "hyphenation/hyphenation_passes.h"
#include "legacy/font_table.h"
#include "richtext/progress.h"

namespace pexira::cli {

struct Conversion {
    const Format* from = nullptr;
    const Format* to = nullptr;
    ConvertOptions options;
    HyphenationPasses passes;
    // When set, runs in the legacy fonts it knows are converted to ML-TT first.
    const legacy::FontTable* legacyFonts = nullptr;
};

// Whether the conversion goes straight from text to text: both formats are
// plain (Format::readText, Format::writeText), a writer that needs the font
// of the text reads text in one font, and no step works on the document
// between reading and writing it. A new such step belongs here too.
bool convertsAsText(const Conversion& conversion);

// Throws InputError for input the reader refuses and Cancelled when `progress`
// is cancelled; `notes` receives what the writer wants the user to know.
std::string convertBytes(const Conversion& conversion, std::string_view input, Progress& progress, Notes& notes);

}  // namespace pexira::cli
