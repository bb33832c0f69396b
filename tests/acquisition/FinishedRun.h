#pragma once

#include <QProcess>
#include <QString>

// What a program the test started left behind: its exit status (-1 when it crashed or did
// not end within five minutes) and its output.
struct Run
{
    int status = -1;
    QString out;
    QString err;
};

inline Run finished(QProcess &process)
{
    Run run;
    if (!process.waitForFinished(300000))
        return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
