#include "BrowserFixture.h"
#include "PgCluster.h"
#include "PlainRowCounts.h"

#include "base/ConfigHelper.h"
#include "base/LanguageChoice.h"
#include "base/LogHelper.h"
#include "import/WorkFolderLock.h"
#include "store/DbOperator.h"
#include "store/StoreLocation.h"
#include "ui/MainWindow.h"
#include "ui/SettingDlg.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/UiResources.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace fixture;

namespace {

// Relative path -> SHA-256 of every file below dir, the log and the configuration excepted
// (both are written again while the program runs).
QMap<QString, QByteArray> recordFiles(const QString &dir)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(dir).relativeFilePath(path);
        if (relative == "config.ini" || relative == "VexaBrowser.log")
            continue;
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        files.insert(relative, QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
    }
    return files;
}

QStringList entries(const QString &dir)
{
    QStringList list;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        list << QDir(dir).relativeFilePath(it.next());
    list.sort();
    return list;
}

// Row counts of the record tables, read with plain SQL on a connection of its own.
QMap<QString, int> rowCounts(const QString &dbPath)
{
    return plainRowCounts(dbPath, {"tb_device", "tb_user", "tb_devUser", "tb_check", "tb_devCheck",
                                   "tb_ecg", "tb_oxi", "tb_temperature", "tb_pedo", "tb_nibp",
                                   "tb_dailycheck", "tb_spotcheck", "tb_dailycheck_tactis"});
}

QString defaultDir()
{
    return ConfigHelper::defaultDataDir(QDir::homePath());
}

bool sameFileSystem(const QString &a, const QString &b)
{
    struct stat sa, sb;
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

void accept(SettingDlg &dlg)
{
    dlg.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
}

void screenshot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("VEXA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(dir + "/" + name);
}

// Child process: fills a store in its own home, writes what it holds to `manifest`, then
// moves the data directory to `dest` with file writes limited to `limit` bytes.
int runMoveChild(const QString &dest, qint64 limit, const QString &manifest)
{
    vexa::initUiResources();
    fillStore();
    LogHelper::instance()->write("before the move");
    ConfigHelper::instance()->save();
    {
        QFile out(manifest);
        if (!out.open(QIODevice::WriteOnly))
            return 3;
        const auto files = recordFiles(dataDir());
        for (auto it = files.begin(); it != files.end(); ++it)
            out.write("file " + it.key().toUtf8() + " " + it.value().toHex() + "\n");
        const auto counts = rowCounts(dataDir() + "/db_vexa.db");
        for (auto it = counts.begin(); it != counts.end(); ++it)
            out.write("rows " + it.key().toUtf8() + " " + QByteArray::number(it.value()) + "\n");
    }
    // Writes beyond `limit` bytes now fail with EFBIG instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit rl{rlim_t(limit), rlim_t(limit)};
    if (setrlimit(RLIMIT_FSIZE, &rl) != 0)
        return 4;
    SettingDlg dlg;
    dlg.show();
    dlg.findChild<QLineEdit *>("editDataDir")->setText(dest);
    accept(dlg);
    // Bounded: a move that never ends fails the parent's test instead of hanging it.
    return QTest::qWaitFor([&] { return !dlg.isMoving(); }, 300000) ? 0 : 5;
}

} // namespace

class TestSettingDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void moveArrivesWhole_data();
    void moveArrivesWhole();
    void refusedMoveChangesNothing_data();
    void refusedMoveChangesNothing();
    void moveRefusesKeysAndClose();
    void moveOfAFolderGivenAtStartKeepsTheSetting();
    void failedWriteKeepsEverything_data();
    void failedWriteKeepsEverything();
    void unitGroupsFollowStoredDevices_data();
    void unitGroupsFollowStoredDevices();
    void unitsAreStored();
    void unsavedSettingsAreReported();
    void languageList_data();
    void languageList();
    void germanChosenStartsGerman();
    void recordsKeptOnAServer();
    void refusedServerChangesNothing_data();
    void refusedServerChangesNothing();

private:
    QTemporaryDir m_tmp;
    PgCluster m_server;
};

void TestSettingDlg::initTestCase()
{
    vexa::initUiResources();
    QVERIFY(m_tmp.isValid());
    QVERIFY2(m_server.start(), qPrintable(m_server.error()));
}

// Every case starts from the filled store in the default data directory.
void TestSettingDlg::init()
{
    ConfigHelper *config = ConfigHelper::instance();
    DbOperator::instance()->closeDatabase();
    StoreLocation::setServer(QString());
    config->setStoreServer(QString());
    QDir(config->dataDir()).removeRecursively();
    QDir(defaultDir()).removeRecursively();
    QDir().mkpath(defaultDir());
    config->setDataDir(defaultDir());
    config->setLanguage(0);
    config->setTempUnit(true);
    config->setDistanceUnit(true);
    LogHelper::instance()->reopen(defaultDir() + "/VexaBrowser.log");
    QVERIFY(DbOperator::instance()->openDatabase());
    fillStore();
    LogHelper::instance()->write("a line before the move");
    LogHelper::instance()->flush();
    config->save();
    DialogSeam::clear();
}

void TestSettingDlg::cleanup()
{
    DialogSeam::clear();
}

void TestSettingDlg::moveArrivesWhole_data()
{
    QTest::addColumn<QString>("dest");
    QTest::addColumn<bool>("otherFileSystem");
    QTest::newRow("empty folder") << m_tmp.path() + "/moved" << false;
    QTest::newRow("sibling named like the data directory") << defaultDir() + "2" << false;
    QTest::newRow("other file system") << QString("/dev/shm/vexa-settings-test/data") << true;
}

void TestSettingDlg::moveArrivesWhole()
{
    QFETCH(QString, dest);
    QFETCH(bool, otherFileSystem);
    QDir(dest).removeRecursively();
    QVERIFY(QDir().mkpath(dest));
    if (otherFileSystem && sameFileSystem(dest, defaultDir()))
        QSKIP("/dev/shm is on the same file system here");

    const QString old = defaultDir();
    const auto before = recordFiles(old);
    QVERIFY(before.contains("db_vexa.db"));
    QVERIFY(before.contains("VX0001/20160601100200.wav"));
    QFile oldLog(old + "/VexaBrowser.log");
    QVERIFY(oldLog.open(QIODevice::ReadOnly));
    const QByteArray logBefore = oldLog.readAll();
    oldLog.close();
    QVERIFY(logBefore.contains("a line before the move"));

    SettingDlg dlg;
    dlg.show();
    QCOMPARE(dlg.findChild<QLineEdit *>("editDataDir")->text(), old);
    screenshot(&dlg, "setting-before.png");
    dlg.findChild<QLineEdit *>("editDataDir")->setText(dest);
    QSignalSpy changed(&dlg, &SettingDlg::configChange);
    accept(dlg);
    QVERIFY(dlg.isMoving());
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.isMoving(), 300000);

    QVERIFY2(DialogSeam::requests().isEmpty(), qPrintable(DialogSeam::requests().value(0).text));
    QVERIFY(!dlg.isVisible());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(recordFiles(dest), before);
    QFile newLog(dest + "/VexaBrowser.log");
    QVERIFY(newLog.open(QIODevice::ReadOnly));
    QVERIFY(newLog.readAll().startsWith(logBefore));
    // The settings stay in the default folder, beside the pointer to the new place.
    QVERIFY(!QFile::exists(dest + "/config.ini"));
    QCOMPARE(entries(old), QStringList{"config.ini"});
    QCOMPARE(QSettings(old + "/config.ini", QSettings::IniFormat).value("dataDir").toString(),
             dest);

    // The store answers from the new place, on the GUI thread's own connection.
    QCOMPARE(ConfigHelper::instance()->dataDir(), dest);
    QCOMPARE(DbOperator::instance()->databasePath(), dest + "/db_vexa.db");
    QSqlDatabase db = DbOperator::instance()->connection();
    QCOMPARE(db.connectionName(), QString("db_vexa"));
    QCOMPARE(db.databaseName(), dest + "/db_vexa.db");
    QCOMPARE(DbOperator::instance()->queryChecks(snVexa, 1, QString()).size(), 3);
    QCOMPARE(DbOperator::instance()->queryChecks(snVexa, 16, QString()).size(), 7);
    QVERIFY(DbOperator::instance()->insertOxi(snVexa, {recordAt<OxiRecord>(90)}));
    QCOMPARE(rowCounts(dest + "/db_vexa.db").value("tb_oxi"), 3);

    // The next start reads the default location and finds the moved directory.
    const ConfigHelper nextStart(QDir::homePath());
    QCOMPARE(nextStart.dataDir(), dest);
    QDir(dest).removeRecursively();
}

void TestSettingDlg::refusedMoveChangesNothing_data()
{
    QTest::addColumn<QString>("dest");
    QTest::addColumn<QString>("existing"); // a file already in dest
    QTest::addColumn<bool>("downloading");
    QTest::addColumn<QString>("message");
    const QString other = m_tmp.path() + "/other";
    QTest::newRow("subdirectory") << defaultDir() + "/sub" << QString() << false
                                  << "Can not select subdirectory.";
    QTest::newRow("subdirectory with trailing slash")
        << defaultDir() + "/sub/" << QString() << false << "Can not select subdirectory.";
    QTest::newRow("folder with its own database")
        << other << "db_vexa.db" << false << other + "/db_vexa.db is already there.";
    QTest::newRow("folder with a record file of the same name")
        << other << "VX0001/20160601100200.wav" << false
        << other + "/VX0001/20160601100200.wav is already there.";
    QTest::newRow("download running") << other << QString() << true << "A download is running.";
    QTest::newRow("download folder locked by another download")
        << other << QString() << false << "A download is running.";
}

void TestSettingDlg::refusedMoveChangesNothing()
{
    QFETCH(QString, dest);
    QFETCH(QString, existing);
    QFETCH(bool, downloading);
    QFETCH(QString, message);
    QDir(dest).removeRecursively();
    if (!existing.isEmpty())
        writeFile(dest + "/" + existing, "someone else's file");
    // The last row: a download holds its working folder, as another program's would.
    WorkFolderLock download(defaultDir() + "/temp_VX0009");
    if (QByteArray(QTest::currentDataTag()).contains("locked"))
        QVERIFY(download.tryLock());
    const QStringList destBefore = QFileInfo::exists(dest) ? entries(dest) : QStringList();
    const QString old = defaultDir();
    const auto before = recordFiles(old);

    SettingDlg dlg;
    dlg.setDownloadRunning([downloading] { return downloading; });
    dlg.show();
    dlg.findChild<QLineEdit *>("editDataDir")->setText(dest);
    dlg.findChild<QRadioButton *>("radioFahrenheight")->setChecked(true);
    DialogSeam::queueAnswer(QMessageBox::Ok);
    accept(dlg);

    QCOMPARE(DialogSeam::requests().size(), 1);
    QCOMPARE(DialogSeam::requests().first().title, QString("Message"));
    QVERIFY2(DialogSeam::requests().first().text.startsWith(message),
             qPrintable(DialogSeam::requests().first().text));
    QVERIFY(!dlg.isMoving());
    QVERIFY(dlg.isVisible()); // still open, nothing saved
    QVERIFY(ConfigHelper::instance()->tempUnit());
    QCOMPARE(ConfigHelper::instance()->dataDir(), old);
    QCOMPARE(recordFiles(old), before);
    QCOMPARE(QFileInfo::exists(dest) ? entries(dest) : QStringList(), destBefore);
    QCOMPARE(DbOperator::instance()->queryChecks(snVexa, 1, QString()).size(), 3);
    QDir(dest).removeRecursively();
}

void TestSettingDlg::moveRefusesKeysAndClose()
{
    // Another connection holds the database's write lock: the move waits for it after
    // every other file has arrived, which keeps it running while the keys are tried.
    const QString dest = m_tmp.path() + "/held";
    QDir(dest).removeRecursively();
    QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
    holder.setDatabaseName(defaultDir() + "/db_vexa.db");
    QVERIFY(holder.open());
    QVERIFY(QSqlQuery(holder).exec("begin immediate"));
    // Sizes as the file system gives them: the database's share of all bytes to move.
    qint64 databaseBytes = 0;
    qint64 otherBytes = 0;
    QDirIterator files(defaultDir(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString name = QFileInfo(path).fileName();
        if (name == "db_vexa.db")
            databaseBytes = QFileInfo(path).size();
        else if (name != "config.ini" && !name.startsWith("db_vexa.db"))
            otherBytes += QFileInfo(path).size();
    }
    const double expectedShare = double(otherBytes) / double(otherBytes + databaseBytes);
    QVERIFY(expectedShare < 0.9);

    auto dlg = std::make_unique<SettingDlg>();
    dlg->show();
    dlg->findChild<QLineEdit *>("editDataDir")->setText(dest);
    accept(*dlg);
    QVERIFY(dlg->isMoving());
    QProgressBar *progress = dlg->findChild<QProgressBar *>("progressBar");
    QVERIFY(progress->isVisible());
    QVERIFY(!dlg->findChild<QDialogButtonBox *>("buttonBox")->isVisible());
    // Nothing else can be changed while the files move.
    for (const char *name : {"comboBox", "radioMetric", "radioImperial", "radioCelsuis",
                             "radioFahrenheight", "btnDataDir"}) {
        QWidget *control = dlg->findChild<QWidget *>(name);
        QVERIFY2(control && !control->isEnabled(), name);
    }
    // Every file but the database has arrived: the progress is the share of the bytes.
    QTRY_VERIFY_WITH_TIMEOUT(progress->value() >= progress->maximum() * expectedShare - 3 &&
                                 progress->value() > 0,
                             60000);
    QVERIFY(progress->value() <= progress->maximum() * expectedShare + 3);
    screenshot(dlg.get(), "setting-moving.png");

    for (int key : {Qt::Key_Escape, Qt::Key_End, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(dlg.get(), Qt::Key(key));
    QVERIFY(!dlg->close());
    QVERIFY(dlg->isVisible());
    QVERIFY(dlg->isMoving());

    QVERIFY(QSqlQuery(holder).exec("rollback"));
    holder.close();
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase("holder");
    QTRY_VERIFY_WITH_TIMEOUT(!dlg->isMoving(), 300000);
    QVERIFY(!dlg->isVisible());
    QVERIFY2(DialogSeam::requests().isEmpty(), qPrintable(DialogSeam::requests().value(0).text));
    QCOMPARE(ConfigHelper::instance()->dataDir(), dest);
    QDir(dest).removeRecursively();
}

void TestSettingDlg::moveOfAFolderGivenAtStartKeepsTheSetting()
{
    // As `vexa-browser --data-dir DEMO` (./run.sh --demo) runs.
    const QString demo = m_tmp.path() + "/demo";
    const QString dest = m_tmp.path() + "/demo-moved";
    QDir(demo).removeRecursively();
    QDir(dest).removeRecursively();
    ConfigHelper *config = ConfigHelper::instance();
    DbOperator::instance()->closeDatabase();
    config->setDataDirOverride(demo);
    QVERIFY(DbOperator::instance()->openDatabase());
    fillStore();
    const auto before = recordFiles(demo);
    QFile ini(defaultDir() + "/config.ini");
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray iniBefore = ini.readAll();
    ini.close();

    SettingDlg dlg;
    dlg.show();
    QLabel *note = dlg.findChild<QLabel *>("labelDataDirNote");
    QVERIFY(note && note->isVisible());
    QCOMPARE(note->text(), QString("This run uses a data folder given at start; the move does not "
                                   "change where the program looks by default."));
    dlg.findChild<QLineEdit *>("editDataDir")->setText(dest);
    accept(dlg);
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.isMoving(), 300000);
    QVERIFY2(DialogSeam::requests().isEmpty(), qPrintable(DialogSeam::requests().value(0).text));

    QCOMPARE(recordFiles(dest), before);
    QCOMPARE(config->dataDir(), dest); // this run goes on in the moved folder
    QVERIFY(config->hasDataDirOverride());
    QCOMPARE(DbOperator::instance()->queryChecks(snVexa, 1, QString()).size(), 3);
    QVERIFY(config->save()); // as at exit
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QCOMPARE(ini.readAll(), iniBefore);
    // The user's own data is still where the next start looks.
    QCOMPARE(ConfigHelper(QDir::homePath()).dataDir(), defaultDir());
    QVERIFY(QFile::exists(defaultDir() + "/db_vexa.db"));

    // The note is for runs with a folder given at start only.
    DbOperator::instance()->closeDatabase();
    config->setDataDir(defaultDir());
    SettingDlg again;
    QVERIFY(!again.findChild<QLabel *>("labelDataDirNote")->isVisibleTo(&again));
    QVERIFY(DbOperator::instance()->openDatabase());
    QDir(dest).removeRecursively();
}

void TestSettingDlg::failedWriteKeepsEverything_data()
{
    QTest::addColumn<QString>("dest");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("failingFile");
    // The store's database is far larger than 16000 bytes; each ECG wave is 15,021 bytes.
    QTest::newRow("renamed files, database copy fails")
        << m_tmp.path() + "/limited" << qint64(16000) << "db_vexa.db";
    QTest::newRow("other file system, database copy fails after every file was copied")
        << QString("/dev/shm/vexa-settings-test/limited") << qint64(16000) << "db_vexa.db";
    QTest::newRow("other file system, a record file copy fails")
        << QString("/dev/shm/vexa-settings-test/limited") << qint64(10000)
        << "VX0001/20160601100100";
}

void TestSettingDlg::failedWriteKeepsEverything()
{
    QFETCH(QString, dest);
    QFETCH(qint64, limit);
    QFETCH(QString, failingFile);
    QDir(dest).removeRecursively();
    QVERIFY(QDir().mkpath(dest));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString old = ConfigHelper::defaultDataDir(home.path());
    QVERIFY(QDir().mkpath(old));
    if (dest.startsWith("/dev/shm") && sameFileSystem(dest, old))
        QSKIP("/dev/shm is on the same file system here");

    const QString manifest = m_tmp.path() + "/manifest";
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("VEXA_AUTO_ANSWER", "Ok");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {"--move-child", dest, QString::number(limit), manifest});
    QVERIFY(child.waitForFinished(300000));
    const QString errors = QString::fromUtf8(child.readAllStandardError());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, qPrintable(errors));
    QVERIFY2(errors.contains("auto-answered message box \"Message\" \"The data directory could "
                             "not be moved to " +
                             dest + ".\n" + old + "/" + failingFile + ": "),
             qPrintable(errors));
    QVERIFY2(errors.contains("Every file was put back; the data directory is still " + old),
             qPrintable(errors));

    // Every file is back with its bytes, the store holds every row, nothing is left behind.
    QFile list(manifest);
    QVERIFY(list.open(QIODevice::ReadOnly));
    QMap<QString, QByteArray> files;
    QMap<QString, int> counts;
    for (const QByteArray &line : list.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 3 && parts[0] == "file")
            files.insert(QString::fromUtf8(parts[1]), QByteArray::fromHex(parts[2]));
        else if (parts.size() == 3 && parts[0] == "rows")
            counts.insert(QString::fromUtf8(parts[1]), parts[2].toInt());
    }
    QVERIFY(files.contains("db_vexa.db"));
    QVERIFY(files.contains("VX0001/20160601100100"));
    QCOMPARE(files.size(), 18); // the database, 9 ECG waves and 8 voice notes
    QCOMPARE(recordFiles(old), files);
    QCOMPARE(rowCounts(old + "/db_vexa.db"), counts);
    QCOMPARE(counts.value("tb_ecg"), 3);
    QCOMPARE(counts.value("tb_dailycheck"), 7);
    QCOMPARE(entries(dest), QStringList());
    QCOMPARE(QSettings(old + "/config.ini", QSettings::IniFormat).value("dataDir", old).toString(),
             old);
    QCOMPARE(ConfigHelper(home.path()).dataDir(), old);
    QDir(dest).removeRecursively();
}

void TestSettingDlg::unitGroupsFollowStoredDevices_data()
{
    QTest::addColumn<QList<int>>("models");
    QTest::addColumn<bool>("temperature");
    QTest::addColumn<bool>("distance");
    QTest::newRow("no device") << QList<int>{} << false << false;
    QTest::newRow("HeartCheck only (5)") << QList<int>{5} << false << false;
    QTest::newRow("ECG, oximeter and daily check (1), ECG only (49)")
        << QList<int>{1, 49} << false << false;
    QTest::newRow("with thermometer and pedometer (8)") << QList<int>{1, 8} << true << true;
}

void TestSettingDlg::unitGroupsFollowStoredDevices()
{
    QFETCH(QList<int>, models);
    clearStore();
    for (int i = 0; i < models.size(); ++i)
        QVERIFY(DbOperator::instance()->insertDevice(device(QString("SN%1").arg(i), models[i])));
    SettingDlg dlg;
    dlg.show();
    QTEST(dlg.findChild<QGroupBox *>("gbxTemp")->isVisible(), "temperature");
    QTEST(dlg.findChild<QGroupBox *>("gbxDistance")->isVisible(), "distance");
}

void TestSettingDlg::unitsAreStored()
{
    SettingDlg dlg;
    dlg.show();
    QVERIFY(dlg.findChild<QRadioButton *>("radioCelsuis")->isChecked());
    QVERIFY(dlg.findChild<QRadioButton *>("radioMetric")->isChecked());
    dlg.findChild<QRadioButton *>("radioFahrenheight")->setChecked(true);
    dlg.findChild<QRadioButton *>("radioImperial")->setChecked(true);
    QSignalSpy changed(&dlg, &SettingDlg::configChange);
    accept(dlg);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!ConfigHelper::instance()->tempUnit());
    QVERIFY(!ConfigHelper::instance()->distanceUnit());
    QCOMPARE(ConfigHelper::instance()->dataDir(), defaultDir());

    SettingDlg again;
    QVERIFY(again.findChild<QRadioButton *>("radioFahrenheight")->isChecked());
    QVERIFY(again.findChild<QRadioButton *>("radioImperial")->isChecked());
}

void TestSettingDlg::unsavedSettingsAreReported()
{
    // config.ini cannot be replaced: a folder stands in its place.
    const QString ini = defaultDir() + "/config.ini";
    QFile::remove(ini);
    QVERIFY(QDir().mkpath(ini));
    SettingDlg dlg;
    dlg.show();
    dlg.findChild<QRadioButton *>("radioFahrenheight")->setChecked(true);
    DialogSeam::queueAnswer(QMessageBox::Ok);
    accept(dlg);
    QCOMPARE(DialogSeam::requests().size(), 1);
    QVERIFY2(DialogSeam::requests().first().text.startsWith("The settings could not be saved: "),
             qPrintable(DialogSeam::requests().first().text));
    QVERIFY(DialogSeam::requests().first().text.endsWith("\nThey apply until the program ends."));
    // For this run the choice holds.
    QVERIFY(!ConfigHelper::instance()->tempUnit());
    QVERIFY(QFileInfo(ini).isDir());
}

void TestSettingDlg::languageList_data()
{
    QTest::addColumn<int>("configured");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("choose"); // empty: leave as shown
    QTest::addColumn<int>("stored");
    QTest::newRow("German kept") << 2 << "Deutsch" << QString() << 2;
    QTest::newRow("Turkish kept") << 1 << QString::fromUtf8("Türkçe") << QString() << 1;
    QTest::newRow("English to German") << 0 << "English"
                                       << "Deutsch" << 2;
    QTest::newRow("German to Turkish") << 2 << "Deutsch" << QString::fromUtf8("Türkçe") << 1;
    QTest::newRow("Turkish to English") << 1 << QString::fromUtf8("Türkçe") << "English" << 0;
}

void TestSettingDlg::languageList()
{
    QFETCH(int, configured);
    QFETCH(QString, choose);
    ConfigHelper::instance()->setLanguage(configured);
    SettingDlg dlg;
    dlg.show();
    auto *combo = dlg.findChild<QComboBox *>("comboBox");
    QStringList names;
    for (int i = 0; i < combo->count(); ++i)
        names << combo->itemText(i);
    QCOMPARE(names, (QStringList{"English", "Deutsch", QString::fromUtf8("Türkçe")}));
    QTEST(combo->currentText(), "shown");
    if (!choose.isEmpty())
        combo->setCurrentText(choose);
    // A changed language offers a restart; declined here.
    if (!choose.isEmpty())
        DialogSeam::queueAnswer(QMessageBox::No);
    accept(dlg);
    QTEST(ConfigHelper::instance()->language(), "stored");
    if (!choose.isEmpty()) {
        QCOMPARE(DialogSeam::requests().size(), 1);
        QCOMPARE(DialogSeam::requests().first().text,
                 QStringLiteral("The new language is used from the next start. Restart now?"));
        QCOMPARE(DialogSeam::requests().first().defaultButton, QMessageBox::Yes);
    } else {
        QCOMPARE(DialogSeam::requests().size(), 0);
    }
    QVERIFY(!qApp->property("vexaRestart").toBool());
}

void TestSettingDlg::germanChosenStartsGerman()
{
    {
        SettingDlg dlg;
        dlg.show();
        dlg.findChild<QComboBox *>("comboBox")->setCurrentText("Deutsch");
        DialogSeam::queueAnswer(QMessageBox::No);
        accept(dlg);
    }
    ConfigHelper::instance()->save(); // as at exit

    // The next start: configuration read from disk, locale and translation from it.
    const ConfigHelper nextStart(QDir::homePath());
    QCOMPARE(nextStart.language(), 2);
    const LanguageChoice language(nextStart.language());
    QTranslator translator;
    QVERIFY(translator.load(language.translationPath()));
    QCoreApplication::installTranslator(&translator);
    {
        MainWindow window;
        window.show();
        QCOMPARE(window.findChild<QPushButton *>("btnConn")->text(), QString("Herunter&laden"));
        QCOMPARE(window.findChild<QPushButton *>("btnPDF")->text(), QString("Als &PDF speichern"));
        QCOMPARE(window.findChild<QPushButton *>("btnSetting")->text(), QString("Einstellunge&n"));
        screenshot(&window, "mainwindow-german.png");

        // The settings dialog of the German program speaks German too.
        QTest::mouseClick(window.findChild<QPushButton *>("btnSetting"), Qt::LeftButton);
        QVERIFY(window.settingDlg());
        QCOMPARE(window.settingDlg()->windowTitle(), QString("Einstellungen"));
        QCOMPARE(window.settingDlg()->findChild<QRadioButton *>("radioStoreServer")->text(),
                 QString("auf einem Datenbankserver"));
        screenshot(window.settingDlg(), "setting-german.png");
        window.settingDlg()->close();
    }
    QCoreApplication::removeTranslator(&translator);
}

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The store choice of the settings dialog of window, set and accepted.
void chooseStore(MainWindow &window, const QString &server)
{
    QTest::mouseClick(window.findChild<QPushButton *>("btnSetting"), Qt::LeftButton);
    QVERIFY(window.settingDlg());
    SettingDlg *dlg = qobject_cast<SettingDlg *>(window.settingDlg());
    QVERIFY(dlg);
    if (server.isEmpty()) {
        dlg->findChild<QRadioButton *>("radioStoreLocal")->click();
        QVERIFY(!dlg->findChild<QLineEdit *>("editServer")->isEnabled());
    } else {
        dlg->findChild<QRadioButton *>("radioStoreServer")->click();
        QLineEdit *edit = dlg->findChild<QLineEdit *>("editServer");
        QVERIFY(edit->isEnabled());
        edit->setText(server);
    }
    accept(*dlg);
}

} // namespace

void TestSettingDlg::recordsKeptOnAServer()
{
    QVERIFY(m_server.dropDatabase("desk") && m_server.createDatabase("desk"));
    const QString uri = m_server.uri("desk");
    const QString ini = defaultDir() + "/config.ini";
    MainWindow window;
    window.show();
    auto *tree = window.findChild<QTreeView *>("treeView");
    QCOMPARE(tree->model()->rowCount(), 2); // the two monitors of this computer's store

    chooseStore(window, uri);
    QVERIFY2(DialogSeam::requests().isEmpty(), qPrintable(DialogSeam::requests().value(0).text));
    QTRY_VERIFY(!window.settingDlg());
    QCOMPARE(StoreLocation::server(), uri);
    QCOMPARE(DbOperator::instance()->engineKind(), StoreEngine::Postgres);
    // The new server's store is empty: the tree shows it at once.
    QCOMPARE(tree->model()->rowCount(), 0);
    QString tables;
    QVERIFY(m_server.psql("select count(*) from vexa_schema", "desk", &tables));
    QCOMPARE(tables, QString("1"));

    // Saved: the address, and nothing that looks like a password.
    QCOMPARE(QSettings(ini, QSettings::IniFormat).value("storeServer").toString(), uri);
    QVERIFY(!fileBytes(ini).toLower().contains("password"));
    QVERIFY(!fileBytes(ini).contains("tarn"));
    // The next start of either program uses the server.
    QCOMPARE(ConfigHelper(QDir::homePath()).storeServer(), uri);
    QProcess cli;
    cli.start(VEXA_BINARY_DIR "/src/vexa-cli", {"store", "check"});
    QVERIFY(cli.waitForFinished(60000));
    const QString out = QString::fromUtf8(cli.readAllStandardOutput());
    QCOMPARE(cli.exitCode(), 0);
    QVERIFY2(out.startsWith("engine\tpostgresql\nlocation\t" + uri + "\n"), qPrintable(out));
    QVERIFY2(out.contains("\ntb_device\t0\n"), qPrintable(out));

    // Back to this computer: its records are all there.
    chooseStore(window, QString());
    QVERIFY2(DialogSeam::requests().isEmpty(), qPrintable(DialogSeam::requests().value(0).text));
    QCOMPARE(StoreLocation::server(), QString());
    QCOMPARE(DbOperator::instance()->engineKind(), StoreEngine::Sqlite);
    QCOMPARE(tree->model()->rowCount(), 2);
    QCOMPARE(DbOperator::instance()->queryChecks(snVexa, 1, QString()).size(), 3);
    QCOMPARE(QSettings(ini, QSettings::IniFormat).value("storeServer").toString(), QString());
}

void TestSettingDlg::refusedServerChangesNothing_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");
    QTest::newRow("password in the address") << "postgresql://ann:secret@localhost/practice"
                                             << "holds a password";
    QTest::newRow("password keyword") << "host=localhost dbname=practice password=secret"
                                      << "holds a password";
    QTest::newRow("server not reachable")
        << "postgresql:///practice?host=/nonexistent-socket-dir&user=vexa_admin"
        << "cannot be reached";
    QTest::newRow("database missing") << m_server.uri("missing") << "has no database";
    QTest::newRow("unknown role") << m_server.uri("postgres", "mallory") << "refused the login";
    QTest::newRow("no address") << "  "
                                << "no database server given";
}

void TestSettingDlg::refusedServerChangesNothing()
{
    QFETCH(QString, address);
    QFETCH(QString, message);
    const QString ini = defaultDir() + "/config.ini";
    ConfigHelper::instance()->setLastSaveDir(m_tmp.path() + "/" + QTest::currentDataTag() +
                                             "/report.pdf");
    QVERIFY(ConfigHelper::instance()->save());
    const QByteArray iniBefore = fileBytes(ini);
    QVERIFY(!iniBefore.isEmpty());

    SettingDlg dlg;
    dlg.show();
    dlg.findChild<QRadioButton *>("radioStoreServer")->click();
    dlg.findChild<QLineEdit *>("editServer")->setText(address);
    dlg.findChild<QRadioButton *>("radioFahrenheight")->setChecked(true);
    QSignalSpy storeChanged(&dlg, &SettingDlg::storeChanged);
    DialogSeam::queueAnswer(QMessageBox::Ok);
    accept(dlg);

    QCOMPARE(DialogSeam::requests().size(), 1);
    const QString text = DialogSeam::requests().first().text;
    QVERIFY2(text.startsWith("The records cannot be kept on this database server: "),
             qPrintable(text));
    QVERIFY2(text.contains(message), qPrintable(text));
    QVERIFY2(text.contains("Nothing was changed."), qPrintable(text));
    QVERIFY(!text.contains("secret"));
    QVERIFY(dlg.isVisible()); // still open, nothing saved
    QCOMPARE(storeChanged.count(), 0);
    QCOMPARE(fileBytes(ini), iniBefore);
    QVERIFY(ConfigHelper::instance()->tempUnit());
    QCOMPARE(ConfigHelper::instance()->storeServer(), QString());
    QCOMPARE(StoreLocation::server(), QString());
    QCOMPARE(DbOperator::instance()->engineKind(), StoreEngine::Sqlite);
    QCOMPARE(DbOperator::instance()->queryChecks(snVexa, 1, QString()).size(), 3);
    LogHelper::instance()->flush();
    QVERIFY(!fileBytes(defaultDir() + "/VexaBrowser.log").contains("secret"));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 5 && qstrcmp(argv[1], "--move-child") == 0)
        return runMoveChild(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong(),
                            QString::fromLocal8Bit(argv[4]));
    TestSettingDlg test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingdlg.moc"
