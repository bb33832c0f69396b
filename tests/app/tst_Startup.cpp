/*
 * Checks the start-up pieces against their real behaviour: how LanguageChoice maps a stored code
 * to a locale, a translation file and Qt's own texts; how AppOptions parses arguments; how
 * SingleInstanceGuard locks, including taking over a lock left by a dead process; and how the
 * built browser and CLI behave when run as child processes. Each child gets a temporary HOME but
 * shares m_runtime as XDG_RUNTIME_DIR, so every browser started here competes for the one lock at
 * lockPath(). The lock file's first line holds the owner's pid, and lockOwner() reads it. The
 * tests wait on that value instead of sleeping for a fixed time.
 */
#include "base/AppOptions.h"
#include "base/LanguageChoice.h"
#include "base/Resources.h"
#include "base/SingleInstanceGuard.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <memory>

#include <sys/stat.h>

// Start-up pieces: language choice, options, the single-instance guard, and the real
// program started twice.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { vexa::initCoreResources(); }
    void languageChoice_data();
    void languageChoice();
    void options_data();
    void options();
    void qtOwnTextsTranslated_data();
    void qtOwnTextsTranslated();
    void guardRefusesSecondHolder();
    void guardTakesOverStaleLock();
    void secondInstanceShowsMessageAndLeaves_data();
    void secondInstanceShowsMessageAndLeaves();
    void startMakesDataDirOwnerOnly_data();
    void startMakesDataDirOwnerOnly();
    void versionAndHelpTouchNothing_data();
    void versionAndHelpTouchNothing();

private:
    // Builds a child environment: the given HOME, the shared runtime directory, the offscreen
    // platform, a fixed locale and no automatic answers.
    QProcessEnvironment environment(const QString &home) const;
    QString lockPath() const { return m_runtime.path() + "/vexa-browser.lock"; }
    // Returns the pid on the first line of the lock file, -1 if the file cannot be opened, or 0 if
    // that line is not a number.
    static qint64 lockOwner(const QString &path);

    // One runtime directory for the whole test object, shared by the guard tests and every child
    // process; it is removed when the test object is destroyed.
    QTemporaryDir m_runtime;
};

void TestStartup::languageChoice_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QLocale::Country>("country");
    QTest::addColumn<QString>("qm");
    QTest::addColumn<QString>("alreadyRunning");
    // The source text doubles as the expected English translation.
    const QString english = "Vexa Browser is already running...";
    QTest::newRow("0 English") << 0 << QLocale::English << QLocale::AnyCountry
                               << ":/translations/english.qm" << english;
    QTest::newRow("1 Turkish") << 1 << QLocale::Turkish << QLocale::Turkey
                               << ":/translations/turkish.qm"
                               << QString::fromUtf8("Vexa Browser zaten çalışıyor...");
    QTest::newRow("2 German") << 2 << QLocale::German << QLocale::Germany
                              << ":/translations/german.qm"
                              << QString::fromUtf8("Vexa Browser wird bereits ausgeführt...");
    // Codes 3 and -1 are outside the three languages and must give exactly the English row.
    QTest::newRow("3 acts as 0") << 3 << QLocale::English << QLocale::AnyCountry
                                 << ":/translations/english.qm" << english;
    QTest::newRow("-1 acts as 0") << -1 << QLocale::English << QLocale::AnyCountry
                                  << ":/translations/english.qm" << english;
}

void TestStartup::languageChoice()
{
    QFETCH(int, code);
    QFETCH(QString, alreadyRunning);
    const LanguageChoice choice(code);
    QTEST(choice.language(), "language");
    QTEST(choice.country(), "country");
    QTEST(choice.locale().language(), "language");
    QTEST(choice.translationPath(), "qm");

    // The translator is installed only for the one lookup and removed before it goes out of scope,
    // because the application keeps just a pointer to it.
    QTranslator translator;
    QVERIFY(translator.load(choice.translationPath()));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The context must be the one the already-running message uses, or the lookup falls back to
    // the untranslated source text.
    QCOMPARE(QCoreApplication::translate("AlreadyRunMessage", "Vexa Browser is already running..."),
             alreadyRunning);
    QCoreApplication::removeTranslator(&translator);
}

void TestStartup::qtOwnTextsTranslated_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("cancel"); // Qt's own "Cancel" of its standard buttons
    QTest::newRow("German") << 2 << true << "Abbrechen";
    QTest::newRow("Turkish") << 1 << true << QString::fromUtf8("İptal");
    // For English nothing is loaded, so the empty translator has no entry and the lookup returns
    // the source text "Cancel" unchanged.
    QTest::newRow("English uses Qt's texts") << 0 << false << "Cancel";
}

void TestStartup::qtOwnTextsTranslated()
{
    QFETCH(int, code);
    QFETCH(QString, cancel);
    QTranslator translator;
    QTEST(LanguageChoice(code).loadQtTranslation(&translator), "loaded");
    QCoreApplication::installTranslator(&translator);
    const QString shown = QCoreApplication::translate("QPlatformTheme", "Cancel");
    // Removed before the comparison: a failing QCOMPARE returns at once and would otherwise leave
    // a destroyed translator installed.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, cancel);
}

void TestStartup::options_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("dataDir");
    QTest::addColumn<QStringList>("simulate");

    QTest::newRow("none") << QStringList{"vexa-browser"} << true << QString() << QStringList();
    QTest::newRow("data dir") << QStringList{"vexa-browser", "--data-dir", "/tmp/d"} << true
                              << "/tmp/d" << QStringList();
    QTest::newRow("data dir with =")
        << QStringList{"vexa-browser", "--data-dir=/tmp/e"} << true << "/tmp/e" << QStringList();
    // Both spellings of --simulate collect their values in order, and Qt's own "-platform
    // offscreen" pair between them is passed over without an error.
    QTest::newRow("simulate repeated")
        << QStringList{"vexa-browser", "--simulate",   "a",          "-platform",
                       "offscreen",    "--simulate=b", "--data-dir", "d"}
        << true << "d" << QStringList{"a", "b"};
    // A --data-dir with nothing after it, or a --simulate= with an empty value, makes parse() fail
    // and leaves both results empty.
    QTest::newRow("data dir without value")
        << QStringList{"vexa-browser", "--data-dir"} << false << QString() << QStringList();
    QTest::newRow("empty simulate")
        << QStringList{"vexa-browser", "--simulate="} << false << QString() << QStringList();
}

void TestStartup::options()
{
    QFETCH(QStringList, args);
    AppOptions options;
    QTEST(options.parse(args), "ok");
    QTEST(options.dataDir(), "dataDir");
    QTEST(options.simulateDirs(), "simulate");
}

void TestStartup::guardRefusesSecondHolder()
{
    // A lock file of its own, so this test never collides with the browser's lock at lockPath().
    const QString path = m_runtime.path() + "/guard-test.lock";
    {
        SingleInstanceGuard first(path);
        QVERIFY(!first.isRunning());
        // A second guard in the same process is refused while the first one is still alive.
        SingleInstanceGuard second(path);
        QVERIFY(second.isRunning());
    }
    // Both guards were destroyed at the end of the block above, so the lock is free again.
    SingleInstanceGuard afterExit(path);
    QVERIFY(!afterExit.isRunning());
}

void TestStartup::guardTakesOverStaleLock()
{
    // A lock file left by a process that no longer exists, as after a crash.
    QProcess gone;
    // "true" exits at once; its pid is then a number that no living process holds.
    gone.start("true", QStringList());
    QVERIFY(gone.waitForStarted(60000));
    const qint64 deadPid = gone.processId(); // only known while the process runs
    QVERIFY(deadPid > 0);
    QVERIFY(gone.waitForFinished(60000));
    // Signal 0 only probes the pid: ESRCH proves no process has it. If the pid had been reused,
    // the test fails here instead of giving the guard a live owner.
    QVERIFY2(::kill(pid_t(deadPid), 0) == -1 && errno == ESRCH, "the process is gone");
    const QString path = m_runtime.path() + "/stale.lock";
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Same layout as a real lock: the pid, the program name and this machine's host name, one
        // per line.
        f.write(QByteArray::number(deadPid) + "\nvexa-browser\n" +
                QSysInfo::machineHostName().toUtf8() + "\n");
    }
    SingleInstanceGuard guard(path);
    QVERIFY(!guard.isRunning());
    // After the takeover the file names this test process as the owner.
    QCOMPARE(lockOwner(path), QCoreApplication::applicationPid());
}

QProcessEnvironment TestStartup::environment(const QString &home) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A fresh HOME per child keeps its data directory, configuration and log apart from every
    // other run.
    env.insert("HOME", home);
    // Every child puts its lock in m_runtime, so lockPath() sees the browser's lock.
    env.insert("XDG_RUNTIME_DIR", m_runtime.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LC_ALL", "C.UTF-8");
    // Taken out so no child answers message boxes by itself; only the second instance below sets
    // it again.
    env.remove("VEXA_AUTO_ANSWER");
    return env;
}

qint64 TestStartup::lockOwner(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Trimming drops the newline; a non-numeric line gives 0, which never matches a real pid.
    return f.readLine().trimmed().toLongLong();
}

void TestStartup::secondInstanceShowsMessageAndLeaves_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << 0 << "Vexa Browser"
                             << "Vexa Browser is already running...";
    QTest::newRow("German") << 2 << "Vexa Browser"
                            << QString::fromUtf8("Vexa Browser wird bereits ausgeführt...");
}

void TestStartup::secondInstanceShowsMessageAndLeaves()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const QString program = VEXA_BROWSER;
    QTemporaryDir homeA;
    QTemporaryDir homeB;
    QTemporaryDir homeC;

    QProcess first;
    first.setProcessEnvironment(environment(homeA.path()));
    first.start(program, QStringList());
    QVERIFY(first.waitForStarted(60000));
    // Waits up to 120 s until the lock names the first process, so it surely holds the lock before
    // the second one starts.
    QTRY_COMPARE_WITH_TIMEOUT(lockOwner(lockPath()), first.processId(), 120000);

    // The second instance has its own home, so anything it logged would show there.
    const QString dataB = homeB.path() + "/AppData/Local/VexaBrowser";
    QDir().mkpath(dataB);
    {
        // The language code is stored in the second instance's own configuration, so its message
        // must come out in that language.
        QSettings ini(dataB + "/config.ini", QSettings::IniFormat);
        ini.setValue("language", language);
    }
    QProcess second;
    QProcessEnvironment envB = environment(homeB.path());
    // With "Ok" the second instance answers its message box by itself and reports the box on
    // stderr, which is checked below.
    envB.insert("VEXA_AUTO_ANSWER", "Ok");
    second.setProcessEnvironment(envB);
    second.start(program, QStringList());
    QVERIFY(second.waitForFinished(120000));
    const QString errors = QString::fromUtf8(second.readAllStandardError());
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY2(errors.contains(
                 QString("vexa: auto-answered message box \"%1\" \"%2\" -> Ok").arg(title, text)),
             qPrintable(errors));
    // The refused instance must leave before it creates a log in its data directory.
    QVERIFY(!QFile::exists(dataB + "/VexaBrowser.log"));
    QCOMPARE(first.state(), QProcess::Running);

    // The first instance crashes: its lock is stale and must not block the next start.
    first.kill();
    // A SIGKILL leaves no chance to clean up, so the lock file is expected to still exist.
    QVERIFY(first.waitForFinished(60000));
    QVERIFY(QFile::exists(lockPath()));
    QProcess third;
    third.setProcessEnvironment(environment(homeC.path()));
    third.start(program, QStringList());
    QVERIFY(third.waitForStarted(60000));
    // The third instance takes over the stale lock and rewrites it with its own pid.
    QTRY_COMPARE_WITH_TIMEOUT(lockOwner(lockPath()), third.processId(), 120000);
    QCOMPARE(third.state(), QProcess::Running);
    third.kill();
    QVERIFY(third.waitForFinished(60000));
}

namespace {

// Returns the permission and special bits of path without following a symbolic link, e.g. 0644 for
// rw-r--r--, or -1 if lstat fails.
int modeOf(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

// Writes bytes and then sets 0644 explicitly, whatever the umask. It returns false if the open
// fails, the write is short or the permissions cannot be set.
bool writeWide(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                               QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
}

} // namespace

void TestStartup::startMakesDataDirOwnerOnly_data()
{
    QTest::addColumn<bool>("wide");
    QTest::newRow("first start") << false;
    QTest::newRow("over a directory of 0755 and 0644") << true;
}

void TestStartup::startMakesDataDirOwnerOnly()
{
    QFETCH(bool, wide);
    // With 022, mkpath creates directories as 0755, which the wide row asserts. The previous mask
    // is put back just after the child is started.
    const mode_t userMask = ::umask(022);
    QTemporaryDir home;
    const QString data = home.path() + "/AppData/Local/VexaBrowser";
    if (wide) {
        QVERIFY(QDir().mkpath(data + "/OWN1"));
        QVERIFY(writeWide(data + "/config.ini", "[General]\nlanguage=0\n"));
        QVERIFY(writeWide(data + "/VexaBrowser.log", "earlier\r\n"));
        QVERIFY(writeWide(data + "/OWN1/20260314092653", "wave"));
        QVERIFY(writeWide(data + "/OWN1/20260314092653.wav", "note"));
        // notes.txt is not one of the program's files and is expected to keep its 0644.
        QVERIFY(writeWide(data + "/notes.txt", "the user's own"));
        QCOMPARE(modeOf(data), 0755);
    }

    QProcess browser;
    browser.setProcessEnvironment(environment(home.path()));
    browser.start(VEXA_BROWSER, QStringList());
    ::umask(userMask);
    QVERIFY(browser.waitForStarted(60000));
    // The store is opened with the main window, after the data directory was looked at.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(data + "/db_vexa.db"), 120000);
    // Also waits for the lock, so the lock file's mode is checked only after it was written.
    QTRY_COMPARE_WITH_TIMEOUT(lockOwner(lockPath()), browser.processId(), 120000);
    browser.kill();
    QVERIFY(browser.waitForFinished(60000));

    QCOMPARE(modeOf(data), 0700);
    QCOMPARE(modeOf(data + "/db_vexa.db"), 0600);
    QCOMPARE(modeOf(data + "/VexaBrowser.log"), 0600);
    QCOMPARE(modeOf(lockPath()), 0600);
    QFile log(data + "/VexaBrowser.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray lines = log.readAll();
    // On a first start nothing was wide, so no line about narrowing is logged; over the wide tree
    // exactly one such line is logged.
    QCOMPARE(lines.count("narrowed to owner only"), wide ? 1 : 0);
    if (!wide)
        return;
    // Six paths: the data directory, OWN1, config.ini, the log and the two files under OWN1.
    // notes.txt is not among them.
    QVERIFY2(lines.contains("6 paths narrowed to owner only"), lines.constData());
    QCOMPARE(modeOf(data + "/OWN1"), 0700);
    for (const char *file : {"/config.ini", "/OWN1/20260314092653", "/OWN1/20260314092653.wav"}) {
        QCOMPARE(modeOf(data + file), 0600);
    }
    QCOMPARE(modeOf(data + "/notes.txt"), 0644);
}

// Provides main() with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_Startup.moc"

void TestStartup::versionAndHelpTouchNothing_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("browser --version") << VEXA_BROWSER << "--version"
                                       << "vexa-browser 2.0.0.0";
    QTest::newRow("browser --help")
        << VEXA_BROWSER << "--help"
        << "Usage: vexa-browser [--data-dir DIR] [--store URI] [--simulate DIR]...";
    QTest::newRow("cli --version") << VEXA_CLI << "--version"
                                   << "vexa-cli 2.0.0.0";
    QTest::newRow("cli --help")
        << VEXA_CLI << "--help"
        << "usage: vexa-cli [--data-dir DIR] [--store URI] [--simulate DIR]... COMMAND [ARGS]";
}

void TestStartup::versionAndHelpTouchNothing()
{
    QFETCH(QString, program);
    QFETCH(QString, option);
    QFETCH(QString, firstLine);
    QTemporaryDir home;
    QProcess p;
    p.setProcessEnvironment(environment(home.path()));
    p.start(program, {option});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    // Only the first line of output is compared, so help or version text that follows may change
    // freely.
    QCOMPARE(out.section('\n', 0, 0), firstLine);
    // Nothing was created: no data directory, no configuration, no log.
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}
