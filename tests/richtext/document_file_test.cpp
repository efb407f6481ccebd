#include "richtext/document_file.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pexira {
namespace {

namespace fs = std::filesystem;

class DocumentFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("pexira-file-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::size_t entries() const { return std::size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator())); }

    fs::path dir;
};

TEST_F(DocumentFile, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    const fs::path file = dir / "doc.rtf";
    ASSERT_TRUE(writeFileAtomically(file, "first").ok);
    ASSERT_TRUE(writeFileAtomically(file, "second, longer").ok);
    std::string bytes;
    ASSERT_TRUE(readWholeFile(file, bytes).ok);
    EXPECT_EQ(bytes, "second, longer");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(DocumentFile, AFailedWriteSaysWhatFailedAndKeepsTheOldFile) {
    const FileResult missing = writeFileAtomically(dir / "no-such-folder" / "doc.rtf", "x");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("no-such-folder"), std::string::npos) << missing.error;

    // A folder in the way of the rename: the write fails and nothing is left behind.
    fs::create_directory(dir / "taken");
    fs::create_directory(dir / "taken" / "child");
    EXPECT_FALSE(writeFileAtomically(dir / "taken", "x").ok);
    EXPECT_TRUE(fs::is_directory(dir / "taken"));
    EXPECT_EQ(entries(), 1u);
}

TEST_F(DocumentFile, AtomicWriteKeepsPermissionsAndWritesThroughLinks) {
    const fs::path file = dir / "private.rtf";
    ASSERT_TRUE(writeFileAtomically(file, "one").ok);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path link = dir / "link.rtf";
    fs::create_symlink("private.rtf", link);
    ASSERT_TRUE(writeFileAtomically(link, "two").ok);
    EXPECT_TRUE(fs::is_symlink(link));
    std::string bytes;
    ASSERT_TRUE(readWholeFile(file, bytes).ok);
    EXPECT_EQ(bytes, "two");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DocumentFile, ReadingReportsMissingFilesAndFolders) {
    std::string bytes;
    EXPECT_FALSE(readWholeFile(dir / "absent.rtf", bytes).ok);
    EXPECT_FALSE(readWholeFile(dir, bytes).ok);
}

TEST_F(DocumentFile, LoadRefusesFilesThatAreNotRtf) {
    const fs::path file = dir / "plain.rtf";
    ASSERT_TRUE(writeFileAtomically(file, "hello").ok);
    RichText doc = RichText::plain(u"kept", CharFormat{});
    const FileResult r = loadRtfFile(file, CharFormat{}, doc);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("not an RTF document"), std::string::npos);
    EXPECT_EQ(doc.text(), u"kept");
}

TEST_F(DocumentFile, SaveAndLoadRoundTrip) {
    RichText doc;
    doc.append(u"\u00A1\u00AD\u00A0-", CharFormat{u"ML-Pexira", 12.0});
    doc.appendBreak(BreakKind::Paragraph, CharFormat{});
    doc.append(u"English", CharFormat{u"Times New Roman", 10.5, true});
    const fs::path file = dir / "doc.rtf";
    ASSERT_TRUE(saveRtfFile(file, doc).ok);
    RichText loaded;
    ASSERT_TRUE(loadRtfFile(file, CharFormat{}, loaded).ok);
    EXPECT_TRUE(loaded == doc);
}

}  // namespace
}  // namespace pexira
