/*
 * Checks copyToFont, which rewrites the Malayalam-font characters of a RichText as the codes of
 * one member of copyToMembers and passes text in other fonts through unchanged. Most checks go
 * through convert, which finds a member by its command-line name, runs it with a SilentProgress
 * and gives the output as hex, or "cancelled". The EdgeCases table, with sources built by Doc,
 * pins each kind of rule a member may have. Later tests cover characters without a code, the
 * allMalayalam option, the busy text and position count, and cancelling.
 */
#include "export/copy_to_font.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/export/export_test_util.h"

namespace pexira {
namespace {

using test::codes;
using test::Doc;
using test::hex;

// The two options are allMalayalam and a second flag that is false here. An empty result is
// recorded as a failure and also gives "cancelled".
std::string convert(std::string_view cliName, const RichText& source, bool allMalayalam = false) {
    const CopyToMember* member = copyToMemberByCliName(cliName);
    EXPECT_NE(member, nullptr) << cliName;
    SilentProgress progress;
    const std::optional<MlText> out = copyToFont(source, *member, CopyToOptions{allMalayalam, false}, progress);
    EXPECT_TRUE(out.has_value());
    return out ? hex(*out) : "cancelled";
}

TEST(CopyToFont, MembersInMenuOrder) {
    const auto& members = copyToMembers();
    ASSERT_EQ(members.size(), 18u);
    // Member i must have the id copy6 plus i, so the 18 run from copy6 to copy23. Each must be
    // found again by its cliName, and every member corrects except matweb.
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].id, "copy" + std::to_string(i + 6));
        EXPECT_EQ(copyToMemberByCliName(members[i].cliName), &members[i]);
        EXPECT_EQ(members[i].corrects, members[i].cliName != "matweb");
        if (members[i].conversion == Conversion::Glyphs) members[i].table();  // the data parses
    }
}

struct Case {
    const char* member;
    Doc source;
    const char* expected;
};

TEST(CopyToFont, EdgeCases) {
    const CharFormat mlOld = test::font(u"Ml-Old");
    const Case cases[] = {
        // Manorama: line breaks, the mark, the codes it drops.
        {"manorama", Doc().ml("49 0D 0A 49"), "B5 0D 0A B5"},
        {"manorama", Doc().ml("40 2D 7C 49"), "2D B5"},
        {"manorama", Doc().ml("EF 80 A0 FE FF"), "EB"},
        // English text passes unchanged, whatever its bytes.
        {"manorama", Doc().en(u"@|\u00A9\r\n"), "40 7C A9 0D 0A"},
        {"kerala", Doc().ml("41").en(u"A").ml("41"), "A5 41 A5"},
        // The mark: kept by some tables, dropped by others.
        {"shreelipi", Doc().ml("49 2D 49"), "57 2D 57"},
        {"kerala", Doc().ml("49 2D 49"), "B5 B5"},
        // Two-form tables.
        {"anagha", Doc().ml("C1"), "72 72"},
        {"akhila", Doc().ml("C1"), "C1"},
        {"oldmal", Doc().ml("C1 63"), "C1 3E"},
        {"aarati", Doc().ml("C1 63"), "C1 EA"},
        {"pml", Doc().ml("AF CF 41"), "E8 DD AE 9A C5"},
        {"panchami", Doc().ml("AF CF 41"), "B7 DD E8 C5"},
        // Exact case: "Ml-Old" is English for Panchami, PML and Matweb only.
        {"panchami", Doc().in(mlOld, "41 AF"), "41 AF"},
        {"pml", Doc().in(mlOld, "41"), "41"},
        {"kerala", Doc().in(mlOld, "41"), "A5"},
        {"kerala", Doc().in(test::font(u"mL-x"), "41"), "A5"},
        // Thoolika's after-pass, with and without a mark between.
        {"thoolika", Doc().ml("5E 76 2D 66"), "65 EB"},
        {"thoolika", Doc().ml("5E 76 66 2D 5E 76 66"), "65 EB 2D 65 EB"},
        // The byte substitutions act on Malayalam characters only.
        {"eg", Doc().ml("AD 41").en(u"\u00AD"), "40 41 AD"},
        {"mlw", Doc().en(u"\u00A9").ml("A9 AD B6 B7 C2 C3 41"), "A9 F4 EF F3 F2 F0 F1 41"},
        // Range lists.
        {"mlb", Doc().ml("B0 2D 41 7C"), "98 B8 99 81 7C"},
        {"mediaone", Doc().ml("CE FE"), "A9 D6 B3 2D"},
        {"haritha", Doc().ml("CC 2D"), "6B 76 E2 2D"},
        // Nothing in, nothing out.
        {"kerala", Doc(), ""},
    };
    // The failure message names the member and gives the source text's hex.
    for (const Case& c : cases) EXPECT_EQ(convert(c.member, c.source), c.expected) << c.member << " " << hex(static_cast<const RichText&>(c.source).text());
}

TEST(CopyToFont, CharacterWithoutCode) {
    // Manorama drops what its table does not name; the others pass it.
    RichText withUncoded = RichText::plain(u"I\u0D15I", test::ml());
    // hex writes a character beyond one byte as U+ and its code, as in the Kerala result.
    EXPECT_EQ(convert("manorama", withUncoded), "B5 B5");
    EXPECT_EQ(convert("kerala", withUncoded), "B5 U+0D15 B5");
}

TEST(CopyToFont, PanchamiAndPmlAgreeWithoutAfAndCf) {
    RichText all;
    // Each of the 254 other codes is appended as its own one-character run in the Malayalam font.
    // AF and CF are left out because Panchami and PML convert them differently, as the EdgeCases
    // rows show.
    for (int code = 0; code < 256; ++code) {
        if (code != 0xAF && code != 0xCF) all.append(MlText(1, charOfCode(std::uint8_t(code))), test::ml());
    }
    EXPECT_EQ(convert("panchami", all), convert("pml", all));
    EXPECT_EQ(convert("akhila", all), convert("oldmal", all));
}

TEST(CopyToFont, PlainTextSelectionCountsAsMalayalam) {
    // English-font text passes as it is unless allMalayalam is set. With the flag, "I" becomes 57,
    // as Malayalam 49 does in the shreelipi row of EdgeCases.
    EXPECT_EQ(convert("shreelipi", Doc().en(u"AI")), "41 49");
    EXPECT_EQ(convert("shreelipi", Doc().en(u"AI"), true), "41 57");
}

// A handle whose every step is slow, so that each position is shown.
class SlowProgress final : public Progress {
public:
    // The interval is zero and onPosition sleeps 60 ms. statuses collects the texts given to
    // onBegin and onStatus; the positions themselves are not kept.
    SlowProgress() : Progress(std::chrono::milliseconds(0)) {}
    std::vector<std::u16string> statuses;

protected:
    void onBegin(std::u16string_view s) override { statuses.emplace_back(s); }
    void onStatus(std::u16string_view s) override { statuses.emplace_back(s); }
    void onPosition(std::uint64_t, std::uint64_t) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    void onFinish(std::u16string_view) override {}
};

TEST(CopyToFont, BusyTextAndProgressCount) {
    const RichText source = Doc().ml("41 41").en(u"x");
    SlowProgress progress;
    // Three characters, two Malayalam and one English, give positions out of 3. The first status
    // is the begin text, and the last must reach 3 / 3.
    ASSERT_TRUE(copyToFont(source, *copyToMemberById("copy17"), {}, progress));
    const std::u16string prefix = u"Please wait... Converting to Aarati.... (";
    ASSERT_GE(progress.statuses.size(), 3u);
    EXPECT_EQ(progress.statuses.front(), u"Please wait... Converting to Aarati");
    EXPECT_EQ(progress.statuses[1], prefix + u"1 / 3)");
    EXPECT_EQ(progress.statuses.back(), prefix + u"3 / 3)");

    SilentProgress plain;
    ASSERT_TRUE(copyToFont(source, *copyToMemberById("copy9"), {}, plain));
    // Manorama's busy text has four dots, unlike Aarati's. With SilentProgress no per-position
    // status is counted, so plain.statuses stays 0.
    EXPECT_EQ(plain.status, u"Please wait.... Converting to Manorama");
    EXPECT_EQ(plain.statuses, 0);
}

TEST(CopyToFont, CancelGivesNothing) {
    // Cancelling after ten reports must stop every member with no result, leave the handle not
    // busy and leave its message empty.
    const RichText source = RichText::plain(std::u16string(1000, u'A'), test::ml());
    for (const CopyToMember& member : copyToMembers()) {
        SilentProgress progress;
        progress.cancelAfterReports(10);
        EXPECT_FALSE(copyToFont(source, member, {}, progress)) << member.cliName;
        EXPECT_FALSE(progress.busy());
        EXPECT_EQ(progress.message, u"");
    }
}

}  // namespace
}  // namespace pexira
