#include "cli/formats.h"

#include <gtest/gtest.h>

namespace pexira::cli {
namespace {

RichText readNothing(std::string_view, const ConvertOptions&, Progress&) { return {}; }
std::string writeNothing(const RichText&, const ConvertOptions&, Progress&, Notes&) { return {}; }

TEST(Formats, AReaderAndAWriterOfOneNameBecomeOneFormatWithBothDirections) {
    const std::vector<Format> combined = combineFormats({
        {{"a", "reads a", readNothing, nullptr}, {"b", "reads b", readNothing, nullptr}},
        {{"c", "writes c", nullptr, writeNothing}, {"a", "writes a", nullptr, writeNothing}},
    });
    ASSERT_EQ(combined.size(), 3u);
    EXPECT_EQ(combined[0].name, "a");
    EXPECT_NE(combined[0].read, nullptr);
    EXPECT_NE(combined[0].write, nullptr);
    EXPECT_EQ(combined[0].description, "reads a; writes a");
    EXPECT_EQ(combined[1].name, "b");
    EXPECT_EQ(combined[2].name, "c");
}

TEST(Formats, TheCombinedFormatNamesItsFilesAsItsWriterDoes) {
    for (const bool writerFirst : {false, true}) {
        const std::vector<Format> reader{{"a", "reads a", readNothing, nullptr}};
        const std::vector<Format> writer{{"a", "writes a", nullptr, writeNothing, "txt"}};
        const std::vector<Format> combined =
            writerFirst ? combineFormats({writer, reader}) : combineFormats({reader, writer});
        ASSERT_EQ(combined.size(), 1u);
        EXPECT_EQ(combined[0].extension, "txt") << writerFirst;
    }
}

TEST(Formats, TwoReadersOfOneNameAreRefused) {
    EXPECT_THROW(combineFormats({{{"a", "", readNothing, nullptr}}, {{"a", "", readNothing, writeNothing}}}),
                 std::logic_error);
}

TEST(Formats, EveryNameIsListedOnce) {
    const std::vector<Format>& all = formats();
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) EXPECT_NE(all[i].name, all[j].name);
    }
}

}  // namespace
}  // namespace pexira::cli
