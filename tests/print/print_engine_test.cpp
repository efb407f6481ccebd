// The print engine apart from the command line: the prepared copy, the
// header, the page geometry, and a cancelled job.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "print/print_document.h"

namespace pexira::print {
namespace {

// kMl differs from kEn in font, size 16 and a flag that the fixed-size check below reads as bold.
const CharFormat kEn{u"Times New Roman", 10.0, false, false, false, false, 0};
const CharFormat kMl{u"ML-Pexira", 16.0, true, false, false, false, 0};

// Each segment is shown as [text|alignment digit], followed by P or L for the break after it
// unless it is the last; with the test's values, Center shows as 2 and Right as 1, so
// "[one|2]L[two|2]".
std::u16string describe(const RichText& text) {
    std::u16string out;
    for (const RichText::Segment& s : text.segments()) {
        out += u"[" + text.text().substr(s.start, s.length) + u"|" + char16_t(u'0' + int(s.alignment)) + u"]";
        if (!s.last) out += s.breakAfter == BreakKind::Paragraph ? u"P" : u"L";
    }
    return out;
}

TEST(PreparedForPrinting, ExtraSpaceFollowsEveryParagraphWithAnEmptyOne) {
    RichText doc;
    doc.append(u"one", kEn);
    doc.appendBreak(BreakKind::Line, kEn);
    doc.append(u"two", kEn);
    doc.setLastParagraphAlignment(Alignment::Center);
    doc.appendBreak(BreakKind::Paragraph, kMl);
    doc.append(u"three", kMl);
    doc.setLastParagraphAlignment(Alignment::Right);

    // With both options off the document keeps the same segments and breaks.
    EXPECT_EQ(describe(preparedForPrinting(doc, false, false)), describe(doc));
    // No empty paragraph at the top, none where the alignment changes, and
    // the line break stays single.
    const RichText spaced = preparedForPrinting(doc, true, false);
    // The inserted empty paragraph takes the centred alignment of the paragraph before it, and the
    // line break inside that paragraph gets no space.
    EXPECT_EQ(describe(spaced), u"[one|2]L[two|2]P[|2]P[three|1]");
    // The character before "three" is its paragraph break, which keeps the Malayalam format it was
    // appended with.
    EXPECT_EQ(spaced.formatAt(spaced.text().find(u"three") - 1), kMl);

    const RichText fixed = preparedForPrinting(doc, true, true);
    // Fixed size sets every character to 12 points.
    for (std::size_t i = 0; i < fixed.size(); ++i) EXPECT_EQ(fixed.formatAt(i).pointSize, 12.0) << i;
    // Only the size changes: the bold flag stays.
    EXPECT_TRUE(fixed.formatAt(fixed.size() - 1).bold);
    // An empty document stays empty.
    EXPECT_TRUE(preparedForPrinting(RichText(), true, true).empty());
}

TEST(PageSetup, MarginsInWholeTwipsFromThePapersEdges) {
    // Whole twips, rounded: 0.5 cm is 283.5 twips, which becomes 284.
    EXPECT_EQ(twips(2), 1134);
    EXPECT_EQ(twips(0.5), 284);
    // Margins are left, right, top, bottom: 5 cm is 2835 twips or 141.75 points, and 3 cm is 1701
    // twips or 85.05 points.
    const QRectF area = textArea(a4Points(false), Margins{2, 5, 2, 3});
    EXPECT_DOUBLE_EQ(area.left(), 56.7);
    EXPECT_DOUBLE_EQ(area.top(), 56.7);
    EXPECT_DOUBLE_EQ(area.right(), 595 - 141.75);
    EXPECT_DOUBLE_EQ(area.bottom(), 842 - 85.05);
    EXPECT_EQ(a4Points(true), QSizeF(842, 595));
    // 10 cm is 283.5 points a side and leaves 28 points of width; 10.3 cm rounds to 5840 twips,
    // 292 points, and leaves 11 points, which is not enough. In landscape, 10.5 cm top and bottom
    // take more than the 595-point height.
    EXPECT_TRUE(leavesRoom(textArea(a4Points(false), Margins{10, 10, 2, 2})));
    EXPECT_FALSE(leavesRoom(textArea(a4Points(false), Margins{10.3, 10.3, 2, 2})));
    EXPECT_FALSE(leavesRoom(textArea(a4Points(true), Margins{2, 2, 10.5, 10.5})));
    // 1 and 15 are the bounds and both are accepted; a trailing "cm" still parses.
    for (const auto& [text, accepted] : std::initializer_list<std::pair<const char*, bool>>{
             {"1", true}, {"15", true}, {"15.5", false}, {"0.5", false}, {"abc", false}, {"2cm", true}}) {
        EXPECT_EQ(marginAccepted(marginValue(text)), accepted) << text;
    }
}

TEST(HeaderLine, PathPageAndTime) {
    const QDateTime time(QDate(2026, 2, 1), QTime(13, 4, 5));
    // The header is indented 24 spaces, with three spaces on each side of the dashes and the time
    // as day/month/year.
    EXPECT_EQ(headerLine("/docs/a.rtf", 3, time),
              QString(24, ' ') + "/docs/a.rtf   -   Page : 3   -   01/02/2026 13:04:05");
    // An empty path still keeps the separator before "Page".
    EXPECT_EQ(headerLine("", 12, time), QString(24, ' ') + "   -   Page : 12   -   01/02/2026 13:04:05");
}

// Each paragraph holds the one word "line", with paragraph breaks only between them.
RichText manyParagraphs(int count) {
    RichText doc;
    for (int i = 0; i < count; ++i) {
        if (i) doc.appendBreak(BreakKind::Paragraph, kEn);
        doc.append(u"line", kEn);
    }
    return doc;
}

TEST(PrintToPdf, ACancelledJobLeavesNoFile) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("out.pdf");
    SilentProgress progress;
    // The second progress report cancels the job, which the last status shows as page 2.
    progress.cancelAfterReports(2);
    const PrintResult result = printToPdf(manyParagraphs(300), pdf, PrintJob{}, progress);
    EXPECT_EQ(result.status, PrintResult::Status::Cancelled);
    // Cancelling leaves no partly written PDF.
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::Files | QDir::Hidden));
    // The progress is ended even when the job is cancelled.
    EXPECT_FALSE(progress.busy());
    EXPECT_EQ(progress.status, u"Printing page 2");
}

TEST(PrintToPdf, ReportsEachPageAndRefusesEmptyDocuments) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("out.pdf");
    SilentProgress progress;
    const PrintResult result = printToPdf(manyParagraphs(300), pdf, PrintJob{}, progress);
    ASSERT_TRUE(result.ok());
    EXPECT_GT(result.pages, 3);
    // The last report names the last page.
    EXPECT_EQ(progress.status, u"Printing page " + QString::number(result.pages).toStdU16String());
    // One whole job opens and closes the progress once.
    EXPECT_EQ(progress.begins, 1);
    EXPECT_EQ(progress.finishes, 1);

    EXPECT_EQ(printToPdf(RichText(), dir.filePath("e.pdf"), PrintJob{}, progress).status, PrintResult::Status::Empty);
    PrintJob tight;
    // 15 + 15 cm is wider than A4's 21 cm.
    tight.margins = Margins{15, 15, 2, 2};
    EXPECT_EQ(printToPdf(manyParagraphs(2), dir.filePath("n.pdf"), tight, progress).status,
              PrintResult::Status::NoRoom);
    // Neither refused job writes a file.
    EXPECT_FALSE(QFile::exists(dir.filePath("e.pdf")));
    EXPECT_FALSE(QFile::exists(dir.filePath("n.pdf")));
}

}  // namespace
}  // namespace pexira::print

int main(int argc, char** argv) {
    // The offscreen platform lets the tests run without a display; a platform already set is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
