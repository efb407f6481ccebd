#include "cli/export_formats.h"

#include <array>
#include <string>
#include <utility>

#include "cli/terminal_progress.h"
#include "export/copy_to_font.h"
#include "export/correct_chandrakala.h"
#include "export/matweb.h"
#include "text/mltext.h"

namespace pexira::cli {
namespace {

// The format names, in menu order (Matweb's page follows Matweb).
constexpr std::array kNames{"eg",     "mlb",     "mlw",      "manorama", "shreelipi", "anagha", "matweb",
                            "panchami", "pml",    "thoolika", "haritha",  "aarati",    "akhila", "oldmal",
                            "mediaone", "baraha", "jsaroja",  "kerala"};

std::string bytesOf(const MlText& text, Notes& notes) {
    std::size_t replaced = 0;
    std::string bytes = bytesOfText(text, &replaced);
    if (replaced > 0) {
        notes.lines.push_back(std::to_string(replaced) +
                              " character(s) without a Windows-1252 byte were written as \"?\"");
    }
    return bytes;
}

// What the entry puts on the clipboard (or in its page) for the whole
// document: corrected first, on a copy, unless the member says otherwise.
MlText convertDocument(const RichText& document, const CopyToMember& member, bool page, Progress& progress) {
    std::optional<MlText> text;
    if (member.corrects) {
        RichText corrected = document;
        correctChandrakala(corrected);
        text = copyToFont(corrected, member, CopyToOptions{false, page}, progress);
    } else {
        text = copyToFont(document, member, CopyToOptions{false, page}, progress);
    }
    if (!text) throw Cancelled();
    return page ? matwebPage(*text) : std::move(*text);
}

template <std::size_t I>
std::string writeMember(const RichText& document, const ConvertOptions&, Progress& progress, Notes& notes) {
    return bytesOf(convertDocument(document, *copyToMemberByCliName(kNames[I]), false, progress), notes);
}

std::string writeMatwebPage(const RichText& document, const ConvertOptions&, Progress& progress, Notes& notes) {
    return bytesOf(convertDocument(document, *copyToMemberByCliName("matweb"), true, progress), notes);
}

// The caption without its "&" marks: "&9. Manorama" → "9. Manorama".
std::string captionText(std::u16string_view caption) {
    std::string text;
    for (char16_t c : caption) {
        if (c != u'&') text += char(c);
    }
    return text;
}

template <std::size_t... I>
std::vector<Format> memberFormats(std::index_sequence<I...>) {
    return {Format{kNames[I],
                   "the Convert > Copy to... entry \"" + captionText(copyToMemberByCliName(kNames[I])->caption) +
                       "\" for the whole document (8-bit text)",
                   nullptr, writeMember<I>}...};
}

}  // namespace

std::vector<Format> exportFormats() {
    std::vector<Format> formats = memberFormats(std::make_index_sequence<kNames.size()>());
    formats.push_back({"matweb-html",
                       "the Convert > Copy to... entry \"12. Matweb\" with Open in Browser: the HTML page in the "
                       "Matweb font (single-byte, charset x-user-defined)",
                       nullptr, writeMatwebPage, "html"});
    return formats;
}

}  // namespace pexira::cli
