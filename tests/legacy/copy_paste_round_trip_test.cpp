// Each "Copy to..." target read back by its own "Paste from..." entry, one
// ML-TT glyph at a time. The two directions are separate tables, so a slip in
// either shows here as a glyph that no longer comes back (or one that newly
// does). The glyphs listed below are the ones the two tables do not carry:
// the legacy font has no glyph of its own for them, the paste side reads the
// written byte as another glyph, or a cluster comes back spelt out in another
// order.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "export/copy_to_font.h"
#include "import/members.h"
#include "text/mltext.h"
#include "tests/legacy/legacy_documents.h"

namespace pexira::legacy {
namespace {

struct Losses {
    std::string_view target;  // the copy-to and paste-from name
    std::string_view codes;   // ML-TT codes in hex that do not come back
};

const Losses kKnownLosses[] = {
    {"eg", "7C AD"},  // AD is written "@", and the paste reads "|" as AD
    {"mlb", "4C 51 A4 D3 D5"},
    {"mlw", ""},
    {"manorama", "7C 7D A5 D3"},
    {"kerala", ""},
    {"shreelipi", "7C 7D"},
    {"anagha", "54 7C 7D AC C1 C3"},
    {"matweb", ""},
    {"panchami", "54 E1"},
    {"pml", "54 E1"},
    {"thoolika", "7C 7D A2 A5 B9 BB BE C7 C9 CA CB CD"},
    {"haritha", "7C 7D CD"},
    // the bytes 83, 87 and 99 reach the paste as the Windows-1252 characters
    // "ƒ", "‡" and "™", which it has no rules for
    {"aarati", "56 CB CC DC"},
    {"akhila", "56 CB CC DC"},
    {"oldmal", "56 CB CC DC"},
    // many ligatures are written as their own ML-TT code, which J*Saroja has
    // for other glyphs
    {"jsaroja", "78 7C 7D C9 CB CC CD CF D1 D2 D3 D4 D6 D7 D8 D9 DA DB DC DD DE DF E1 E3"},
};

std::set<int> codesOf(std::string_view hex) {
    std::set<int> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 3) out.insert(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

// Codes in hex, "?" for a character that has none.
template <typename Codes>
std::string hexList(const Codes& codes) {
    std::string out;
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (const int code : codes) {
        if (!out.empty()) out += ' ';
        if (code < 0 || code > 0xFF) {
            out += '?';
            continue;
        }
        out += kDigits[code >> 4];
        out += kDigits[code & 15];
    }
    return out;
}

// The glyph codes of ML-TT: letters, signs and the ligatures.
std::set<int> glyphsLost(std::string_view name) {
    const CopyToMember& target = *copyToMemberByCliName(name);
    const import::Member& member = *import::memberOfCliName(name);
    std::set<int> lost;
    const auto check = [&](int code) {
        // A sign is written with KA: before it, or after a pre-base sign.
        const char16_t ka = charOfCode(0x49), c = charOfCode(static_cast<std::uint8_t>(code));
        std::u16string text(1, c);
        if (code == 0x73 || code == 0x74 || code == 0x7B) text += ka;
        else if (code >= 0x6D && code <= 0x7D) text.insert(text.begin(), ka);
        RichText glyph;
        glyph.append(text, test::kMalayalam);
        const std::u16string legacy = test::copyTo(glyph, target);
        if (test::unicodeOf(test::pastedByHand(member, legacy)) != test::unicodeOf(glyph)) lost.insert(code);
    };
    for (int code = 0x41; code <= 0x7D; ++code) check(code);
    for (int code = 0xA1; code <= 0xED; ++code) check(code);
    return lost;
}

TEST(CopyPasteRoundTrip, EveryGlyphComesBackExceptTheKnownLosses) {
    for (const Losses& target : kKnownLosses) {
        EXPECT_EQ(hexList(glyphsLost(target.target)), hexList(codesOf(target.codes))) << target.target;
    }
}

// Whole syllables: what each pair of tables makes of the letters and clusters
// that it does not carry, as ML-TT codes.
TEST(CopyPasteRoundTrip, SyllablesTheTablesDoNotCarry) {
    struct Case {
        std::string_view target;
        std::u16string_view unicode;
        std::string_view back;  // ML-TT in hex
    };
    const Case cases[] = {
        {"eg", u"\u0D23\u0D4D\u0D1F", "40"},                              // NNA TTA, "@"
        {"mlb", u"\u0D18", "55"},                                          // GHA as DDA
        {"mlb", u"\u0D1D", "4A"},                                          // JHA as KHA
        {"mlb", u"\u0D17\u0D4D\u0D17", "A3"},                              // GA GA as KA SSA
        {"mlb", u"\u0D1C\u0D4D\u0D1C", "D6"},                              // JA JA comes back
        {"anagha", u"\u0D32\u0D4D\u0D32", "65 7D"},                        // LA LA as LA + YA UU sign
        {"anagha", u"\u0D20", "77"},                                       // TTHA as anusvara
        {"thoolika", u"\u0D38\u0D4D\u0D38", "6B 76 6B"},                   // SA SA spelt out
        {"thoolika", u"\u0D36\u0D4D\u0D36\u0D47", "74 69 76 69"},          // EE sign before the cluster
        {"jsaroja", u"\u0D03", "C8"},                                      // visarga as SHA SHA
        {"jsaroja", u"\u0D38\u0D4D\u0D25", "B7"},                          // SA THA as NA MA
        {"jsaroja", u"\u0D24\u0D4D\u0D2E", "27 27"},                       // TA MA as quotes
        {"jsaroja", u"\u0D28\u0D4D\u0D27", "B4"},                          // NA DHA as NA TA
        {"manorama", u"\u0D37\u0D4D\u0D1F\u0D4D\u0D30", "7B 6A 76 53"},    // the RA sign before the spelt cluster
        {"kerala", u"\u0D37\u0D4D\u0D1F\u0D4D\u0D30", "7B 6A 76 53"},
        {"akhila", u"\u0D38\u0D4D\u0D31\u0D4D\u0D31", "83"},             // SA RRA RRA as "ƒ"
        {"matweb", u"\u0D37\u0D4D\u0D23", "6A 76 5C"},                     // SSA NNA as SSA NA
        {"pml", u"\u0D20", "7E"},                                          // TTHA as "~"
        {"panchami", u"\u0D20", "7E"},
    };
    for (const Case& c : cases) {
        const std::u16string legacy = test::copyTo(test::mlttOf(c.unicode), *copyToMemberByCliName(c.target));
        const std::u16string back = test::pastedByHand(*import::memberOfCliName(c.target), legacy).text();
        std::vector<int> codes;
        for (const char16_t ch : back) codes.push_back(codeOfChar(ch));
        EXPECT_EQ(hexList(codes), c.back) << c.target << " " << encodeUtf8(std::u16string(c.unicode));
    }
}

}  // namespace
}  // namespace pexira::legacy
