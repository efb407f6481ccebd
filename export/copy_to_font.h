// The "Copy to..." conversions into the 8-bit encodings of other Malayalam
// fonts: the description of each target (member) and the one procedure that
// converts a rich-text source for any of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "export/glyph_table.h"
#include "richtext/progress.h"
#include "richtext/richtext.h"
#include "text/mltext.h"

namespace pexira {

// How a run's font name is tested for Malayalam: its first three letters
// upper-cased, or as stored.
enum class FontTest : std::uint8_t { FoldedCase, ExactCase };

// How a selection of two or more characters is taken: as rich text (its runs'
// fonts decide) or as plain text (every character counts as Malayalam).
enum class SelectionForm : std::uint8_t { RichText, PlainText };

enum class Conversion : std::uint8_t {
    Glyphs,  // each Malayalam character through the member's table, on its own
    Matweb,  // Matweb's look-ahead rules (export/matweb.h)
};

struct CopyToMember {
    std::string_view id;            // the menu entry ("copy9")
    std::string_view cliName;       // the pexira-cli format ("manorama")
    std::u16string_view caption;    // "&9. Manorama"
    std::u16string_view busyText;   // the status line while it runs
    std::u16string_view message;    // the final message (Matweb: of the clipboard form)
    std::u16string_view countPrefix;  // non-empty: the status line counts "prefix i / n)"
    Conversion conversion = Conversion::Glyphs;
    const GlyphTable& (*table)() = nullptr;          // Glyphs
    bool dropsUncoded = false;  // a character without a code: dropped, or passed unchanged
    FontTest fontTest = FontTest::FoldedCase;
    SelectionForm selection = SelectionForm::RichText;
    const ReplacementList& (*afterPass)() = nullptr;  // run on the whole output, in order
    bool corrects = true;       // the whole document is corrected (correctChandrakala) first
    bool keepsCaret = false;    // the window puts the caret back where it was afterwards
};

// The eighteen members, in menu order ("&6. EG / KV Series" to "&23. Kerala").
const std::vector<CopyToMember>& copyToMembers();
const CopyToMember* copyToMemberById(std::string_view id);
const CopyToMember* copyToMemberByCliName(std::string_view name);

struct CopyToOptions {
    // The source is a selection taken as plain text: every character counts
    // as Malayalam, whatever its font.
    bool allMalayalam = false;
    // Matweb only: the HTML page (export/matweb.h) instead of clipboard text.
    bool matwebPage = false;
};

// Converts the whole of `source`, one character per target byte. Characters of
// Malayalam runs go through the member's conversion; others are copied
// unchanged. Runs in the busy state with the member's busy text (and its
// progress count); returns nothing when cancelled. The caller picks the
// source: a selection, or the whole document after correctChandrakala.
std::optional<MlText> copyToFont(const RichText& source, const CopyToMember& member, const CopyToOptions& options,
                                 Progress& progress);

}  // namespace pexira
