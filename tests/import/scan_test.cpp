// The scan: the count text of the members that show one, and who may stop it.
#include <gtest/gtest.h>

#include "import/members.h"
#include "import/scan.h"
#include "import/tables.h"
#include "import_test_util.h"

namespace pexira::import {
namespace {

using testing::hexOf;

TEST(Scan, CountText) {
    EXPECT_EQ(countStatus(u"Please wait... Converting from Aarati.... (", 12, 480),
              u"Please wait... Converting from Aarati.... (12 / 480)");
}

TEST(Scan, ShowsTheCountFromTheFirstPositionOnlyWhenThereIsAPrefix) {
    const Codes codes(100, u'A');
    SilentProgress progress;
    ProgressScope scope(progress, u"busy");
    scanCodes(lookupOf(tables::manorama), codes, ScanOptions{2, u"Counting (", false}, progress);
    EXPECT_EQ(progress.status, u"Counting (1 / 100)");
    const int statuses = progress.statuses;
    scanCodes(lookupOf(tables::manorama), codes, ScanOptions{2, u"", false}, progress);
    EXPECT_EQ(progress.statuses, statuses);
    EXPECT_EQ(progress.done(), 100u);
}

TEST(Scan, ACancelStopsOnlyAScanThatMayStop) {
    const Codes codes(5000, u'\u00B5');
    SilentProgress progress;
    progress.cancelAfterReports(3);
    ProgressScope scope(progress, u"busy");
    const std::optional<MlText> goesOn =
        scanCodes(lookupOf(tables::manorama), codes, ScanOptions{2, u"", false}, progress);
    ASSERT_TRUE(goesOn);
    EXPECT_EQ(goesOn->size(), 5000u);
    EXPECT_TRUE(progress.cancelled());
    EXPECT_FALSE(scanCodes(lookupOf(tables::manorama), codes, ScanOptions{2, u"", true}, progress));
}

TEST(Scan, EmptyText) {
    EXPECT_EQ(hexOf(convertCodes(lookupOf(tables::kerala), Codes(), 2)), "");
}

}  // namespace
}  // namespace pexira::import
