// Linked into every test program: when the application object is created, HOME and
// XDG_RUNTIME_DIR point at a fresh temporary folder, so a test run by hand never reads or
// writes the real home of whoever runs it (the default data directory with its config.ini,
// the documents folder, the single-instance lock). The folder is removed at exit, after the
// process-wide configuration store has written its last file. A home that already lies in
// the temporary folder (a child process a test started with a home of its own) is kept.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {
QString *homeFolder = nullptr;

void removeTestHome()
{
    if (homeFolder)
        QDir(*homeFolder).removeRecursively();
}

void useTemporaryHome()
{
    // A home below the temporary folder is already a scratch home, given by a test that
    // started this program as a child.
    const QString tempPath = QDir::tempPath() + QLatin1Char('/');
    if (QDir::homePath().startsWith(tempPath) && qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        return;
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vexa-test-home-XXXXXX"));
    if (!dir.isValid())
        qFatal("no temporary home folder for the tests");
    dir.setAutoRemove(false);
    homeFolder = new QString(dir.path());
    const QString run = dir.path() + QStringLiteral("/run");
    QDir().mkpath(run);
    QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", QFile::encodeName(dir.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(run));
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qunsetenv(name);
    std::atexit(removeTestHome);
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(useTemporaryHome)
