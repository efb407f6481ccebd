// What `pexira-cli print` puts on paper: every ML-TT code alone printed into
// a PDF, the page rasterised by pdftoppm. Ink where the display font has a
// glyph with ink for the code, and nowhere else.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "tests/fonts/glyph_ink.h"

namespace pexira {
namespace {

// Dark pixels of a binary greyscale PGM ("P5") as pdftoppm -gray writes it.
long darkPixels(const QString& pgmFile) {
    QFile f(pgmFile);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = f.readAll();
    // The header: magic, width, height and maximum, separated by white space.
    int fields = 0;
    qsizetype at = 0;
    while (fields < 4 && at < bytes.size()) {
        while (at < bytes.size() && QChar(bytes[at]).isSpace()) ++at;
        while (at < bytes.size() && !QChar(bytes[at]).isSpace()) ++at;
        ++fields;
    }
    ++at;  // the one white-space character before the pixels
    long n = 0;
    for (; at < bytes.size(); ++at) n += static_cast<unsigned char>(bytes[at]) < 128;
    return n;
}

// Runs the commands side by side, a few at a time; false when one failed.
bool runAll(const std::vector<std::pair<QString, QStringList>>& commands, std::string& failure) {
    constexpr std::size_t kAtOnce = 8;
    for (std::size_t first = 0; first < commands.size(); first += kAtOnce) {
        std::vector<std::unique_ptr<QProcess>> running;
        for (std::size_t i = first; i < std::min(commands.size(), first + kAtOnce); ++i) {
            running.push_back(std::make_unique<QProcess>());
            running.back()->start(commands[i].first, commands[i].second);
        }
        for (auto& p : running) {
            if (!p->waitForFinished(120000) || p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0) {
                failure = p->arguments().join(u' ').toStdString() + ": " + p->readAllStandardError().toStdString();
                return false;
            }
        }
    }
    return true;
}

TEST(PrintDrawing, EveryCodeAloneShowsInkExactlyWhereTheDisplayFontHasSome) {
    const testing::FontInk font = testing::inkOfCodes(QStringLiteral(PEXIRA_FONT_FILE));
    ASSERT_TRUE(font.inked[0xAD]) << "the font has no ink for NNA+TTA";
    ASSERT_TRUE(font.mapped[0x2D] && !font.inked[0x2D]) << "the hyphenation mark is not an empty glyph";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto path = [&](int code, const char* ext) {
        return dir.filePath(QStringLiteral("%1.%2").arg(code, 2, 16, QLatin1Char('0')).arg(QLatin1String(ext)));
    };

    std::vector<std::pair<QString, QStringList>> prints, rasters;
    // Codes the font has no glyph for are drawn by Qt in another font: not checked here.
    std::vector<int> codes;
    for (int code = 0x20; code <= 0xFF; ++code) {
        if (font.mapped[std::size_t(code)]) codes.push_back(code);
    }
    for (const int code : codes) {
        QFile in(path(code, "mltt"));
        ASSERT_TRUE(in.open(QIODevice::WriteOnly));
        in.write(QByteArray(1, char(code)));
        in.close();
        prints.push_back({QStringLiteral(PEXIRA_CLI),
                          {QStringLiteral("print"), QStringLiteral("--pdf"), path(code, "pdf"), QStringLiteral("--from"),
                           QStringLiteral("mltt"), QStringLiteral("--header"), QStringLiteral("off"), path(code, "mltt")}});
        rasters.push_back({QStringLiteral("pdftoppm"),
                           {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"), QStringLiteral("-singlefile"),
                            path(code, "pdf"), path(code, "page")}});
    }
    std::string failure;
    ASSERT_TRUE(runAll(prints, failure)) << failure;
    ASSERT_TRUE(runAll(rasters, failure)) << failure;

    testing::InkMismatches wrong;
    for (const int code : codes) {
        const long ink = darkPixels(path(code, "page.pgm"));
        ASSERT_GE(ink, 0) << "no page for code " << code;
        wrong.add(font, code, ink);
    }
    EXPECT_EQ(testing::hexList(wrong.unseen), "") << "codes the font draws that the PDF shows without ink";
    EXPECT_EQ(testing::hexList(wrong.unexpected), "") << "codes without ink in the font that the PDF shows with ink";
}

}  // namespace
}  // namespace pexira

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
