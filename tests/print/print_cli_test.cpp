// pexira-cli print, read back from the PDFs it writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

#include <algorithm>
#include <map>

#include "pdf_words.h"
#include "tests/cli/run_cli.h"

namespace {

using pexira::testing::cli;
using pexira::testing::CliRun;
using pexira::testing::PdfWord;
using pexira::testing::pdfWords;

// The A4 page in points.
constexpr double kA4Width = 595;
constexpr double kA4Height = 842;
// Tolerance in points for where a word's box may fall against a computed edge.
constexpr double kSlack = 0.5;

// Centimetres to points through twips: 567 twips per cm and 20 per point, so cm(2) = 1134 / 20 =
// 56.7. The result is not rounded to whole twips, but it stays within kSlack of the engine's
// rounded value (cm(0.5) = 14.175 against 14.2).
double cm(double value) { return value * 567 / 20.0; }

// Paragraphs of unique English words; eight of them make about one line.
QByteArray wordDocument(int paragraphs, int words = 8) {
    // Every word is unique, so a lost, repeated or reordered word shows in a comparison:
    // wordDocument(1, 2) is "p1w1 p1w2 \n".
    QByteArray text;
    for (int p = 1; p <= paragraphs; ++p) {
        for (int w = 1; w <= words; ++w) text += "p" + QByteArray::number(p) + "w" + QByteArray::number(w) + " ";
        text += "\n";
    }
    return text;
}

// Each test gets a fresh temporary directory, which holds the output PDF and lets the tests check
// that nothing else was left there.
class CliPrint : public ::testing::Test {
protected:
    QString pdf() const { return dir.filePath("out.pdf"); }

    // Prints `input` (UTF-8 text unless `more` says otherwise) and reads the words back.
    std::vector<PdfWord> print(const QByteArray& input, const QStringList& more = {}) {
        // The caller's arguments come after the defaults, which is where the fixed-size test puts
        // its own --from rtf.
        const CliRun r = cli(QStringList{"print", "--pdf", pdf(), "--from", "text"} + more, input);
        // Printing to a file must succeed and write nothing to standard output.
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        return pdfWords(pdf());
    }

    QTemporaryDir dir;
};

// The header sits in the top margin, the text below it.
bool inHeader(const PdfWord& w, double top) { return w.yMax < top - kSlack; }

// Each case gives the --margins text and the same four values as numbers, in the order left,
// right, top, bottom.
TEST_F(CliPrint, KeepsTheTextInsideTheMargins) {
    struct Case {
        const char* margins;
        bool landscape;
        double left, right, top, bottom;  // cm
    };
    const Case cases[] = {
        {"2,2,2,2", false, 2, 2, 2, 2},  {"5,2,2,2", false, 5, 2, 2, 2},    {"2,5,2,2", false, 2, 5, 2, 2},
        {"1,1,1,15", false, 1, 1, 1, 15}, {"3.5,1,4,2.5", false, 3.5, 1, 4, 2.5}, {"2,2,2,2", true, 2, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.margins);
        QStringList args{"--margins", c.margins};
        if (c.landscape) args << "--landscape";
        // Thirty paragraphs of forty words each make several wrapped lines apiece and run over
        // more than one page.
        const std::vector<PdfWord> words = print(wordDocument(30, 40), args);
        // Landscape swaps the page's width and height.
        const double width = c.landscape ? kA4Height : kA4Width;
        const double height = c.landscape ? kA4Width : kA4Height;
        // The extremes start past any real coordinate so the first body word sets them.
        double minX = 1e9, maxX = 0, firstTop = 1e9;
        int bodyWords = 0;
        for (const PdfWord& w : words) {
            // Words above the top margin are the header and are left out of the margin checks.
            if (inHeader(w, cm(c.top))) continue;
            ++bodyWords;
            minX = std::min(minX, w.xMin);
            maxX = std::max(maxX, w.xMax);
            // Only page 1 is used, since that is where the first line of text is known to start.
            if (w.page == 1) firstTop = std::min(firstTop, w.yMin);
            EXPECT_GE(w.yMin, cm(c.top) - kSlack) << w.text.toStdString();
            EXPECT_LE(w.yMax, height - cm(c.bottom) + kSlack) << w.text.toStdString();
            EXPECT_LE(w.xMax, width - cm(c.right) + kSlack) << w.text.toStdString();
        }
        // All 1200 words must lie below the header, so none were lost or drawn into the top
        // margin.
        EXPECT_EQ(bodyWords, 30 * 40);
        // The leftmost word starts at the left margin, not merely inside it.
        EXPECT_NEAR(minX, cm(c.left), kSlack);
        EXPECT_NEAR(firstTop, cm(c.top), kSlack);
        // The lines fill the width: a wide right margin narrows them.
        EXPECT_GT(maxX, width - cm(c.right) - 60);
    }
}

// 160 one-line paragraphs run over more than two pages.
TEST_F(CliPrint, PrintsEveryLineOnceOnOnePageInOrder) {
    const std::vector<PdfWord> words = print(wordDocument(160));
    QStringList body;
    std::map<int, int> perPage;
    for (const PdfWord& w : words) {
        // The default top margin is 2 cm, so that is where the header ends.
        if (inHeader(w, cm(2))) continue;
        body << w.text;
        ++perPage[w.page];
    }
    // simplified() turns the newlines and trailing spaces into single spaces, so the expected list
    // is every word once in document order: "p1w8 \np2w1" becomes "p1w8 p2w1".
    EXPECT_EQ(body, QString::fromLatin1(wordDocument(160)).simplified().split(QLatin1Char(' ')));
    EXPECT_GT(perPage.size(), 2u);
    // perPage counts only pages that carry body words, so its size matching pdfinfo's page count
    // means no page was printed without text.
    EXPECT_EQ(QString::number(perPage.size()), pexira::testing::pdfInfo(pdf(), "Pages"));
}

TEST_F(CliPrint, HeadsEveryPageWithPathPageAndTime) {
    // A real file, so that the header can show its path.
    const QString input = dir.filePath("story.txt");
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(wordDocument(160));
    file.close();

    struct Case {
        QStringList args;
        QString path;  // empty: no header expected at all
        bool header;
    };
    // The file is given relative to the current directory, while the header is expected to show it
    // as an absolute path.
    const QString relative = QDir::current().relativeFilePath(input);
    // A named file shows its path; "-" and no argument read standard input and show an empty path;
    // --header off prints no header at all.
    const Case cases[] = {
        {{relative}, QFileInfo(input).absoluteFilePath(), true},
        {{"-"}, QString(), true},
        {{}, QString(), true},
        {{"--header", "off", relative}, QString(), false},
    };
    // pdftotext splits the header into words and join puts one space between them, so the wider
    // gaps between path, page and time collapse: with no path the line starts "- Page : 3 - ".
    // Group 1 is the path, 2 the page, 3 to 5 day, month and year.
    static const QRegularExpression header(
        QStringLiteral(R"(^(.*)- Page : (\d+) - (\d\d)/(\d\d)/(\d{4}) \d\d:\d\d:\d\d$)"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = cli(QStringList{"print", "--pdf", pdf(), "--from", "text"} + c.args,
                             c.args.contains(relative) ? QByteArray() : wordDocument(160));
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        std::map<int, QStringList> headers;
        int pages = 0;
        for (const PdfWord& w : pdfWords(pdf())) {
            // The highest page number of any word gives the page count.
            pages = std::max(pages, w.page);
            if (inHeader(w, cm(2))) headers[w.page] << w.text;
        }
        ASSERT_GT(pages, 2);
        if (!c.header) {
            EXPECT_TRUE(headers.empty());
            continue;
        }
        // Every page must carry its own header.
        ASSERT_EQ(int(headers.size()), pages);
        for (const auto& [page, line] : headers) {
            const QRegularExpressionMatch m = header.match(line.join(' '));
            ASSERT_TRUE(m.hasMatch()) << line.join(' ').toStdString();
            EXPECT_EQ(m.captured(1).trimmed(), c.path);
            EXPECT_EQ(m.captured(2).toInt(), page);
            // Only the day and month are compared with today; the year and time are checked for
            // shape by the pattern.
            EXPECT_EQ(m.captured(3) + "/" + m.captured(4), QDate::currentDate().toString("dd/MM"));
        }
    }
}

// The distance from one line's top to the next in a document of one-line paragraphs.
double lineDistance(const std::vector<PdfWord>& words) {
    // Expects exactly three body words, one per paragraph, and collects their tops in page order.
    std::vector<double> tops;
    for (const PdfWord& w : words) {
        if (!inHeader(w, cm(2))) tops.push_back(w.yMin);
    }
    EXPECT_EQ(tops.size(), 3u);
    // Zero on a wrong count makes the caller's comparisons fail instead of reading past the
    // vector.
    if (tops.size() != 3) return 0;
    // The two gaps must agree, so the spacing is even from line to line.
    EXPECT_NEAR(tops[2] - tops[1], tops[1] - tops[0], kSlack);
    return tops[1] - tops[0];
}

TEST_F(CliPrint, ExtraSpaceDoublesTheDistanceBetweenParagraphs) {
    // The default turns extra space on, so the second call gets the doubled spacing.
    const double single = lineDistance(print("alpha\nbeta\ngamma", {"--extra-space", "off"}));
    const double doubled = lineDistance(print("alpha\nbeta\ngamma"));
    // A real line height, so that the near-equality below cannot pass on two zeros.
    EXPECT_GT(single, 10);
    // With extra space, an empty paragraph of the same height stands between each pair of lines.
    EXPECT_NEAR(doubled, 2 * single, kSlack);
}

TEST_F(CliPrint, FixedSizePrintsEverythingAtTwelvePoints) {
    // RTF sizes are in half points: \fs48 is 24 points and \fs12 is 6.
    const QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs48 big\\par\\fs12 small}";
    auto heights = [&](const QStringList& more) {
        std::map<QString, double> h;
        // The height of each word's box, keyed by its text.
        for (const PdfWord& w : print(rtf, QStringList{"--from", "rtf"} + more)) h[w.text] = w.yMax - w.yMin;
        return h;
    };
    const std::map<QString, double> fixed = heights({});
    const std::map<QString, double> free = heights({"--fixed-size", "off"});
    // With fixed size on by default, both words come out the same height.
    EXPECT_NEAR(fixed.at("big"), fixed.at("small"), kSlack);
    // Free sizes keep the ratio 24 : 6 = 4, with the tolerance scaled by the same factor.
    EXPECT_NEAR(free.at("big"), 4 * free.at("small"), 4 * kSlack);
    // Free "big" at 24 points against fixed at 12 gives the factor 2.
    EXPECT_NEAR(free.at("big"), 2 * fixed.at("big"), 2 * kSlack);
}

TEST_F(CliPrint, EmbedsTheDisplayFontAndPrintsA4) {
    // The input is ML-TT bytes with a CRLF between two lines.
    const CliRun r = cli({"print", "--pdf", pdf(), "--from", "mltt"}, "IJK\r\nLMN");
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QString fonts = pexira::testing::pdfFonts(pdf());
    // A font whose name contains ML-Pexira (with anything attached) followed by a whole-word
    // "yes", as in pdffonts' embedded column.
    static const QRegularExpression embedded(QStringLiteral(R"(ML-Pexira\S*\s+.*\byes\b)"));
    EXPECT_TRUE(embedded.match(fonts).hasMatch()) << fonts.toStdString();
    // pdfinfo gives the page size in points, width first: A4 portrait.
    EXPECT_TRUE(pexira::testing::pdfInfo(pdf(), "Page size").startsWith("595 x 842"));

    // Landscape swaps the two figures.
    ASSERT_EQ(cli({"print", "--pdf", pdf(), "--from", "mltt", "--landscape"}, "IJK").status, 0);
    EXPECT_TRUE(pexira::testing::pdfInfo(pdf(), "Page size").startsWith("842 x 595"));
}

TEST_F(CliPrint, RefusesWhatCannotBePrintedAndWritesNothing) {
    struct Case {
        QStringList args;
        QByteArray input;
        int status;
        const char* message;
    };
    // Status 2 is for bad arguments and 1 for failures after them; an empty message matches any
    // error text. Margins must lie from 1 to 15 cm and must leave room: 11 + 11 cm exceeds A4's
    // width and 15 + 15 cm its height. The repeated --margins case expects the second value to
    // decide, since 15 + 15 cm across the landscape page leaves no room while 15 + 2 would.
    const Case cases[] = {
        {{"--margins", "0.5,2,2,2"}, "text", 2, "Invalid margin!"},
        {{"--margins", "2,15.5,2,2"}, "text", 2, "Invalid margin!"},
        {{"--margins", "2,2,abc,2"}, "text", 2, "Invalid margin!"},
        {{"--margins", "2,2,2,"}, "text", 2, "Invalid margin!"},
        {{"--margins", "2,2,2"}, "text", 2, "four values"},
        {{"--margins", "11,11,2,2"}, "text", 2, "The margins leave no room for the text!"},
        {{"--margins", "2,2,15,15"}, "text", 2, "The margins leave no room for the text!"},
        {{"--margins", "15,2,2,2", "--landscape", "--margins", "15,15,2,2"}, "text", 2, "no room"},
        {{"--extra-space", "yes"}, "text", 2, "on or off"},
        {{"--from", "nosuch"}, "text", 2, "unknown format"},
        {{}, "", 1, "Nothing to print!"},
        {{"--from", "rtf"}, "not rtf at all", 1, ""},
        {{"/no/such/file.txt"}, "", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = cli(QStringList{"print", "--pdf", pdf(), "--from", "text"} + c.args, c.input);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        // No PDF and no other file, hidden ones included, may be left in the directory.
        EXPECT_FALSE(QFile::exists(pdf()));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
    // The extremes of the range are accepted.
    EXPECT_EQ(cli({"print", "--pdf", pdf(), "--from", "text", "--margins", "15,1,1,1"}, "x").status, 0);
    // Without --pdf the command is a usage error.
    EXPECT_EQ(cli({"print", "--from", "text"}, "x").status, 2);
}

// "read" makes the program raise SIGINT on itself after reading its input; the empty value sends
// it from outside while pages are being printed.
TEST_F(CliPrint, CtrlCStopsAndLeavesNoFile) {
    // SIGINT raised by the program itself once the input is read, then
    // again at a moment of the page loop.
    for (const char* when : {"read", ""}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The variable is set only for the self-raised case.
        if (*when) env.insert(QStringLiteral("PEXIRA_TEST_INTERRUPT_AT"), QString::fromLatin1(when));
        p.setProcessEnvironment(env);
        p.start(PEXIRA_CLI, {"print", "--pdf", pdf(), "--from", "text"});
        ASSERT_TRUE(p.waitForStarted());
        // 12000 paragraphs keep the external case printing long enough for the signal to arrive
        // during the page loop.
        p.write(wordDocument(*when ? 100 : 12000));
        p.closeWriteChannel();
        if (!*when) {
            // The signal may still arrive before printing starts or after it ends; the exit-code
            // check below accepts the late case.
            QThread::msleep(300);
            ::kill(pid_t(p.processId()), SIGINT);
        }
        ASSERT_TRUE(p.waitForFinished(60000));
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        // Exit 0 means the program finished before the signal arrived.
        if (!*when && p.exitCode() == 0) {
            // The signal came after the PDF was in place: it is complete.
            EXPECT_EQ(left, QStringList{QStringLiteral("out.pdf")});
            continue;
        }
        // 130 is 128 plus SIGINT's number 2, the usual status for a process stopped by Ctrl-C.
        EXPECT_EQ(p.exitCode(), 130) << when << p.readAllStandardError().toStdString();
        EXPECT_EQ(left, QStringList()) << when;
    }
}

// A folder that does not exist gives status 1 and an error that names the path.
TEST_F(CliPrint, AnUnwritableOutputIsAnError) {
    const CliRun r = cli({"print", "--pdf", "/no/such/folder/out.pdf", "--from", "text"}, "x");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("/no/such/folder/out.pdf")) << r.err.toStdString();
}

// pexira-cli without its print program beside it or in its installed
// folder: print fails and says which program it could not run; the other
// commands still work.
TEST_F(CliPrint, AMissingPrintProgramIsAnError) {
    // A copy of the binary alone in a new folder, with nothing beside it.
    const QString alone = dir.filePath("bin/pexira-cli");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("bin")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PEXIRA_CLI), alone));
    QProcess p;
    p.start(alone, {"print", "--pdf", pdf(), "--from", "text"});
    ASSERT_TRUE(p.waitForStarted());
    p.write("x");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    const QByteArray err = p.readAllStandardError();
    // The error starts with the program's name and names the print program it looked for.
    EXPECT_TRUE(err.startsWith("pexira-cli: cannot run ")) << err.toStdString();
    EXPECT_TRUE(err.contains("pexira-cli-print")) << err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf()));

    // The same QProcess is started again once the first run has finished.
    p.start(alone, {"convert", "--from", "mltt", "--to", "unicode"});
    ASSERT_TRUE(p.waitForStarted());
    p.write("]");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    // The converter's UTF-8 output for the input, followed by a CRLF line end.
    EXPECT_EQ(p.readAllStandardOutput(), "\xE0\xB4\xAA\r\n");
}

}  // namespace
