// Reading a Panchami text file into a document: Latin text as it is, the
// Panchami glyph codes through the Panchami form of `PML2ML`.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "richtext/progress.h"
#include "richtext/richtext.h"

namespace pexira::publishing {

inline constexpr std::u16string_view kImportingPanchamiStatus = u"Importing Panchami file";

struct PanchamiFonts {
    CharFormat malayalam;  // the converted glyphs and the line breaks
    CharFormat english;    // codes 0x41 ("A") to 0x79 ("y"), "^" as "-"
};

// The text of the file: every line (ended by CR LF, CR or LF; an empty file
// is one empty line) after a paragraph break of its own, so the text starts
// with an empty line. NULs are dropped. Runs in a busy state with the status
// kImportingPanchamiStatus; nothing when a cancel stops it.
std::optional<RichText> ImportPanchami(std::string_view bytes, const PanchamiFonts& fonts, Progress& progress);

// `document` with the file's text in place of the `length` characters at
// `pos`, then rehyphenated as a whole: what File > Import... of a .pan file
// leaves in the editor. Nothing when a cancel stops the import or the
// rehyphenation, so that a cancelled import changes nothing.
std::optional<RichText> insertPanchami(RichText document, std::size_t pos, std::size_t length,
                                       std::string_view bytes, const PanchamiFonts& fonts, Progress& progress);

}  // namespace pexira::publishing
