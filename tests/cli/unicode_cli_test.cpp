// pexira-cli's Unicode formats as a script sees them: unicode (in and out),
// html (out), utf8-escaped (in), --atomic-chillu and --unicode-font.
#include <gtest/gtest.h>

#include <QProcess>

#include "run_cli.h"

namespace {

using pexira::testing::cli;
using pexira::testing::CliRun;
using pexira::testing::convert;

// UTF-8 of Malayalam code points written as "0D15 0D4D".
QByteArray utf8(const char* codePoints) {
    QString text;
    for (const QString& cp : QString::fromLatin1(codePoints).split(' ', Qt::SkipEmptyParts)) {
        text += QChar(char16_t(cp.toUShort(nullptr, 16)));
    }
    return text.toUtf8();
}

TEST(CliUnicode, FormatsAreListedWithTheirDirections) {
    const CliRun r = cli({"formats"});
    ASSERT_EQ(r.status, 0);
    for (const char* line : {"unicode\tboth\t", "html\tout\t", "utf8-escaped\tin\t"}) {
        EXPECT_TRUE(r.out.contains(line)) << line;
    }
}

TEST(CliUnicode, MlttToUnicode) {
    struct Case {
        const char* what;
        QByteArray mltt;
        QByteArray unicode;
        QStringList more;
    };
    const Case cases[] = {
        {"empty input: CR LF alone", "", "\r\n", {}},
        {"KO", "\x73\x49\x6D", utf8("0D15 0D4A") + "\r\n", {}},
        {"ending in a line break", "\x41\n", utf8("0D05") + "\r\n\r\n", {}},
        {"lone LF and CR LF", "\x41\n\x42\r\n\x43", utf8("0D05") + "\r\n" + utf8("0D06") + "\r\n" + utf8("0D07") + "\r\n", {}},
        {"trailing spaces are not converted", "\x49  ", utf8("0D15") + "\r\n", {}},
        {"virama at the end stays visible", "\x49\x76", utf8("0D15 0D4D 200C") + "\r\n", {}},
        {"repeated viramas are tidied first", "\x49vvv\x49", utf8("0D15 0D4D 0D15") + "\r\n", {}},
        {"chillu with the joiner", "\xC0", utf8("0D30 0D4D 200D") + "\r\n", {}},
        {"atomic chillu", "\xC0", utf8("0D7C") + "\r\n", {"--atomic-chillu"}},
        {"t + consonant + u", "\x74\x49\x75", utf8("0D15 0D47 0D57") + "\r\n", {}},
        {"double quote and no-break space of Malayalam text", "\x49\"\xA0", utf8("0D15") + "'\r\n", {}},
    };
    for (const Case& c : cases) {
        const CliRun r = convert("mltt", "unicode", c.mltt, c.more);
        EXPECT_EQ(r.status, 0) << c.what << ": " << r.err.toStdString();
        EXPECT_EQ(r.out.toHex(' '), c.unicode.toHex(' ')) << c.what;
    }
}

TEST(CliUnicode, OnlyRunsInMlFontsAsStoredAreConverted) {
    const QByteArray rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}{\\f1 ML-Pexira;}{\\f2 ml-Pexira;}}"
        "\\f0 say \"hi\"\\~!!\\f1 I\\'a1\"\\f2 I\\par\\f0 end}";
    const CliRun r = convert("rtf", "unicode", rtf);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "say \"hi\"\xC2\xA0!!" + utf8("0D15 0D15 0D4D 0D15") + "'I\r\nend\r\n");
}

TEST(CliUnicode, HtmlPage) {
    const QByteArray mltt = "\x49<&>\n\x4A";
    const QByteArray body = utf8("0D15") + "&lt;&amp;&gt;<br/>\r\n" + utf8("0D16") + "\r\n";
    const auto page = [&](const char* face) {
        return QByteArray("<html>\r\n<head>\r\n"
                          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
                          "</head>\r\n<body>\r\n<font face=\"") +
               face + "\" size=\"4\">\r\n" + body + "</font>\r\n</body>\r\n</html>";
    };
    const CliRun meera = convert("mltt", "html", mltt);
    ASSERT_EQ(meera.status, 0) << meera.err.toStdString();
    EXPECT_EQ(meera.out, page("Meera"));
    const CliRun rachana = convert("mltt", "html", mltt, {"--unicode-font", "Rachana"});
    EXPECT_EQ(rachana.out, page("Rachana"));
    const CliRun atomic = convert("mltt", "html", "\xB3", {"--atomic-chillu"});
    EXPECT_TRUE(atomic.out.contains(utf8("0D7B") + "\r\n</font>")) << atomic.out.toStdString();
}

TEST(CliUnicode, UnicodeToMltt) {
    struct Case {
        const char* what;
        QByteArray unicode;
        QByteArray mltt;
    };
    const Case cases[] = {
        {"empty: the leading line break is dropped", "", ""},
        {"ligature and line break", utf8("0D15 0D4D 0D15") + "\n", "\xA1\r\n"},
        {"byte-order mark ignored", "\xEF\xBB\xBF" + utf8("0D15 0D47"), "\x74\x49"},
        {"LF and CR LF each one break", "a\r\nb\nc", "a\r\nb\r\nc"},
        {"English exclamation marks stay", "Hi!!", "Hi!!"},
        {"chillu and non-joiner", utf8("0D7B 0D15 0D4D 200C 0D15"), "\xB3\x49\x76--\x49"},
    };
    for (const Case& c : cases) {
        const CliRun r = convert("unicode", "mltt", c.unicode);
        EXPECT_EQ(r.status, 0) << c.what << ": " << r.err.toStdString();
        EXPECT_EQ(r.out.toHex(' '), c.mltt.toHex(' ')) << c.what;
        EXPECT_TRUE(r.err.isEmpty()) << c.what << ": " << r.err.toStdString();
    }
}

TEST(CliUnicode, CharactersWithoutAByteAreCounted) {
    const CliRun r = convert("unicode", "mltt", utf8("0D15 0915 0916"));
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "\x49??");
    EXPECT_TRUE(r.err.contains("2 character")) << r.err.toStdString();
}

TEST(CliUnicode, UnicodeToRtfKeepsTheFonts) {
    const CliRun rtf = convert("unicode", "rtf", "abc " + utf8("0D15"));
    ASSERT_EQ(rtf.status, 0) << rtf.err.toStdString();
    EXPECT_TRUE(rtf.out.contains("ML-Pexira"));
    EXPECT_TRUE(rtf.out.contains("Arial"));
    EXPECT_TRUE(rtf.out.contains("\\fs24"));
    const CliRun back = convert("rtf", "unicode", rtf.out);
    EXPECT_EQ(back.out, "abc " + utf8("0D15") + "\r\n");
}

TEST(CliUnicode, Utf8EscapedIsPlainTextInTheMalayalamFont) {
    const CliRun r = convert("utf8-escaped", "mltt", "%E0%B4%95%E0%B5%8D%E0%B4%95\xE0\xB4\x95");
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "\xA1\x49");

    const CliRun rtf = convert("utf8-escaped", "rtf", "abc%20%E0%B4%95");
    ASSERT_EQ(rtf.status, 0) << rtf.err.toStdString();
    EXPECT_TRUE(rtf.out.contains("ML-Pexira"));
    EXPECT_FALSE(rtf.out.contains("Arial"));

    // Escapes are decoded however long the text is.
    const CliRun longText = convert("utf8-escaped", "mltt", QByteArray(40000, 'a') + "%E0%B4%95");
    ASSERT_EQ(longText.status, 0);
    EXPECT_EQ(longText.out, QByteArray(40000, 'a') + "\x49");
}

TEST(CliUnicode, BadInputAndBadUsage) {
    struct Case {
        QStringList args;
        QByteArray input;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"--from", "unicode", "--to", "mltt"}, "bad \xC3(", 1, "UTF-8"},
        {{"--from", "utf8-escaped", "--to", "mltt"}, "%E0%B4", 1, "UTF-8"},
        {{"--from", "mltt", "--to", "mltt", "--atomic-chillu"}, "", 2, "--atomic-chillu"},
        {{"--from", "mltt", "--to", "unicode", "--unicode-font", "Meera"}, "", 2, "--unicode-font"},
        {{"--from", "mltt", "--to", "html", "--unicode-font", ""}, "", 2, "--unicode-font"},
        {{"--from", "html", "--to", "mltt"}, "", 2, "cannot be read"},
        {{"--from", "mltt", "--to", "utf8-escaped"}, "", 2, "cannot be written"},
    };
    for (const Case& c : cases) {
        const CliRun r = cli(QStringList{"convert"} + c.args, c.input);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    }
}

}  // namespace
