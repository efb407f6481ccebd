// One paragraph of several megabytes with no line break, through pexira-cli:
// each conversion finishes in time proportional to its size. A step that goes
// back over the paragraph for every character it converts would take hours
// on these inputs, and the run is given a minute.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>

namespace {

constexpr int kMegabytes = 4;
constexpr int kLimitMs = 60000;

// `unit` repeated to kMegabytes.
QByteArray paragraph(const QByteArray& unit) {
    QByteArray text;
    text.reserve(kMegabytes << 20);
    while (text.size() + unit.size() <= (kMegabytes << 20)) text += unit;
    return text;
}

TEST(CliLongParagraph, ConvertsInLinearTime) {
    struct Case {
        const char* from;
        const char* to;
        QByteArray input;
    };
    const QByteArray kaRaSign = QByteArray("\xE0\xB4\x95\xE0\xB5\x8D\xE0\xB4\xB0");  // KA, virama, RA: "{I"
    const Case cases[] = {
        {"mltt", "unicode", paragraph("{")},          // pre-base RA signs, each read with what follows
        {"mltt", "unicode", paragraph("v")},          // viramas, all tidied into one
        {"mltt", "unicode", paragraph("s")},          // E signs, each a pair with the next
        {"mltt", "text", paragraph("\xFF")},
        {"unicode", "mltt", paragraph(kaRaSign)},     // the RA sign moved in front of each consonant
        {"unicode", "mltt", paragraph("\xE0\xB5\x8D")},  // viramas alone
        {"utf8-escaped", "mltt", paragraph("%E0%B4%95%E0%B5%86")},
        {"utf8-escaped", "unicode", paragraph("%")},
        {"manorama", "unicode", paragraph("\xFF")},
        {"manorama", "unicode", paragraph("sI")},     // Corrections look at every E sign
        {"unicode", "manorama", paragraph(kaRaSign)},
        {"mono", "unicode", paragraph("\xFF")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to + " on " + c.input.left(12).toHex(' ').toStdString());
        QProcess p;
        QElapsedTimer timer;
        timer.start();
        p.start(PEXIRA_CLI, {"convert", "--from", c.from, "--to", c.to});
        ASSERT_TRUE(p.waitForStarted());
        p.write(c.input);
        p.closeWriteChannel();
        QByteArray out;
        // Read as it comes, so that a full pipe never holds the program up.
        while (p.state() != QProcess::NotRunning && timer.elapsed() < kLimitMs) {
            p.waitForReadyRead(100);
            out += p.readAllStandardOutput();
        }
        const bool finished = p.state() == QProcess::NotRunning;
        if (!finished) {
            p.kill();
            p.waitForFinished();
        }
        out += p.readAllStandardOutput();
        ASSERT_TRUE(finished) << "still running after " << kLimitMs / 1000 << " s";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        EXPECT_FALSE(out.isEmpty());
    }
}

}  // namespace
