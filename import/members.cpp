/*
 * Holds the fixed table of "Paste from..." members, entries 6 to 42 in menu order, and the three
 * ways to reach them: the whole list, the member of a menu entry, and the member of a pexira-cli
 * name. Each row fills a Member in field order. The table is a const array at namespace scope, so
 * the pointers the finders return stay valid for the whole run. Lookup members point at a
 * LookupSpec from tables.h and leave the replacement function null. The replacement members
 * (entries 6, 35 and 37) do the reverse, with a look-ahead of 0.
 */
#include "import/members.h"

#include <array>

#include "import/tables.h"

namespace pexira::import {
namespace {

using R = Route;
using C = Conversion;
// F, K and X all hold true and o holds false. The three true names differ only so that each column
// of the table shows which flag it sets. The compiler cannot tell them apart, so a row must still
// put each one in its own column.
constexpr bool F = true;   // Malayalam font first
constexpr bool K = true;   // keeps selection
constexpr bool X = true;   // Corrections
constexpr bool o = false;

// entry, caption, busy text, pexira-cli name, route, conversion, look-ahead,
// count prefix, Malayalam font first, keeps selection, Corrections, lookup,
// replacements; then, where set, keeps partial, rehyphenates, PML form.
const std::array<Member, 37> kMembers = {{
    {6, "&6. EG Series", u"Please wait.... Converting from EG Series", "eg", R::EightBit, C::TextReplacements, 0, u"", o, o, o, nullptr, tables::egSeries},
    {7, "&7. Manorama", u"Please wait... Converting from Manorama.", "manorama", R::EightBit, C::Lookup, 2, u"", o, o, X, &tables::manorama, nullptr},
    {8, "&8. Panchari", u"Please wait... Converting from Panchari.", "panchari", R::EightBit, C::Lookup, 2, u"", o, o, X, &tables::panchari, nullptr},
    {9, "&9. MLW-TTRevathi", u"Please wait... Converting from MLW.", "mlw", R::EightBit, C::Lookup, 1, u"", o, K, o, &tables::mlw, nullptr},
    {10, "&10. MLB-TTRevathi", u"Please wait... Converting from MLB.", "mlb", R::EightBit, C::Lookup, 1, u"", o, K, o, &tables::mlb, nullptr},
    {11, "11. &MLBW-Revathi", u"Please wait... Converting from MLBW.", "mlbw", R::EightBit, C::Lookup, 1, u"", o, K, o, &tables::mlbw, nullptr},
    {12, "12. &Thoolika", u"Please wait... Converting from Thoolika.", "thoolika", R::EightBit, C::Lookup, 1, u"", o, K, o, &tables::thoolika, nullptr},
    {13, "13. &Kalakaumadi", u"Please wait... Converting from Kalakaumudi.", "kalakaumudi", R::EightBit, C::Lookup, 1, u"", o, K, o, &tables::kalakaumudi, nullptr},
    {14, "14. &Chowara", u"Please wait... Converting from Chowara.", "chowara", R::EightBit, C::Lookup, 2, u"", F, K, o, &tables::chowara, nullptr},
    {15, "&15. Shreelipi (Shree5...)", u"Please wait... Converting from Shreelipi.", "shreelipi5", R::EightBit, C::Lookup, 2, u"", o, K, o, &tables::shreelipi5, nullptr},
    {16, "&16. Shreelipi (Shree-Mal-...)", u"Please wait... Converting from Shreelipi.", "shreelipi", R::EightBit, C::Lookup, 2, u"", o, o, X, &tables::shreelipi, nullptr},
    {17, "17. &Anagha", u"Please wait... Converting from Anagha.", "anagha", R::EightBit, C::Lookup, 2, u"", F, K, o, &tables::anagha, nullptr},
    {18, "18. Kerala", u"Please wait... Converting from Kerala.", "kerala", R::EightBit, C::Lookup, 2, u"", o, o, X, &tables::kerala, nullptr},
    {19, "19. Matweb", u"Please wait... Converting from Matweb.", "matweb", R::EightBit, C::Lookup, 3, u"", o, K, o, &tables::matweb, nullptr},
    {20, "20. Malayalam", u"Please wait... Converting from Malayalam.", "malayalam", R::EightBit, C::Lookup, 2, u"", o, o, X, &tables::malayalam, nullptr},
    {21, "21. Malayalam Abe", u"Please wait... Converting from MalayalamAbe.", "malayalam-abe", R::EightBit, C::Lookup, 2, u"", o, o, X, &tables::malayalamAbe, nullptr},
    {22, "22. &Jacobs Malayalam", u"Please wait... Converting from Jacobs Malayalam.", "jacobs", R::EightBit, C::Lookup, 2, u"", F, o, X, &tables::jacobs, nullptr},
    {23, "23. &Panchami", u"Please wait... Converting from Panchami.", "panchami", R::EightBit, C::Pml, 2, u"", o, o, o, &tables::panchami, nullptr, true, true, PmlForm::Panchami},
    {24, "24. P&ML-....-CS", u"Please wait... Converting from  PML-...-CS Series", "pml", R::EightBit, C::Pml, 2, u"", o, o, o, &tables::pml, nullptr, true, true, PmlForm::Pml},
    {25, "25. P&rakash", u"Please wait... Converting from Prakash.", "prakash", R::EightBit, C::Lookup, 2, u"", o, K, o, &tables::prakash, nullptr},
    {26, "26. J*Saroja", u"Please wait... Converting from J*Saroja.", "jsaroja", R::EightBit, C::Lookup, 1, u"", o, K, o, &tables::jsaroja, nullptr},
    {27, "27. J*Mlm*Jaya", u"Please wait... Converting from J*Mlm*Jaya.", "jaya", R::EightBit, C::Lookup, 1, u"", o, K, o, &tables::jaya, nullptr},
    {28, "28. Haritha", u"Please wait... Converting from Haritha.", "haritha", R::EightBit, C::Lookup, 1, u"", o, K, o, &tables::haritha, nullptr},
    {29, "29. Aarati", u"Please wait... Converting from Aarati.", "aarati", R::Unicode, C::Lookup, 2, u"Please wait... Converting from Aarati.... (", F, o, X, &tables::aarati, nullptr},
    {30, "30. Akhila", u"Please wait... Converting from Akhila.", "akhila", R::Unicode, C::Lookup, 2, u"Please wait... Converting from Akhila.... (", F, o, X, &tables::akhila, nullptr},
    {31, "31. OldMal", u"Please wait... Converting from OldMal.", "oldmal", R::Unicode, C::Lookup, 2, u"Please wait... Converting from Oldmal.... (", F, o, X, &tables::oldMal, nullptr},
    {32, "32. APS-EML-L-ML-...", u"Please wait... Converting from APS-EML-L-ML Series.", "aps-eml", R::EightBit, C::Lookup, 1, u"", F, K, o, &tables::apsEml, nullptr},
    {33, "33. RE_iNFOM-Kaveri", u"Please wait... Converting from RE_iNFOM-Kaveri.", "kaveri", R::Unicode, C::Lookup, 1, u"Please wait... Converting from RE_iNFOM-Kaveri.... (", F, o, X, &tables::kaveri, nullptr},
    {34, "34. MLRevathi", u"Please wait... Converting from MLRevathi.", "mlrevathi", R::Unicode, C::Lookup, 1, u"", o, K, o, &tables::mlRevathi, nullptr},
    {35, "35. ML-TTKarthika", u"Please wait... Converting from ML-TTKarthika.", "karthika", R::RichText, C::DocumentReplacements, 0, u"", o, o, o, nullptr, tables::karthika},
    {36, "36. Akruti", u"Please wait... Converting from Akruti.", "akruti", R::Unicode, C::Lookup, 1, u"Please wait... Converting from Akruti.... (", F, o, X, &tables::akruti, nullptr},
    {37, "37. Vaartha", u"Please wait.... Converting from Vaartha Series", "vaartha", R::EightBit, C::TextReplacements, 0, u"", o, o, o, nullptr, tables::vaartha},
    {38, "38. MYM Plassery ", u"Please wait... Converting from MYM-Plassery", "plassery", R::Unicode, C::Lookup, 2, u"Please wait... Converting from MYM-Plassery.... (", F, o, X, &tables::plassery, nullptr},
    {39, "39. Lalit", u"Please wait... Converting from Lalit.", "lalit", R::Unicode, C::Lookup, 1, u"Please wait... Converting from Lalit.... (", F, o, X, &tables::lalit, nullptr},
    {40, "40. MLP_ Series", u"Please wait... Converting from MLP_ Series.", "mlp", R::EightBit, C::Lookup, 2, u"", o, K, o, &tables::mlp, nullptr},
    {41, "41. PonniB", u"Please wait... Converting from PonniB.", "ponnib", R::Unicode, C::PonniB, 1, u"Please wait... Converting from PonniB.... (", o, o, o, &tables::ponniB, nullptr},
    {42, "42. Malayalee 1", u"Please wait... Converting from Malayalee.", "malayalee", R::Unicode, C::Lookup, 2, u"Please wait... Converting from Malayalee.... (", F, o, X, &tables::malayalee, nullptr},
}};

}  // namespace

// Drops every "&", not only the one before the access key, so "&10. MLB-TTRevathi" gives "10.
// MLB-TTRevathi".
std::string Member::title() const {
    std::string out;
    for (char c : caption) {
        if (c != '&') out += c;
    }
    return out;
}

// The span covers all 37 rows, the count of entries 6 to 42. A row left out of the braces would
// still compile: it would be value-initialized, with entry 0, empty strings and null pointers.
std::span<const Member> members() { return kMembers; }

// A linear scan that returns the first row with the entry, and null for a number no row carries,
// such as 5 or 43.
const Member* memberOfEntry(int entry) {
    for (const Member& m : kMembers) {
        if (m.entry == entry) return &m;
    }
    return nullptr;
}

// An empty name is refused up front, so a member whose cliName is empty (one that has no format
// name yet) can never be found this way. Other names must match exactly, case included.
const Member* memberOfCliName(std::string_view name) {
    if (name.empty()) return nullptr;
    for (const Member& m : kMembers) {
        if (m.cliName == name) return &m;
    }
    return nullptr;
}

}  // namespace pexira::import
