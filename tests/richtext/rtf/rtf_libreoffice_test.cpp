// LibreOffice Writer as a second reader and writer of RTF: it must read our
// files with the same text, fonts and attributes, and we must read the RTF it
// writes, for every glyph code of a Malayalam run. Skipped when soffice is not
// installed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "text/mltext.h"
#include "richtext/rtf.h"
#include "rtf_test_support.h"

// POSIX does not require any header to declare environ; the child process started in convert
// inherits this environment.
extern char** environ;

namespace pexira {
namespace {

namespace fs = std::filesystem;
using rtftest::Doc;
using rtftest::enFormat;
using rtftest::firstDifference;
using rtftest::mlFormat;
using rtftest::with;

// A non-empty PEXIRA_SOFFICE is used as given, without checking it. Otherwise each PATH entry is
// tried in order, an empty entry meaning the current directory, and the first executable soffice
// wins. With no PATH the result is empty, which makes SetUp skip.
std::optional<fs::path> findSoffice() {
    if (const char* given = std::getenv("PEXIRA_SOFFICE"); given && *given) return fs::path(given);
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const fs::path candidate = fs::path(dir.empty() ? "." : dir) / "soffice";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// A fresh private folder, removed with its contents.
class TempDir {
public:
    // mkdtemp replaces the XXXXXX in place and creates the directory; if it fails, path_ stays
    // empty, which SetUp asserts against.
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "pexira-lo-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// Converts `input` with LibreOffice into `filter` ("rtf", ...), each run in a
// profile of its own. Returns the converted file's bytes, or nothing with the
// reason in *log.
std::optional<std::string> convert(const fs::path& soffice, const fs::path& input, const std::string& extension,
                                   const fs::path& work, std::string* log) {
    // The profile and output folders live under work, so TempDir removes them together with the
    // input.
    const fs::path profile = work / "profile";
    const fs::path outDir = work / "out";
    fs::create_directories(outDir);
    const fs::path logFile = work / "soffice.log";
    // --headless runs without a window and --norestore skips recovery of earlier sessions;
    // --convert-to writes one file per input into --outdir.
    std::vector<std::string> args = {soffice.string(),
                                     "-env:UserInstallation=file://" + profile.string(),
                                     "--headless",
                                     "--norestore",
                                     "--convert-to",
                                     extension,
                                     "--outdir",
                                     outDir.string(),
                                     input.string()};
    // argv points into the strings of args, which must stay alive until posix_spawn returns; the
    // list ends with a null pointer.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, stdout is first opened on the log file and stderr is then made a copy of it,
    // so both streams land in one log; swapping the two actions would break this.
    posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    // Unlike posix_spawnp, posix_spawn does not search PATH, so argv[0] must be a path, which
    // findSoffice returns. Failure comes back as the return value, not through errno.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        *log = "cannot start " + soffice.string();
        return std::nullopt;
    }
    int status = 0;
    // The wait is retried when a signal interrupts it.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // The output is named after the input's stem. Keeping outDir apart from the input matters
    // because "ours.rtf" converted to rtf would otherwise have the same path as its input.
    const fs::path output = outDir / (input.stem().string() + "." + extension);
    // Success needs a normal exit with status 0 and the expected file; otherwise the raw status
    // and the log text go into *log.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !fs::exists(output)) {
        *log = "soffice failed (status " + std::to_string(status) + "): " + readFile(logFile);
        return std::nullopt;
    }
    return readFile(output);
}

class LibreOfficeRtf : public ::testing::Test {
protected:
    // GTEST_SKIP in SetUp skips the test body as well; a temp folder that could not be made fails
    // the test instead.
    void SetUp() override {
        soffice_ = findSoffice();
        if (!soffice_) GTEST_SKIP() << "soffice is not installed";
        ASSERT_FALSE(dir_.path().empty());
    }

    // Our file through LibreOffice, back as the RTF it writes.
    std::string throughLibreOffice(const std::string& name, std::string_view bytes) {
        // EXPECT rather than ASSERT lets the helper return a value; a failed conversion gives an
        // empty string, which callers check.
        const fs::path input = dir_.path() / name;
        writeFile(input, bytes);
        std::string log;
        const auto out = convert(*soffice_, input, "rtf", dir_.path(), &log);
        EXPECT_TRUE(out.has_value()) << log;
        return out.value_or("");
    }

    std::optional<fs::path> soffice_;
    TempDir dir_;
};

// No file here uses this font name, so any place where the reader falls back to the caller's font
// shows up as a difference.
const CharFormat kDefault{u"Not In The File", 10, false, false, false, false, 0x000000};

// Every code 0x01-0xFF but CR and LF, which are breaks in a document.
std::u16string everyCode() {
    // The result is 253 characters: bytes 1 to 255 through charOfCode, skipping 13 and 10.
    std::u16string s;
    for (int b = 1; b < 256; ++b) {
        if (b != '\r' && b != '\n') s += charOfCode(std::uint8_t(b));
    }
    return s;
}

// What LibreOffice keeps of a Malayalam run: every glyph code from 0x20 and
// the tab; it drops the other control characters.
std::u16string keptByLibreOffice(std::u16string_view s) {
    // Filters by character value, keeping the tab (0x09) and everything from 0x20 up.
    std::u16string out;
    for (const char16_t c : s) {
        if (c >= 0x20 || c == u'\t') out += c;
    }
    return out;
}

// Appends to whatever the caller put in doc: one English run per attribute on its own, one run
// with all attributes and non-Latin characters, a line break, a centred paragraph, a right-aligned
// paragraph and a final Malayalam run.
RichText englishParagraphs(Doc doc) {
    const CharFormat en = enFormat(10.5);
    doc.text(u"plain ", en)
        .text(u"bold ", with(en, true))
        .text(u"italic ", with(en, false, true))
        .text(u"under ", with(en, false, false, true))
        .text(u"struck ", with(en, false, false, false, true))
        .text(u"red", with(en, false, false, false, false, 0xFF0000))
        .text(u" \u0436\u20AC\u00E9\u2014 ", CharFormat{u"Arial", 13.5, true, true, true, true, 0x0080FF})
        .line(en)
        .text(u"next line", en)
        .par(Alignment::Center, en)
        .text(u"right", enFormat(8))
        .par(Alignment::Right, en)
        .text(u"\u00A1\u00AD\u00A0-", mlFormat(10.5));
    return doc;
}

TEST_F(LibreOfficeRtf, ReadsOurFileWithTheSameTextFontsAndAttributes) {
    // The Malayalam paragraph of every code comes first. The Doc is moved because
    // englishParagraphs takes it by value.
    const RichText ours = englishParagraphs(std::move(Doc().text(everyCode(), mlFormat()).par()));
    const std::string back = throughLibreOffice("ours.rtf", writeRtf(ours));
    ASSERT_FALSE(back.empty());

    // The expected document differs from ours only in the first paragraph, where LibreOffice drops
    // the control codes.
    const RichText expected = englishParagraphs(std::move(Doc().text(keptByLibreOffice(everyCode()), mlFormat()).par()));
    EXPECT_EQ(firstDifference(readRtf(back, kDefault), expected, false), "") << back;
}

TEST_F(LibreOfficeRtf, WeReadWhatItWritesOfItsOwnDocument) {
    // A document LibreOffice makes from its own format, with the glyph codes
    // as the characters of a normal font and of a symbol-encoded font.
    std::string normal, symbol;
    // Builds the codes 0x20 to 0xFF twice: as character references to charOfCode values for the
    // plain font, and as U+F000 plus the code for the font with the x-symbol charset.
    for (int b = 0x20; b < 0x100; ++b) {
        // 16 bytes hold the longest text written here, "<text:s/>" or "&#xF0FF;", with its
        // terminating NUL.
        char ref[16];
        // A space at the start of a paragraph would be layout, not text, there.
        std::snprintf(ref, sizeof ref, b == 0x20 ? "<text:s/>" : "&#x%X;", unsigned(charOfCode(std::uint8_t(b))));
        normal += ref;
        std::snprintf(ref, sizeof ref, "&#x%X;", unsigned(0xF000 + b));
        symbol += ref;
    }
    // A flat ODF text document with the two code paragraphs, a tab ending the first. A centred
    // paragraph follows, mixing plain English, a red run with every attribute set plus Cyrillic
    // and the euro sign, a line break and Malayalam. It ends with a paragraph aligned to the end,
    // which is expected back as right.
    const std::string fodt = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
  xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
  xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
  xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
  xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
  office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
<office:font-face-decls>
 <style:font-face style:name="ML-Pexira" svg:font-family="ML-Pexira" style:font-pitch="variable"/>
 <style:font-face style:name="ML-Pexira Symbol" svg:font-family="ML-Pexira" style:font-charset="x-symbol"/>
 <style:font-face style:name="Times New Roman" svg:font-family="'Times New Roman'" style:font-family-generic="roman"/>
</office:font-face-decls>
<office:automatic-styles>
 <style:style style:name="ML" style:family="text"><style:text-properties style:font-name="ML-Pexira" fo:font-size="12pt"/></style:style>
 <style:style style:name="MLSym" style:family="text"><style:text-properties style:font-name="ML-Pexira Symbol" fo:font-size="12pt"/></style:style>
 <style:style style:name="EN" style:family="text"><style:text-properties style:font-name="Times New Roman" fo:font-size="10.5pt"/></style:style>
 <style:style style:name="ALL" style:family="text"><style:text-properties style:font-name="Times New Roman" fo:font-size="10.5pt"
   fo:font-weight="bold" fo:font-style="italic" style:text-underline-style="solid" style:text-underline-width="auto"
   style:text-underline-color="font-color" style:text-line-through-style="solid" fo:color="#ff0000"/></style:style>
 <style:style style:name="C" style:family="paragraph"><style:paragraph-properties fo:text-align="center"/></style:style>
 <style:style style:name="R" style:family="paragraph"><style:paragraph-properties fo:text-align="end"/></style:style>
</office:automatic-styles>
<office:body><office:text>
<text:p><text:span text:style-name="ML">)" + normal + R"(<text:tab/></text:span></text:p>
<text:p><text:span text:style-name="MLSym">)" + symbol + R"(</text:span></text:p>
<text:p text:style-name="C"><text:span text:style-name="EN">plain </text:span><text:span text:style-name="ALL">all &#x436;&#x20AC;</text:span><text:line-break/><text:span text:style-name="ML">ab</text:span></text:p>
<text:p text:style-name="R"><text:span text:style-name="EN">right</text:span></text:p>
</office:text></office:body></office:document>
)";
    const fs::path input = dir_.path() / "theirs.fodt";
    writeFile(input, fodt);
    std::string log;
    const auto rtf = convert(*soffice_, input, "rtf", dir_.path(), &log);
    ASSERT_TRUE(rtf.has_value()) << log;

    // Both code paragraphs are expected as the same codes, because the U+F0xx characters of the
    // symbol-encoded font arrive in a Malayalam run, where the reader keeps only their low byte.
    std::u16string codes;
    for (int b = 0x20; b < 0x100; ++b) codes += charOfCode(std::uint8_t(b));
    const CharFormat en = enFormat(10.5);
    Doc expected;
    // The last paragraph has no break after it, so its alignment comes from align rather than par.
    expected.text(codes + u"\t", mlFormat())
        .par()
        .text(codes, mlFormat())
        .par()
        .text(u"plain ", en)
        .text(u"all \u0436\u20AC", with(en, true, true, true, true, 0xFF0000))
        .line()
        .text(u"ab", mlFormat())
        .par(Alignment::Center)
        .text(u"right", en)
        .align(Alignment::Right);
    EXPECT_EQ(firstDifference(readRtf(*rtf, kDefault), expected, false), "") << *rtf;
}

}  // namespace
}  // namespace pexira
