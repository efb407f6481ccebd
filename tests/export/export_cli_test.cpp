// pexira-cli's "Copy to..." formats, run as a script runs them.
#include <gtest/gtest.h>

#include "export/copy_to_font.h"
#include "export/correct_chandrakala.h"
#include "export/matweb.h"
#include "richtext/rtf.h"
#include "tests/cli/run_cli.h"
#include "tests/export/export_test_util.h"

namespace pexira {
namespace {

using testing::cli;
using testing::convert;

// Malayalam "Ivv", 9E, a mark, "A" and A9; English "A", "©" and "-"; a
// paragraph break; Malayalam B0; "A" in "Ml-Old" (Malayalam except for the
// exact-case targets).
const QByteArray kMixed =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}{\\f1 ML-Pexira;}{\\f2 Ml-Old;}}"
    "\\f1 Ivv\\'9e-A\\'a9\\f0 A\\'a9-\\par\\f1 \\'b0\\f2 A}";

// Spaced upper-case hex of the bytes, e.g. {0x0D, 0x0A} gives "0D 0A". Failures then print
// readable codes, and WorkedExamples can compare whole outputs with literal strings.
QByteArray hexOf(const QByteArray& bytes) { return bytes.toHex(' ').toUpper(); }

// For each CLI name, the bytes the command line writes must equal what copyToFont produces in
// process for the same parsed document. The in-process result is the reference, so this checks the
// CLI path (lookup by name, the chandrakala step, the byte form) rather than any table's content.
TEST(ExportCli, EveryTargetWritesWhatTheEntryWould) {
    const RichText document = readRtf(kMixed.toStdString(), test::en());
    const char* names[] = {"eg",     "mlb",     "mlw",      "manorama", "shreelipi", "anagha", "matweb",
                           "panchami", "pml",   "thoolika", "haritha",  "aarati",    "akhila", "oldmal",
                           "mediaone", "baraha", "jsaroja", "kerala"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // A name the lookup doesn't know gives null. ASSERT_NE then returns from the whole test
        // body, not just from this iteration, so later names go unchecked.
        const CopyToMember* member = copyToMemberByCliName(name);
        ASSERT_NE(member, nullptr);
        // Each target gets its own copy because correctChandrakala changes its argument in place;
        // correcting the shared document would leak into the next target's reference.
        RichText source = document;
        // The reference corrects only members whose corrects flag is set, so the CLI output is
        // expected to carry the correction for exactly those targets.
        if (member->corrects) correctChandrakala(source);
        SilentProgress progress;
        // Empty options and a progress that is never told to cancel. A nullopt would mean a
        // cancelled run, which the ASSERT below rules out.
        const std::optional<MlText> expected = copyToFont(source, *member, {}, progress);
        ASSERT_TRUE(expected);

        // Runs the CLI with input format "rtf", target name and kMixed, and collects the exit
        // status, stdout and stderr.
        const testing::CliRun run = convert("rtf", name, kMixed);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.out.toStdString(), bytesOfText(*expected));
        // The English text passes unchanged.
        EXPECT_TRUE(run.out.contains("A\xA9-\r\n")) << hexOf(run.out).toStdString();
    }
}

TEST(ExportCli, WorkedExamples) {
    // Traced: the Malayalam A9 becomes F4 (mlwTable()[0xA9] is F4), the English "A©-" stays 41 A9
    // 2D, \par gives 0D 0A, B0 stays B0, and the Ml-Old "A" ends as 41.
    EXPECT_EQ(hexOf(convert("rtf", "mlw", kMixed).out), "49 76 79 70 2D 41 F4 41 A9 2D 0D 0A B0 41");
    // Under manorama the Malayalam "A" becomes A5, as manoramaTable()[0x41] holds, while the
    // English "A©-" after it stays 41 A9 2D.
    EXPECT_EQ(hexOf(convert("rtf", "manorama", kMixed).out), "B5 ED 63 E1 2D A5 46 41 A9 2D 0D 0A 6A A5");
    // Panchami's table matches PML's except at AF and CF, so 0x41 would give C5. A trailing 41
    // therefore shows that the "A" in Ml-Old went through as English for this target.
    EXPECT_EQ(hexOf(convert("rtf", "panchami", kMixed).out).right(2), "41");

    // Each row is {{target, ML-TT input hex}, {"", expected output hex}}, and the second pair's
    // first field is unused. Some outputs are shorter than their inputs: eleven 76 under kerala
    // give only ED ED.
    const std::pair<const char*, const char*> mltt[][2] = {
        {{"manorama", "49 0D 0A 49"}, {"", "B5 0D 0A B5"}}, {{"manorama", "40 2D 7C 49"}, {"", "2D B5"}},
        {{"manorama", "9E"}, {"", "63 E1"}},                {{"anagha", "C1"}, {"", "72 72"}},
        {{"akhila", "C1"}, {"", "C1"}},                     {{"thoolika", "5E 76 2D 66"}, {"", "65 EB"}},
        {{"kerala", "76 76 76 76 76 76 76 76 76 76 76"}, {"", "ED ED"}},
        {{"matweb", "6B 76 2D 49 72"}, {"", "A4"}},         {{"matweb", "49 0D 0A 49"}, {"", "4A 0D 0A 0A 4A"}},
        {{"matweb", "B0"}, {"", "3C"}},                      {{"matweb", "9E"}, {"", "9E"}},
    };
    for (const auto& c : mltt) {
        // Spaces are removed before fromHex, so the rows can keep the spaced form that hexOf
        // prints.
        const QByteArray in = QByteArray::fromHex(QByteArray(c[0].second).replace(' ', ""));
        const testing::CliRun run = convert("mltt", c[0].first, in);
        EXPECT_EQ(run.status, 0);
        // Printing the target and its input identifies the failing row.
        EXPECT_EQ(hexOf(run.out), c[1].second) << c[0].first << " " << c[0].second;
    }
}

TEST(ExportCli, MatwebPage) {
    // The body "J&lt;" traces as 49 giving 4A and B0 giving 3C, the same codes as in the Matweb
    // tests, with the page escaping 3C as &lt;.
    const testing::CliRun run = convert("mltt", "matweb-html", QByteArray::fromHex("49B0"));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "<html>\r\n<head>\r\n"
              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=x-user-defined\">\r\n"
              "</head>\r\n<body> <Font Face=\"Times New Roman\" Size=\"4\">\r\n"
              "<Font Face=\"Matweb\" Size=\"6\">J&lt;\r\n</font></body>\r\n</html>\r\n\r\n");
    const testing::CliRun empty = convert("mltt", "matweb-html", "");
    // Empty input still produces the whole page: the English font tag is followed directly by the
    // two CR LFs that would surround a body.
    EXPECT_TRUE(empty.out.contains("Size=\"4\">\r\n\r\n</font></body>"));
}

TEST(ExportCli, BadInputAndOddCharacters) {
    // Input that isn't RTF must fail with status 1 and write no output at all.
    const testing::CliRun notRtf = convert("rtf", "kerala", "hello");
    EXPECT_EQ(notRtf.status, 1);
    EXPECT_TRUE(notRtf.out.isEmpty());

    // A valid RTF with no text succeeds, with status 0 and empty output.
    const testing::CliRun empty = convert("rtf", "kerala", "{\\rtf1\\ansi}");
    EXPECT_EQ(empty.status, 0);
    EXPECT_TRUE(empty.out.isEmpty());

    // An English character without a Windows-1252 byte.
    const testing::CliRun snowman = convert("rtf", "kerala", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 a\\u9731?b}");
    EXPECT_EQ(snowman.status, 0);
    EXPECT_EQ(snowman.out, "a?b");
    EXPECT_TRUE(snowman.err.contains("1 character(s)")) << snowman.err.toStdString();
}

TEST(ExportCli, FormatsListsEachTargetOnce) {
    // Each pattern starts with a newline and ends with a tab, so it matches a whole name at the
    // start of a line and never a name that merely ends in the same letters.
    const testing::CliRun run = cli({"formats"});
    ASSERT_EQ(run.status, 0);
    // A name that is also a Paste from format is one entry read both ways.
    for (const char* line : {"\nmanorama\tboth\t", "\nmatweb-html\tout\t", "\nkerala\tboth\t", "\neg\tboth\t"}) {
        EXPECT_EQ(run.out.count(line), 1) << line;
    }
    EXPECT_TRUE(run.out.contains("\"9. Manorama\""));
}

}  // namespace
}  // namespace pexira
