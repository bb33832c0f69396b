/*
 * Shared by the CLI tests: environment() prepares the child's environment and run() starts a
 * program, waits and returns its exit code, stdout and stderr together.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Runs the built vexa-cli as a user would, offscreen, with a runtime directory of its own.
struct CliRun
{
    int status = -1;
    QString out;
    QString err;

    static QProcessEnvironment environment(const QString &runtimeDir)
    {
        QDir().mkpath(runtimeDir);
        // Owner-only 0700, because Qt warns on stderr about a runtime directory with wider
        // permissions, which would break comparisons of err.
        QFile::setPermissions(runtimeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Sanitizer builds: the suppression statistics would add lines to stderr.
        if (env.contains(QStringLiteral("LSAN_OPTIONS")))
            env.insert(QStringLiteral("LSAN_OPTIONS"), env.value(QStringLiteral("LSAN_OPTIONS")) +
                                                           QStringLiteral(":print_suppressions=0"));
        return env;
    }

    static CliRun run(const QString &runtimeDir, const QString &program, const QStringList &args)
    {
        QProcess p;
        p.setProcessEnvironment(environment(runtimeDir));
        p.start(program, args);
        // -1 means no timeout: a hanging program blocks the test.
        p.waitForFinished(-1);
        // Filled in member order: status, out, err.
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
};
