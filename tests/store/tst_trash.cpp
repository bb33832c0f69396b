// GCC 12 reports a false -Wstringop-overflow when QVector copies an initializer list of
// byte-aligned (packed) records.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif

#include "StoreEngineUnderTest.h"
#include "base/ConfigHelper.h"
#include "base/Resources.h"
#include "records/CheckType.h"
#include "store/DbOperator.h"
#include "store/DbTransaction.h"
#include "store/RecordTrash.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// The trash of the store on both engines: a deletion hides records from every reader and an
// Undo brings it back whole; records restored days later; deleting for good removes rows and
// files and remembers the key; expiry; what a new import does with deleted records.
namespace {

// Serial of the single device. Every flowid is a checktime followed by this serial, for example
// "20260202090000TR0001", and record files go in a folder of this name under the data directory.
const QString kSn = QStringLiteral("TR0001");
// Every table a record has rows in.
const QStringList kRecordTables = {"tb_devCheck", "tb_check",      "tb_reportuser",
                                   "tb_ecg",      "tb_dailycheck", "tb_holter"};

// A device block with hwMajor 3 and the given serial, as insertDevice takes it.
DeviceFileBlock device(const QByteArray &sn)
{
    DeviceFileBlock block;
    block.hwMajor = 3;
    block.setSerialNumber(sn);
    return block;
}

// The one person, with userid "TR0001Ann". setIsEmpty(false) marks the person as filled in.
CheckUser ann()
{
    CheckUser u;
    u.setUserid(kSn + "Ann");
    u.setName("Ann");
    u.setBirthday(QDate(1970, 5, 6));
    u.setIsEmpty(false);
    return u;
}

// Only the time and face are set. The import test tells a downloaded copy from the stored one by
// face (7 against 1).
EcgRecord ecg(const QString &time, int face)
{
    EcgRecord r;
    r.recordTime = RecordTime::fromText(time);
    r.face = static_cast<qint8>(face);
    return r;
}

DailyRecord daily(const QString &time, int hr)
{
    DailyRecord r;
    r.recordTime = RecordTime::fromText(time);
    r.HR = static_cast<quint16>(hr);
    return r;
}

// A clock the test moves.
QDateTime g_now;

} // namespace

// Each slot starts from empty tables, no record folder and the clock at 1 March 2026 09:00 UTC.
// Those slots that need records add them through addRecords.
class TestTrash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void deletionHidesRecordsAndUndoBringsThemBack();
    void restoredDaysLater();
    void deleteForGoodRemovesRowsAndFiles();
    void expiryDeletesOnlyOldDeletions();
    void importKeepsTrashedAndLeavesOutForgotten_data();
    void importKeepsTrashedAndLeavesOutForgotten();
    void upgradeFromVersionOneKeepsRecords();

private:
    // Counts rows, with where pasted into the SQL as it is. A failed query gives -1, which never
    // equals an expected count.
    int rows(const QString &table, const QString &where = QString());
    // Three ECG records, two daily checks of Ann and a Holter recording with a report person.
    void addRecords();
    // Writes a record file under the serial's folder. It returns an empty string on any failure,
    // which the callers check.
    QString writeFile(const QString &name, const QByteArray &bytes);
    QStringList visibleEcgTimes();

    QTemporaryDir m_dir;
    // The shared DbOperator singleton, connected to the store in m_dir once initTestCase has run.
    DbOperator *m_db = nullptr;
};

// The data directory is set before the engine is chosen and the singleton is taken. The trash
// clock is then pointed at g_now, so each test sets deletion ages by moving g_now.
void TestTrash::initTestCase()
{
    vexa::initCoreResources();
    QVERIFY(m_dir.isValid());
    ConfigHelper::instance()->setDataDirOverride(m_dir.path());
    QString error;
    QVERIFY2(StoreEngineUnderTest::use(&error), qPrintable(error));
    m_db = DbOperator::instance();
    QVERIFY2(m_db->openStatus().isOk(), qPrintable(m_db->openStatus().text()));
    RecordTrash::setClock([] { return g_now; });
}

void TestTrash::cleanupTestCase()
{
    // Puts back the trash's default clock once all the tests are done.
    RecordTrash::setClock(nullptr);
}

void TestTrash::init()
{
    // Clears the record tables first, then the trash, forgotten keys, devices, people and their
    // links. Nothing is left for the next test to see.
    QSqlQuery query(m_db->connection());
    for (const QString &table : kRecordTables + QStringList{"tb_trash", "tb_forgotten", "tb_device",
                                                            "tb_user", "tb_devUser"})
        QVERIFY2(query.exec("delete from " + table), qPrintable(query.lastError().text()));
    // Only the postgres engine keeps record files in a table as well, so only there is that table
    // cleared.
    if (StoreEngineUnderTest::postgres())
        QVERIFY(query.exec("delete from tb_recordfile"));
    QDir(m_dir.filePath(kSn)).removeRecursively();
    // Every test starts at this time; restoredDaysLater and the expiry test count days from it.
    g_now = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
}

int TestTrash::rows(const QString &table, const QString &where)
{
    QSqlQuery query(m_db->connection());
    const QString sql =
        "select count(*) from " + table + (where.isEmpty() ? "" : " where " + where);
    if (!query.exec(sql) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Adds three ECG records on 1, 2 and 3 February at 09:00 with faces 1 to 3, two daily checks of
// Ann (HR 61 and 62), and a Holter recording of 4 February 22:00. The report person is added under
// that recording's flowid with its own remarks.
void TestTrash::addRecords()
{
    QVERIFY(m_db->insertDevice(device(kSn.toLatin1())));
    QVERIFY(m_db->insertUsers(kSn, {ann()}));
    QVERIFY(m_db->insertEcg(
        kSn, {ecg("20260201090000", 1), ecg("20260202090000", 2), ecg("20260203090000", 3)}));
    QVERIFY(m_db->insertDaily(kSn, ann().userid(),
                              {daily("20260201080000", 61), daily("20260202080000", 62)}));
    QVERIFY(m_db->insertHolter(kSn, ann(), "20260204220000", 600));
    CheckUser report = ann();
    report.setRemarks("after the run");
    QVERIFY(m_db->insertReportUser("20260204220000" + kSn, report));
}

QString TestTrash::writeFile(const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(m_dir.filePath(kSn));
    const QString path = m_dir.filePath(kSn + "/" + name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    file.close();
    // On postgres the file is also stored in the store, with the hex SHA-256 of its bytes.
    if (StoreEngineUnderTest::postgres()) {
        const QString digest = QString::fromLatin1(
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
        if (!m_db->insertRecordFile(kSn, name, bytes, digest))
            return QString();
    }
    return path;
}

// The checktimes of the visible ECG checks, in the order queryChecks returns them; the tests
// expect the newest first.
QStringList TestTrash::visibleEcgTimes()
{
    QStringList times;
    for (const CheckEntry &entry : m_db->queryChecks(kSn, CheckType::Ecg, QString()))
        times.append(entry.checktime());
    return times;
}

void TestTrash::deletionHidesRecordsAndUndoBringsThemBack()
{
    addRecords();
    RecordTrash trash;
    // One record of each kind goes in the first deletion: the ECG of 2 February, Ann's daily check
    // of 1 February and the Holter recording.
    const QStringList deleted = {"20260202090000" + kSn, "20260201080000" + kSn,
                                 "20260204220000" + kSn};
    // moveToTrash returns the id of this deletion, which is positive when it succeeds.
    const qint64 first = trash.moveToTrash(deleted);
    QVERIFY(first > 0);

    // Hidden from every reader.
    QCOMPARE(visibleEcgTimes(), QStringList({"20260203090000", "20260201090000"}));
    // Counting agrees with listing: three ECG records minus the trashed one.
    QCOMPARE(m_db->countChecks(kSn, CheckType::Ecg), 2);
    QCOMPARE(m_db->queryChecks(kSn, CheckType::Daily, ann().userid()).size(), 1);
    QCOMPARE(m_db->queryChecks(kSn, CheckType::Holter, QString()).size(), 0);
    // checkExists takes the checktime without the serial, and it does not find a trashed record.
    QVERIFY(!m_db->checkExists(kSn, "20260202090000"));
    // Ann still counts as a daily-check person, but with one check instead of two.
    const QVector<DeviceUserEntry> users = m_db->listDeviceUsers(kSn, CheckType::Daily, 0);
    QCOMPARE(users.size(), 1);
    QCOMPARE(users.first().count, 1);
    // Kept whole: the type rows and the report person stay.
    QCOMPARE(rows("tb_ecg"), 3);
    QCOMPARE(rows("tb_reportuser"), 1);
    // One trash row for each of the three records.
    QCOMPARE(rows("tb_trash"), 3);

    // A second deletion; Undo takes back the last one only.
    const qint64 second = trash.moveToTrash({"20260203090000" + kSn});
    // Deletion ids increase, so lastDeletion is the newest one.
    QVERIFY(second > first);
    QCOMPARE(trash.lastDeletion(), second);
    // deletion(id) gives the keys of that deletion; restoring them is the Undo.
    QVERIFY(trash.restore(trash.deletion(second)));
    QCOMPARE(visibleEcgTimes(), QStringList({"20260203090000", "20260201090000"}));
    // With the second deletion undone, the first becomes the last again, still with its three
    // keys.
    QCOMPARE(trash.lastDeletion(), first);
    QCOMPARE(trash.deletion(first).size(), 3);

    QVERIFY(trash.restore(trash.deletion(first)));
    QCOMPARE(visibleEcgTimes(),
             QStringList({"20260203090000", "20260202090000", "20260201090000"}));
    QCOMPARE(m_db->queryChecks(kSn, CheckType::Daily, ann().userid()).size(), 2);
    const QVector<CheckEntry> holter = m_db->queryChecks(kSn, CheckType::Holter, QString());
    QCOMPARE(holter.size(), 1);
    QCOMPARE(holter.first().userid(), ann().userid());
    QCOMPARE(m_db->queryReportUser("20260204220000" + kSn).remarks(), QString("after the run"));
    QCOMPARE(rows("tb_trash"), 0);
    // Once the trash is empty, lastDeletion returns 0.
    QCOMPARE(trash.lastDeletion(), qint64(0));
    // Check type and device of the restored link row, as plain SQL reads them.
    QCOMPARE(rows("tb_devCheck",
                  "flowid = '20260202090000" + kSn + "' and checkType = 1 and sn = '" + kSn + "'"),
             1);
}

void TestTrash::restoredDaysLater()
{
    addRecords();
    RecordTrash trash;
    // The first deletion is made at 1 March: an ECG record and a daily check.
    QVERIFY(trash.moveToTrash({"20260201090000" + kSn, "20260202080000" + kSn}) > 0);
    g_now = g_now.addDays(12);
    // The second is made at 13 March, and the clock then moves on to 18 March.
    QVERIFY(trash.moveToTrash({"20260203090000" + kSn}) > 0);
    g_now = g_now.addDays(5);

    const QVector<TrashEntry> entries = trash.list();
    QCOMPARE(entries.size(), 3);
    // Latest deletion first, each with its own time, kind, monitor and person.
    QCOMPARE(entries.at(0).flowid, "20260203090000" + kSn);
    QCOMPARE(entries.at(0).deletedAt, QDateTime(QDate(2026, 3, 13), QTime(9, 0), Qt::UTC));
    // The entry of the second deletion has check type 1 (ECG) and an empty userid, since the ECG
    // records here belong to no person.
    QCOMPARE(entries.at(0).checkType, 1);
    QCOMPARE(entries.at(0).checktime, QString("20260203090000"));
    QCOMPARE(entries.at(0).userid, QString());
    // The two entries of the first deletion share one time, so the daily one is found by key
    // rather than by position.
    const auto dailyEntry = std::find_if(entries.begin(), entries.end(), [](const TrashEntry &e) {
        return e.flowid == "20260202080000" + kSn;
    });
    QVERIFY(dailyEntry != entries.end());
    QCOMPARE(dailyEntry->deletedAt, QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC));
    // The daily check is listed with check type 16, its device and Ann.
    QCOMPARE(dailyEntry->checkType, 16);
    QCOMPARE(dailyEntry->sn, kSn);
    QCOMPARE(dailyEntry->userid, kSn + "Ann");

    // Seventeen days later one record of the first deletion comes back on its own.
    QVERIFY(trash.restore({"20260202080000" + kSn, "no such key"}));
    const QVector<CheckEntry> daily = m_db->queryChecks(kSn, CheckType::Daily, QString());
    QCOMPARE(daily.size(), 2);
    QCOMPARE(trash.list().size(), 2);
    // On 18 March, the ECG trashed on 1 March is 17 days old and the one trashed on 13 March is 5
    // days old. So only the first passes 10 days, and neither passes 20.
    QCOMPARE(trash.olderThan(10), QStringList{"20260201090000" + kSn});
    QCOMPARE(trash.olderThan(20), QStringList());
}

void TestTrash::deleteForGoodRemovesRowsAndFiles()
{
    addRecords();
    // 10 bytes including a NUL, repeated 1000 times: 10000 bytes. The length argument keeps the
    // NUL that a plain C string would end at.
    const QByteArray wave = QByteArray("wave\0bytes", 10).repeated(1000);
    const QByteArray note = "RIFF....WAVEfmt ";
    const QByteArray other = "the other record's wave";
    // Files are named by checktime. The 2 February record has a second file with a .wav suffix,
    // and 3 February's file belongs to a record that only goes to the trash.
    const QString wavePath = writeFile("20260202090000", wave);
    const QString notePath = writeFile("20260202090000.wav", note);
    const QString otherPath = writeFile("20260203090000", other);
    const QString holterPath = writeFile("20260204220000", "holter");
    QVERIFY(!wavePath.isEmpty() && !notePath.isEmpty() && !otherPath.isEmpty() &&
            !holterPath.isEmpty());

    RecordTrash trash;
    QVERIFY(trash.moveToTrash(
                {"20260202090000" + kSn, "20260204220000" + kSn, "20260203090000" + kSn}) > 0);
    // In the trash the files stay as they were.
    QVERIFY(QFile::exists(wavePath));
    // Deletes two of the three trashed records for good. The ECG of 3 February stays in the trash.
    QVERIFY(trash.deleteForGood({"20260202090000" + kSn, "20260204220000" + kSn,
                                 "20260201090000" + kSn /* not in the trash: stays */}));

    // No row of either record may remain in any record table or in the trash.
    for (const QString &table : kRecordTables + QStringList{"tb_trash"}) {
        QCOMPARE(rows(table, "flowid = '20260202090000" + kSn + "'"), 0);
        QCOMPARE(rows(table, "flowid = '20260204220000" + kSn + "'"), 0);
    }
    // The ECG records left are those of 1 February (never trashed) and 3 February (still trashed).
    QCOMPARE(rows("tb_ecg"), 2);
    QCOMPARE(rows("tb_devCheck", "flowid = '20260201090000" + kSn + "'"), 1);
    QCOMPARE(rows("tb_trash"), 1);
    QCOMPARE(rows("tb_user"), 1); // the person stays
    // The keys deleted for good are remembered in this order.
    QCOMPARE(trash.forgotten(), QStringList({"20260202090000" + kSn, "20260204220000" + kSn}));
    // The Holter record is remembered with check type 512.
    QCOMPARE(rows("tb_forgotten", "flowid = '20260204220000" + kSn + "' and checkType = 512"), 1);

    // Both files of the 2 February record are gone, the .wav one included, along with the Holter
    // file.
    QVERIFY(!QFile::exists(wavePath));
    QVERIFY(!QFile::exists(notePath));
    QVERIFY(!QFile::exists(holterPath));
    // The file of the record still in the trash keeps its bytes.
    QFile kept(otherPath);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), other);
    if (StoreEngineUnderTest::postgres()) {
        QCOMPARE(rows("tb_recordfile", "name like '20260202090000%'"), 0);
        QCOMPARE(rows("tb_recordfile", "name = '20260204220000'"), 0);
        QCOMPARE(rows("tb_recordfile", "name = '20260203090000'"), 1);
    }
}

void TestTrash::expiryDeletesOnlyOldDeletions()
{
    // The first deletion is made on day 0 and the second on day 25; the clock then stands at day
    // 31.
    addRecords();
    RecordTrash trash;
    QVERIFY(trash.moveToTrash({"20260201090000" + kSn}) > 0);
    g_now = g_now.addDays(25);
    QVERIFY(trash.moveToTrash({"20260202090000" + kSn}) > 0);
    g_now = g_now.addDays(6); // 31 and 6 days later

    // Only the deletion older than 30 days expires. It is deleted for good, so its key is
    // remembered and its ECG row is gone.
    QCOMPARE(trash.expire(30), 1);
    QCOMPARE(trash.forgotten(), QStringList{"20260201090000" + kSn});
    QCOMPARE(rows("tb_ecg", "flowid = '20260201090000" + kSn + "'"), 0);
    QCOMPARE(trash.list().size(), 1);
    // A second expiry with the same limit finds nothing more to do.
    QCOMPARE(trash.expire(30), 0);
    // Days 0: the whole trash.
    QCOMPARE(trash.expire(0), 1);
    QCOMPARE(rows("tb_trash"), 0);
    // Only the ECG of 3 February, which was never trashed, is left.
    QCOMPARE(rows("tb_ecg"), 1);
}

void TestTrash::importKeepsTrashedAndLeavesOutForgotten_data()
{
    // Whether the import is asked to take back records that were deleted for good.
    QTest::addColumn<bool>("includeDeleted");
    QTest::newRow("deleted for good stays out") << false;
    QTest::newRow("deleted for good asked for again") << true;
}

void TestTrash::importKeepsTrashedAndLeavesOutForgotten()
{
    QFETCH(bool, includeDeleted);
    addRecords();
    RecordTrash trash;
    const QString trashed = "20260201090000" + kSn;
    const QString forgotten = "20260202090000" + kSn;
    // The ECG of 2 February is deleted for good, and then the ECG of 1 February goes to the trash.
    QVERIFY(trash.moveToTrash({forgotten}) > 0);
    QVERIFY(trash.deleteForGood({forgotten}));
    QVERIFY(trash.moveToTrash({trashed}) > 0);

    // The same records downloaded again, and one new one, as an import writes them.
    {
        // The insert and settleImport run in one transaction that is committed at the end of the
        // block.
        DbTransaction transaction(m_db);
        // The 1 February copy comes with face 7 and the 2 February one with face 8. The 3 February
        // copy is unchanged, and 5 February is a new record.
        QVERIFY(m_db->insertEcg(kSn, {ecg("20260201090000", 7), ecg("20260202090000", 8),
                                      ecg("20260203090000", 3), ecg("20260205090000", 5)}));
        QStringList leftOut;
        // Left out is the checktime, without serial, of each forgotten record the import dropped
        // again. When includeDeleted is asked for, none is left out and the key is no longer
        // remembered.
        QVERIFY(trash.settleImport(kSn, includeDeleted, &leftOut));
        QCOMPARE(leftOut, includeDeleted ? QStringList() : QStringList{"20260202090000"});
        QVERIFY(transaction.commit());
    }
    // Newest first. 1 February is not listed because it stays in the trash. With includeDeleted, 2
    // February comes back last: 5, 3, 2 February.
    QStringList expected = {"20260205090000", "20260203090000"};
    if (includeDeleted)
        expected.insert(2, "20260202090000");
    QCOMPARE(visibleEcgTimes(), expected);
    QCOMPARE(trash.inTrash({trashed}), QStringList{trashed});
    QCOMPARE(trash.forgotten(), includeDeleted ? QStringList() : QStringList{forgotten});
    QCOMPARE(rows("tb_ecg", "flowid = '" + forgotten + "'"), includeDeleted ? 1 : 0);

    // The trashed record comes back with what the download wrote.
    QVERIFY(trash.restore({trashed}));
    QCOMPARE(visibleEcgTimes().size(), expected.size() + 1);
    QSqlQuery query(m_db->connection());
    QVERIFY(query.exec("select face from tb_ecg where flowid = '" + trashed + "'"));
    QVERIFY(query.next());
    // The restored record carries the downloaded face 7, not the face 1 it had when it was
    // trashed.
    QCOMPARE(query.value(0).toInt(), 7);
}

void TestTrash::upgradeFromVersionOneKeepsRecords()
{
    // Only the embedded engine stores the data in this file, so the test is skipped on postgres.
    if (StoreEngineUnderTest::postgres())
        QSKIP("the file of the embedded store");
    // A version 1 file as the program before the trash wrote it, made with plain SQL.
    const QString path = m_dir.filePath("v1/db_vexa.db");
    // The file is built in its own folder under m_dir through a separate Qt connection named "v1".
    // It holds a lone tb_devCheck table with one row, marked as version 1.
    QDir().mkpath(m_dir.filePath("v1"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "v1");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("create table tb_devCheck (flowid varchar(40) primary key, sn varchar(20), "
                       "checkType int)"));
        QVERIFY(q.exec("insert into tb_devCheck values ('20260201090000X1', 'X1', 1)"));
        QVERIFY(q.exec("pragma user_version = 1"));
        db.close();
    }
    // Removed after the block, once db no longer exists.
    QSqlDatabase::removeDatabase("v1");
    // The data directory is pointed at the v1 folder before the store is reopened, so this open
    // runs the upgrade.
    ConfigHelper::instance()->setDataDirOverride(m_dir.filePath("v1"));
    m_db->closeDatabase();
    QVERIFY(m_db->openDatabase());
    {
        QSqlQuery q(m_db->connection());
        QVERIFY(q.exec("pragma user_version"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(),
                 4); // the current version: trash (2), people (3), person keys (4)
        QCOMPARE(rows("tb_trash"), 0);
        QCOMPARE(rows("tb_forgotten"), 0);
        QCOMPARE(rows("tb_devCheck"), 1);
    }
    m_db->closeDatabase();
    // Switches back to the store of m_dir and reopens it for anything that runs afterwards.
    ConfigHelper::instance()->setDataDirOverride(m_dir.path());
    QVERIFY(m_db->openDatabase());
}

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestTrash)
#include "tst_trash.moc"
