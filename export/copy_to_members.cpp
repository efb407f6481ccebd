// The "Copy to..." entries 6 to 23: their texts, tables and choices.
#include <algorithm>

#include "export/copy_to_font.h"
#include "export/target_tables.h"

namespace pexira {
namespace {

// Short names for the trailing fields of the member rows below.
constexpr auto Plain = SelectionForm::PlainText;
constexpr auto Exact = FontTest::ExactCase;
constexpr auto Folded = FontTest::FoldedCase;
constexpr auto Rich = SelectionForm::RichText;

// Joined to most final messages by literal concatenation; its leading space lets it follow the "!"
// or "." directly.
#define PASTE_THE u" Paste the\r\nconverted text wherever you want!"

std::vector<CopyToMember> buildMembers() {
    // Each row fills CopyToMember by aggregate initialisation in field order: id, cliName,
    // caption, busyText, message, countPrefix, conversion and table, then optionally dropsUncoded,
    // fontTest, selection, afterPass and corrects. Fields left out keep their defaults. Manorama
    // is the only row that drops uncoded characters. Oldmal reuses akhilaTable. Matweb has no
    // table because copyToFont dispatches it to ml2Matweb before calling table(). Matweb also sets
    // corrects to false. Shreelipi and Matweb take a selection as plain text. Panchami, PML and
    // Matweb test font names exactly. Thoolika alone has an after-pass. Aarati, Akhila and Oldmal
    // are the rows with a count prefix.
    std::vector<CopyToMember> members{
        {"copy6", "eg", u"&6. EG / KV Series", u"Please wait.... Converting to EG/KV Series",
         u"Converted to EG/KV Series!", u"", Conversion::Glyphs, egTable},
        {"copy7", "mlb", u"&7. MLB-TTRevathi", u"Please wait.... Converting to MLB Series",
         u"Converted to MLB Series!" PASTE_THE, u"", Conversion::Glyphs, mlbTable},
        {"copy8", "mlw", u"&8. MLW-TTRevathi", u"Please wait.... Converting to MLW Series",
         u"Converted to MLW Series!" PASTE_THE, u"", Conversion::Glyphs, mlwTable},
        {"copy9", "manorama", u"&9. Manorama", u"Please wait.... Converting to Manorama",
         u"Converted to Manorama!" PASTE_THE, u"", Conversion::Glyphs, manoramaTable, true},
        {"copy10", "shreelipi", u"&10. Shreelipi (512 or 502)", u"Please wait.... Converting to Shreelipi",
         u"Converted to Shreelipi!" PASTE_THE, u"", Conversion::Glyphs, shreelipiTable, false, Folded, Plain},
        {"copy11", "anagha", u"&11. Anagha", u"Please wait.... Converting to Anagha",
         u"Converted to Anagha!" PASTE_THE, u"", Conversion::Glyphs, anaghaTable},
        {"copy12", "matweb", u"&12. Matweb", u"Please wait.... Converting to Matweb",
         u"Converted to Matweb!" PASTE_THE, u"", Conversion::Matweb, nullptr, false, Exact, Plain, nullptr, false},
        {"copy13", "panchami", u"&13. Panchami", u"Please wait.... Converting to Panchami",
         u"Converted to Panchami!" PASTE_THE, u"", Conversion::Glyphs, panchamiTable, false, Exact},
        {"copy14", "pml", u"&14. PML-....-CS", u"Please wait.... Converting to PML-...-CS Series",
         u"Converted to PML-...-CS Series!" PASTE_THE, u"", Conversion::Glyphs, pmlTable, false, Exact},
        {"copy15", "thoolika", u"&15. Thoolika", u"Please wait.... Converting to Thoolika",
         u"Converted to Thoolika." PASTE_THE, u"", Conversion::Glyphs, thoolikaTable, false, Folded, Rich,
         thoolikaAfterPass},
        {"copy16", "haritha", u"&16. Haritha", u"Please wait.... Converting to Haritha",
         u"Converted to Haritha." PASTE_THE, u"", Conversion::Glyphs, harithaTable},
        {"copy17", "aarati", u"&17. Aarati", u"Please wait... Converting to Aarati", u"Converted to Aarati!" PASTE_THE,
         u"Please wait... Converting to Aarati.... (", Conversion::Glyphs, aaratiTable},
        {"copy18", "akhila", u"&18. Akhila", u"Please wait.... Converting to Akhila", u"Converted to Akhila!" PASTE_THE,
         u"Please wait... Converting to Akhila.... (", Conversion::Glyphs, akhilaTable},
        {"copy19", "oldmal", u"&19. Oldmal", u"Please wait.... Converting to Oldmal", u"Converted to Oldmal!" PASTE_THE,
         u"Please wait... Converting to Oldmal.... (", Conversion::Glyphs, akhilaTable},
        {"copy20", "mediaone", u"&20. MediaOne", u"Please wait.... Converting to Mediaone Series",
         u"Converted to MediaOne!" PASTE_THE, u"", Conversion::Glyphs, mediaOneTable},
        {"copy21", "baraha", u"&21. Baraha", u"Please wait.... Converting to Baraha Series",
         u"Converted to Baraha!" PASTE_THE, u"", Conversion::Glyphs, barahaTable},
        {"copy22", "jsaroja", u"&22. J*Saroja", u"Please wait.... Converting to J*Saroja Series",
         u"Converted to J*Saroja!" PASTE_THE, u"", Conversion::Glyphs, jSarojaTable},
        {"copy23", "kerala", u"&23. Kerala", u"Please wait.... Converting to Kerala", u"Converted to Kerala!" PASTE_THE,
         u"", Conversion::Glyphs, keralaTable},
    };
    // EG/KV puts the editor's caret back where it was.
    members.front().keepsCaret = true;
    return members;
}

#undef PASTE_THE

}  // namespace

// Built once, on the first call, as a function-local static, so the pointers and references the
// lookups return stay valid for the rest of the program.
const std::vector<CopyToMember>& copyToMembers() {
    static const std::vector<CopyToMember> members = buildMembers();
    return members;
}

// A linear search over the members; an unknown id gives null. The ids are all distinct, so at most
// one member matches.
const CopyToMember* copyToMemberById(std::string_view id) {
    const auto& all = copyToMembers();
    const auto it = std::find_if(all.begin(), all.end(), [&](const CopyToMember& m) { return m.id == id; });
    return it == all.end() ? nullptr : &*it;
}

// The same search by command-line name, for example "manorama" gives the copy9 member. The
// comparison is exact, so "Manorama" matches nothing.
const CopyToMember* copyToMemberByCliName(std::string_view name) {
    const auto& all = copyToMembers();
    const auto it = std::find_if(all.begin(), all.end(), [&](const CopyToMember& m) { return m.cliName == name; });
    return it == all.end() ? nullptr : &*it;
}

}  // namespace pexira
