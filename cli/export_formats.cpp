#include "cli/export_formats.h"

#include <string>

#include "cli/terminal_progress.h"
#include "export/copy_to_font.h"
#include "export/correct_chandrakala.h"
#include "export/matweb.h"
#include "text/mltext.h"

namespace pexira::cli {
namespace {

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

std::string writeMember(const CopyToMember& member, const RichText& document, Progress& progress, Notes& notes) {
    return bytesOf(convertDocument(document, member, false, progress), notes);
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

}  // namespace

// One format a member of the registry, in menu order; Matweb's page follows them.
std::vector<Format> exportFormats() {
    std::vector<Format> formats;
    for (const CopyToMember& member : copyToMembers()) {
        const auto write = [&member](const RichText& document, const ConvertOptions&, Progress& progress,
                                     Notes& notes) { return writeMember(member, document, progress, notes); };
        formats.push_back(Format{member.cliName,
                                 "the Convert > Copy to... entry \"" + captionText(member.caption) +
                                     "\" for the whole document (8-bit text)",
                                 nullptr, write});
    }
    formats.push_back({"matweb-html",
                       "the Convert > Copy to... entry \"12. Matweb\" with Open in Browser: the HTML page in the "
                       "Matweb font (single-byte, charset x-user-defined)",
                       nullptr, writeMatwebPage, "html"});
    return formats;
}

}  // namespace pexira::cli
