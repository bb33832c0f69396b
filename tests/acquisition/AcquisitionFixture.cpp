/*
 * Gives each acquisition test its own data folder, store, simulated monitors and device log, all
 * under one temporary root. Tests write monitor images, attach them to the simulator and drive a
 * DeviceManager built on the probe backend. refresh and download block on a local event loop until
 * the manager signals or a timeout passes. takeLog, rows, filesBelow and tempFolders then let the
 * test inspect the log, the store and the data folder.
 */
#include "AcquisitionFixture.h"

#include "StoreEngineUnderTest.h"
#include "base/ConfigHelper.h"
#include "base/LogHelper.h"
#include "device/DeviceManager.h"
#include "import/DownloadImporter.h"
#include "import/StoredCheckLookup.h"
#include "store/DbOperator.h"

#include <QDirIterator>
#include <QEventLoop>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

AcquisitionFixture::AcquisitionFixture()
{
    m_dataDir = m_root.filePath(QStringLiteral("data"));
    QDir().mkpath(m_dataDir);
    // The data-directory override is set before the store is closed and reopened, so the reopen
    // comes after the switch to this test's folder.
    ConfigHelper::instance()->setDataDirOverride(m_dataDir);
    DbOperator::instance()->closeDatabase();
    DbOperator::instance()->openDatabase();
    StoreEngineUnderTest::clear();
    auto sim = std::make_shared<SimulatedBackend>();
    // A silent monitor costs a test 50 ms per read instead of a second.
    sim->setReadWaitLimit(50);
    // Managers built here talk to the probe, which forwards to the simulator. A test can steer the
    // simulator through sim() and watch the traffic through backend().
    m_backend = std::make_shared<ProbeBackend>(sim);
    m_log = std::make_unique<LogHelper>(m_root.filePath(QStringLiteral("device.log")));
}

AcquisitionFixture::~AcquisitionFixture()
{
    // This runs before the members are destroyed, so the store is closed while the temporary root
    // holding it still exists.
    DbOperator::instance()->closeDatabase();
}

MonitorImageWriter AcquisitionFixture::image(const QString &name)
{
    return MonitorImageWriter(m_root.filePath(QStringLiteral("images/") + name));
}

MonitorImageWriter AcquisitionFixture::fullImage(const QString &name, const QByteArray &sn)
{
    MonitorImageWriter w = image(name);
    // Each record sits at its own offset from this fixed time (0, 60, 120 … 540 s), so no two
    // records share a checktime.
    const QDateTime t(QDate(2026, 3, 14), QTime(9, 26, 53));
    w.writeDevice(3, sn);
    w.addUser(1, "Ada");
    w.addUser(2, "Ben");
    w.addExtUser(7, "MID-7", "Cleo");
    w.addEcg(t, true);
    w.addEcg(t.addSecs(60), false);
    w.addOxi(t.addSecs(120));
    w.addTemp(t.addSecs(180));
    w.addSlm(t.addSecs(240));
    w.addDaily(1, t.addSecs(300), true);
    w.addDaily(2, t.addSecs(360), false);
    w.addNibp(1, t.addSecs(420));
    w.addPedo(2, t.addSecs(480));
    w.addSpot(7, t.addSecs(540), true);
    // The Holter recording starts a day earlier, for user 2, lasts 3 * 3600 = 10800 s and carries
    // 20000 payload bytes.
    w.addHolter(t.addDays(-1), 2, 3 * 3600, 20000);
    return w;
}

MonitorImageWriter AcquisitionFixture::sharedStartImage(const QString &name, const QByteArray &sn,
                                                        const QDateTime &time)
{
    MonitorImageWriter w = image(name);
    w.writeDevice(3, sn);
    w.addUser(1, "Ada");
    w.addUser(2, "Ben");
    w.addEcg(time, false);
    w.addOxi(time); // another type in the same second
    w.addDaily(1, time.addSecs(60), false);
    w.addDaily(2, time.addSecs(60), false); // another person in the same second
    w.addTemp(time.addSecs(120));
    return w;
}

int AcquisitionFixture::attach(const MonitorImageWriter &image, const MonitorFaults &faults)
{
    return sim().attach(image.dir(), faults);
}

int AcquisitionFixture::attachOxiMonitor(const QString &name, const QByteArray &sn)
{
    MonitorImageWriter w = image(name);
    w.writeDevice(3, sn);
    w.addOxi(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
    return attach(w);
}

std::unique_ptr<DeviceManager> AcquisitionFixture::makeManager()
{
    auto manager = std::make_unique<DeviceManager>(nullptr, m_backend, 0);
    manager->setLog(m_log.get());
    manager->setStoredCheck(StoredCheckLookup::inStore());
    return manager;
}

void AcquisitionFixture::refresh(DeviceManager &manager)
{
    // Queued into this thread: an end that comes before exec() still ends the loop.
    QEventLoop loop;
    bool done = false;
    QObject::connect(
        &manager, &DeviceManager::refreshFinished, &loop,
        [&] {
            done = true;
            loop.quit();
        },
        Qt::QueuedConnection);
    // A 60 s guard; if it fires instead of the signal, done stays false and QVERIFY fails the
    // test.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    manager.requestRefresh();
    loop.exec();
    QVERIFY(done);
}

QString AcquisitionFixture::download(DeviceManager &manager, int index)
{
    QEventLoop loop;
    // A timeout returns this marker rather than an empty string, so a wait that ran out stays
    // distinct from an empty folder passed by the manager.
    QString path = QStringLiteral("<timeout>");
    QObject::connect(
        &manager, &DeviceManager::deviceDownloadEnd, &loop,
        [&](const QString &folder) {
            path = folder;
            loop.quit();
        },
        Qt::QueuedConnection);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    manager.download(index);
    loop.exec();
    return path;
}

QString AcquisitionFixture::importDownload(const QString &path)
{
    // An empty path skips the importer; the timeout marker is not empty, so it does reach the
    // importer.
    if (path.isEmpty())
        return QString();
    DownloadImporter importer(m_dataDir);
    importer.setLog(m_log.get());
    const bool imported = importer.import(path);
    return imported ? importer.serialNumber() : QString();
}

QStringList AcquisitionFixture::takeLog()
{
    const QString path = m_root.filePath(QStringLiteral("device.log"));
    // The log helper is destroyed before the file is read. The file is then removed and a new
    // helper opened on the same path, so the next call returns only later lines.
    m_log.reset();
    QFile file(path);
    QStringList lines;
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QString text = QString::fromUtf8(line).trimmed();
            // Lines of 20 characters or fewer, blank ones included, are dropped. For example,
            // "2026-03-14 09:26:53 opened" gives "opened".
            if (text.size() > 20)
                lines.append(text.mid(20)); // after "yyyy-MM-dd HH:mm:ss "
        }
    }
    file.remove();
    m_log = std::make_unique<LogHelper>(path);
    return lines;
}

int AcquisitionFixture::rows(const QString &table)
{
    QSqlQuery query(DbOperator::instance()->connection());
    // Returns -1 when the query fails, for example on an unknown table, or yields no row.
    if (!query.exec(QStringLiteral("select count(*) from ") + table) || !query.next())
        return -1;
    return query.value(0).toInt();
}

QStringList AcquisitionFixture::filesBelow(const QString &dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(dir).relativeFilePath(it.next()));
    // Sorted so that tests can compare the list against a fixed expected order.
    files.sort();
    return files;
}

QStringList AcquisitionFixture::tempFolders() const
{
    return QDir(m_dataDir).entryList({QStringLiteral("temp_*")}, QDir::AllEntries | QDir::Hidden);
}
