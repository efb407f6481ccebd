// pexira-cli type as a script sees it: keys in, the typed document out.
#include <gtest/gtest.h>

#include "run_cli.h"

namespace {

using pexira::testing::cli;
using pexira::testing::CliRun;

CliRun type(const QString& layout, const QString& keys, const QStringList& options = {}) {
    return cli(QStringList{"type", "--layout", layout} + options + QStringList{keys});
}

TEST(CliType, TypesKeysThroughTheLayout) {
    struct Case {
        const char* layout;
        const char* keys;
        const char* out;
    };
    const Case cases[] = {
        {"inscript", "kdk", "A1\n"},
        {"inscript", "kd{Shift+Esc}k", "49 76 49\n"},
        {"inscript", "ka", "74 49 6D\n"},
        {"inscript", "kkkkkkk ", "49 49 49 2D 49 49 49 49 20\n"},
        {"typewriter", "d\\d", "A1\n"},
        {"panchami", "{F1}ww", "A1\n"},
        {"english", "hello", "68 65 6C 6C 6F\n"},
        {"1", "kdk", "A1\n"},
        {"GIST", "fhf{Tab}", "A1 55\n"},
        {"4", "w,w", "A1\n"},
        {"varityper", " h", "20 42\n"},
        {"6", "{ctrl+q}{CTRL+H}{Ctrl+/}", "2A 74 31\n"},
        {"7", "{CapsLock}Ab", "41 62\n"},
        {"inscript", "k{Enter}k", "49 0D 0A 49\n"},
        {"inscript", "k{Enter}{Backspace}k", "49 49\n"},  // the line break goes as a whole
        {"inscript", "{{}", "56 52\n"},                // "{" and "}" as keys
        {"inscript", "{Layout 6}w", "49\n"},           // Panchami gets letters as typed
        {"panchami", "{CapsLock}w", "3A\n"},
        {"gist", "{Shift+F2}", "\n"},                  // statistics change nothing
        {"inscript", "", "\n"},
    };
    for (const Case& c : cases) {
        const CliRun r = type(c.layout, QString::fromUtf8(c.keys));
        EXPECT_EQ(r.status, 0) << c.layout << " " << c.keys << ": " << r.err.toStdString();
        EXPECT_EQ(r.out, QByteArray(c.out)) << c.layout << " " << c.keys;
    }
}

TEST(CliType, HyphenationCanBeSwitchedOff) {
    EXPECT_EQ(type("inscript", "kkkkkkk ", {"--hyphenation", "off"}).out, "49 49 49 49 49 49 49 20\n");
    EXPECT_EQ(type("inscript", "kkkkkkk ", {"--hyphenation=on"}).out, "49 49 49 2D 49 49 49 49 20\n");
}

TEST(CliType, RawAndRtfOutput) {
    const CliRun raw = type("inscript", "kdk{Enter}{CapsLock}x", {"--raw"});
    ASSERT_EQ(raw.status, 0) << raw.err.toStdString();
    EXPECT_EQ(raw.out, QByteArray("\xA1\r\nx"));

    const CliRun rtf = type("inscript", "kdk{CapsLock}x", {"--rtf"});
    ASSERT_EQ(rtf.status, 0) << rtf.err.toStdString();
    EXPECT_TRUE(rtf.out.startsWith("{\\rtf"));
    EXPECT_TRUE(rtf.out.contains("ML-Pexira"));
    EXPECT_TRUE(rtf.out.contains("Times New Roman"));
    EXPECT_TRUE(rtf.out.contains("\\fs20"));  // 10 pt English
    EXPECT_TRUE(rtf.out.contains("\\'a1"));
}

TEST(CliType, KeysMayBeginWithAMinus) {
    EXPECT_EQ(cli({"type", "--layout", "inscript", "--", "-k"}).out, "FE 49\n");
    EXPECT_EQ(cli({"type", "--layout", "inscript", "-k"}).out, "FE 49\n");
    EXPECT_EQ(cli({"type", "--layout", "inscript", "-"}).out, "FE\n");
}

TEST(CliType, StatisticsGoToStandardError) {
    const CliRun r = type("gist", "{Shift+F2}");
    EXPECT_NE(r.err.indexOf("Total words: 1"), -1) << r.err.toStdString();
}

TEST(CliType, MistakesAreReportedWithoutOutput) {
    struct Case {
        QStringList args;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {{"type", "--layout", "qwerty", "k"}, 2, "unknown layout"},
        {{"type", "--layout", "0", "k"}, 2, "unknown layout"},
        {{"type", "k"}, 2, "missing --layout"},
        {{"type", "--layout", "inscript"}, 2, "missing KEYS"},
        {{"type", "--layout", "inscript", "a", "b"}, 2, "one argument"},
        {{"type", "--layout", "inscript", "--hyphenation", "maybe", "k"}, 2, "--hyphenation"},
        {{"type", "--layout", "inscript", "--raw", "--rtf", "k"}, 2, "not both"},
        {{"type", "--layout", "inscript", "k{Foo}"}, 1, "unknown key name \"{Foo}\""},
        {{"type", "--layout", "inscript", "k{Enter"}, 1, "unclosed"},
        {{"type", "--layout", "inscript", QString::fromUtf8("k\xE0\xB4\x95")}, 1, "no Windows-1252 byte"},
    };
    for (const Case& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.args.join(' ').toStdString();
        EXPECT_NE(r.err.indexOf(c.says), -1) << r.err.toStdString();
    }
}

}  // namespace
