// The text a "Paste from..." member converts, wherever it comes from: the
// clipboard's text (one format throughout) or a stretch of a document typed
// in a legacy font (each character in its own format); and the one
// conversion of it that the paste and the legacy-font conversion both run.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "import/lookup.h"
#include "richtext/charformat.h"
#include "richtext/progress.h"
#include "richtext/richtext.h"
#include "text/table_notation.h"

namespace pexira::import {

struct Member;

// Source codes, and the format the output of each code takes.
struct SourceText {
    struct Run {
        std::size_t length;
        const CharFormat* format;
    };

    Codes codes;            // as the member's route reads them: bytes, or UTF-16 code units
    std::vector<Run> runs;  // cover the codes in order; at least one, also when there are no codes
    // The clipboard's rich text (RTF): what a member that pastes its text as
    // it is takes instead of the codes.
    std::optional<std::string_view> richText;

    // Source codes in one format: `codes` with a single run.
    static SourceText inOneFormat(Codes codes, const CharFormat& format);
    // Empties the codes and runs, keeping their storage.
    void clear();
};

// Where the replacement members run their steps.
enum class ReplacementsOn {
    // The paste: TextReplacements on the plain text before it is formatted
    // (in the format of the first run); DocumentReplacements leave their
    // steps to the caller (Converted::documentSteps), who runs them over the
    // document around the pasted text.
    PlainText,
    // The formatted source alone, as a document of its own that is all
    // inserted text, for both.
    FormattedText,
};

struct SourceOptions {
    // Whether a cancel on the handle stops the lookup scan, PonniB and the
    // replacement members (PML and Panchami always stop).
    bool stopOnCancel = false;
    // Whether the lookup scan shows the member's count and sets the position
    // as it goes. The legacy-font conversion reports per stretch instead.
    bool lookupReportsProgress = true;
    ReplacementsOn replacements = ReplacementsOn::PlainText;
    // What PonniB and PML put on the format of the first run for the text
    // they convert; the Latin text they keep takes that with `englishFont`.
    FormatChange malayalam = {};
    std::u16string englishFont = {};
};

struct Converted {
    RichText text;
    bool cancelled = false;  // stopped by a cancel; `text` holds what the PML scan converted before it
    // Steps the caller still runs over its document, the converted text
    // counting as inserted (DocumentReplacements with ReplacementsOn::PlainText).
    std::span<const ReplacementRow> documentSteps = {};
};

// The member's conversion of the source. PonniB and PML write all their text
// in the format of the first run.
Converted convertSource(const Member& member, const SourceText& source, const SourceOptions& options,
                        Progress& progress);

}  // namespace pexira::import
