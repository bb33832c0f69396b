// Discovery, workers, download strategies, sync strategies, store and file placement,
// end to end against simulated monitors.
#include "AcquisitionFixture.h"
#include "FileSizeLimit.h"

#include "StoreEngineUnderTest.h"
#include "base/Resources.h"
#include "device/DeviceManager.h"
#include "device/TactisDownloadStrategy.h"
#include "device/VexaDevice.h"
#include "import/DownloadImporter.h"
#include "import/WorkFolderLock.h"
#include "records/CheckType.h"
#include "records/DevFilter.h"
#include "records/FilePlacement.h"
#include "records/PlainName.h"
#include "records/RecordReader.h"
#include "sim/SimulatedMonitor.h"
#include "store/DbOperator.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTest>
#include <QTimer>

namespace {

// Fixed reference time for the whole suite. Every record file name expected below is built from it
// through ct, so moving it shifts all expected names together.
const QDateTime kTime(QDate(2026, 3, 14), QTime(9, 26, 53));

// Formats kTime plus an offset as the 14-digit name the monitor gives record files. For example,
// ct(0) gives "20260314092653" and ct(60) gives "20260314092753".
QString ct(int offsetSecs)
{
    return kTime.addSecs(offsetSecs).toString(QStringLiteral("yyyyMMddHHmmss"));
}

// Counts stored checks of one type for a serial number. The empty user id counts across all users:
// in fullImport it finds both Daily checks, while passing a user id narrows the count to one.
int countType(const QString &sn, int type)
{
    return DbOperator::instance()->queryChecks(sn, type, QString()).size();
}

// Keeps every line containing the substring, in log order and with duplicates. The tests rely on
// this to count how often a message was logged, not only whether it was.
QStringList linesContaining(const QStringList &lines, const QString &part)
{
    QStringList found;
    for (const QString &line : lines) {
        if (line.contains(part))
            found.append(line);
    }
    return found;
}

// Finds the one attached monitor, downloads it and collects the worker's file progress
// (files so far, files expected) on the way; the path the manager passed on.
QString downloadFirstMonitor(AcquisitionFixture &f, QList<QPair<int, int>> *progress)
{
    auto manager = f.makeManager();
    f.refresh(*manager);
    // A local context object: the connection below is dropped when it is destroyed on return, so
    // later tests never reach the captured progress pointer.
    QObject receiver;
    // Takes the first listed device, so the refresh above must already have found the monitor.
    QObject::connect(manager->devices().first().get(), &VexaDevice::fileDownloadProgress, &receiver,
                     [progress](int done, int total) {
                         progress->append({done, total});
                     });
    const QString path = f.download(*manager, 0);
    // Lets any progress signals queued to this thread reach the lambda before receiver goes away
    // and the list is handed back.
    QCoreApplication::processEvents();
    return path;
}

} // namespace

class TestAcquisition : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. A store engine that cannot be selected stops the run with the
    // engine's own error text.
    void initTestCase()
    {
        vexa::initCoreResources();
        QString error;
        QVERIFY2(StoreEngineUnderTest::use(&error), qPrintable(error));
    }

    void modelTable_data();
    void modelTable();
    void plainName_data();
    void plainName();
    void workerTexts_data();
    void workerTexts();

    void fullImport_data();
    void fullImport();
    void fetchedFiles_data();
    void fetchedFiles();
    void fetchOrderAndProgress();
    void fileCountZeroFails();
    void invalidRecordTimeIsSkipped();
    void tactisSkipsStoredChecks();
    void damagedDeviceBlock();
    void damagedHolterHeader_data();
    void damagedHolterHeader();
    void sharedStartTimesAreCounted();
    void holterStep_data();
    void holterStep();

    void missedPings_data();
    void missedPings();
    void downloadingMonitorIsNotPinged();
    void shutdownWhileADownloadStarts();
    void unpluggedDuringDownload();
    void faultAtEachStage_data();
    void faultAtEachStage();
    void storeFailureLeavesNoRows();
    void deviceInformationNotWritten();
    void sameMonitorTwice();
    void oneWorkerPerMonitorAtMostTen();
    void downloadIndexOutOfRange();
    void monitorHeldByAnotherProgram();
    void nonPlainSerialRefused();
    void refusedMonitorLookedAtAgainWhenPluggedInAgain();
    void silentDuringDiscovery();
    void monitorThatCannotBeOpened();

    void placeFiles();
    void workFolderLocks();
    void leftDownloadFolderIsEmptiedFirst();
    void placementFailureImportsNothing_data();
    void placementFailureImportsNothing();
    void importWithoutDeviceInformation_data();
    void importWithoutDeviceInformation();
    void holterRowNeedsItsFile();
};

// Each row pairs a model number with its expected display name, file name prefix and whether one
// check type mask is supported. Models 7, 5 and 12 appear twice with different masks, so each
// shows one refused and one accepted type. Model 12 has an empty name yet still the "Vexa_"
// prefix.
void TestAcquisition::modelTable_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<uint>("type");
    QTest::addColumn<bool>("supported");
    QTest::newRow("0 holter") << 0 << "Vexa Pro"
                              << "Vexa_" << 0x200u << true;
    QTest::newRow("7 same name other mask") << 7 << "Vexa Pro"
                                            << "Vexa_" << 0x200u << false;
    QTest::newRow("7 sleep") << 7 << "Vexa Pro"
                             << "Vexa_" << 0x40u << true;
    QTest::newRow("3 any") << 3 << "Vexa Plus"
                           << "Vexa_" << 0x200u << true;
    QTest::newRow("5 daily") << 5 << "Cardilo"
                             << "Cardilo_" << 0x10u << false;
    QTest::newRow("5 heartcheck") << 5 << "Cardilo"
                                  << "Cardilo_" << 0x100u << true;
    QTest::newRow("12 nothing") << 12 << ""
                                << "Vexa_" << 0u << false;
    QTest::newRow("12 any") << 12 << ""
                            << "Vexa_" << 0x8u << true;
    QTest::newRow("1 thermometer") << 1 << "Vexa Lite HDMI"
                                   << "Vexa_" << 0x4u << false;
    QTest::newRow("6 daily") << 6 << "Vexa Lite USB"
                             << "Vexa_" << 0x10u << true;
    QTest::newRow("49 oxi") << 49 << "Vexa ECG"
                            << "Vexa_" << 0x2u << false;
    QTest::newRow("17 any") << 17 << "FDA(0X11)"
                            << "Vexa_" << 0x200u << true;
}

// Checks the three DevFilter lookups independently for the same model, so a row fails on exactly
// the lookup that disagrees.
void TestAcquisition::modelTable()
{
    QFETCH(int, model);
    QFETCH(QString, name);
    QFETCH(QString, prefix);
    QFETCH(uint, type);
    QFETCH(bool, supported);
    QCOMPARE(DevFilter::modelName(model), name);
    QCOMPARE(DevFilter::namePrefix(model), prefix);
    QCOMPARE(DevFilter::isSupport(model, type), supported);
}

// The accepted rows use only ASCII letters, digits, dash and underscore. Each refused row is
// either empty or adds one thing outside that set: dots forming a path step, a separator, a space,
// a non-ASCII letter or a control character.
void TestAcquisition::plainName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("letters digits") << "PLUS0001" << true;
    QTest::newRow("dash underscore") << "a-B_9" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("parent path") << "../x" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("space") << "a b" << false;
    QTest::newRow("non-ascii") << QString::fromUtf8("sn\xc3\xa9") << false;
    QTest::newRow("control") << QString("a\nb") << false;
}

void TestAcquisition::plainName()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(PlainName::isPlain(name), plain);
}

// Without a serial number in the device block, the serial becomes a run of zeros whose length
// depends on the model: six for model 5, seven for model 1, eight for model 0. The display name is
// always the model's prefix followed by that serial.
void TestAcquisition::workerTexts_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QByteArray>("sn");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("displayName");
    QTest::newRow("model 5 without sn") << 5 << QByteArray() << "000000"
                                        << "Cardilo_000000";
    QTest::newRow("model 1 without sn") << 1 << QByteArray() << "0000000"
                                        << "Vexa_0000000";
    QTest::newRow("model 0 without sn") << 0 << QByteArray() << "00000000"
                                        << "Vexa_00000000";
    QTest::newRow("model 3 with sn") << 3 << QByteArray("AB12") << "AB12"
                                     << "Vexa_AB12";
}

void TestAcquisition::workerTexts()
{
    QFETCH(int, model);
    QFETCH(QByteArray, sn);
    QFETCH(QString, serial);
    QFETCH(QString, displayName);
    AcquisitionFixture f;
    MonitorImageWriter image = f.image(QStringLiteral("m"));
    image.writeDevice(model, sn, 0x00030200); // bytes 21, 22 = 2, 3
    const int id = f.attach(image);

    // A worker built directly on the fixture's backend, with no manager, so init, ping and
    // closeLink are exercised one by one on a single link.
    VexaDevice device(nullptr, f.backendPtr());
    device.setDevicePath(SimulatedBackend::pathOf(id));
    device.setLog(f.log());
    // init answers 1 on success and leaves the worker Ready; the version text comes from the value
    // written into the device block above.
    QCOMPARE(device.init(), 1);
    QCOMPARE(device.state(), int(VexaDevice::Ready));
    QCOMPARE(device.serialNumber(), serial);
    QCOMPARE(device.displayName(), displayName);
    QCOMPARE(device.version(), QStringLiteral("V3.2"));
    QCOMPARE(device.ping(), 1);
    // Closing the link answers 0 and returns the worker to NotReady, so it would need init again
    // before further use.
    QCOMPARE(device.closeLink(), 0);
    QCOMPARE(device.state(), int(VexaDevice::NotReady));
}

// Two download paths: a model 3 image with users, many check types and a Holter recording, and a
// model 5 image holding only Tactis records.
void TestAcquisition::fullImport_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("model 3 with users and Holter") << 3;
    QTest::newRow("model 5 Tactis") << 5;
}

// Runs discovery, download and import end to end. It then checks the download folder name, the
// files placed in the device folder, the stored rows, that no work folder is left, and the log
// lines.
void TestAcquisition::fullImport()
{
    QFETCH(int, model);
    AcquisitionFixture f;
    MonitorImageWriter image = f.image(QStringLiteral("m"));
    QStringList expectedFiles;
    QString sn;
    if (model == 3) {
        sn = QStringLiteral("PLUS0001");
        image = f.fullImage(QStringLiteral("m"), sn.toLatin1());
        // Only record files and their voice notes are placed, never the .dat lists. The last entry
        // is the Holter recording, named by a start time one day before kTime.
        expectedFiles = QStringList{ct(0),
                                    ct(0) + ".wav",
                                    ct(60),
                                    ct(240),
                                    ct(300),
                                    ct(300) + ".wav",
                                    ct(360),
                                    ct(540),
                                    ct(540) + ".wav",
                                    kTime.addDays(-1).toString("yyyyMMddHHmmss")};
    } else {
        sn = QStringLiteral("CARD01");
        image.writeDevice(5, sn.toLatin1());
        // Three Tactis records one minute apart; addTactis returns the file name each one gets.
        for (int i = 0; i < 3; ++i)
            expectedFiles.append(image.addTactis(kTime.addSecs(i * 60)));
    }
    f.attach(image);
    auto manager = f.makeManager();
    // The spy exists before the first refresh, so the single hasNewConnect that discovery emits
    // for the new monitor is counted.
    QSignalSpy changed(manager.get(), &DeviceManager::hasNewConnect);
    f.refresh(*manager);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(manager->devices().size(), 1);
    const QString path = f.download(*manager, 0);
    QCOMPARE(path, VexaDevice::downloadFolder(f.dataDir(), sn));
    QCOMPARE(f.importDownload(path), sn);

    // Sorted so that the comparison does not depend on the order in which records were added to
    // the image.
    expectedFiles.sort();
    QCOMPARE(AcquisitionFixture::filesBelow(f.dataDir() + "/" + sn), expectedFiles);
    if (StoreEngineUnderTest::postgres()) {
        // The server holds every record file, byte for byte as the monitor served it (the
        // Holter recording under its start time).
        QSqlQuery query(DbOperator::instance()->connection());
        query.prepare("select name, size, sha256, length(data) from tb_recordfile where sn = ? "
                      "order by name");
        query.addBindValue(sn);
        QVERIFY(query.exec());
        QStringList stored;
        while (query.next()) {
            const QString name = query.value(0).toString();
            stored.append(name);
            // Most stored names match a file in the monitor image. The Holter recording is stored
            // under its start time but held by the monitor as "waveFile", so that file is read
            // instead.
            QFile source(image.dir() + "/" + name);
            if (!source.exists())
                source.setFileName(image.dir() + "/waveFile");
            QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(name));
            const QByteArray bytes = source.readAll();
            // Both the recorded size column and the length of the stored data must equal the
            // monitor's file size, and the SHA-256 must match its hex digest.
            QCOMPARE(query.value(1).toLongLong(), qint64(bytes.size()));
            QCOMPARE(query.value(3).toLongLong(), qint64(bytes.size()));
            QCOMPARE(query.value(2).toString(),
                     QString::fromLatin1(
                         QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
        }
        QCOMPARE(stored, expectedFiles);
    }
    // The download work folder is gone once the import has succeeded.
    QVERIFY(f.tempFolders().isEmpty());
    QVERIFY(DbOperator::instance()->deviceExists(sn));
    if (model == 3) {
        QCOMPARE(countType(sn, CheckType::Ecg), 2);
        QCOMPARE(countType(sn, CheckType::Oxi), 1);
        QCOMPARE(countType(sn, CheckType::Temperature), 1);
        QCOMPARE(countType(sn, CheckType::Slm), 1);
        QCOMPARE(countType(sn, CheckType::Daily), 2);
        QCOMPARE(countType(sn, CheckType::Nibp), 1);
        QCOMPARE(countType(sn, CheckType::Pedo), 1);
        QCOMPARE(countType(sn, CheckType::Spot), 1);
        QCOMPARE(countType(sn, CheckType::Holter), 1);
        QCOMPARE(AcquisitionFixture::rows("tb_user"), 3);
        // Daily checks follow their users; the Holter recording belongs to user index 2.
        QCOMPARE(DbOperator::instance()->queryChecks(sn, CheckType::Daily, sn + "Ada").size(), 1);
        const auto holter = DbOperator::instance()->queryChecks(sn, CheckType::Holter, QString());
        QCOMPARE(holter.first().userid(), sn + "Ben");
        // The spot-check person's key: serial number, "#id=", medical id.
        QCOMPARE(DbOperator::instance()->queryUser(sn + "#id=MID-7").isXUser(), 1);
    } else {
        QCOMPARE(countType(sn, CheckType::DailyTactis), 3);
        QCOMPARE(AcquisitionFixture::rows("tb_devCheck"), 3);
        QCOMPARE(AcquisitionFixture::rows("tb_user"), 0);
    }
    // Destroying the manager first means no worker can still be appending lines while the log is
    // taken.
    manager.reset();
    const QStringList log = f.takeLog();
    // Exactly one connect line, since there was one monitor and one refresh.
    QCOMPARE(linesContaining(log, "new device connected").size(), 1);
    QVERIFY(
        log.contains(QStringLiteral("new device connected: SN %1, Type %2").arg(sn).arg(model)));
    QVERIFY(log.contains(sn + QStringLiteral(" start download.")));
    QVERIFY(log.contains(QStringLiteral("Download result:1")));
}

// The expected download folder contents per model. dev.dat, usr.dat and xusr.dat are always there.
// Which other lists, record files and voice notes are fetched follows the model's supported types,
// so model 49 brings only the ECG group while model 8 brings every group in the image.
void TestAcquisition::fetchedFiles_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("expected");
    const QStringList ecg{"ecg.dat", ct(0), ct(0) + ".wav", ct(60)};
    const QStringList daily{"1dlc.dat", "2dlc.dat", ct(300), ct(300) + ".wav", ct(360)};
    QTest::newRow("mask 0x13, model 1")
        << 1 << (QStringList{"dev.dat", "usr.dat", "xusr.dat", "oxi.dat"} + ecg + daily);
    QTest::newRow("mask 0x13, model 6")
        << 6 << (QStringList{"dev.dat", "usr.dat", "xusr.dat", "oxi.dat"} + ecg + daily);
    QTest::newRow("model 49 ECG only")
        << 49 << (QStringList{"dev.dat", "usr.dat", "xusr.dat"} + ecg);
    QTest::newRow("model 8 mask 0x3F")
        << 8
        << (QStringList{"dev.dat", "usr.dat", "xusr.dat", "oxi.dat", "tmp.dat", "2ped.dat",
                        "7spc.dat", ct(540), ct(540) + ".wav"} +
            ecg + daily);
}

// fullImage writes every kind of record. writeDevice then replaces only the device block, so the
// same content is fetched differently according to the model written into it.
void TestAcquisition::fetchedFiles()
{
    QFETCH(int, model);
    QFETCH(QStringList, expected);
    AcquisitionFixture f;
    MonitorImageWriter image = f.fullImage(QStringLiteral("m"), "SN1");
    image.writeDevice(model, "SN1");
    f.attach(image);
    auto manager = f.makeManager();
    f.refresh(*manager);
    // Look at the folder before anything imports it.
    const QString path = f.download(*manager, 0);
    QVERIFY(!path.isEmpty());
    expected.sort();
    QCOMPARE(AcquisitionFixture::filesBelow(path), expected);
}

void TestAcquisition::fetchOrderAndProgress()
{
    // Every type a model may support: lists first, each followed by its record files and
    // voice notes; per-user lists in user order, asked for even where a user has none.
    AcquisitionFixture f;
    // The default full image is a model 3 monitor (see fullImport), which supports every type
    // listed below.
    f.attach(f.fullImage(QStringLiteral("m"), "ORDER3"));
    QList<QPair<int, int>> progress;
    const QString path = downloadFirstMonitor(f, &progress);
    QVERIFY(!path.isEmpty());

    // dev.dat is not among the opened names, and the Holter recording is fetched by its own
    // transfer rather than opened by name; both still end up in the folder.
    const QStringList expected{
        "usr.dat",        "xusr.dat", "ecg.dat", ct(0),           ct(0) + ".wav", ct(60),
        "slm.dat",        ct(240),    "oxi.dat", "tmp.dat",       "1dlc.dat",     ct(300),
        ct(300) + ".wav", "2dlc.dat", ct(360),   "1nibp.dat",     "2nibp.dat",    "1ped.dat",
        "2ped.dat",       "7spc.dat", ct(540),   ct(540) + ".wav"};
    QCOMPARE(f.backend().openedNames(), expected);
    // The returned path ends in a separator, so names are appended directly; the recording keeps
    // the monitor's name "waveFile" until placement.
    QVERIFY(QFile::exists(path + "waveFile"));

    // One step per file that arrived (the two lists the monitor lacks do not count, the
    // recording does), all against the monitor's own file count.
    const int fetched = expected.size() - 2 + 1;
    QCOMPARE(progress.size(), fetched + 1);
    const int total = progress.first().second;
    QVERIFY(total > 0);
    // Step i reports exactly i files done, with the same total every time, so the count never
    // skips or repeats.
    for (int i = 0; i < progress.size(); ++i)
        QCOMPARE(progress.at(i), qMakePair(i, total));
}

// A monitor with only its device block counts zero files. The download gives up before opening
// anything, returns an empty path and leaves no work folder.
void TestAcquisition::fileCountZeroFails()
{
    AcquisitionFixture f;
    MonitorImageWriter image = f.image(QStringLiteral("m"));
    image.writeDevice(3, "EMPTY1"); // dev.dat only: the monitor counts no files
    f.attach(image);
    auto manager = f.makeManager();
    f.refresh(*manager);
    QCOMPARE(f.download(*manager, 0), QString());
    QVERIFY(f.tempFolders().isEmpty());
    QVERIFY(f.backend().openedNames().isEmpty());
    manager.reset();
    QVERIFY(f.takeLog().contains(QStringLiteral("Downloading error: get file count = 0")));
}

// A damaged ECG entry sits between two valid ones in the list. Only the valid records are fetched
// and stored, and the damaged one is logged once.
void TestAcquisition::invalidRecordTimeIsSkipped()
{
    AcquisitionFixture f;
    MonitorImageWriter image = f.image(QStringLiteral("m"));
    image.writeDevice(49, "BADDATE");
    image.addEcg(kTime, false);
    QByteArray bad(10, '\0');
    bad[0] = char(0xEA); // 2026
    bad[1] = char(0x07);
    bad[2] = 13; // month 13
    bad[3] = 1;
    bad[9] = 1; // with a voice note that has no name either
    image.appendRaw("ecg.dat", bad);
    image.addEcg(kTime.addSecs(60), false);
    f.attach(image);
    auto manager = f.makeManager();
    f.refresh(*manager);
    const QString path = f.download(*manager, 0);
    QVERIFY(!path.isEmpty());
    // Neither the damaged entry's record file nor its voice note is opened. The valid records were
    // added without voice notes, so no .wav names appear.
    QCOMPARE(f.backend().openedNames(),
             (QStringList{"usr.dat", "xusr.dat", "ecg.dat", ct(0), ct(60)}));

    // Nor is it stored: it would share the key "BADDATE" with every such record.
    QCOMPARE(f.importDownload(path), QStringLiteral("BADDATE"));
    // Both valid ECG records become rows despite the damaged one between them.
    QCOMPARE(AcquisitionFixture::rows("tb_ecg"), 2);
    QSqlQuery keys(DbOperator::instance()->connection());
    // A stored check's key is the record time followed by the serial number. A record without a
    // valid time would be keyed by the serial alone, so none may carry that key.
    QVERIFY(keys.exec("select count(*) from tb_devCheck where flowid = 'BADDATE'") && keys.next());
    QCOMPARE(keys.value(0).toInt(), 0);
    QCOMPARE(linesContaining(f.takeLog(), "not a valid date").size(), 1);
}

// A download folder built by hand whose dev.dat is cut to 12 bytes. The import must refuse it with
// DeviceBlockDamaged, store no device and no checks, and still remove the folder.
void TestAcquisition::damagedDeviceBlock()
{
    AcquisitionFixture f;
    const QString folder = f.dataDir() + "/temp_X/";
    MonitorImageWriter w(folder);
    w.writeDevice(3, "LONGSERIAL12");
    w.addOxi(kTime);
    QFile devDat(folder + "dev.dat");
    QVERIFY(devDat.resize(12)); // the serial number ends after "LONGSER"
    DownloadImporter importer(f.dataDir());
    QVERIFY(!importer.import(folder));
    QCOMPARE(importer.failure(), DownloadImporter::DeviceBlockDamaged);
    QCOMPARE(importer.errorText(), QStringLiteral("device block damaged"));
    QCOMPARE(AcquisitionFixture::rows("tb_device"), 0);
    QCOMPARE(AcquisitionFixture::rows("tb_devCheck"), 0);
    QVERIFY(!QDir(folder).exists());
}

// Two ways a Holter header can be unusable: a start time that is not a date, or a duration with
// every bit set.
void TestAcquisition::damagedHolterHeader_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<qint32>("duration");
    QTest::newRow("start not a date") << QDateTime() << qint32(3600);
    QTest::newRow("duration none") << kTime << qint32(-1); // 0xFFFFFFFF
}

// Only the damaged Holter recording is dropped. The ECG record of the same download is stored and
// placed, and the rejection is logged once.
void TestAcquisition::damagedHolterHeader()
{
    QFETCH(QDateTime, start);
    QFETCH(qint32, duration);
    AcquisitionFixture f;
    MonitorImageWriter image = f.image("m");
    image.writeDevice(0, "HOLTBAD");
    image.addUser(1, "Ada");
    image.addEcg(kTime.addSecs(60), false);
    image.addHolter(start, 1, duration, 2000);
    f.attach(image);
    auto manager = f.makeManager();
    f.refresh(*manager);
    // The download and the other records are not held up by it.
    QCOMPARE(f.importDownload(f.download(*manager, 0)), QStringLiteral("HOLTBAD"));
    QCOMPARE(countType("HOLTBAD", CheckType::Holter), 0);
    QCOMPARE(countType("HOLTBAD", CheckType::Ecg), 1);
    // The device folder holds the ECG detail file alone; the recording is not placed under any
    // name.
    QCOMPARE(AcquisitionFixture::filesBelow(f.dataDir() + "/HOLTBAD"), QStringList{ct(60)});
    manager.reset();
    QCOMPARE(linesContaining(f.takeLog(), "Holter recording was not stored").size(), 1);
}

// sharedStartImage builds records that collide on start time. The importer reports two collisions,
// logs each once, and keeps only the first record of each pair.
void TestAcquisition::sharedStartTimesAreCounted()
{
    AcquisitionFixture f;
    f.attach(f.sharedStartImage("m", "SAME1", kTime));
    auto manager = f.makeManager();
    f.refresh(*manager);
    const QString path = f.download(*manager, 0);
    DownloadImporter importer(f.dataDir());
    importer.setLog(f.log());
    QVERIFY(importer.import(path));

    QCOMPARE(importer.sharedStartTimes(), 2);
    // The first of each pair stays as it was; the second never replaced it.
    QCOMPARE(AcquisitionFixture::rows("tb_devCheck"), 3);
    QCOMPARE(countType("SAME1", CheckType::Ecg), 1);
    QCOMPARE(countType("SAME1", CheckType::Oxi), 0);
    QSqlQuery owner(DbOperator::instance()->connection());
    // The key is the check time followed by the serial, for example "20260314092753SAME1" for
    // ct(60). The kept record still belongs to the user stored as "SAME1Ada".
    QVERIFY(owner.exec("select userid from tb_check where flowid = '" + ct(60) + "SAME1'"));
    QVERIFY(owner.next());
    QCOMPARE(owner.value(0).toString(), QStringLiteral("SAME1Ada"));
    manager.reset();
    QCOMPARE(linesContaining(f.takeLog(), "same start time").size(), 2);
}

// Five Tactis records are on the monitor, and three of them are stored before the download. Only
// the other two record files are fetched, yet progress still counts all five.
void TestAcquisition::tactisSkipsStoredChecks()
{
    AcquisitionFixture f;
    MonitorImageWriter image = f.image(QStringLiteral("m"));
    image.writeDevice(5, "TAC5");
    QStringList names;
    for (int i = 0; i < 5; ++i)
        names.append(image.addTactis(kTime.addSecs(i * 60)));

    // Three of the five are stored already.
    DeviceFileBlock block;
    // The device row is stored from the image's own device block, then three records read back
    // from the image's Tactis list.
    block.readFile(image.dir() + "/dev.dat");
    QVERIFY(DbOperator::instance()->insertDevice(block));
    auto records = RecordReader::readFile<DailyTactisRecord>(image.dir() + "/1dlc.dat");
    // Removing index 3 before index 1 keeps the positions from shifting, so records 0, 2 and 4
    // remain and 1 and 3 are the unstored ones.
    records.remove(3);
    records.remove(1);
    QCOMPARE(records.size(), 3);
    QVERIFY(DbOperator::instance()->insertDailyTactis("TAC5", records));

    f.attach(image);
    QList<QPair<int, int>> progress;
    const QString path = downloadFirstMonitor(f, &progress);
    QVERIFY(!path.isEmpty());
    // Besides the two unstored record files, the Tactis list and the device block are in the
    // folder.
    QStringList fetched{names.at(1), names.at(3), "1dlc.dat", "dev.dat"};
    fetched.sort();
    QCOMPARE(AcquisitionFixture::filesBelow(path), fetched);
    // One step per record, fetched or skipped, against a total of five.
    const QList<QPair<int, int>> expected{{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}};
    QCOMPARE(progress, expected);
}

// shortCommand -1 cuts no answer, and refused names a file the monitor will not serve. A refused
// or missing recording still lets the download succeed with no Holter row, while a cut start
// answer or block fails the whole download.
void TestAcquisition::holterStep_data()
{
    QTest::addColumn<bool>("withRecording");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<int>("shortCommand");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<int>("holterRows");
    QTest::newRow("recording fetched") << true << "" << -1 << true << 1;
    QTest::newRow("monitor without recording") << false << "" << -1 << true << 0;
    QTest::newRow("recording refused") << true << "waveFile" << -1 << true << 0;
    QTest::newRow("start answer cut") << true << "" << 0x1E << false << 0;
    QTest::newRow("block cut") << true << "" << 0x1F << false << 0;
}

void TestAcquisition::holterStep()
{
    QFETCH(bool, withRecording);
    QFETCH(QString, refused);
    QFETCH(int, shortCommand);
    QFETCH(bool, succeeds);
    QFETCH(int, holterRows);
    AcquisitionFixture f;
    MonitorImageWriter image = f.image(QStringLiteral("m"));
    image.writeDevice(0, "PRO0");
    image.addUser(1, "Ada");
    image.addEcg(kTime, false);
    if (withRecording)
        image.addHolter(kTime.addDays(-1), 1, 7200, 30000);
    MonitorFaults faults;
    faults.refusedFileName = refused;
    faults.shortCommand = shortCommand;
    // A start answer needs its status and size (one report), a block all its data.
    faults.shortReports = shortCommand == 0x1E ? 0 : 2;
    f.attach(image, faults);
    auto manager = f.makeManager();
    f.refresh(*manager);
    const QString path = f.download(*manager, 0);
    // Success is judged by whether the download handed back a folder path.
    QCOMPARE(!path.isEmpty(), succeeds);
    // Imported even when the path is empty. On failure nothing may be stored, which the ECG count
    // of zero then confirms.
    f.importDownload(path);
    QCOMPARE(countType("PRO0", CheckType::Holter), holterRows);
    QCOMPARE(countType("PRO0", CheckType::Ecg), succeeds ? 1 : 0);
    QVERIFY(f.tempFolders().isEmpty());
}

// One missed ping is tolerated; a detached monitor is removed.
void TestAcquisition::missedPings_data()
{
    QTest::addColumn<int>("missed");
    QTest::addColumn<bool>("stays");
    QTest::newRow("one missed ping") << 1 << true;
    QTest::newRow("unplugged") << 2 << false;
}

void TestAcquisition::missedPings()
{
    QFETCH(int, missed);
    QFETCH(bool, stays);
    AcquisitionFixture f;
    const int id = f.attachOxiMonitor(QStringLiteral("m"), "PING1");
    auto manager = f.makeManager();
    f.refresh(*manager);
    QCOMPARE(manager->devices().size(), 1);

    // Created after the first refresh, so only changes made by the second refresh are counted.
    QSignalSpy changed(manager.get(), &DeviceManager::hasNewConnect);
    // In the first row one ping is dropped while the monitor stays attached. In the second the
    // monitor is detached, and a single refresh both logs the first failure and takes it offline.
    if (missed == 1)
        f.backend().dropPings(SimulatedBackend::pathOf(id), 1);
    else
        f.sim().detach(id);
    f.refresh(*manager);
    QCOMPARE(manager->devices().size(), stays ? 1 : 0);
    QCOMPARE(changed.size(), stays ? 0 : 1);
    manager.reset();

    QStringList expected{"SN:PING1,type:3 ping failed.--first time"};
    if (!stays)
        expected.append("SN:PING1,type:3 ping failed. Device offline.");
    // The exact lines, with the serial and the model number as type, in the order they were
    // logged.
    QCOMPARE(linesContaining(f.takeLog(), "ping failed"), expected);
}

// While a worker is downloading, discovery must neither ping its monitor nor drop it. The first
// refresh after the download ends pings it exactly once.
void TestAcquisition::downloadingMonitorIsNotPinged()
{
    AcquisitionFixture f;
    const int id = f.attach(f.fullImage(QStringLiteral("m"), "BUSY1"));
    auto manager = f.makeManager();
    f.refresh(*manager);
    // Counts commands 0x06 received by the simulated monitor; the test treats these as its pings.
    const auto pings = [&] { return f.sim().monitor(id)->commandCount(0x06); };
    const int pingsBefore = pings();

    // The download stands still inside a transfer while discovery runs.
    f.backend().holdReads(true);
    QEventLoop loop;
    // A value no real result takes, so a download that never signals its end is told apart from
    // one that ends with an empty path.
    QString path = QStringLiteral("<none>");
    // Queued with the loop as context: the lambda runs only once this thread processes events,
    // that is inside loop.exec, so quit cannot come before the loop has started.
    connect(
        manager.get(), &DeviceManager::deviceDownloadEnd, &loop,
        [&](const QString &folder) {
            path = folder;
            loop.quit();
        },
        Qt::QueuedConnection);
    manager->download(0);
    // Waits up to 60 seconds until the worker is blocked in a read, so the refreshes below surely
    // happen mid-transfer.
    QTRY_VERIFY_WITH_TIMEOUT(f.backend().readersHeld() == 1, 60000);
    QCOMPARE(manager->devices().first()->state(), int(VexaDevice::Downloading));
    f.refresh(*manager);
    f.refresh(*manager);
    QCOMPARE(pings(), pingsBefore);
    QCOMPARE(manager->devices().size(), 1);

    f.backend().holdReads(false);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    QCOMPARE(path, VexaDevice::downloadFolder(f.dataDir(), "BUSY1"));
    f.refresh(*manager);
    QCOMPARE(pings(), pingsBefore + 1);
}

void TestAcquisition::shutdownWhileADownloadStarts()
{
    AcquisitionFixture f;
    f.attach(f.fullImage(QStringLiteral("m"), "RACE1"));
    auto manager = f.makeManager();
    f.refresh(*manager);
    // Held beside the manager, as the download dialog's rows hold their workers.
    const std::shared_ptr<VexaDevice> row = manager->devices().first();
    VexaDevice *device = row.get();
    QSignalSpy ended(device, &VexaDevice::downloadEnd);
    const QString folder = VexaDevice::downloadFolder(f.dataDir(), "RACE1");

    // While the manager's destructor sends close link (0x04), a download is asked for. Its
    // worker prepares the folder, then may start on the link only once the close is over.
    bool hooked = false;
    // The hook runs in the destructor's thread just before the close link request is handled. It
    // starts a download from there and waits for the worker to create its folder.
    f.backend().beforeRequest(0x04, [&] {
        hooked = true;
        device->downloadAll();
        QDeadlineTimer bound(60000);
        while (!QFileInfo::exists(folder) && !bound.hasExpired())
            QThread::msleep(1);
        // Room for a worker that does not wait for the close to use the link meanwhile.
        QDeadlineTimer room(1000);
        // Gives an overlapping call up to one second to show up. overlappingCalls stays zero only
        // if the worker kept off the link until the close was done.
        while (f.backend().overlappingCalls() == 0 && !room.hasExpired())
            QThread::msleep(1);
    });
    manager.reset(); // returns after the worker's thread has ended, although row holds it

    QVERIFY(hooked);
    // The download started during shutdown ends once, as not complete, without opening any file.
    QCOMPARE(f.backend().overlappingCalls(), 0);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().first().toBool(), false);
    QVERIFY(f.backend().openedNames().isEmpty());
}

// The monitor vanishes after 200 reports, in the middle of the download. No folder is returned and
// no work folder is left. The next refresh drops the monitor and emits hasNewConnect, and nothing
// is stored.
void TestAcquisition::unpluggedDuringDownload()
{
    AcquisitionFixture f;
    MonitorImageWriter image = f.fullImage(QStringLiteral("m"), "GONE1");
    MonitorFaults faults;
    faults.unplugAfterReports = 200;
    f.attach(image, faults);
    auto manager = f.makeManager();
    f.refresh(*manager);
    QCOMPARE(f.download(*manager, 0), QString());
    QVERIFY(f.tempFolders().isEmpty());
    QSignalSpy changed(manager.get(), &DeviceManager::hasNewConnect);
    f.refresh(*manager);
    QCOMPARE(changed.size(), 1);
    QVERIFY(manager->devices().isEmpty());
    QCOMPARE(AcquisitionFixture::rows("tb_devCheck"), 0);
    QCOMPARE(AcquisitionFixture::rows("tb_device"), 0);
}

// Each row either cuts one command's answer or unplugs the monitor at a share of a whole
// download's reports; -1 turns that fault off.
void TestAcquisition::faultAtEachStage_data()
{
    QTest::addColumn<int>("shortCommand");
    QTest::addColumn<int>("unplugPercent");
    QTest::newRow("file count answer cut") << 0x1B << -1;
    QTest::newRow("open answer cut") << 0x0B << -1;
    QTest::newRow("data answer cut") << 0x0C << -1;
    QTest::newRow("Holter start cut") << 0x1E << -1;
    QTest::newRow("Holter block cut") << 0x1F << -1;
    QTest::newRow("unplugged in the user lists") << -1 << 3;
    QTest::newRow("unplugged in the record files") << -1 << 40;
    QTest::newRow("unplugged in the Holter recording") << -1 << 90;
}

// A clean run on a twin monitor first measures how many reports a whole download takes. This lets
// an unplug be placed at a given share of the real download.
void TestAcquisition::faultAtEachStage()
{
    QFETCH(int, shortCommand);
    QFETCH(int, unplugPercent);
    AcquisitionFixture f;
    MonitorImageWriter image = f.fullImage(QStringLiteral("m"), "FAULT1");

    // A clean run tells how many reports a whole download takes.
    MonitorImageWriter twin = f.fullImage(QStringLiteral("twin"), "FAULT2");
    const int twinId = f.attach(twin);
    qint64 wholeDownload = 0;
    {
        auto manager = f.makeManager();
        f.refresh(*manager);
        const qint64 before = f.sim().monitor(twinId)->reportsSent();
        QVERIFY(!f.download(*manager, 0).isEmpty());
        wholeDownload = f.sim().monitor(twinId)->reportsSent() - before;
        // Detached so that the manager below sees only FAULT1, which then sits at index 0.
        f.sim().detach(twinId);
    }
    // The twin's download is never imported, so its folder is removed here; otherwise the
    // tempFolders check below would see it.
    QDir(VexaDevice::downloadFolder(f.dataDir(), "FAULT2")).removeRecursively();

    MonitorFaults faults;
    faults.shortCommand = shortCommand;
    faults.shortReports = 0; // one report would hold all that the small answers need
    const int id = f.attach(image);
    auto manager = f.makeManager();
    f.refresh(*manager);
    // Reports already sent during discovery are counted, so the unplug point is measured from the
    // start of the download.
    const qint64 sent = f.sim().monitor(id)->reportsSent();
    if (unplugPercent >= 0)
        faults.unplugAfterReports = int(sent + wholeDownload * unplugPercent / 100);
    // The faults are set only after discovery, so finding the monitor itself always works.
    f.sim().monitor(id)->setFaults(faults);

    const QString path = f.download(*manager, 0);
    const QString sn = f.importDownload(path);
    if (shortCommand == 0x1B) {
        // A failed count request does not stop the download.
        QCOMPARE(sn, QStringLiteral("FAULT1"));
        return;
    }
    // Every other fault fails the download: no folder, no work folder, no device folder, and no
    // device, user or check rows.
    QCOMPARE(path, QString());
    QVERIFY(f.tempFolders().isEmpty());
    QVERIFY(!QDir(f.dataDir() + "/FAULT1").exists());
    QCOMPARE(AcquisitionFixture::rows("tb_devCheck"), 0);
    QCOMPARE(AcquisitionFixture::rows("tb_device"), 0);
    QCOMPARE(AcquisitionFixture::rows("tb_user"), 0);
}

// A trigger makes every insert into tb_nibp fail, well into the import. Rows already written to
// the other tables must be rolled back, and neither the work folder nor the device folder may
// remain.
void TestAcquisition::storeFailureLeavesNoRows()
{
    AcquisitionFixture f;
    MonitorImageWriter image = f.fullImage(QStringLiteral("m"), "DBFAIL");
    f.attach(image);
    QSqlQuery trigger(DbOperator::instance()->connection());
    // The failing trigger is written once in the server's dialect and once in the embedded
    // engine's.
    if (StoreEngineUnderTest::postgres()) {
        QVERIFY(trigger.exec("create or replace function fail_injected() returns trigger "
                             "language plpgsql as $$ begin raise exception 'injected'; end $$"));
        QVERIFY(trigger.exec("create trigger fail_nibp before insert on tb_nibp for each row "
                             "execute function fail_injected()"));
    } else {
        QVERIFY(trigger.exec("create trigger fail_nibp before insert on tb_nibp "
                             "begin select raise(abort, 'injected'); end"));
    }
    auto manager = f.makeManager();
    f.refresh(*manager);
    const QString path = f.download(*manager, 0);
    QVERIFY(!path.isEmpty());
    QCOMPARE(f.importDownload(path), QString());
    for (const char *table : {"tb_device", "tb_user", "tb_devCheck", "tb_check", "tb_ecg",
                              "tb_holter", "tb_dailycheck"})
        QCOMPARE(AcquisitionFixture::rows(table), 0);
    QVERIFY(f.tempFolders().isEmpty());
    QVERIFY(!QDir(f.dataDir() + "/DBFAIL").exists());
    // The server's store outlives the data directory.
    if (StoreEngineUnderTest::postgres())
        QVERIFY(trigger.exec("drop trigger fail_nibp on tb_nibp"));
}

// A second backend attached to the same image directory acts as another program on this machine.
// While the first manager holds the monitor, the second lists it only in heldElsewhere, keyed by
// path with the serial number.
void TestAcquisition::monitorHeldByAnotherProgram()
{
    AcquisitionFixture f;
    MonitorImageWriter image = f.image("m");
    image.writeDevice(3, "HELD1");
    image.addOxi(kTime);
    f.attach(image);
    // A second program on this machine simulating the same monitor.
    auto other = std::make_shared<SimulatedBackend>();
    other->setReadWaitLimit(50);
    const int otherId = other->attach(image.dir());
    auto first = f.makeManager();
    f.refresh(*first);
    QCOMPARE(first->devices().size(), 1);

    DeviceManager second(nullptr, other, 0);
    second.setLog(f.log());
    // Two refreshes: the monitor stays unlisted, and the log below shows it is reported only once.
    f.refresh(second);
    f.refresh(second);
    QVERIFY(second.devices().isEmpty());
    const QByteArray path = SimulatedBackend::pathOf(otherId);
    QCOMPARE(second.heldElsewhere(), (QMap<QByteArray, QString>{{path, "HELD1"}}));
    // Never talked to: not even the device information was asked for.
    QCOMPARE(other->monitor(otherId)->reportsReceived(), 0);

    // Once the first manager is destroyed, the next refresh of the second lists the monitor,
    // clears heldElsewhere and can download from it.
    first.reset(); // the first program lets go of it
    f.refresh(second);
    QCOMPARE(second.devices().size(), 1);
    QVERIFY(second.heldElsewhere().isEmpty());
    QCOMPARE(f.download(second, 0).isEmpty(), false);

    const QStringList lines = linesContaining(f.takeLog(), "used by another program");
    QCOMPARE(lines, QStringList{"device sim:1 (SN HELD1) is used by another program"});
}

// runInChild runs the lambda in a child process whose files may not grow past 20 bytes and returns
// the lambda's value. Here 3 means init failed, 1 an incomplete download and 0 a complete one, so
// the failed dev.dat write must end the download as incomplete.
void TestAcquisition::deviceInformationNotWritten()
{
    AcquisitionFixture f;
    const int id = f.attachOxiMonitor(QStringLiteral("m"), "DEVLIM");
    // Files may grow to 20 bytes: the 30-byte "dev.dat" is cut short, the oximeter list fits.
    const int result = filesizelimit::runInChild(20, [&] {
        VexaDevice device(nullptr, f.backendPtr());
        device.setDevicePath(SimulatedBackend::pathOf(id));
        if (!device.init())
            return 3;
        // The test thread blocks on the semaphore. The connection is direct so the lambda runs in
        // the emitting thread; a queued one would need this blocked thread's event loop and never
        // run.
        QSemaphore ended;
        bool complete = false;
        QObject::connect(
            &device, &VexaDevice::downloadEnd, &device,
            [&](bool isComplete) {
                complete = isComplete;
                ended.release();
            },
            Qt::DirectConnection);
        device.downloadAll();
        ended.acquire();
        return complete ? 0 : 1;
    });
    QCOMPARE(result, 1);
}

// Downloading and importing the same monitor a second time adds no rows to any listed table. It
// changes no placed file, including one whose bytes differ but whose size matches.
void TestAcquisition::sameMonitorTwice()
{
    AcquisitionFixture f;
    MonitorImageWriter image = f.fullImage(QStringLiteral("m"), "TWICE");
    f.attach(image);
    auto manager = f.makeManager();
    f.refresh(*manager);
    QCOMPARE(f.importDownload(f.download(*manager, 0)), QStringLiteral("TWICE"));
    const QStringList tables{"tb_device", "tb_user", "tb_devUser", "tb_devCheck",
                             "tb_check",  "tb_ecg",  "tb_holter"};
    QList<int> counts;
    for (const QString &table : tables)
        counts.append(AcquisitionFixture::rows(table));
    // The first ECG record's detail file as placed by the first import.
    const QString placed = f.dataDir() + "/TWICE/" + ct(0);
    // Same size, other bytes: a complete earlier copy, which a new download leaves alone.
    QFile marker(placed);
    QVERIFY(marker.open(QIODevice::ReadWrite));
    // Opened ReadWrite without Truncate, so "kept" overwrites the first bytes and the size stays
    // the same.
    marker.write("kept");
    marker.close();
    const QStringList files = AcquisitionFixture::filesBelow(f.dataDir() + "/TWICE");

    QCOMPARE(f.importDownload(f.download(*manager, 0)), QStringLiteral("TWICE"));
    QList<int> again;
    for (const QString &table : tables)
        again.append(AcquisitionFixture::rows(table));
    QCOMPARE(again, counts);
    QCOMPARE(AcquisitionFixture::filesBelow(f.dataDir() + "/TWICE"), files);
    QFile check(placed);
    QVERIFY(check.open(QIODevice::ReadOnly));
    QVERIFY(check.readAll().startsWith("kept"));
    QVERIFY(f.tempFolders().isEmpty());
}

// Twelve monitors are attached, but at most ten workers exist. A second refresh neither adds the
// other two nor duplicates a path, and only ten connect lines are logged.
void TestAcquisition::oneWorkerPerMonitorAtMostTen()
{
    AcquisitionFixture f;
    for (int i = 0; i < 12; ++i) {
        MonitorImageWriter image = f.image(QStringLiteral("m%1").arg(i));
        image.writeDevice(3, QByteArray("MANY") + QByteArray::number(i));
        f.attach(image);
    }
    auto manager = f.makeManager();
    f.refresh(*manager);
    QCOMPARE(manager->devices().size(), 10);
    f.refresh(*manager);
    QCOMPARE(manager->devices().size(), 10);
    QSet<QByteArray> paths;
    for (const auto &device : manager->devices())
        paths.insert(device->devicePath());
    QCOMPARE(paths.size(), 10);
    manager.reset();
    QCOMPARE(linesContaining(f.takeLog(), "new device connected").size(), 10);
}

// With one listed device, index -1 and index 1 are both outside the list: neither starts a
// download or changes the device's state.
void TestAcquisition::downloadIndexOutOfRange()
{
    AcquisitionFixture f;
    f.attachOxiMonitor(QStringLiteral("m"), "IDX");
    auto manager = f.makeManager();
    f.refresh(*manager);
    QSignalSpy end(manager.get(), &DeviceManager::deviceDownloadEnd);
    manager->download(-1);
    manager->download(1);
    f.refresh(*manager); // anything started would have reached the manager by now
    QVERIFY(end.isEmpty());
    QCOMPARE(manager->devices().first()->state(), int(VexaDevice::Ready));
}

// A serial number forming a relative path is refused at discovery, while the plain monitor beside
// it is listed. An import folder carrying the same serial is refused as well, and no file is
// written outside the data directory's store.
void TestAcquisition::nonPlainSerialRefused()
{
    AcquisitionFixture f;
    MonitorImageWriter evil = f.image(QStringLiteral("evil"));
    evil.writeDevice(3, "../../x");
    evil.addOxi(kTime);
    f.attach(evil);
    MonitorImageWriter good = f.image(QStringLiteral("good"));
    good.writeDevice(3, "GOOD1");
    f.attach(good);
    auto manager = f.makeManager();
    f.refresh(*manager);
    f.refresh(*manager);
    QCOMPARE(manager->devices().size(), 1);
    QCOMPARE(manager->devices().first()->serialNumber(), QStringLiteral("GOOD1"));
    manager.reset();
    const QStringList refused = linesContaining(f.takeLog(), "device refused");
    QCOMPARE(refused.size(), 1); // once while it stays attached
    // The refused serial is logged with its slashes percent-encoded.
    QVERIFY2(refused.first().contains("..%2F..%2Fx"), qPrintable(refused.first()));

    // An import folder whose dev.dat carries such a serial number.
    const QString folder = f.dataDir() + "/temp_import/";
    QDir().mkpath(folder);
    QFile::copy(evil.dir() + "/dev.dat", folder + "dev.dat");
    QFile::copy(evil.dir() + "/oxi.dat", folder + "oxi.dat");
    DownloadImporter importer(f.dataDir());
    QVERIFY(!importer.import(folder));
    QCOMPARE(AcquisitionFixture::rows("tb_device"), 0);
    QVERIFY(!QDir(folder).exists());
    // Nothing was written anywhere but the data directory's store.
    QCOMPARE(AcquisitionFixture::filesBelow(f.dataDir()), StoreEngineUnderTest::storeFiles());
    // Everything under the data directory's parent lies under images/ or data/, or is device.log;
    // a name escaping upward would show up here.
    const QStringList all = AcquisitionFixture::filesBelow(f.dataDir() + "/..");
    for (const QString &file : all)
        QVERIFY2(file.startsWith("images/") || file.startsWith("data/") || file == "device.log",
                 qPrintable(file));
}

// A refused node is remembered by path. Rewriting the image under it changes nothing while the
// node stays, but hiding and showing the node again makes discovery ask anew.
void TestAcquisition::refusedMonitorLookedAtAgainWhenPluggedInAgain()
{
    AcquisitionFixture f;
    MonitorImageWriter image = f.image(QStringLiteral("m"));
    image.writeDevice(3, "../x");
    const int id = f.attach(image);
    const QByteArray path = SimulatedBackend::pathOf(id);
    const std::shared_ptr<SimulatedMonitor> monitor = f.sim().monitor(id);
    auto manager = f.makeManager();
    f.refresh(*manager);
    QVERIFY(manager->devices().isEmpty());
    // Counts commands 0x43 received. One means the monitor was asked once, at the first refresh.
    QCOMPARE(monitor->commandCount(0x43), 1);

    // Another monitor on the same device node: while the node stays, it is not looked at.
    image.writeDevice(3, "PLAIN1");
    f.refresh(*manager);
    QVERIFY(manager->devices().isEmpty());
    QCOMPARE(monitor->commandCount(0x43), 1);

    // Unplugged and plugged in again, it is asked again and accepted.
    f.backend().setHidden(path, true);
    f.refresh(*manager);
    f.backend().setHidden(path, false);
    f.refresh(*manager);
    QCOMPARE(monitor->commandCount(0x43), 2);
    QCOMPARE(manager->devices().size(), 1);
    QCOMPARE(manager->devices().first()->serialNumber(), QStringLiteral("PLAIN1"));
    QCOMPARE(manager->devices().first()->devicePath(), path);
    manager.reset();
    // The refusal is logged once, for the first serial; the second answer was accepted.
    QCOMPARE(linesContaining(f.takeLog(), "device refused").size(), 1);
}

// A monitor that takes the request but never answers is not listed and not treated as held
// elsewhere. It is asked again at each refresh and listed as soon as it answers.
void TestAcquisition::silentDuringDiscovery()
{
    AcquisitionFixture f;
    MonitorImageWriter image = f.image(QStringLiteral("m"));
    image.writeDevice(3, "MUTE1");
    MonitorFaults silent;
    silent.silentAfterReports = 0; // takes the information request, never answers it
    const int id = f.attach(image, silent);
    const std::shared_ptr<SimulatedMonitor> monitor = f.sim().monitor(id);
    auto manager = f.makeManager();
    QSignalSpy changed(manager.get(), &DeviceManager::hasNewConnect);
    f.refresh(*manager);
    f.refresh(*manager);
    QVERIFY(manager->devices().isEmpty());
    QCOMPARE(changed.size(), 0);
    QCOMPARE(monitor->commandCount(0x43), 2); // asked again at each refresh
    QVERIFY(manager->heldElsewhere().isEmpty());

    // Once it answers, it is listed: the failed attempts left no handle or lock behind.
    monitor->setFaults(MonitorFaults());
    f.refresh(*manager);
    QCOMPARE(manager->devices().size(), 1);
    QCOMPARE(manager->devices().first()->serialNumber(), QStringLiteral("MUTE1"));
    QCOMPARE(changed.size(), 1);
}

// A monitor whose node cannot be opened is listed in inaccessibleMonitors with the open error, not
// among the devices. It is forgotten when detached, reported again under its new path when
// reattached, and opened once access is granted.
void TestAcquisition::monitorThatCannotBeOpened()
{
    AcquisitionFixture f;
    MonitorImageWriter locked = f.image(QStringLiteral("locked"));
    locked.writeDevice(3, "LOCKED1");
    MonitorFaults denied;
    denied.openError = QStringLiteral("Permission denied");
    const int lockedId = f.attach(locked, denied);
    MonitorImageWriter good = f.image(QStringLiteral("good"));
    good.writeDevice(3, "GOOD1");
    f.attach(good);
    auto manager = f.makeManager();
    QSignalSpy changed(manager.get(), &DeviceManager::hasNewConnect);

    for (int i = 0; i < 3; ++i)
        f.refresh(*manager);
    QCOMPARE(manager->devices().size(), 1);
    QCOMPARE(manager->devices().first()->serialNumber(), QStringLiteral("GOOD1"));
    // sim:1 is the first attached monitor's path.
    QMap<QByteArray, QString> expected{{"sim:1", "Permission denied"}};
    QCOMPARE(manager->inaccessibleMonitors(), expected);
    // One change over three refreshes: the good monitor appearing. A node that keeps failing to
    // open does not emit again.
    QCOMPARE(changed.size(), 1);

    // Unplugged, it is forgotten; plugged in again, it is told about again.
    f.sim().detach(lockedId);
    f.refresh(*manager);
    QVERIFY(manager->inaccessibleMonitors().isEmpty());
    // Forgetting the inaccessible monitor counts as a change of its own.
    QCOMPARE(changed.size(), 2);
    const int againId = f.attach(locked, denied);
    f.refresh(*manager);
    f.refresh(*manager);
    // Reattaching gives a new id, so the node is reported under its new path, sim:3, since ids 1
    // and 2 went to the first two attachments.
    expected = {{SimulatedBackend::pathOf(againId), "Permission denied"}};
    QCOMPARE(manager->inaccessibleMonitors(), expected);

    // Access granted while attached (a rule applied by hand): the monitor is opened.
    f.sim().monitor(againId)->setFaults(MonitorFaults());
    f.refresh(*manager);
    QVERIFY(manager->inaccessibleMonitors().isEmpty());
    QCOMPARE(manager->devices().size(), 2);

    manager.reset();
    const QStringList lines = linesContaining(f.takeLog(), "cannot open device");
    // One line per path, though each was refreshed several times.
    QCOMPARE(lines, (QStringList{"cannot open device sim:1: Permission denied",
                                 "cannot open device sim:3: Permission denied"}));
}

// Placement moves record files and voice notes from the work folder into the device folder. Lists,
// "waveFile" without a row and subfolders stay behind. An existing copy of another size is
// replaced, and one of the same size is kept.
void TestAcquisition::placeFiles()
{
    AcquisitionFixture f;
    const QString folder = f.dataDir() + "/temp_PF1/";
    QDir().mkpath(folder);
    MonitorImageWriter w(folder);
    w.appendRaw("20260314092653", "new detail");
    w.appendRaw("20260314092653.wav", "voice");
    w.appendRaw("ecg.dat", "list");
    w.appendRaw("1dlc.dat", "list");
    w.appendRaw("waveFile", "recording without a row");
    w.appendRaw("20260314092700", "complete copy");
    w.appendRaw("20260314092710", "same size");
    QDir().mkpath(folder + "sub");
    QDir().mkpath(f.dataDir() + "/PF1");
    MonitorImageWriter device(f.dataDir() + "/PF1");
    // "cut off" is 7 bytes against the 13 of "complete copy", so this copy is replaced.
    device.appendRaw("20260314092700", "cut off");   // an earlier failure's short copy
    // "SAME SIZE" and "same size" are both 9 bytes, so this copy is kept.
    device.appendRaw("20260314092710", "SAME SIZE"); // a complete earlier copy

    FilePlacement placement(folder, f.dataDir(), "PF1");
    QVERIFY2(placement.place(), qPrintable(placement.errorText()));
    QCOMPARE(
        AcquisitionFixture::filesBelow(f.dataDir() + "/PF1"),
        (QStringList{"20260314092653", "20260314092653.wav", "20260314092700", "20260314092710"}));
    const auto content = [&](const QString &name) {
        QFile file(f.dataDir() + "/PF1/" + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    QCOMPARE(content("20260314092700"), QByteArray("complete copy"));
    QCOMPARE(content("20260314092710"), QByteArray("SAME SIZE"));

    // Taken back: the device folder is as it was.
    placement.undo();
    QCOMPARE(AcquisitionFixture::filesBelow(f.dataDir() + "/PF1"),
             (QStringList{"20260314092700", "20260314092710"}));
    QCOMPARE(content("20260314092700"), QByteArray("cut off"));
    QCOMPARE(content("20260314092710"), QByteArray("SAME SIZE"));
}

// An earlier run left an ECG list and its wave in the folder that OXI1's download uses. The
// download empties that folder first, so only the oximeter record is stored and the left ECG
// appears nowhere.
void TestAcquisition::leftDownloadFolderIsEmptiedFirst()
{
    AcquisitionFixture f;
    f.attachOxiMonitor(QStringLiteral("m"), "OXI1");
    // What an earlier run left in this monitor's download folder: an ECG list and its wave,
    // which the monitor does not hold.
    MonitorImageWriter left(f.dataDir() + QStringLiteral("/temp_OXI1"));
    const QString leftEcg = left.addEcg(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)), false);
    auto manager = f.makeManager();
    f.refresh(*manager);
    const QString path = f.download(*manager, 0);
    QVERIFY(!path.isEmpty());
    QCOMPARE(f.importDownload(path), QStringLiteral("OXI1"));

    QCOMPARE(AcquisitionFixture::rows("tb_oxi"), 1);
    QCOMPARE(AcquisitionFixture::rows("tb_ecg"), 0);
    QVERIFY(!AcquisitionFixture::filesBelow(f.dataDir()).join('\n').contains(leftEcg));
}

void TestAcquisition::workFolderLocks()
{
    AcquisitionFixture f;
    const QString data = f.dataDir();
    // A lock file of a process that has ended: "pid, application name, host name".
    QProcess shell;
    // The shell prints its own process id and exits, giving a pid that belongs to an ended
    // process.
    shell.start("sh", {"-c", "echo $$"});
    QVERIFY(shell.waitForFinished());
    const QByteArray deadPid = shell.readAllStandardOutput().trimmed();
    QVERIFY(!deadPid.isEmpty());
    MonitorImageWriter(data + "/temp_DEAD").appendRaw("usr.dat", "left by a killed run");
    MonitorImageWriter(data).appendRaw(
        "temp_DEAD.lock", deadPid + "\nvexa-cli\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    // A work folder with no lock file at all is treated as stale too.
    MonitorImageWriter(data + "/temp_OLD-import-abc123").appendRaw("dev.dat", "no lock at all");
    MonitorImageWriter(data + "/temp_LIVE").appendRaw("dev.dat", "being filled");
    MonitorImageWriter(data + "/LIVE").appendRaw("20260314092653", "placed");
    // The lock is a sibling file named after the folder plus ".lock"; a trailing separator on the
    // folder path does not change that name.
    WorkFolderLock live(data + "/temp_LIVE/");
    QVERIFY(live.tryLock());
    QCOMPARE(QFileInfo(WorkFolderLock::lockPath(data + "/temp_LIVE/")).fileName(),
             QStringLiteral("temp_LIVE.lock"));

    // A second lock of a living holder is refused, also within one program.
    WorkFolderLock again(data + "/temp_LIVE");
    QVERIFY(!again.tryLock());

    // Returns the folder names it removed: the one whose holder has ended and the one without a
    // lock. The locked work folder and the device folder LIVE stay.
    QStringList removed = WorkFolderLock::removeStaleFolders(data);
    removed.sort();
    QCOMPARE(removed, (QStringList{"temp_DEAD", "temp_OLD-import-abc123"}));
    QCOMPARE(QDir(data).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"LIVE", "temp_LIVE"}));
    // The dead holder's lock was taken over and let go with its folder.
    QVERIFY(!QFile::exists(data + "/temp_DEAD.lock"));

    live.unlock();
    // Once unlocked, the same folder can be locked again by the other object.
    QVERIFY(again.tryLock());

    // A lock whose file cannot be made (its folder lies below a regular file) has no holder:
    // the download goes on and fails on the folder itself, with that reason.
    MonitorImageWriter(data).appendRaw("plain", "a file");
    WorkFolderLock below(data + "/plain/temp_X/");
    QVERIFY(!below.tryLock());
    QVERIFY(!below.heldElsewhere());
    QVERIFY(!QFileInfo::exists(data + "/plain/temp_X.lock"));
}

void TestAcquisition::placementFailureImportsNothing_data()
{
    QTest::addColumn<bool>("plainFile");
    QTest::newRow("a plain file named as the device folder") << true;
    QTest::newRow("a folder named as a record file") << false;
}

// The import must fail with FilesNotPlaced when the device folder is a plain file, or when a
// record's name is taken by a folder. No rows are left, nor the records a server already stored,
// and whatever was in the way stays as it was.
void TestAcquisition::placementFailureImportsNothing()
{
    QFETCH(bool, plainFile);
    AcquisitionFixture f;
    f.attach(f.fullImage(QStringLiteral("m"), "BLOCK1"));
    const QString deviceFolder = f.dataDir() + "/BLOCK1";
    if (plainFile) {
        // A plain file where the device folder would be created.
        MonitorImageWriter(f.dataDir()).appendRaw("BLOCK1", "not a folder");
    } else {
        // The second ECG record's detail file cannot go where a folder sits; the first one's
        // and the voice note may already have been placed and must be taken back.
        MonitorImageWriter(deviceFolder + "/" + ct(60)).appendRaw("inside", "x");
    }
    auto manager = f.makeManager();
    f.refresh(*manager);
    const QString path = f.download(*manager, 0);
    QVERIFY(!path.isEmpty());

    DownloadImporter importer(f.dataDir());
    // The download itself succeeded; only placement fails, inside the import.
    QVERIFY(!importer.import(path));
    QCOMPARE(importer.failure(), DownloadImporter::FilesNotPlaced);
    for (const char *table : {"tb_device", "tb_user", "tb_devCheck", "tb_ecg", "tb_holter"})
        QCOMPARE(AcquisitionFixture::rows(table), 0);
    // The record files stored on a server before the placement failed went with the rows.
    if (StoreEngineUnderTest::postgres())
        QCOMPARE(AcquisitionFixture::rows("tb_recordfile"), 0);
    QVERIFY(f.tempFolders().isEmpty());
    if (plainFile) {
        QVERIFY(QFileInfo(deviceFolder).isFile());
    } else {
        // The blocking folder and its content remain, and any record placed before the failure was
        // taken back.
        QCOMPARE(AcquisitionFixture::filesBelow(deviceFolder), QStringList{ct(60) + "/inside"});
    }
}

void TestAcquisition::importWithoutDeviceInformation_data()
{
    QTest::addColumn<bool>("emptyDevDat");
    QTest::newRow("no dev.dat") << false;
    QTest::newRow("empty dev.dat") << true;
}

// Without usable device information the import fails, whether dev.dat is missing or empty. The
// work folder is still removed, and nothing but the store's files is in the data directory.
void TestAcquisition::importWithoutDeviceInformation()
{
    QFETCH(bool, emptyDevDat);
    AcquisitionFixture f;
    const QString folder = f.dataDir() + "/temp_X/";
    MonitorImageWriter w(folder);
    if (emptyDevDat)
        w.appendRaw("dev.dat", QByteArray());
    w.addEcg(kTime, true);
    DownloadImporter importer(f.dataDir());
    QVERIFY(!importer.import(folder));
    QVERIFY(!QDir(folder).exists());
    // Nothing lands in the data directory itself.
    QCOMPARE(QDir(f.dataDir()).entryList(QDir::Files), StoreEngineUnderTest::storeFiles());
    QCOMPARE(AcquisitionFixture::rows("tb_devCheck"), 0);
}

// The recording's row is stored only if its file can be renamed to its check time. A folder under
// that name blocks it, yet the import succeeds and the ECG record is stored.
void TestAcquisition::holterRowNeedsItsFile()
{
    AcquisitionFixture f;
    const QString folder = f.dataDir() + "/temp_HOLT/";
    MonitorImageWriter w(folder);
    w.writeDevice(0, "HOLT");
    w.addUser(1, "Ada");
    // addHolter returns the check time name the recording would be placed under.
    const QString checktime = w.addHolter(kTime, 1, 3600, 1000);
    w.addEcg(kTime.addSecs(60), false);
    // Something that is not a file sits under the recording's name: no rename, no row.
    QDir().mkpath(folder + checktime + "/blocker");
    DownloadImporter importer(f.dataDir());
    QVERIFY(importer.import(folder));
    QCOMPARE(countType("HOLT", CheckType::Holter), 0);
    QCOMPARE(countType("HOLT", CheckType::Ecg), 1);
}

// Builds a main with a QCoreApplication instead of a GUI application. The .moc include is needed
// because the Q_OBJECT test class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestAcquisition)
#include "tst_acquisition.moc"
