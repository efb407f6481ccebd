// Runs the built pexira-cli as a script would: arguments, standard input,
// and what comes back on the standard streams with the exit status.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace pexira::testing {

struct CliRun {
    int status = -1;  // -1 when the program crashed
    QByteArray out;
    QByteArray err;
};

// `interruptAt` names the step at which the program raises Ctrl+C on itself
// (PEXIRA_TEST_INTERRUPT_AT).
inline CliRun cli(const QStringList& args, const QByteArray& input = {}, const QString& interruptAt = {}) {
    QProcess p;
    if (!interruptAt.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PEXIRA_TEST_INTERRUPT_AT", interruptAt);
        p.setProcessEnvironment(env);
    }
    p.start(PEXIRA_CLI, args);
    EXPECT_TRUE(p.waitForStarted());
    p.write(input);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

inline CliRun convert(const QString& from, const QString& to, const QByteArray& input, const QStringList& more = {}) {
    return cli(QStringList{"convert", "--from", from, "--to", to} + more, input);
}

}  // namespace pexira::testing
