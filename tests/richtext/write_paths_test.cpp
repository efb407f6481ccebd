// writeFileAtomically against every kind of output: what it leaves in the
// folder, what it says, and how it behaves when stopped.
#include "richtext/document_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>

namespace pexira {
namespace {

namespace fs = std::filesystem;

class WritePaths : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("pexira-write-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::permissions(dir, fs::perms::all);  // reachable for the unprivileged child below
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir, fs::perms::all, ec);
        fs::remove_all(dir, ec);
    }

    std::set<std::string> listing() const {
        std::set<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
        return names;
    }

    static std::string contents(const fs::path& file) {
        std::string bytes;
        EXPECT_TRUE(readWholeFile(file, bytes).ok) << file;
        return bytes;
    }

    fs::path dir;
};

TEST_F(WritePaths, EachKindOfOutputGetsTheRightTreatment) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& dir)> prepare;
        const char* target;
        bool ok;
        const char* reason;  // the end of the error message
        std::function<void(const fs::path& dir)> check;
        std::set<std::string> after;
    };
    const auto write = [](const fs::path& file, const std::string& bytes) { ASSERT_TRUE(writeFileAtomically(file, bytes).ok); };
    const Case cases[] = {
        {"new file", [](const fs::path&) {}, "new.txt", true, "",
         [](const fs::path& d) { EXPECT_EQ(contents(d / "new.txt"), "NEW"); }, {"new.txt"}},
        {"existing file, permissions kept",
         [&](const fs::path& d) {
             write(d / "old.txt", "old and longer");
             fs::permissions(d / "old.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
         },
         "old.txt", true, "",
         [](const fs::path& d) {
             EXPECT_EQ(contents(d / "old.txt"), "NEW");
             EXPECT_EQ(fs::status(d / "old.txt").permissions() & fs::perms::all,
                       fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
         },
         {"old.txt"}},
        {"folder", [](const fs::path& d) { fs::create_directory(d / "sub"); }, "sub", false, ": Is a directory",
         [](const fs::path& d) { EXPECT_TRUE(fs::is_directory(d / "sub")); }, {"sub"}},
        {"missing folder", [](const fs::path&) {}, "absent/new.txt", false, ": No such file or directory",
         [](const fs::path&) {}, {}},
        {"symlink to a file",
         [&](const fs::path& d) {
             write(d / "target.txt", "old");
             fs::create_symlink("target.txt", d / "link.txt");
         },
         "link.txt", true, "",
         [](const fs::path& d) {
             EXPECT_TRUE(fs::is_symlink(d / "link.txt"));
             EXPECT_EQ(contents(d / "target.txt"), "NEW");
         },
         {"link.txt", "target.txt"}},
        {"dangling symlink: its target is created", [](const fs::path& d) { fs::create_symlink("made.txt", d / "link.txt"); },
         "link.txt", true, "",
         [](const fs::path& d) {
             EXPECT_TRUE(fs::is_symlink(d / "link.txt"));
             EXPECT_EQ(contents(d / "made.txt"), "NEW");
         },
         {"link.txt", "made.txt"}},
        {"symlink loop",
         [](const fs::path& d) {
             fs::create_symlink("b", d / "a");
             fs::create_symlink("a", d / "b");
         },
         "a", false, ": Too many levels of symbolic links",
         [](const fs::path& d) { EXPECT_TRUE(fs::is_symlink(d / "a")); }, {"a", "b"}},
        {"/dev/null", [](const fs::path&) {}, "/dev/null", true, "",
         [](const fs::path&) { EXPECT_TRUE(fs::is_character_file("/dev/null")); }, {}},
        {"/dev/full", [](const fs::path&) {}, "/dev/full", false, ": No space left on device",
         [](const fs::path&) { EXPECT_TRUE(fs::is_character_file("/dev/full")); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.prepare(dir);
        const fs::path target = c.target[0] == '/' ? fs::path(c.target) : dir / c.target;
        const FileResult result = writeFileAtomically(target, "NEW");
        EXPECT_EQ(result.ok, c.ok) << result.error;
        if (!c.ok) {
            EXPECT_EQ(result.error, "Cannot write " + target.string() + c.reason);
        }
        c.check(dir);
        EXPECT_EQ(listing(), c.after);
    }
}

TEST_F(WritePaths, AFifoIsWrittenToItsReader) {
    const fs::path fifo = dir / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] {
        const int fd = ::open(fifo.c_str(), O_RDONLY);
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0) received.append(buffer, std::size_t(n));
        ::close(fd);
    });
    const std::string bytes(300000, 'x');  // more than a pipe holds
    const FileResult result = writeFileAtomically(fifo, bytes);
    reader.join();
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(received.size(), bytes.size());
    struct stat st;
    ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe is still a pipe";
    EXPECT_EQ(listing(), std::set<std::string>{"pipe"});
}

// A read-only folder, and /dev/null, as an unprivileged user: run in a child
// process, which drops root's rights first when the tests run as root.
TEST_F(WritePaths, AnUnprivilegedUserGetsTheRealReason) {
    const fs::path locked = dir / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(channel[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        const FileResult locked_ = writeFileAtomically(locked / "new.txt", "x");
        const FileResult null = writeFileAtomically("/dev/null", "x");
        const std::string report = locked_.error + "\n" + (null.ok ? "null ok" : null.error);
        [[maybe_unused]] const ssize_t n = ::write(channel[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string report;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0) report.append(buffer, std::size_t(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) GTEST_SKIP() << "cannot switch to an unprivileged user here";
    EXPECT_EQ(report, "Cannot write " + (locked / "new.txt").string() + ": Permission denied\nnull ok");
    EXPECT_TRUE(fs::is_empty(locked));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// A cancel before the rename changes nothing and leaves nothing behind, with
// an unnamed temporary file and with a named one.
TEST_F(WritePaths, ACancelBeforeTheRenameChangesNothing) {
    for (const bool named : {false, true}) {
        for (const char* at : {"written", "linked"}) {
            SCOPED_TRACE(std::string(named ? "named " : "unnamed ") + at);
            fs::remove_all(dir);
            fs::create_directories(dir);
            ASSERT_TRUE(writeFileAtomically(dir / "doc.rtf", "old").ok);
            bool stop = false;
            std::string steps;
            WriteControl control;
            control.namedTemporary = named;
            control.cancelled = [&] { return stop; };
            control.step = [&](std::string_view step) {
                steps += std::string(step) + " ";
                if (step == at) stop = true;
            };
            const FileResult result = writeFileAtomically(dir / "doc.rtf", "new", control);
            EXPECT_FALSE(result.ok);
            EXPECT_TRUE(result.cancelled);
            EXPECT_EQ(contents(dir / "doc.rtf"), "old");
            EXPECT_EQ(listing(), std::set<std::string>{"doc.rtf"});
            EXPECT_EQ(steps.find("renamed"), std::string::npos) << steps;
        }
    }
}

TEST_F(WritePaths, ATemporaryFileIsRemovedWhenTheRenameFails) {
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named" : "unnamed");
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_TRUE(writeFileAtomically(dir / "doc.rtf", "old").ok);
        WriteControl control;
        control.namedTemporary = named;
        // Between the temporary name and the rename, a folder takes the file's place.
        control.step = [&](std::string_view step) {
            if (step != "linked") return;
            fs::remove(dir / "doc.rtf");
            fs::create_directories(dir / "doc.rtf" / "child");
        };
        const FileResult result = writeFileAtomically(dir / "doc.rtf", "new", control);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.cancelled);
        EXPECT_EQ(result.error, "Cannot write " + (dir / "doc.rtf").string() + ": Is a directory");
        EXPECT_EQ(listing(), std::set<std::string>{"doc.rtf"});
    }
}

}  // namespace
}  // namespace pexira
