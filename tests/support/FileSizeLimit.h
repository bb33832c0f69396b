#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// A disk that fills up in the middle of a write, for real: the program runs as a child with
// RLIMIT_FSIZE set (prlimit) and SIGXFSZ ignored, so a write that would make any file larger
// than the limit fails with EFBIG instead of killing the process. Root ignores file modes,
// not this limit.
namespace filesizelimit {

struct Result
{
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
};

inline Result run(const QString &program, const QStringList &args, qint64 limitBytes,
                  const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    // trap "" sets SIGXFSZ to ignored; an ignored signal stays ignored across exec.
    QStringList shellArgs{
        QStringLiteral("-c"),
        QStringLiteral("trap '' XFSZ; exec prlimit --fsize=%1 -- \"$@\"").arg(limitBytes),
        QStringLiteral("sh"), program};
    shellArgs += args;
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("/bin/sh"), shellArgs);
    Result r;
    r.finished = p.waitForFinished(300000) && p.exitStatus() == QProcess::NormalExit;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// The same limit for in-process code: body runs in a forked child whose files may not grow
// beyond limitBytes. The child has the calling thread only (it may start threads of its own).
// Returns body's result (0-255), or -1 when the child did not exit normally.
inline int runInChild(qint64 limitBytes, const std::function<int()> &body)
{
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(limitBytes), rlim_t(limitBytes)};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(body() & 0xFF);
    }
    if (child < 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The name under which a test executable runs one scenario as such a child (see
// VEXA_TEST_MAIN_WITH_CHILD): the environment variable carries the scenario's name.
inline const char *scenarioVariable()
{
    return "VEXA_LIMITED_SCENARIO";
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// A folder of its own for one output, holding earlier (when not empty) under fileName as a
// file saved before; returns the output's path.
inline QString prepareTarget(const QString &folder, const QString &fileName,
                             const QByteArray &earlier)
{
    QDir().mkpath(folder);
    const QString target = folder + QLatin1Char('/') + fileName;
    if (!earlier.isEmpty())
        writeFile(target, earlier);
    return target;
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace filesizelimit

// main() of a widget test executable that can also run as its own limited child: with the
// scenario variable set it calls childMain(scenario) (which returns the exit status) instead
// of the tests.
#define VEXA_TEST_MAIN_WITH_CHILD(TestObject, childMain)                                           \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        const QString scenario = qEnvironmentVariable(filesizelimit::scenarioVariable());          \
        if (!scenario.isEmpty())                                                                   \
            return childMain(scenario);                                                            \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
