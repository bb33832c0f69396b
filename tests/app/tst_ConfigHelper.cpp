/*
 * Checks the settings store against real INI files in temporary folders. Each test builds a
 * ConfigHelper on a fresh temporary home, changes values through its setters, and then reads the
 * resulting config.ini back, either with QSettings or with a second ConfigHelper. The store is
 * expected to write only when it is destroyed or save() is called, and only the keys changed in
 * that run, merged into the file as it stands at that moment. writeIni seeds a file before a store
 * is built, so a test writes first and constructs afterwards. The last case calls
 * ConfigFile::update directly and expects a failed write to leave the old file untouched.
 */
#include "base/ConfigFile.h"
#include "base/ConfigHelper.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <csignal>
#include <sys/resource.h>

// Each slot is one QtTest case; a slot ending in _data fills rows that QFETCH and QTEST read in
// the slot of the same name without that suffix.
class TestConfigHelper : public QObject
{
    Q_OBJECT
private slots:
    void testsRunInATemporaryHome();
    void defaults();
    void roundTrip();
    void invalidStoredValues_data();
    void invalidStoredValues();
    void firstSaveDirIsTheDocumentsFolder();
    void lastSaveDirKeepsFolder_data();
    void lastSaveDirKeepsFolder();
    void chosenDataDirIsFoundAtNextStart();
    void saveWritesOnlyWhatThisRunChanged();
    void settingsOfAnEarlierMovedDataDirAreRead();
    void missingChosenDataDirFallsBackToDefault();
    void dataDirOverrideIsNotPersisted();
    void failedUpdateLeavesTheFileAsItWas_data();
    void failedUpdateLeavesTheFileAsItWas();

private:
    QString defaultDir() const { return ConfigHelper::defaultDataDir(m_home.path()); }
    QString defaultIni() const { return defaultDir() + "/config.ini"; }
    // Creates the parent folders first, so a settings file can be seeded in a data folder no
    // ConfigHelper has made yet. A failed QVERIFY here returns only from this helper, and the
    // calling test goes on.
    void writeIni(const QString &path, const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

    // Lives as long as the test object, and its folder is removed with it.
    QTemporaryDir m_home;
};

void TestConfigHelper::testsRunInATemporaryHome()
{
    // These tests remove folders of the home directory: never the real one, also when this
    // program is started by hand.
    QVERIFY2(QDir::homePath().startsWith(QDir::tempPath() + "/"), qPrintable(QDir::homePath()));
    // The shared instance uses the process's home folder, so its data folder is expected under
    // that home, at the same relative path that defaultDataDir gives for a home passed in.
    QCOMPARE(ConfigHelper::instance()->dataDir(), QDir::homePath() + "/AppData/Local/VexaBrowser");
}

void TestConfigHelper::defaults()
{
    QTemporaryDir home;
    // Clears a Documents folder in the process home, so lastSaveDir takes its fallback. That
    // fallback is the process home, not the temporary home passed to the constructor.
    QDir(QDir::homePath() + "/Documents").removeRecursively();
    // Construction is expected to create the data folder, which the isDir check relies on.
    ConfigHelper config(home.path());
    QCOMPARE(config.dataDir(), home.path() + "/AppData/Local/VexaBrowser");
    QVERIFY(QFileInfo(config.dataDir()).isDir());
    QCOMPARE(config.tempUnit(), true);
    QCOMPARE(config.distanceUnit(), true);
    QCOMPARE(config.language(), 0);
    // No documents folder in this test's home: the home folder.
    QCOMPARE(config.lastSaveDir(), QDir::homePath());
    QCOMPARE(config.firstStart(), true);
    // An invalid size marks that no window size is stored yet.
    QVERIFY(!config.mainwindowSize().isValid());
    QCOMPARE(config.mainwindowPos(), QPoint(0, 0));
    QCOMPARE(config.maxSize(), false);
    QCOMPARE(config.totalLinesPerPage(), 30);
    QCOMPARE(config.dbPassword(), QString("tarn"));
}

void TestConfigHelper::firstSaveDirIsTheDocumentsFolder()
{
    // The XDG default of the documents folder, as the file manager shows it.
    const QString documents = QDir::homePath() + "/Documents";
    QVERIFY(QDir().mkpath(documents));
    QTemporaryDir home;
    ConfigHelper config(home.path());
    QCOMPARE(config.lastSaveDir(), documents);
    // Removed again, so the tests that follow see no documents folder unless they create one.
    QDir(documents).removeRecursively();
}

void TestConfigHelper::roundTrip()
{
    QTemporaryDir home;
    const QString ini = ConfigHelper::defaultDataDir(home.path()) + "/config.ini";
    {
        ConfigHelper config(home.path());
        config.setTempUnit(false);
        config.setDistanceUnit(false);
        config.setLanguage(2);
        // A file path is kept as its folder: the stored line below reads /srv/reports, without
        // ecg.pdf.
        config.setLastSaveDir("/srv/reports/ecg.pdf");
        config.setFirstStart(false);
        config.setMainwindowSize(QSize(1111, 777));
        config.setMainwindowPos(QPoint(12, -4));
        config.setMaxSize(true);
        config.setTotalLinesPerPage(15);
        config.setDbPassword("s3cret");
        QVERIFY(!QFile::exists(ini)); // nothing is written before the store goes away
    }
    QFile file(ini);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Each expected line is searched as a substring, so key order in the file does not matter.
    // Sizes and points appear in QSettings' @Size and @Point notation, and appVersion is written
    // with the changed keys.
    for (const char *line :
         {"[General]", "appVersion=" VEXA_VERSION, "temp=false", "distance=false", "language=2",
          "firstStart=false", "lastSaveDir=/srv/reports", "maxSize=true",
          "mainwindowPos=@Point(12 -4)", "mainwindowSize=@Size(1111 777)", "totalLinesPerPage=15"})
        QVERIFY2(text.contains(line), line);
    // Only what changed: the data directory stayed, so it is not written.
    QVERIFY(!text.contains("dataDir"));

    // A second store on the same home reads the file back, showing that each typed value survives
    // the text form, including the negative y position.
    ConfigHelper again(home.path());
    QCOMPARE(again.tempUnit(), false);
    QCOMPARE(again.distanceUnit(), false);
    QCOMPARE(again.language(), 2);
    QCOMPARE(again.lastSaveDir(), QString("/srv/reports"));
    QCOMPARE(again.firstStart(), false);
    QCOMPARE(again.mainwindowSize(), QSize(1111, 777));
    QCOMPARE(again.mainwindowPos(), QPoint(12, -4));
    QCOMPARE(again.maxSize(), true);
    QCOMPARE(again.totalLinesPerPage(), 15);
    QCOMPARE(again.dbPassword(), QString("s3cret"));
}

void TestConfigHelper::invalidStoredValues_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("temp");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("lines");

    // Each row seeds a config.ini and gives what the store must report. A wrong type or unparsable
    // text falls back to the defaults: invalid size, position (0, 0), temp true, language 0 and 30
    // lines.
    QTest::newRow("size is text") << QByteArray("[General]\nmainwindowSize=wide\n") << QSize()
                                  << QPoint(0, 0) << true << 0 << 30;
    QTest::newRow("size is a point") << QByteArray("[General]\nmainwindowSize=@Point(3 4)\n")
                                     << QSize() << QPoint(0, 0) << true << 0 << 30;
    QTest::newRow("pos is a size") << QByteArray("[General]\nmainwindowPos=@Size(3 4)\n") << QSize()
                                   << QPoint(0, 0) << true << 0 << 30;
    QTest::newRow("bool and ints are garbage")
        << QByteArray("[General]\ntemp=maybe\nlanguage=two\ntotalLinesPerPage=\n") << QSize()
        << QPoint(0, 0) << true << 0 << 30;
    // Only the [General] group is read, so temp=false under [Other] leaves temp at its default,
    // while a negative language is taken as stored.
    QTest::newRow("unknown keys ignored")
        << QByteArray("[General]\ncolour=blue\nlanguage=-1\n[Other]\ntemp=false\n") << QSize()
        << QPoint(0, 0) << true << -1 << 30;
    // @Size(0 0) is a valid QSize, so it is kept rather than treated as missing.
    QTest::newRow("valid values")
        << QByteArray("[General]\nmainwindowSize=@Size(0 0)\nmainwindowPos=@Point(5 6)\n"
                      "temp=false\nlanguage=3\ntotalLinesPerPage=60\n")
        << QSize(0, 0) << QPoint(5, 6) << false << 3 << 60;
}

void TestConfigHelper::invalidStoredValues()
{
    QFETCH(QByteArray, ini);
    QTemporaryDir home;
    // The file must exist before construction, since the values are read when the store is built.
    writeIni(ConfigHelper::defaultDataDir(home.path()) + "/config.ini", ini);
    ConfigHelper config(home.path());
    QTEST(config.mainwindowSize(), "size");
    QTEST(config.mainwindowPos(), "pos");
    QTEST(config.tempUnit(), "temp");
    QTEST(config.language(), "language");
    QTEST(config.totalLinesPerPage(), "lines");
}

void TestConfigHelper::lastSaveDirKeepsFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // A path with a forward slash loses its last slash and what follows: C:/data/report.pdf gives
    // C:/data, and /home/ann/ gives /home/ann. Text with no forward slash, including a backslash
    // path, is kept whole.
    QTest::newRow("drive path") << "C:/data/report.pdf"
                                << "C:/data";
    QTest::newRow("bare file name") << "report.pdf"
                                    << "report.pdf";
    QTest::newRow("unix path") << "/home/ann/Reports/r 1.pdf"
                               << "/home/ann/Reports";
    QTest::newRow("trailing slash") << "/home/ann/"
                                    << "/home/ann";
    QTest::newRow("backslashes are not folders") << "C:\\data\\r.pdf"
                                                 << "C:\\data\\r.pdf";
}

void TestConfigHelper::lastSaveDirKeepsFolder()
{
    QFETCH(QString, path);
    QTemporaryDir home;
    ConfigHelper config(home.path());
    config.setLastSaveDir(path);
    QTEST(config.lastSaveDir(), "expected");
}

void TestConfigHelper::chosenDataDirIsFoundAtNextStart()
{
    QTemporaryDir home;
    QTemporaryDir chosen;
    {
        ConfigHelper first(home.path());
        first.setLanguage(1);
        // Nothing is written until the store is destroyed at the end of this block.
        first.setDataDir(chosen.path());
    }
    // Settings and pointer stay in the default location; the data directory holds data only.
    QVERIFY(!QFile::exists(chosen.path() + "/config.ini"));
    QSettings pointer(ConfigHelper::defaultDataDir(home.path()) + "/config.ini",
                      QSettings::IniFormat);
    // The default file holds both the dataDir pointer and the ordinary settings such as language.
    QCOMPARE(pointer.value("dataDir").toString(), chosen.path());
    QCOMPARE(pointer.value("language").toInt(), 1);

    {
        ConfigHelper second(home.path());
        // Each later store on the same home follows the pointer and reports Configuration as its
        // source.
        QCOMPARE(second.dataDir(), chosen.path());
        QCOMPARE(second.dataDirSource(), ConfigHelper::DataDirSource::Configuration);
        QCOMPARE(second.language(), 1);
        second.setLanguage(2);
    }
    ConfigHelper third(home.path());
    QCOMPARE(third.dataDir(), chosen.path());
    QCOMPARE(third.language(), 2);

    // Moving back to the default directory is remembered as well.
    third.setDataDir(ConfigHelper::defaultDataDir(home.path()));
    // save() is called directly because this store lives on. The next store then reports the
    // Default source, even though a chosen folder was stored by earlier runs.
    QVERIFY(third.save());
    ConfigHelper fourth(home.path());
    QCOMPARE(fourth.dataDir(), ConfigHelper::defaultDataDir(home.path()));
    QCOMPARE(fourth.dataDirSource(), ConfigHelper::DataDirSource::Default);
    QCOMPARE(fourth.language(), 2);
}

void TestConfigHelper::saveWritesOnlyWhatThisRunChanged()
{
    QTemporaryDir home;
    QTemporaryDir moved;
    const QString ini = ConfigHelper::defaultDataDir(home.path()) + "/config.ini";
    writeIni(ini, "[General]\ntemp=false\nlanguage=2\ncolour=blue\n");

    // Two stores share one file, and each must write only its own changes.
    ConfigHelper early(home.path()); // started before the other run's change
    {
        ConfigHelper other(home.path());
        other.setDataDir(moved.path());
        other.setTempUnit(true);
    }
    // This differs from the value read at construction, so language=1 must be written.
    early.setLanguage(1);
    early.setTempUnit(false); // as read: not a change
    QVERIFY(early.save());

    QSettings s(ini, QSettings::IniFormat);
    QCOMPARE(s.value("dataDir").toString(), moved.path());
    // temp stays true because early set it to the value it had read, which is no change, so the
    // other store's later true survives the merge.
    QCOMPARE(s.value("temp").toString(), QString("true"));
    QCOMPARE(s.value("language").toInt(), 1);
    QCOMPARE(s.value("colour").toString(), QString("blue")); // unknown keys are kept

    // Nothing changed: the file is not written at all.
    QFile::remove(ini);
    {
        ConfigHelper idle(home.path());
        // Setting a value to what it already is counts as no change.
        idle.setLanguage(idle.language());
        idle.setMainwindowSize(idle.mainwindowSize());
    }
    QVERIFY(!QFile::exists(ini));
    // A program that changes no setting (vexa-cli) never writes it.
    {
        ConfigHelper cli(home.path());
        // With persistence off, the changed language is not written, and neither the ini nor its
        // .lock file appears.
        cli.setPersistent(false);
        cli.setLanguage(2);
    }
    QVERIFY(!QFile::exists(ini));
    QVERIFY(!QFile::exists(ini + ".lock"));
}

void TestConfigHelper::settingsOfAnEarlierMovedDataDirAreRead()
{
    // An earlier version kept the settings in the moved directory's own config.ini.
    QTemporaryDir home;
    QTemporaryDir moved;
    writeIni(ConfigHelper::defaultDataDir(home.path()) + "/config.ini",
             "[General]\ndataDir=" + moved.path().toUtf8() + "\ntemp=true\n");
    writeIni(moved.path() + "/config.ini",
             "[General]\ntemp=false\nlanguage=2\nmainwindowSize=@Size(800 600)\n");
    // Both files are read. A key in the default file wins, as temp shows, and keys found only in
    // the moved folder's file (language and window size) fill the gaps.
    ConfigHelper config(home.path());
    QCOMPARE(config.dataDir(), moved.path());
    QCOMPARE(config.tempUnit(), true); // the default file's own value wins
    QCOMPARE(config.language(), 2);
    QCOMPARE(config.mainwindowSize(), QSize(800, 600));
}

void TestConfigHelper::missingChosenDataDirFallsBackToDefault()
{
    QTemporaryDir home;
    const QString gone = home.path() + "/removed";
    writeIni(ConfigHelper::defaultDataDir(home.path()) + "/config.ini",
             "[General]\nlanguage=2\ndataDir=" + gone.toUtf8() + "\n");
    // The pointer names a folder that does not exist: the store falls back to the default folder,
    // keeps the other values and does not create the missing folder.
    ConfigHelper config(home.path());
    QCOMPARE(config.dataDir(), ConfigHelper::defaultDataDir(home.path()));
    QCOMPARE(config.language(), 2);
    QVERIFY(!QFileInfo::exists(gone));
}

void TestConfigHelper::dataDirOverrideIsNotPersisted()
{
    QTemporaryDir home;
    QTemporaryDir other;
    const QString runDir = other.path() + "/run/data";
    {
        ConfigHelper config(home.path());
        // An override changes the data folder for this run only and creates it with its parents.
        // It is neither saved as dataDir nor used for config.ini, yet the run's other changes are
        // still saved to the default file.
        config.setDataDirOverride(runDir);
        QCOMPARE(config.dataDir(), runDir);
        QVERIFY(QFileInfo(runDir).isDir());
        config.setLanguage(1);
    }
    QVERIFY(!QFile::exists(runDir + "/config.ini"));
    ConfigHelper next(home.path());
    QCOMPARE(next.dataDir(), ConfigHelper::defaultDataDir(home.path()));
    QCOMPARE(next.language(), 1);
}

void TestConfigHelper::failedUpdateLeavesTheFileAsItWas_data()
{
    QTest::addColumn<QString>("failure");
    // Two ways to make the write fail: a file size limit too small for the new content, and a
    // target whose parent is a regular file.
    QTest::newRow("disk full (file size limit)") << QStringLiteral("fsize");
    QTest::newRow("folder below a regular file") << QStringLiteral("notdir");
}

void TestConfigHelper::failedUpdateLeavesTheFileAsItWas()
{
    QFETCH(QString, failure);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray before = "[General]\ntemp=true\n";
    QString path = dir.filePath(QStringLiteral("config.ini"));
    writeIni(path, before);
    // Here the target lies below config.ini, which is a file, so no folder for it can exist. In
    // both rows the original config.ini is the file checked afterwards.
    if (failure == QLatin1String("notdir"))
        path = dir.filePath(QStringLiteral("config.ini/config.ini"));

    // A long value, so that the new file cannot stay under the limit of the "disk".
    const QVariantMap values{{QStringLiteral("lastSaveDir"), QString(4096, QLatin1Char('x'))}};
    QString error;
    bool updated = true;
    if (failure == QLatin1String("fsize")) {
        // Writes past 256 bytes fail with EFBIG (SIGXFSZ ignored); root ignores modes, not this.
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 256;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        // Only the soft limit was lowered, so restoring the old limit and handler right after the
        // call needs no privilege and lets later tests write files again.
        updated = ConfigFile::update(path, values, &error);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    } else {
        updated = ConfigFile::update(path, values, &error);
    }

    // Beyond the false return and the message, the old bytes must remain. Hidden files are counted
    // too, so a dotted temporary file left beside config.ini would be caught.
    QVERIFY(!updated);
    QVERIFY2(!error.isEmpty(), "a failed update says why");
    QFile file(dir.filePath(QStringLiteral("config.ini")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Creates a QCoreApplication and runs every slot. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestConfigHelper)
#include "tst_ConfigHelper.moc"
