// Reading Panchami text files: lines, Latin text, the Panchami pairs, the
// rehyphenation of the whole document and cancelling.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "publishing/panchami_import.h"
#include "tests/publishing/publishing_test_util.h"

namespace pexira::publishing {
namespace {

using test::hex;
using test::hexCodes;

// These are the fonts the import gives to Malayalam and to Latin runs. Both are at 14 points, and
// runsOf checks that size on every run it reads.
const CharFormat kMl{u"ML-Pexira", 14};
const CharFormat kEn{u"Times New Roman", 14};
const PanchamiFonts kFonts{kMl, kEn};

// A run is reduced to its text in hex and its font name, so a whole run list can be checked with
// one EXPECT_EQ. The defaulted == compares both fields.
struct RunView {
    std::string text;  // hex
    std::u16string font;
    bool operator==(const RunView&) const = default;
};

// This lets gtest print a RunView when a check fails. The font name is narrowed one char16_t at a
// time, which keeps the ASCII names used here readable.
void PrintTo(const RunView& r, std::ostream* os) {
    *os << "{" << r.text << ", " << std::string(r.font.begin(), r.font.end()) << "}";
}

// Runs are read in document order. The size check sits inside the loop, so a wrong size is
// reported at the run where it occurs.
std::vector<RunView> runsOf(const RichText& doc) {
    std::vector<RunView> runs;
    for (const RichText::Run& run : doc.runs()) {
        EXPECT_EQ(run.format->pointSize, 14);
        runs.push_back({hex(doc.text().substr(run.start, run.length)), run.format->fontName});
    }
    return runs;
}

std::string goldenFile() {
    // The file is read in binary mode so that its CR LF bytes reach the import unchanged. A file
    // that fails to open yields an empty string, and the size check in the first test catches
    // that.
    std::ifstream in(PEXIRA_PUBLISHING_DATA "/two_lines.pan", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// This imports without inserting. "<cancelled>" stands for an empty result and can never equal a
// hex string.
std::string textOf(std::string_view bytes) {
    SilentProgress progress;
    const std::optional<RichText> doc = ImportPanchami(bytes, kFonts, progress);
    return doc ? hex(doc->text()) : "<cancelled>";
}

// "Ab^" 82 F4+EB 12 CR LF, DD+E8 E8 "0zy" LF.
TEST(PanchamiImport, TwoLineFileStartsWithAnEmptyLine) {
    const std::string file = goldenFile();
    ASSERT_EQ(file.size(), 16u);
    SilentProgress progress;
    const std::optional<RichText> doc = ImportPanchami(file, kFonts, progress);
    ASSERT_TRUE(doc);
    // The file's own text starts at the second run. The Malayalam-font line end before it is the
    // empty first line, and "^" has become 2D inside the Latin run.
    EXPECT_EQ(runsOf(*doc), (std::vector<RunView>{
                                {"0D 0A", kMl.fontName},
                                {"41 62 2D", kEn.fontName},
                                {"43 C7 20 0D 0A CF 76 5B 30 7A", kMl.fontName},
                                {"79", kEn.fontName},
                            }));
    // A single import opens and closes exactly one progress scope and leaves no message.
    EXPECT_EQ(progress.begins, 1);
    EXPECT_EQ(progress.status, kImportingPanchamiStatus);
    EXPECT_EQ(progress.finishes, 1);
    EXPECT_TRUE(progress.message.empty());
}

TEST(PanchamiImport, InsertedFileIsRehyphenatedWithTheDocument) {
    SilentProgress progress;
    // The file is inserted at 0 into an empty document, replacing nothing, and then the whole
    // document is rehyphenated. That is why marks appear here that the plain import does not add.
    const std::optional<RichText> doc = insertPanchami(RichText(), 0, 0, goldenFile(), kFonts, progress);
    ASSERT_TRUE(doc);
    // Marks only inside Malayalam runs: C-Ç and v-[.
    EXPECT_EQ(hex(doc->text()), "0D 0A 41 62 2D 43 2D C7 20 0D 0A CF 76 2D 5B 30 7A 79");
    EXPECT_EQ(doc->formatAt(6).fontName, kMl.fontName);
    EXPECT_EQ(progress.begins, 1);
    EXPECT_EQ(progress.finishes, 1);

    // In place of a selection, the text around it rehyphenated too.
    RichText around = RichText::plain(hexCodes("6B 6B 49 6B 6B"), kMl);
    // "\xDD" replaces the one code at position 2, the 49. The result shows the new line end and
    // code, plus marks between the untouched 6B codes on both sides: the text around the insertion
    // is rehyphenated too.
    const std::optional<RichText> inserted = insertPanchami(around, 2, 1, "\xDD", kFonts, progress);
    ASSERT_TRUE(inserted);
    EXPECT_EQ(hex(inserted->text()), "6B 2D 6B 0D 0A 5F 2D 6B 2D 6B");
}

TEST(PanchamiImport, LinesAndCodes) {
    const struct {
        const char* name;
        std::string_view file;
        const char* text;
    } cases[] = {
        {"empty file: one empty line", "", "0D 0A"},
        {"a final line end starts no line", "\r\n", "0D 0A"},
        {"two empty lines", "\r\n\r\n", "0D 0A 0D 0A"},
        {"CR, LF and CR LF each end a line", "a\rb\nc\r\nd", "0D 0A 61 0D 0A 62 0D 0A 63 0D 0A 64"},
        {"LF then CR: two line ends", "a\n\rb", "0D 0A 61 0D 0A 0D 0A 62"},
        {"NULs are dropped", std::string_view("a\0b", 3), "0D 0A 61 62"},
        {"a pair never spans a line end", "\xDD\r\n\xE8", "0D 0A 5F 0D 0A 76 5B"},
        {"a pair code last in the file", "\xF4", "0D 0A 69"},
        {"the Panchami pair before the PML one", "\xDD\xE8", "0D 0A CF"},
        {"codes below A and above y are glyphs", "@z{", "0D 0A 40 7A 7B"},
        {"^ is a hyphen", "^^", "0D 0A 2D 2D"},
    };
    for (const auto& c : cases) EXPECT_EQ(textOf(c.file), c.text) << c.name;
}

TEST(PanchamiImport, CancelChangesNothing) {
    // These are 5000 identical Panchami bytes, enough that the import reports progress thousands
    // of times.
    const std::string big(5000, '\xC1');
    for (bool inserting : {false, true}) {
        SilentProgress early;
        // Cancelling after ten reports stops both the import and the insertion early. Neither
        // returns a document, and neither leaves the progress scope open.
        early.cancelAfterReports(10);
        EXPECT_FALSE(inserting ? insertPanchami(RichText(), 0, 0, big, kFonts, early)
                               : ImportPanchami(big, kFonts, early));
        EXPECT_FALSE(early.busy());
    }

    // The scan reports each of its 5001 codes and once more at the end, so a
    // cancel at the 5010th report comes in the rehyphenation after it: that
    // drops the import as well.
    SilentProgress scanOnly;
    scanOnly.cancelAfterReports(5010);
    // The same limit lets a plain import finish, so only the work that insertPanchami does after
    // the scan reaches the cancelling report.
    EXPECT_TRUE(ImportPanchami(big, kFonts, scanOnly));
    SilentProgress late;
    late.cancelAfterReports(5010);
    EXPECT_FALSE(insertPanchami(RichText(), 0, 0, big, kFonts, late));
    EXPECT_FALSE(late.busy());
}

}  // namespace
}  // namespace pexira::publishing
