// pexira-cli --help, COMMAND --help and --version, as a user calls them: the
// help of every command lists options that the command really takes, and
// the version is the project's.
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "tests/cli/run_cli.h"

namespace {

using pexira::testing::cli;
using pexira::testing::CliRun;

// The option names a help text lists ("  -o, --output OUT  ..." gives -o and --output).
QStringList optionsOf(const QByteArray& help) {
    QStringList names;
    static const QRegularExpression line(QStringLiteral("^ {2,8}(-[A-Za-z0-9-]+)(?:, (--[A-Za-z0-9-]+))?"),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(QString::fromUtf8(help)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        names << m.captured(1);
        if (m.hasCaptured(2)) names << m.captured(2);
    }
    return names;
}

TEST(CliHelp, VersionIsTheProjectsInTheUsualForm) {
    const CliRun r = cli({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.startsWith("pexira-cli (Pexira!) " PEXIRA_EXPECTED_VERSION "\n")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("GPLv3+"));
    EXPECT_TRUE(r.err.isEmpty());
}

TEST(CliHelp, EveryWayOfAskingForTheWholeHelpGivesIt) {
    const CliRun whole = cli({"--help"});
    EXPECT_EQ(whole.status, 0);
    EXPECT_TRUE(whole.out.startsWith("Usage: pexira-cli "));
    for (const char* also : {"-h", "help"}) EXPECT_EQ(cli({also}).out, whole.out) << also;
    for (const char* command : {"formats", "convert", "type"}) {
        EXPECT_TRUE(whole.out.contains(QByteArray("\n  ") + command + " ")) << command;
        // Everything a command's own help lists is in the whole help too.
        for (const QString& option : optionsOf(cli({command, "--help"}).out)) {
            EXPECT_TRUE(optionsOf(whole.out).contains(option)) << command << " " << option.toStdString();
        }
    }
}

TEST(CliHelp, CommandHelpComesInsteadOfRunningTheCommand) {
    struct Case {
        QStringList args;
        const char* starts;
    };
    const Case cases[] = {
        {{"formats", "--help"}, "Usage: pexira-cli formats\n"},
        {{"convert", "--help"}, "Usage: pexira-cli convert --from FORMAT"},
        // Help wins over the rest of a half-written command line.
        {{"convert", "--from", "nonsense", "--help"}, "Usage: pexira-cli convert "},
        {{"type", "--layout", "inscript", "--help"}, "Usage: pexira-cli type "},
    };
    for (const Case& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, 0) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.out.startsWith(c.starts)) << r.out.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
}

TEST(CliHelp, AfterDoubleDashHelpIsText) {
    // The English layout types the characters themselves: "--help" are the keys.
    const CliRun r = cli({"type", "--layout", "english", "--raw", "--", "--help"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "--help");
}

TEST(CliHelp, EveryListedOptionIsOneTheCommandTakes) {
    // Each option is given with a value that needs no other option; what it
    // may still complain about is anything but an unknown option.
    struct Case {
        const char* command;
        QStringList base;  // what the command needs besides the option
    };
    const Case cases[] = {
        {"convert", {"--from", "text", "--to", "unicode"}},
        {"type", {"--layout", "english"}},
    };
    for (const Case& c : cases) {
        const QStringList options = optionsOf(cli({c.command, "--help"}).out);
        EXPECT_GE(options.size(), 4) << c.command;
        for (const QString& option : options) {
            if (option == "--help") continue;
            const CliRun r = cli(QStringList{c.command} + c.base + QStringList{option, "1", "--", "k"}, "x");
            EXPECT_FALSE(r.err.contains("unknown option"))
                << c.command << " " << option.toStdString() << ": " << r.err.toStdString();
        }
    }
}

TEST(CliHelp, UsageErrorsShowTheUsageAndWhereToLookFurther) {
    const CliRun r = cli({"frobnicate", "--help"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("unknown command \"frobnicate\"")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Usage: pexira-cli formats\n"));
    EXPECT_TRUE(r.err.contains("Try \"pexira-cli --help\""));
}

}  // namespace
