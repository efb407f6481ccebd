// Mono and MBI text back to ML-TT: the table, the look-ahead rules alone and
// chained, the modes' differences, and the FML substitutions.
#include <gtest/gtest.h>

#include "publishing/mono_paste.h"
#include "tests/publishing/publishing_test_util.h"

namespace pexira::publishing {
namespace {

using test::hex;
using test::hexCodes;

// Each case is written as space-separated hex. The helper reads it into codes, runs monoToMl and
// writes the result back as hex, so every check compares two hex strings. A case that names no
// mode tests the Mono table.
std::string paste(std::string_view codes, PasteMode mode = PasteMode::Mono) {
    return hex(monoToMl(hexCodes(codes), mode));
}

TEST(MonoPaste, SingleCodesFollowTheGrid) {
    // Each case is one code, or the CR LF pair, read alone. A code can come back as itself, as
    // another code, as up to five codes, or as nothing: "3E" gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"00", "00"},       {"0D 0A", "0D 0A"}, {"22", "41"},      {"2A", "2A"},    {"3E", ""},
        {"40", "45"},       {"43", "2A"},       {"46", "2F"},      {"64", "65"},    {"6F", "76"},
        {"7B", "7B 5F"},    {"80", "65 76 A1"}, {"81", "81"},      {"A0", "A0"},    {"AC", "6A 76 49 72"},
        {"BA", "58 76 5C"}, {"C3", "6A 76 7B 5D"}, {"CA", "28"},   {"D5", "5C 70"}, {"E7", "4B 76 5A 76 5B"},
        {"E8", "E8"},       {"F0", "6B 76 7B 58"}, {"F5", "F5"},   {"FF", "7B DE"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(paste(in), out) << in;
}

// Each of these nine codes must give a different result in MBI than in Mono. The EXPECT_NE keeps a
// case from passing only because both modes agree.
TEST(MonoPaste, MbiReadsNineCodesOtherwise) {
    const std::pair<const char*, const char*> cases[] = {
        {"26", "65 76 A1"}, {"3E", "3E"}, {"43", "B4"}, {"46", "C4"}, {"CA", "C8"},
        {"CB", "7B 4C"},    {"D5", "D2"}, {"E8", "73"}, {"F5", "A4"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(paste(in, PasteMode::Mbi), out) << in;
        EXPECT_NE(paste(in, PasteMode::Mono), out) << in;
    }
    // A code outside the nine, such as 40, reads the same in both modes.
    EXPECT_EQ(paste("40", PasteMode::Mbi), "45");
}

TEST(MonoPaste, LookAheadRules) {
    const std::pair<const char*, const char*> cases[] = {
        // 1. The pair marker.
        {"4E 81", "A8"}, {"5F 81", "BA"}, {"62 81", "BF"}, {"65 81", "C6"}, {"61 81", "61 81"},
        // 2-4. A pair, and the second code alone.
        {"57 AF", "AE"}, {"AF", "76 57"}, {"49 AF", "49 76 57"},
        {"5D B6", "B8"}, {"B6", "76 5D"},
        {"68 B7", "CA"}, {"B7", "76 6B"},
        // 5. BD after a code.
        {"49 BD", "A2"}, {"4B BD", "A5"}, {"5D BD", "B9"}, {"5F BD", "BB"}, {"61 BD", "BE"},
        {"64 BD", "C3"}, {"66 BD", "C7"}, {"68 BD", "C9"}, {"69 BD", "CB"}, {"5E BD", "5E 76 66"},
        {"78 BD", "B5 76 66"}, {"BD", "76 66"}, {"BD BD", "76 66 76 66"},
        // Chained: the code read first decides, "next" moves on.
        {"5D B6 BD", "B9"}, {"68 B7 BD", "C9"}, {"4E 81 BD", "A8 76 66"}, {"57 AF BD", "AE 76 66"},
        {"5F 81 BD", "BB"},
        // Rules never look past the end.
        {"4E", "4E"}, {"5D", "5D"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(paste(in), out) << in;
}

// The two modes use different markers. In MBI, 3E after the first code makes the pair and 81 does
// not. In Mono the same 3E is dropped, because the grid maps it to nothing, so "4E 3E" gives "4E".
TEST(MonoPaste, EachModeHasItsPairMarker) {
    EXPECT_EQ(paste("4E 81", PasteMode::Mbi), "4E 81");
    EXPECT_EQ(paste("4E 3E", PasteMode::Mbi), "A8");
    EXPECT_EQ(paste("4E 3E", PasteMode::Mono), "4E");
}

TEST(MonoPaste, CharactersWithoutAByteReadAsQuestionMarks) {
    // U+0D15 has no code in the table, so it becomes 3F; the 'a' after it keeps its code 61.
    EXPECT_EQ(hex(monoToMl(u"\u0D15a", PasteMode::Mono)), "3F 61");
}

TEST(MonoPaste, ReportsEveryPositionAndCountsInBothModes) {
    // Pairs consume two codes: the positions reported still reach the end.
    const MlText text = hexCodes("4E 81 61 BD 3E 78 BD");
    // The input holds seven codes, and two of them form a pair that is read in one step. Progress
    // must still end at 7 of 7 in each mode. The status keeps the first report's "(1 / 7)" and not
    // the scope's "busy", and passing a progress object must not change the result.
    for (PasteMode mode : {PasteMode::Mono, PasteMode::Mbi}) {
        SilentProgress progress;
        ProgressScope scope(progress, u"busy");
        EXPECT_EQ(monoToMl(text, mode, progress), monoToMl(text, mode));
        EXPECT_EQ(progress.status, u"Please wait... Converting from Mono.... (1 / 7)");
        EXPECT_EQ(progress.done(), 7u);
        EXPECT_EQ(progress.total(), 7u);
    }
}

TEST(FmlPaste, SixSubstitutions) {
    // fmlToMl replaces only the six codes EF to F4. The EE and 41 after them pass unchanged.
    EXPECT_EQ(hex(fmlToMl(hexCodes("EF F0 F1 F2 F3 F4 EE 41"))), "AD C2 C3 B7 B6 A9 EE 41");
}

}  // namespace
}  // namespace pexira::publishing
