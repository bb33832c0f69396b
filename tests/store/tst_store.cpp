// GCC 12 reports a false -Wstringop-overflow when QVector copies an initializer list of
// byte-aligned (packed) records.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif

#include "StoreEngineUnderTest.h"
#include "base/ConfigHelper.h"
#include "base/Resources.h"
#include "records/CheckType.h"
#include "records/UserFileRecords.h"
#include "store/DbOperator.h"
#include "store/DbTransaction.h"
#include "store/PostgresCopy.h"
#include "store/RecordFiles.h"
#include "store/SchemaScript.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <cstring>
#include <limits>
#include <thread>

namespace {

// The store's tables in the order the schema creates them; init empties each one, and
// schemaHasItsTablesInOrder compares the creation order against this list.
const QStringList kTables = {"tb_device",      "tb_devCheck",   "tb_user",
                             "tb_devUser",     "tb_check",      "tb_spotcheck",
                             "tb_temperature", "tb_dailycheck", "tb_dailycheck_tactis",
                             "tb_ecg",         "tb_oxi",        "tb_slm",
                             "tb_quenby",      "tb_nibp",       "tb_pedo",
                             "tb_holter",      "tb_reportuser", "tb_trash",
                             "tb_forgotten"};
// The people of the program (version 3), after the trash's tables.
const QStringList kPeopleTables = {"tb_person", "tb_personlink", "tb_personrecord",
                                   "tb_persondistinct"};

const QString kSn = QStringLiteral("VX0001");

// Each field gets its own value so deviceRows can tell every column apart. model goes into
// hwMajor, and languageVer is all ones to check a full unsigned 32-bit round trip.
DeviceFileBlock device(const QByteArray &sn, int model = 1)
{
    DeviceFileBlock block;
    block.hwMajor = static_cast<quint8>(model);
    block.hwMinor = 2;
    block.bootloaderVer = 0x0102;
    block.lockBit = 1;
    block.setSerialNumber(sn);
    block.hardwareVer = 7;
    block.appVer = 197120;
    block.languageVer = 0xFFFFFFFFu;
    block.agreementVer = 3;
    return block;
}

// A nonzero isXUser also gives the medical id "MED-" plus the name; otherwise the medical id stays
// empty, which deviceUsersAndCounts counts as ''.
CheckUser user(const QString &sn, const QString &name, int isXUser = 0)
{
    CheckUser u;
    u.setUserid(sn + name);
    u.setName(name);
    u.setSex(1);
    u.setBirthday(QDate(1970, 5, 6));
    u.setAge(55);
    u.setHeight(170);
    u.setWeight(650);
    u.setIsXUser(isXUser);
    u.setMedicalid(isXUser ? QStringLiteral("MED-") + name : QString());
    u.setIsEmpty(false);
    return u;
}

// A record of type T with every byte after the time set from seed, so round trips compare
// all fields byte for byte.
template <class T> T record(int day, int seed)
{
    // Byte i is seed × 31 + i × 7 truncated to 8 bits, e.g. seed 2 at i = 10 gives 62 + 70 = 132,
    // so records of different seeds differ throughout.
    T r;
    auto *bytes = reinterpret_cast<unsigned char *>(&r);
    for (size_t i = sizeof(RecordTime); i < sizeof(T); ++i)
        bytes[i] = static_cast<unsigned char>(seed * 31 + i * 7);
    // Day d goes in as two digits between a fixed year-and-month prefix and the time 101112.
    // record<T>(2, …) and record<T>(9, …) therefore differ only in those digits and sort by day.
    r.recordTime = RecordTime::fromText(
        QStringLiteral("201606%1").arg(day, 2, 10, QLatin1Char('0')) + QStringLiteral("101112"));
    return r;
}

template <class T> bool sameBytes(const T &a, const T &b)
{
    // Compares whole records byte for byte, which holds because the records are packed and every
    // byte was set.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace

class TestStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void schemaHasItsTablesInOrder();
    void schemaStatements_data();
    void schemaStatements();
    void secondStartKeepsRows();
    void reopenInAnotherDirectory();
    void deviceRows();
    void roundTrip_data();
    void roundTrip();
    void columnsReadWithPlainSql_data();
    void columnsReadWithPlainSql();
    void refusedWithoutDevice_data();
    void refusedWithoutDevice();
    void refusedWithoutUser();
    void refusedAfterRolledBackImport();
    void emptyUserIdSkipsUserTest();
    void queryByUser_data();
    void queryByUser();
    void visitRecordsReadsAskedColumnsOldestFirst();
    void holterKeepsFirstDuration();
    void deleteCheckRemovesFourRows();
    void recordFilesOnTheServer();
    void quotesStoredIntact_data();
    void quotesStoredIntact();
    void serverCopyText_data();
    void serverCopyText();
    void serverCopyNumbers();
    void copyEscapesStoredIntact_data();
    void copyEscapesStoredIntact();
    void repeatedKeyKeepsLastRow();
    void reimportReplacesStoredRows();
    void failureInsideABatchStoresNothing_data();
    void failureInsideABatchStoresNothing();
    void deviceUsersAndCounts();
    void missingUserIsEmpty();
    void invalidTimeKeyIsSerialNumber();
    void transactionRollsBack();
    void failedWriterRollsBackImport();
    void twoThreadsAtOnce();
    void threadConnectionRemovedAtThreadEnd();
    void qthreadConnectionRemovedBeforeWaitReturns();
    void serverRestartIsSurvived();
    void personsOfBothKindsStayApart();
    void upgradeSeparatesPersonsThatShareAKey();

private:
    // Gives -1 when the statement fails or returns no row, which no expected count equals.
    int rows(const QString &table, const QString &where = QString());
    // How many of the store's tables the database holds.
    int storeTables();
    // Makes every insert into table fail with "refused by test" (on) or not (off).
    bool refuseInserts(const QString &table, bool on);
    // Makes inserts into table of rows that meet condition (on the new row "new") fail.
    bool refuseRows(const QString &table, const QString &condition, bool on);
    // The values of column of table in the order of order by, joined with '|'.
    QString column(const QString &table, const QString &column, const QString &orderBy);
    void addDeviceAndUsers(const QString &sn, const QVector<CheckUser> &users);

    // Lives for the whole test case, so the embedded store's file stays in one place between
    // tests.
    QTemporaryDir m_dir;
    // The store's single instance, shared by all tests and not owned here.
    DbOperator *m_db = nullptr;
};

void TestStore::initTestCase()
{
    vexa::initCoreResources();
    QVERIFY(m_dir.isValid());
    ConfigHelper::instance()->setDataDirOverride(m_dir.path());
    QString error;
    QVERIFY2(StoreEngineUnderTest::use(&error), qPrintable(error));
    m_db = DbOperator::instance();
    // Opening happens when the instance is first made; the test case stops here if that failed.
    QVERIFY2(m_db->openStatus().isOk(), qPrintable(m_db->openStatus().text()));
    if (StoreEngineUnderTest::postgres()) {
        QCOMPARE(m_db->engineKind(), StoreEngine::Postgres);
        // The server store must leave no store file in the data directory.
        QVERIFY(!QFile::exists(m_dir.path() + QStringLiteral("/db_vexa.db")));
        return;
    }
    QCOMPARE(m_db->engineKind(), StoreEngine::Sqlite);
    QCOMPARE(m_db->databasePath(), m_dir.path() + QStringLiteral("/db_vexa.db"));
    QVERIFY(QFile::exists(m_dir.path() + QStringLiteral("/db_vexa.db")));
}

void TestStore::init()
{
    QSqlQuery query(m_db->connection());
    // Only the store's own tables are emptied; tb_recordfile, which is not in the list, is cleared
    // by the test that uses it.
    for (const QString &table : kTables)
        QVERIFY2(query.exec("delete from " + table), qPrintable(query.lastError().text()));
}

int TestStore::rows(const QString &table, const QString &where)
{
    QSqlQuery query(m_db->connection());
    const QString sql =
        "select count(*) from " + table + (where.isEmpty() ? "" : " where " + where);
    if (!query.exec(sql) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// The embedded store counts every table not named sqlite…, so a stray table would show. The server
// counts just the 23 listed names, lowercased because unquoted names are folded to lower case
// there.
int TestStore::storeTables()
{
    if (!StoreEngineUnderTest::postgres())
        return rows("sqlite_master", "type = 'table' and name not like 'sqlite%'");
    QStringList names;
    for (const QString &table : kTables + kPeopleTables)
        names << "'" + table.toLower() + "'";
    return rows("information_schema.tables",
                "table_schema = current_schema() and table_name in (" + names.join(',') + ")");
}

bool TestStore::refuseInserts(const QString &table, bool on)
{
    return refuseRows(table, QString(), on);
}

// Trigger names differ with and without a condition, so both kinds can exist on one table.
// SQLite's trigger is temporary and lives with the connection; the server needs a function plus a
// row trigger, and dropping it must name the table. Both engines accept new.column in the
// condition.
bool TestStore::refuseRows(const QString &table, const QString &condition, bool on)
{
    // An empty condition refuses every row.
    QSqlQuery query(m_db->connection());
    const QString trigger = (condition.isEmpty() ? "refuse_" : "refuse_rows_") + table;
    if (!StoreEngineUnderTest::postgres()) {
        const QString when = condition.isEmpty() ? QString() : " when " + condition;
        return query.exec(on ? "create temp trigger " + trigger + " before insert on " + table +
                                   when + " begin select raise(abort, 'refused by test'); end"
                             : "drop trigger " + trigger);
    }
    if (!on)
        return query.exec("drop trigger " + trigger + " on " + table);
    const QString when = condition.isEmpty() ? QString() : " when (" + condition + ")";
    return query.exec("create or replace function refuse_by_test() returns trigger language "
                      "plpgsql as $$ begin raise exception 'refused by test'; end $$") &&
           query.exec("create trigger " + trigger + " before insert on " + table + " for each row" +
                      when + " execute function refuse_by_test()");
}

// Returns the statement's error text instead of values when it fails, so a comparison shows the
// error.
QString TestStore::column(const QString &table, const QString &column, const QString &orderBy)
{
    QSqlQuery query(m_db->connection());
    if (!query.exec("select " + column + " from " + table + " order by " + orderBy))
        return query.lastError().text();
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    return values.join('|');
}

// insertUsers is skipped for an empty list because the store refuses to insert no users, as
// missingUserIsEmpty shows.
void TestStore::addDeviceAndUsers(const QString &sn, const QVector<CheckUser> &users)
{
    QVERIFY(m_db->insertDevice(device(sn.toLatin1())));
    if (!users.isEmpty())
        QVERIFY(m_db->insertUsers(sn, users));
}

void TestStore::schemaHasItsTablesInOrder()
{
    QSqlQuery query(m_db->connection());
    if (StoreEngineUnderTest::postgres()) {
        // The same tables, and the version in a table of its own.
        QCOMPARE(storeTables(), 23);
        // The server keeps exactly one row, holding version 4.
        QVERIFY(query.exec("select version from vexa_schema"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 4);
        QVERIFY(!query.next());
        return;
    }
    // rowid follows creation, so the names come in the order the schema made them.
    QVERIFY(query.exec("select name from sqlite_master where type = 'table' order by rowid"));
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    // SQLite keeps the last person number in sqlite_sequence, made with tb_person.
    const QStringList expected =
        kTables + QStringList{"tb_person", "sqlite_sequence"} + kPeopleTables.mid(1);
    QCOMPARE(names, expected);
    QVERIFY(query.exec("pragma user_version"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 4);

    QFile script(SchemaScript::resourcePath());
    QVERIFY(script.open(QIODevice::ReadOnly));
    const QByteArray bytes = script.readAll();
    // The script starts with a UTF-8 byte-order mark, which statements() drops.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList statements = SchemaScript::statements(QString::fromUtf8(bytes));
    // 19 store tables and 4 people tables, one statement each.
    QCOMPARE(statements.size(), 23);
    for (int i = 0; i < 19; ++i) {
        // Statement 16, tb_reportuser's, is the only one written without "if not exists".
        const QString create = i == 16 ? "create table " : "create table if not exists ";
        QVERIFY(statements.at(i).trimmed().startsWith(create + kTables.at(i)));
    }
    // The people tables' statements follow at 19 to 22, in the order of kPeopleTables.
    for (int i = 0; i < 4; ++i)
        QVERIFY(statements.at(19 + i).trimmed().startsWith("create table if not exists " +
                                                           kPeopleTables.at(i) + " ("));
}

void TestStore::schemaStatements_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("statements");
    // Statements end at ';'. Text after the last ';' is dropped, empty pieces are skipped, and a
    // leading U+FEFF is removed.
    QTest::newRow("trailing newline") << "a;b;\n" << QStringList{"a", "b"};
    QTest::newRow("text after last") << "a;b" << QStringList{"a"};
    QTest::newRow("byte-order mark") << QString(QChar(0xFEFF)) + "x;" << QStringList{"x"};
    QTest::newRow("empty pieces") << "a;;\n;b;" << QStringList{"a", "b"};
    QTest::newRow("nothing") << "" << QStringList{};
}

void TestStore::schemaStatements()
{
    QFETCH(QString, script);
    QFETCH(QStringList, statements);
    QCOMPARE(SchemaScript::statements(script), statements);
}

void TestStore::secondStartKeepsRows()
{
    addDeviceAndUsers(kSn, {user(kSn, "Ann")});
    QVERIFY(m_db->insertEcg(kSn, {record<EcgRecord>(1, 1)}));
    // closeDatabase removes the named connection db_vexa, and openDatabase adds it again.
    m_db->closeDatabase();
    QVERIFY(!QSqlDatabase::contains("db_vexa"));
    QVERIFY(m_db->openDatabase());
    QVERIFY(QSqlDatabase::contains("db_vexa"));
    // Device, user and record written before the close are read back after it.
    QVERIFY(m_db->deviceExists(kSn));
    QVERIFY(m_db->userExists(kSn + "Ann"));
    QCOMPARE(m_db->queryChecks(kSn, CheckType::Ecg, QString()).size(), 1);
    QCOMPARE(storeTables(), 23);
    // The writers' prepared statements of the closed connection are not reused.
    QVERIFY(m_db->insertEcg(kSn, {record<EcgRecord>(2, 1)}));
    // The record written before the close plus the new one.
    QCOMPARE(m_db->countChecks(kSn, CheckType::Ecg), 2);
}

void TestStore::reopenInAnotherDirectory()
{
    if (StoreEngineUnderTest::postgres())
        QSKIP("the data directory does not hold a server's store");
    // A device in the first store, to show that the second store does not see it.
    addDeviceAndUsers(kSn, {});
    QTemporaryDir other;
    m_db->closeDatabase();
    ConfigHelper::instance()->setDataDirOverride(other.path());
    // A new data directory gets a new store file with all 23 tables.
    QVERIFY(m_db->openDatabase());
    QVERIFY(QFile::exists(other.path() + "/db_vexa.db"));
    QCOMPARE(rows("sqlite_master", "type = 'table' and name not like 'sqlite%'"), 23);
    QVERIFY(!m_db->deviceExists(kSn));
    m_db->closeDatabase();
    // Back to m_dir, so later tests use the first store, whose device is still there.
    ConfigHelper::instance()->setDataDirOverride(m_dir.path());
    QVERIFY(m_db->openDatabase());
    QVERIFY(m_db->deviceExists(kSn));
}

void TestStore::deviceRows()
{
    QVERIFY(m_db->insertDevice(device("FIRST", 1)));
    QVERIFY(m_db->insertDevice(device("SECOND", 5)));
    QVector<DeviceRecord> devices = m_db->listDevices();
    QCOMPARE(devices.size(), 2);
    // listDevices puts the most recently imported device first.
    QCOMPARE(devices.at(0).sn(), QStringLiteral("SECOND"));
    QCOMPARE(devices.at(1).sn(), QStringLiteral("FIRST"));
    // One model code for each of the models 1 and 5.
    QCOMPARE(m_db->listModelCodes().size(), 2);
    QVERIFY(m_db->listModelCodes().contains(5));

    // A second import of a device replaces its row and makes it the most recent.
    QVERIFY(m_db->insertDevice(device("FIRST", 1)));
    devices = m_db->listDevices();
    QCOMPARE(devices.size(), 2);
    // Still two rows, with FIRST now in front.
    QCOMPARE(devices.at(0).sn(), QStringLiteral("FIRST"));

    const DeviceRecord d = m_db->queryDevice("FIRST");
    QCOMPARE(d.sn(), QStringLiteral("FIRST"));
    // A device's display name starts as its serial.
    QCOMPARE(d.dispname(), QStringLiteral("FIRST"));
    QCOMPARE(d.hwMajor(), 1);
    QCOMPARE(d.hwMinor(), 2);
    QCOMPARE(d.bootloaderVer(), 0x0102);
    QCOMPARE(d.lockBit(), 1);
    QCOMPARE(int(d.hardwareVer()), 7);
    QCOMPARE(d.appVer(), 197120);
    QCOMPARE(quint32(d.languageVer()), 0xFFFFFFFFu);
    QCOMPARE(d.agreementVer(), 3);
    // An unknown serial gives an empty record.
    QVERIFY(m_db->queryDevice("NONE").isEmpty());
    QVERIFY(m_db->deviceExists("SECOND"));
    QVERIFY(!m_db->deviceExists("NONE"));
}

void TestStore::roundTrip_data()
{
    QTest::addColumn<int>("type");
    // Holter has no fixed-size record type; insertHolter takes a time and a duration and is tested
    // on its own.
    for (int type : CheckType::all()) {
        if (type != CheckType::Holter)
            QTest::newRow(qPrintable(CheckType::tableName(type))) << type;
    }
}

template <class T>
static void checkRoundTrip(DbOperator *db, int type, const QString &userid,
                           bool (*insert)(DbOperator *, const QVector<T> &))
{
    // Out of time order: the query returns newest first.
    const QVector<T> records{record<T>(2, 1), record<T>(9, 2), record<T>(5, 3)};
    QVERIFY(insert(db, records));
    QVERIFY(insert(db, records)); // a second import replaces the rows
    const QVector<CheckEntry> entries = db->queryChecks(kSn, type, QString());
    QCOMPARE(entries.size(), 3);
    // The records are days 2, 9 and 5. Newest first reads days 9, 5 and 2, which are indices 1, 2
    // and 0.
    const int order[] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        const T *read = entries.at(i).get<T>();
        QVERIFY(read);
        QVERIFY2(sameBytes(*read, records.at(order[i])), qPrintable(QString::number(i)));
        // Each entry reports the given user id: the NO_USER_ID text for monitor-bound types, the
        // owner's id for user-bound ones.
        QCOMPARE(entries.at(i).userid(), userid);
        QCOMPARE(entries.at(i).checkType(), type);
    }
    QCOMPARE(db->countChecks(kSn, type), 3);
    // checkExists looks a record up by serial and 14-digit time text.
    QVERIFY(db->checkExists(kSn, records.at(0).recordTime.toText()));
    QVERIFY(!db->checkExists(kSn, "20000101000000"));
}

void TestStore::roundTrip()
{
    QFETCH(int, type);
    const CheckUser ann = user(kSn, "Ann");
    const CheckUser xena = user(kSn, "Xena", 1);
    addDeviceAndUsers(kSn, {ann, xena});
    const QString device = QString::fromLatin1(NO_USER_ID);
    // Pins the NO_USER_ID text that monitor-bound entries report; later tests compare the same
    // literal.
    QCOMPARE(device, QStringLiteral("ab3xc8f4dde5p"));
    const QString a = ann.userid();
    const QString x = xena.userid();

    switch (type) {
    case CheckType::Ecg:
        checkRoundTrip<EcgRecord>(
            m_db, type, device,
            [](DbOperator *db, const QVector<EcgRecord> &r) { return db->insertEcg(kSn, r); });
        break;
    case CheckType::Oxi:
        checkRoundTrip<OxiRecord>(
            m_db, type, device,
            [](DbOperator *db, const QVector<OxiRecord> &r) { return db->insertOxi(kSn, r); });
        break;
    case CheckType::Temperature:
        checkRoundTrip<TempRecord>(m_db, type, device,
                                   [](DbOperator *db, const QVector<TempRecord> &r) {
                                       return db->insertTemperature(kSn, r);
                                   });
        break;
    case CheckType::Slm:
        checkRoundTrip<SlmRecord>(
            m_db, type, device,
            [](DbOperator *db, const QVector<SlmRecord> &r) { return db->insertSlm(kSn, r); });
        break;
    case CheckType::DailyTactis:
        checkRoundTrip<DailyTactisRecord>(m_db, type, device,
                                          [](DbOperator *db, const QVector<DailyTactisRecord> &r) {
                                              return db->insertDailyTactis(kSn, r);
                                          });
        // Tactis daily records are monitor-bound and write no tb_check link.
        QCOMPARE(rows("tb_check"), 0);
        break;
    case CheckType::Pedo:
        // Pedometer, daily and blood pressure records belong to Ann, and spot checks to Xena, the
        // person with the isXUser flag.
        checkRoundTrip<PedoRecord>(m_db, type, a, [](DbOperator *db, const QVector<PedoRecord> &r) {
            return db->insertPedo(kSn, kSn + "Ann", r);
        });
        break;
    case CheckType::Daily:
        checkRoundTrip<DailyRecord>(m_db, type, a,
                                    [](DbOperator *db, const QVector<DailyRecord> &r) {
                                        return db->insertDaily(kSn, kSn + "Ann", r);
                                    });
        break;
    case CheckType::Spot:
        checkRoundTrip<SpotRecord>(m_db, type, x, [](DbOperator *db, const QVector<SpotRecord> &r) {
            return db->insertSpot(kSn, kSn + "Xena", r);
        });
        break;
    case CheckType::Nibp:
        checkRoundTrip<NibpRecord>(m_db, type, a, [](DbOperator *db, const QVector<NibpRecord> &r) {
            return db->insertNibp(kSn, kSn + "Ann", r);
        });
        break;
    default:
        QFAIL("type without a writer");
    }
    QCOMPARE(rows(CheckType::tableName(type)), 3);
    // Every writer adds one tb_devCheck row per record, carrying its type code.
    QCOMPARE(rows("tb_devCheck", QStringLiteral("checkType = %1").arg(type)), 3);
    // Only user-bound types write a tb_check link per record.
    QCOMPARE(rows("tb_check"), CheckType::isUserBound(type) ? 3 : 0);
    // checktime is the 14-digit text, also where the row left it unquoted.
    const QString isText = StoreEngineUnderTest::postgres()
                               ? QStringLiteral("pg_typeof(checktime) = 'text'::regtype")
                               : QStringLiteral("typeof(checktime) = 'text'");
    // typeof on SQLite and pg_typeof on the server must both report text of 14 characters.
    QCOMPARE(rows(CheckType::tableName(type), isText + " and length(checktime) = 14"), 3);
}

// One record of each type with distinct values in its fields, written through the store and
// read back column by column with plain SQL, so a field written to the wrong column fails.
void TestStore::columnsReadWithPlainSql_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("select");
    QTest::addColumn<QVariantList>("expected");
    // Each row is named after its table.
    const auto row = [](int type, const char *select, const QVariantList &expected) {
        QTest::newRow(qPrintable(CheckType::tableName(type)))
            << type << QString(select) << expected;
    };
    row(CheckType::Ecg, "select way, face, voice from tb_ecg", {3, 2, 1});
    row(CheckType::Oxi, "select way, spo2, PR, PI, face from tb_oxi", {1, 97, 72, 45, 2});
    row(CheckType::Temperature, "select target, temp, tempFace from tb_temperature", {1, 367, 2});
    row(CheckType::Slm,
        "select totalTime, lowOxiTime, lowOxiCount, lowestOxi, averageOxi, smile from tb_slm",
        {28800, 340, 12, 86, 95, 1});
    row(CheckType::DailyTactis,
        "select HR, ECGFace, SpO2, PI, SpO2Face, PR, BP, unusual, voice "
        "from tb_dailycheck_tactis",
        {72, 1, 98, 30, 2, 71, 115, 3, 4});
    row(CheckType::Pedo, "select Steps, Distance, AvgSpeed, TotalCal, Fat, time from tb_pedo",
        {8421, 6100, 42, 310, 25, 5400});
    row(CheckType::Daily,
        "select HR, ECGFace, SpO2, PI, SpO2Face, BPFlag, BP, BPIFace, voice from tb_dailycheck",
        {66, 1, 96, 40, 2, 3, 118, 4, 5});
    row(CheckType::Spot,
        "select checkFunc, HR, QRS, ST, ECGResult, ECGFace, Oxi, PI, OxiFace, temp, tempFace, "
        "voice, QT, QTc from tb_spotcheck",
        {7, 75, 92, -12, 3, 1, 97, 55, 2, 366, 4, 5, 380, 410});
    row(CheckType::Nibp, "select sys, dia, pr from tb_nibp", {128, 84, 70});
    row(CheckType::Holter, "select duration from tb_holter", {5400});
}

void TestStore::columnsReadWithPlainSql()
{
    QFETCH(int, type);
    QFETCH(QString, select);
    QFETCH(QVariantList, expected);
    const CheckUser ann = user(kSn, "Ann");
    addDeviceAndUsers(kSn, {ann});
    // Every record of this test has this time, so flowid is the time followed by kSn.
    const QString checktime = QStringLiteral("20160602101112");
    const RecordTime time = RecordTime::fromText(checktime);
    bool written = false;
    switch (type) {
    case CheckType::Ecg: {
        EcgRecord r;
        r.recordTime = time;
        r.way = 3;
        r.face = 2;
        r.voice = 1;
        written = m_db->insertEcg(kSn, {r});
        break;
    }
    case CheckType::Oxi: {
        OxiRecord r;
        r.recordTime = time;
        r.way = 1;
        r.spo2 = 97;
        r.PR = 72;
        r.PI = 45;
        r.face = 2;
        written = m_db->insertOxi(kSn, {r});
        break;
    }
    case CheckType::Temperature: {
        TempRecord r;
        r.recordTime = time;
        r.target = 1;
        r.temp = 367;
        r.tempFace = 2;
        written = m_db->insertTemperature(kSn, {r});
        break;
    }
    case CheckType::Slm: {
        SlmRecord r;
        r.recordTime = time;
        r.totalTime = 28800;
        r.lowOxiTime = 340;
        r.lowOxiCount = 12;
        r.lowestOxi = 86;
        r.averageOxi = 95;
        r.smile = 1;
        written = m_db->insertSlm(kSn, {r});
        break;
    }
    case CheckType::DailyTactis: {
        DailyTactisRecord r;
        r.recordTime = time;
        r.HR = 72;
        r.ECGFace = 1;
        r.SpO2 = 98;
        r.PI = 30;
        r.SpO2Face = 2;
        r.PR = 71;
        r.BP = 115;
        r.unusual = 3;
        r.voice = 4;
        written = m_db->insertDailyTactis(kSn, {r});
        break;
    }
    case CheckType::Pedo: {
        PedoRecord r;
        r.recordTime = time;
        r.Steps = 8421;
        r.Distance = 6100;
        r.AvgSpeed = 42;
        r.TotalCal = 310;
        r.Fat = 25;
        r.time = 5400;
        written = m_db->insertPedo(kSn, ann.userid(), {r});
        break;
    }
    case CheckType::Daily: {
        DailyRecord r;
        r.recordTime = time;
        r.HR = 66;
        r.ECGFace = 1;
        r.SpO2 = 96;
        r.PI = 40;
        r.SpO2Face = 2;
        r.BPFlag = 3;
        r.BP = 118;
        r.BPIFace = 4;
        r.voice = 5;
        written = m_db->insertDaily(kSn, ann.userid(), {r});
        break;
    }
    case CheckType::Spot: {
        SpotRecord r;
        r.recordTime = time;
        r.checkFunc = 7;
        r.HR = 75;
        r.QRS = 92;
        r.ST = -12;
        r.ECGResult = 3;
        r.ECGFace = 1;
        r.Oxi = 97;
        r.PI = 55;
        r.OxiFace = 2;
        r.temp = 366;
        r.tempFace = 4;
        r.voice = 5;
        r.QT = 380;
        r.QTc = 410;
        written = m_db->insertSpot(kSn, ann.userid(), {r});
        break;
    }
    case CheckType::Nibp: {
        NibpRecord r;
        r.recordTime = time;
        r.sys = 128;
        r.dia = 84;
        r.pr = 70;
        written = m_db->insertNibp(kSn, ann.userid(), {r});
        break;
    }
    case CheckType::Holter:
        written = m_db->insertHolter(kSn, ann, checktime, 5400);
        break;
    default:
        QFAIL("type without a writer");
    }
    // The writer must succeed before its columns are read.
    QVERIFY(written);

    QSqlQuery query(m_db->connection());
    // flowid is the 14-digit time followed by the serial, and checktime is the time alone.
    QVERIFY(query.prepare(select + " where flowid = ? and checktime = ?"));
    query.addBindValue(checktime + kSn);
    query.addBindValue(checktime);
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    QVERIFY(query.next());
    // Values are compared in the order of the select's columns.
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(query.value(i).toInt(), expected.at(i).toInt());
    // Exactly one row was written.
    QVERIFY(!query.next());
    QSqlQuery devCheck(m_db->connection());
    QVERIFY(devCheck.prepare("select sn, checkType from tb_devCheck where flowid = ?"));
    devCheck.addBindValue(checktime + kSn);
    // Each writer also records the serial and its type code in tb_devCheck.
    QVERIFY(devCheck.exec() && devCheck.next());
    QCOMPARE(devCheck.value(0).toString(), kSn);
    QCOMPARE(devCheck.value(1).toInt(), type);
}

void TestStore::refusedWithoutDevice_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("ecg") << int(CheckType::Ecg);
    QTest::newRow("tactis") << int(CheckType::DailyTactis);
    QTest::newRow("daily") << int(CheckType::Daily);
    QTest::newRow("nibp") << int(CheckType::Nibp);
}

void TestStore::refusedWithoutDevice()
{
    QFETCH(int, type);
    // The refusal must emit this debug message; QTest fails the test when an ignored message never
    // arrives.
    QTest::ignoreMessage(QtDebugMsg, "foreign key restrict");
    bool written = true;
    switch (type) {
    case CheckType::Ecg:
        written = m_db->insertEcg(kSn, {record<EcgRecord>(1, 1)});
        break;
    case CheckType::DailyTactis:
        written = m_db->insertDailyTactis(kSn, {record<DailyTactisRecord>(1, 1)});
        break;
    case CheckType::Daily:
        // An empty user id skips the user test, so only the missing device refuses.
        written = m_db->insertDaily(kSn, QString(), {record<DailyRecord>(1, 1)});
        break;
    case CheckType::Nibp:
        written = m_db->insertNibp(kSn, QString(), {record<NibpRecord>(1, 1)});
        break;
    }
    // Nothing of the refused write remains in any of its three tables.
    QVERIFY(!written);
    QCOMPARE(rows(CheckType::tableName(type)), 0);
    QCOMPARE(rows("tb_devCheck"), 0);
    QCOMPARE(rows("tb_check"), 0);
}

void TestStore::refusedWithoutUser()
{
    addDeviceAndUsers(kSn, {});
    QTest::ignoreMessage(QtDebugMsg, "foreign key restrict");
    // A user id that was never stored is refused even though the device exists.
    QVERIFY(!m_db->insertDaily(kSn, kSn + "Nobody", {record<DailyRecord>(1, 1)}));
    QCOMPARE(rows("tb_dailycheck"), 0);
    QCOMPARE(rows("tb_devCheck"), 0);
}

void TestStore::refusedAfterRolledBackImport()
{
    // An import that rolled back stored neither its device nor its person: lists of them are
    // refused afterwards. Inside an import, a person it did not store is refused.
    const CheckUser ann = user(kSn, "Ann");
    {
        DbTransaction import;
        QVERIFY(m_db->insertDevice(device(kSn.toLatin1())));
        QVERIFY(m_db->insertUsers(kSn, {ann}));
        QVERIFY(m_db->insertDaily(kSn, ann.userid(), {record<DailyRecord>(1, 1)}));
        QTest::ignoreMessage(QtDebugMsg, "foreign key restrict");
        // Inside the import the unknown user is refused, while the first daily record stays in the
        // open transaction.
        QVERIFY(!m_db->insertDaily(kSn, kSn + "Nobody", {record<DailyRecord>(2, 1)}));
        QCOMPARE(rows("tb_dailycheck"), 1);
        // not committed
    }
    // Leaving the scope without commit rolled back the device, the user and the record.
    QCOMPARE(rows("tb_device"), 0);
    {
        DbTransaction import;
        QTest::ignoreMessage(QtDebugMsg, "foreign key restrict");
        // The device and user of the rolled-back import are gone, so both writers are refused.
        QVERIFY(!m_db->insertDaily(kSn, ann.userid(), {record<DailyRecord>(3, 1)}));
        QTest::ignoreMessage(QtDebugMsg, "foreign key restrict");
        QVERIFY(!m_db->insertEcg(kSn, {record<EcgRecord>(1, 1)}));
        // A refusal of this kind leaves the transaction committable, unlike the failed writer in
        // failedWriterRollsBackImport.
        QVERIFY(import.commit());
    }
    QTest::ignoreMessage(QtDebugMsg, "foreign key restrict");
    // Without a transaction the refusal is the same.
    QVERIFY(!m_db->insertDaily(kSn, ann.userid(), {record<DailyRecord>(4, 1)}));
    QCOMPARE(rows("tb_dailycheck"), 0);
    QCOMPARE(rows("tb_ecg"), 0);
    QCOMPARE(rows("tb_devCheck"), 0);
    QCOMPARE(rows("tb_check"), 0);
}

void TestStore::emptyUserIdSkipsUserTest()
{
    addDeviceAndUsers(kSn, {});
    // With no user id, the record's tb_check row holds an empty user id.
    QVERIFY(m_db->insertDaily(kSn, QString(), {record<DailyRecord>(1, 1)}));
    QCOMPARE(rows("tb_dailycheck"), 1);
    QCOMPARE(rows("tb_check", "userid = ''"), 1);
    // Nothing to write is not a failure.
    QVERIFY(m_db->insertEcg(kSn, {}));
}

void TestStore::queryByUser_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("daily (owner first)") << int(CheckType::Daily);
    QTest::newRow("nibp (owner last)") << int(CheckType::Nibp);
}

void TestStore::queryByUser()
{
    QFETCH(int, type);
    const CheckUser ann = user(kSn, "Ann");
    const CheckUser bob = user(kSn, "Bob");
    addDeviceAndUsers(kSn, {ann, bob});
    // Ann's records are days 1 and 3 and Bob's is day 2, so newest first gives Ann, Bob, Ann.
    if (type == CheckType::Daily) {
        QVERIFY(m_db->insertDaily(kSn, ann.userid(),
                                  {record<DailyRecord>(1, 1), record<DailyRecord>(3, 2)}));
        QVERIFY(m_db->insertDaily(kSn, bob.userid(), {record<DailyRecord>(2, 3)}));
    } else {
        QVERIFY(m_db->insertNibp(kSn, ann.userid(),
                                 {record<NibpRecord>(1, 1), record<NibpRecord>(3, 2)}));
        QVERIFY(m_db->insertNibp(kSn, bob.userid(), {record<NibpRecord>(2, 3)}));
    }
    const QVector<CheckEntry> all = m_db->queryChecks(kSn, type, QString());
    QCOMPARE(all.size(), 3);
    QCOMPARE(all.at(0).userid(), ann.userid());
    QCOMPARE(all.at(1).userid(), bob.userid());
    // Bob's record is the day-2 one.
    QCOMPARE(all.at(1).checktime(), QStringLiteral("20160602101112"));
    const QVector<CheckEntry> bobs = m_db->queryChecks(kSn, type, bob.userid());
    QCOMPARE(bobs.size(), 1);
    QCOMPARE(bobs.at(0).userid(), bob.userid());
    // Filtering by Ann keeps both of hers.
    QCOMPARE(m_db->queryChecks(kSn, type, ann.userid()).size(), 2);
    // Another serial sees none of these records.
    QCOMPARE(m_db->queryChecks("OTHER", type, QString()).size(), 0);
    QCOMPARE(m_db->queryChecks(kSn, 3, QString()).size(), 0);
}

void TestStore::visitRecordsReadsAskedColumnsOldestFirst()
{
    const CheckUser ann = user(kSn, "Ann");
    const CheckUser bob = user(kSn, "Bob");
    addDeviceAndUsers(kSn, {ann, bob});
    const auto nibp = [](const char *time, int sys, int dia, int pr) {
        NibpRecord r;
        r.recordTime = RecordTime::fromText(QString::fromLatin1(time));
        r.sys = qint16(sys);
        r.dia = quint8(dia);
        r.pr = quint8(pr);
        return r;
    };
    // Ann's records are out of time order. sys -1 stays -1 in its signed field, while pr -1 stored
    // in the unsigned byte becomes 255.
    QVERIFY(m_db->insertNibp(
        kSn, ann.userid(),
        {nibp("20160603080000", 140, 90, -1), nibp("20160601080000", -1, 80, 60)}));
    QVERIFY(m_db->insertNibp(kSn, bob.userid(), {nibp("20160602080000", 130, 85, 65)}));
    OxiRecord oxi;
    oxi.recordTime = RecordTime::fromText(QStringLiteral("20160604080000"));
    oxi.spo2 = 97;
    oxi.PR = 200;
    QVERIFY(m_db->insertOxi(kSn, {oxi}));

    QStringList seen;
    const auto visitNibp = [&](const QString &checktime, const NibpRecord &r) {
        seen << QStringLiteral("%1 %2/%3 %4").arg(checktime).arg(r.sys).arg(r.dia).arg(r.pr);
    };
    // Only sys and pr are read; dia, which was not asked for, comes back 0.
    QVERIFY(m_db->visitRecords<NibpRecord>(kSn, ann.userid(), {"sys", "pr"}, visitNibp));
    // Oldest first; diastolic not asked for; the stored 0xFF read back as it was written (an
    // unsigned pulse byte).
    QCOMPARE(seen, (QStringList{"20160601080000 -1/0 60", "20160603080000 140/0 255"}));
    seen.clear();
    // An empty user id visits every user's records of the serial, Bob's included.
    QVERIFY(m_db->visitRecords<NibpRecord>(kSn, QString(), {"sys", "dia", "pr"}, visitNibp));
    QCOMPARE(seen, (QStringList{"20160601080000 -1/80 60", "20160602080000 130/85 65",
                                "20160603080000 140/90 255"}));

    seen.clear();
    QVERIFY(m_db->visitRecords<OxiRecord>(
        kSn, QString(), {"spo2"}, [&](const QString &checktime, const OxiRecord &r) {
            seen << QStringLiteral("%1 %2 %3").arg(checktime).arg(r.spo2).arg(r.PR);
        }));
    // PR was stored as 200 but not asked for, so it reads 0.
    QCOMPARE(seen, QStringList{"20160604080000 97 0"});

    // Column names become statement text: only the record's own are taken.
    seen.clear();
    QTest::ignoreMessage(QtDebugMsg, "query records: no column sys from tb_nibp; --");
    // A name that is not a column of the record refuses the whole call before any visit, so the
    // text never reaches a statement.
    QVERIFY(
        !m_db->visitRecords<NibpRecord>(kSn, ann.userid(), {"sys from tb_nibp; --"}, visitNibp));
    QTest::ignoreMessage(QtDebugMsg, "query records: no column spo2");
    QVERIFY(!m_db->visitRecords<NibpRecord>(kSn, ann.userid(), {"sys", "spo2"}, visitNibp));
    // None of the refused calls visited anything.
    QVERIFY(seen.isEmpty());
}

void TestStore::holterKeepsFirstDuration()
{
    const CheckUser ann = user(kSn, "Ann");
    addDeviceAndUsers(kSn, {ann});
    QVERIFY(m_db->insertHolter(kSn, ann, "20160809221530", 1800));
    // A second recording at the same time keeps the first duration, 1800, not 3600.
    QVERIFY(m_db->insertHolter(kSn, ann, "20160809221530", 3600));
    // An empty CheckUser stores a recording with no person; its entry reports the NO_USER_ID text.
    QVERIFY(m_db->insertHolter(kSn, CheckUser(), "20160810080000", 60));
    QVector<CheckEntry> entries = m_db->queryChecks(kSn, CheckType::Holter, QString());
    QCOMPARE(entries.size(), 2);
    // Newest first, so the later, personless recording comes before Ann's.
    QCOMPARE(entries.at(0).get<HolterEntry>()->checktime, QStringLiteral("20160810080000"));
    QCOMPARE(entries.at(0).userid(), QStringLiteral("ab3xc8f4dde5p"));
    QCOMPARE(entries.at(1).get<HolterEntry>()->duration, 1800);
    QCOMPARE(entries.at(1).userid(), ann.userid());
    QCOMPARE(entries.at(1).checkType(), int(CheckType::Holter));
    entries = m_db->queryChecks(kSn, CheckType::Holter, ann.userid());
    QCOMPARE(entries.size(), 1);
    // Two recordings, one tb_devCheck row each.
    QCOMPARE(rows("tb_devCheck", "checkType = 512"), 2);
}

void TestStore::deleteCheckRemovesFourRows()
{
    const CheckUser ann = user(kSn, "Ann");
    addDeviceAndUsers(kSn, {ann});
    QVERIFY(m_db->insertHolter(kSn, ann, "20160809221530", 1800));
    QVERIFY(m_db->insertHolter(kSn, ann, "20160810221530", 1800));
    // flowid joins the 14-digit time and the serial into the record key.
    const QString key = DbOperator::flowid("20160809221530", kSn);
    QVERIFY(m_db->insertReportUser(key, ann));
    QCOMPARE(rows("tb_reportuser"), 1);

    // Removes the recording's rows in tb_holter, tb_check, tb_devCheck and tb_reportuser.
    QVERIFY(m_db->deleteCheck(kSn, CheckType::Holter, "20160809221530"));
    const QString where = QStringLiteral("flowid = '%1'").arg(key);
    QCOMPARE(rows("tb_holter", where), 0);
    QCOMPARE(rows("tb_check", where), 0);
    QCOMPARE(rows("tb_devCheck", where), 0);
    QCOMPARE(rows("tb_reportuser", where), 0);
    QCOMPARE(rows("tb_holter"), 1); // the other recording stays
    QCOMPARE(rows("tb_devCheck"), 1);

    QVERIFY(m_db->insertEcg(kSn, {record<EcgRecord>(4, 1)}));
    // The ECG of day 4 is found by its time text alone.
    QVERIFY(m_db->deleteCheck(kSn, CheckType::Ecg, "20160604101112"));
    QCOMPARE(rows("tb_ecg"), 0);
    QCOMPARE(m_db->countChecks(kSn, CheckType::Ecg), 0);
}

void TestStore::recordFilesOnTheServer()
{
    if (!StoreEngineUnderTest::postgres())
        QSKIP("record files stay in the record folders of the embedded store");
    QSqlQuery query(m_db->connection());
    // tb_recordfile is not among kTables, so init does not empty it.
    QVERIFY(query.exec("delete from tb_recordfile"));
    const CheckUser ann = user(kSn, "Ann");
    addDeviceAndUsers(kSn, {ann});
    QVERIFY(m_db->insertHolter(kSn, ann, "20160809221530", 1800));
    // Larger than one part read from the server; every byte value.
    QByteArray recording;
    // 2 MiB plus 333 bytes. Because 7 is odd, i × 7 runs through all 256 byte values in every 256
    // steps, and the i/256 term shifts the pattern from block to block.
    for (int i = 0; i < 2 * 1024 * 1024 + 333; ++i)
        recording.append(char((i * 7 + i / 256) & 0xff));
    const QByteArray note("RIFF\0\0\0\0WAVE");
    const QString recordingDigest =
        QCryptographicHash::hash(recording, QCryptographicHash::Sha256).toHex();
    QVERIFY(m_db->insertRecordFile(kSn, "20160809221530", recording, recordingDigest));
    QVERIFY(
        m_db->insertRecordFile(kSn, "20160809221530.wav", note,
                               QCryptographicHash::hash(note, QCryptographicHash::Sha256).toHex()));
    // The digest is stored as given; "0" suffices for a file that is only counted later.
    QVERIFY(m_db->insertRecordFile(kSn, "20160810221530", "other", "0"));

    qint64 size = 0;
    QString digest;
    // The size and digest come back as written.
    QVERIFY(m_db->queryRecordFile(kSn, "20160809221530", &size, &digest));
    QCOMPARE(size, qint64(recording.size()));
    QCOMPARE(digest, recordingDigest);
    // A name the server does not hold gives false.
    QVERIFY(!m_db->queryRecordFile(kSn, "20160809221531", &size, &digest));
    bool ok = false;
    // readRecordFile takes an offset and a length. A read reaching past the end returns what is
    // left, here 3 bytes from size − 3.
    QCOMPARE(m_db->readRecordFile(kSn, "20160809221530", 0, 4, &ok), recording.left(4));
    QVERIFY(ok);
    QCOMPARE(m_db->readRecordFile(kSn, "20160809221530", recording.size() - 3, 10, &ok),
             recording.right(3));

    // A reader gets the server's file through the private cache.
    const QString path = RecordFiles::path(kSn, "20160809221530");
    // The cache file is named by the digest given at insert.
    QCOMPARE(QFileInfo(path).fileName(), recordingDigest);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == recording);
    // The cached copy is readable by its owner only.
    QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());
    // A file the server does not hold is looked for in the data directory.
    QCOMPARE(RecordFiles::path(kSn, "20160809221531"),
             m_dir.path() + "/" + kSn + "/20160809221531");

    // Deleting the record takes its files along; the other recording's stays.
    QVERIFY(m_db->deleteCheck(kSn, CheckType::Holter, "20160809221530"));
    // Both files of the deleted recording, the base name and its .wav, are gone; only the other
    // recording's file stays.
    QCOMPARE(rows("tb_recordfile"), 1);
    QCOMPARE(rows("tb_recordfile", "name = '20160810221530'"), 1);
}

void TestStore::quotesStoredIntact_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("apostrophe") << "O'Brien";
    // Quotes, a statement end and a comment marker must all be stored as plain text.
    QTest::newRow("injection") << "x'); drop table tb_user; --";
    QTest::newRow("double quote and semicolon") << "\"a\";b";
    QTest::newRow("non-latin") << QString::fromUtf8("Z\xC3\xBC"
                                                    "ri\xC3\xA7");
}

void TestStore::quotesStoredIntact()
{
    QFETCH(QString, text);
    const QString sn = "S" + text;
    // The serial field is given at most 12 bytes, so the stored serial is read back and used from
    // here on.
    QVERIFY(m_db->insertDevice(device(sn.toUtf8().left(12))));
    const QString storedSn = m_db->listDevices().value(0).sn();
    QVERIFY(m_db->deviceExists(storedSn));
    QCOMPARE(m_db->queryDevice(storedSn).dispname(), storedSn);

    CheckUser person = user(storedSn, text, 1);
    person.setMedicalid(text);
    QVERIFY(m_db->insertUsers(storedSn, {person}));
    QVERIFY(m_db->userExists(person.userid()));
    // Name and medical id read back exactly as written.
    const CheckUser read = m_db->queryUser(person.userid());
    QCOMPARE(read.name(), text);
    QCOMPARE(read.medicalid(), text);

    QVERIFY(m_db->insertSpot(storedSn, person.userid(), {record<SpotRecord>(1, 1)}));
    QCOMPARE(m_db->queryChecks(storedSn, CheckType::Spot, person.userid()).size(), 1);

    person.setRemarks(text + "'s remark");
    person.setPhysician(text);
    person.setIndication("it's " + text);
    const QString key = DbOperator::flowid("20160601101112", storedSn);
    QVERIFY(m_db->insertReportUser(key, person));
    // The report user keeps every text field and the fixed birthday and age of user().
    const CheckUser report = m_db->queryReportUser(key);
    QVERIFY(!report.isEmpty());
    QCOMPARE(report.name(), text);
    QCOMPARE(report.remarks(), text + "'s remark");
    QCOMPARE(report.physician(), text);
    QCOMPARE(report.indication(), "it's " + text);
    QCOMPARE(report.medicalid(), text);
    QCOMPARE(report.birthday(), QDate(1970, 5, 6));
    QCOMPARE(int(report.age()), 55);

    // Flag 1 lists the isXUser person, labeled by the medical id, which here is the text itself.
    const QVector<DeviceUserEntry> users = m_db->listDeviceUsers(storedSn, CheckType::Spot, 1);
    QCOMPARE(users.size(), 1);
    QCOMPARE(users.at(0).label, text);
    // None of the texts changed the set of tables.
    QCOMPARE(storeTables(), 23);
}

void TestStore::serverCopyText_data()
{
    // COPY's text format: one line per row, tab between values, \N for NULL, and backslash,
    // tab, newline and carriage return inside a value written as \\, \t, \n, \r.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("plain") << "Ann" << QByteArray("Ann");
    QTest::newRow("empty") << "" << QByteArray("");
    QTest::newRow("tab") << "a\tb" << QByteArray("a\\tb");
    QTest::newRow("newline and return") << "a\r\nb\n" << QByteArray("a\\r\\nb\\n");
    QTest::newRow("backslash") << "C:\\x\\" << QByteArray("C:\\\\x\\\\");
    QTest::newRow("backslash N is text") << "\\N" << QByteArray("\\\\N");
    QTest::newRow("end-of-data marker is text") << "\\." << QByteArray("\\\\.");
    QTest::newRow("quotes") << "O'Brien \"x\"" << QByteArray("O'Brien \"x\"");
    QTest::newRow("non-ASCII") << QString::fromUtf8("Z\xC3\xBCrich \xE6\x9D\xB1")
                               << QByteArray("Z\xC3\xBCrich \xE6\x9D\xB1");
}

void TestStore::serverCopyText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, field);
    // Three values make a row, and the rows are written in COPY's text format.
    PostgresCopy copy("insert or replace into tb_user (userid, name, sex) values ", 3);
    copy.addText("u1");
    copy.addText(text.toUtf8());
    copy.add(-7);
    copy.addText("u2");
    copy.addNull();
    copy.add(4294967295LL);
    // Two complete rows of three values each.
    QCOMPARE(copy.rowCount(), 2);
    // Text is escaped as the data rows show, an integer is written as decimal, and a null as \N.
    QCOMPARE(copy.data(), "u1\t" + field + "\t-7\nu2\t\\N\t4294967295\n");

    // A key given twice is written once, with its last values, where its last row was.
    copy.addText("u1");
    // u1 is repeated: its first row is removed and the new row is appended after u2.
    copy.addText("again");
    copy.add(1);
    QCOMPARE(copy.data(), QByteArray("u2\t\\N\t4294967295\nu1\tagain\t1\n"));
    // pieces(n) splits the data into chunks of n rows; two rows in chunks of two make the whole
    // data.
    QCOMPARE(copy.pieces(1), QVector<QByteArray>({"u2\t\\N\t4294967295\n", "u1\tagain\t1\n"}));
    QCOMPARE(copy.pieces(2), QVector<QByteArray>({copy.data()}));

    // A key of two columns: both must match.
    PostgresCopy link("insert or replace into tb_devUser (sn, userid) values ", 2);
    for (const char *value : {"S1", "u1", "S1", "u2", "S2", "u1", "S1", "u1"})
        link.addText(value);
    // Rows S1 u1, S1 u2, S2 u1, S1 u1: only the last repeats both columns of an earlier row, so
    // the first S1 u1 is removed and S2 u1 stays.
    QCOMPARE(link.data(), QByteArray("S1\tu2\nS2\tu1\nS1\tu1\n"));
}

void TestStore::serverCopyNumbers()
{
    // Integers in COPY's text format are plain decimal, a minus sign before negative ones.
    const qint64 values[] = {0,
                             9,
                             10,
                             -1,
                             -10,
                             2147483647LL,
                             -2147483648LL,
                             std::numeric_limits<qint64>::max(),
                             std::numeric_limits<qint64>::min()};
    // Each row pairs a decimal row number with one value; even the lowest qint64 must come out in
    // full.
    PostgresCopy users("insert or replace into tb_user (userid, sex) values ", 2);
    int n = 0;
    for (const qint64 value : values) {
        users.addText(QByteArray::number(n++));
        users.add(value);
    }
    QCOMPARE(users.data(), QByteArray("0\t0\n1\t9\n2\t10\n3\t-1\n4\t-10\n5\t2147483647\n"
                                      "6\t-2147483648\n7\t9223372036854775807\n"
                                      "8\t-9223372036854775808\n"));
}

void TestStore::copyEscapesStoredIntact_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("tab") << "Ann\tLee";
    QTest::newRow("newline and return") << "Ann\r\nLee\n";
    QTest::newRow("backslashes") << "C:\\x\\\\y\\";
    QTest::newRow("backslash N") << "\\N";
    QTest::newRow("end-of-data marker") << "\\.";
    QTest::newRow("quotes") << "O'Brien \"x\"; --";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Z\xC3\xBCrich \xE6\x9D\xB1\xE4\xBA\xAC");
    QTest::newRow("empty") << "";
    QTest::newRow("null") << QString();
}

void TestStore::copyEscapesStoredIntact()
{
    // The text is the name and medical id of the middle of three persons and part of its
    // user id, so it travels in the user, link and record rows of one import.
    QFETCH(QString, text);
    // Tab, backslash, return, newline and both quotes in the serial, which then runs through every
    // key built from it.
    const QString sn = "S\t\\\r\n'\"";
    QVERIFY(m_db->insertDevice(device(sn.toUtf8())));
    const QString storedSn = m_db->listDevices().value(0).sn();
    // The serial round-trips unchanged.
    QCOMPARE(storedSn, sn);
    // The user id is the serial, "x" and the text, so even an empty or null text gives an id apart
    // from Ann's and Bob's.
    CheckUser middle = user(sn, "x" + text, 1);
    middle.setName(text);
    middle.setMedicalid(text);
    const QVector<CheckUser> persons{user(sn, "Ann"), middle, user(sn, "Bob")};
    {
        DbTransaction import;
        QVERIFY(import.isActive());
        QVERIFY(m_db->insertUsers(sn, persons));
        QVERIFY(m_db->insertDaily(sn, middle.userid(),
                                  {record<DailyRecord>(1, 1), record<DailyRecord>(2, 2)}));
        QVERIFY(import.commit());
    }
    // The committed import left the store's status clean.
    QVERIFY(m_db->status().isOk());

    QSqlQuery query(m_db->connection());
    QVERIFY(query.prepare("select name, medicalid, name is null, medicalid is null from tb_user "
                          "where userid = ?"));
    query.bindValue(0, middle.userid());
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    QVERIFY(query.next());
    // A null text comes back as an empty text.
    QCOMPARE(query.value(0).toString(), text.isNull() ? QString("") : text);
    QCOMPARE(query.value(1).toString(), text.isNull() ? QString("") : text);
    QCOMPARE(query.value(2).toBool(), false); // an empty text, as every writer binds it
    QCOMPARE(query.value(3).toBool(), false);
    QVERIFY(!query.next());
    // Sorted in code, since the server's order of such texts may not be bytewise.
    const auto sorted = [](QStringList list) {
        list.sort();
        return list;
    };
    QCOMPARE(sorted(column("tb_user", "name", "userid").split('|')),
             sorted({"Ann", "Bob", text.isNull() ? QString("") : text}));
    QCOMPARE(sorted(column("tb_devUser", "userid", "userid").split('|')),
             sorted({sn + "Ann", sn + "Bob", middle.userid()}));
    // Both records of the middle person carry the serial in tb_devCheck.
    QCOMPARE(column("tb_devCheck", "sn", "flowid"), sn + "|" + sn);
    QCOMPARE(column("tb_check", "userid", "flowid"), middle.userid() + "|" + middle.userid());
    // Each record's key is its time followed by the special serial.
    QCOMPARE(column("tb_dailycheck", "flowid", "flowid"),
             "20160601101112" + sn + "|20160602101112" + sn);
    QCOMPARE(m_db->queryChecks(sn, CheckType::Daily, middle.userid()).size(), 2);
}

void TestStore::repeatedKeyKeepsLastRow()
{
    // A monitor's list may hold two records of one time, and a user file two persons of one
    // name: the last one is kept, as "insert or replace" of the embedded store keeps it.
    QVERIFY(m_db->insertDevice(device(kSn.toLatin1())));
    CheckUser first = user(kSn, "Ann");
    CheckUser second = user(kSn, "Ann");
    second.setHeight(181);
    QVERIFY(m_db->insertUsers(kSn, {first, user(kSn, "Bob"), second}));
    // The second Ann replaced the first: ordered by user id, Ann's height 181 comes before Bob's
    // 170.
    QCOMPARE(column("tb_user", "height", "userid"), QString("181|170"));
    // Two links, not three, since the repeated Ann shares one key.
    QCOMPARE(rows("tb_devUser"), 2);

    DailyRecord early = record<DailyRecord>(1, 1);
    early.HR = 61;
    DailyRecord other = record<DailyRecord>(2, 2);
    other.HR = 62;
    DailyRecord late = record<DailyRecord>(1, 3);
    late.HR = 63;
    // early and late share day 1, so late replaces early: HR 63 for day 1 and 62 for day 2, and
    // two rows in each link table.
    QVERIFY(m_db->insertDaily(kSn, first.userid(), {early, other, late}));
    QCOMPARE(column("tb_dailycheck", "HR", "flowid"), QString("63|62"));
    QCOMPARE(rows("tb_devCheck"), 2);
    QCOMPARE(rows("tb_check"), 2);
    const QVector<CheckEntry> entries = m_db->queryChecks(kSn, CheckType::Daily, QString());
    QCOMPARE(entries.size(), 2);
    // Newest first, so index 1 is day 1, the late record, matched whole.
    QVERIFY(sameBytes(*entries.at(1).get<DailyRecord>(), late));
}

void TestStore::reimportReplacesStoredRows()
{
    // A monitor keeps its records: each download imports them again with the new ones.
    const CheckUser ann = user(kSn, "Ann");
    const CheckUser bob = user(kSn, "Bob");
    addDeviceAndUsers(kSn, {ann, bob});
    QVector<DailyRecord> firstImport;
    // Ann's days 1 to 3 have HR 101 to 103; the second import brings days 2 to 4 with HR 202 to
    // 204 for Bob.
    for (int day = 1; day <= 3; ++day) {
        firstImport.append(record<DailyRecord>(day, day));
        firstImport.last().HR = static_cast<quint16>(100 + day);
    }
    QVERIFY(m_db->insertDaily(kSn, ann.userid(), firstImport));
    QVector<DailyRecord> secondImport;
    for (int day = 2; day <= 4; ++day) {
        secondImport.append(record<DailyRecord>(day, 10 + day));
        secondImport.last().HR = static_cast<quint16>(200 + day);
    }
    {
        DbTransaction import;
        QVERIFY(m_db->insertUsers(kSn, {ann, bob}));
        QVERIFY(m_db->insertDaily(kSn, bob.userid(), secondImport));
        QVERIFY(import.commit());
    }
    // Day 1 stays Ann's; days 2 and 3 take Bob's values and owner; day 4 is new.
    QCOMPARE(column("tb_dailycheck", "HR", "flowid"), QString("101|202|203|204"));
    QCOMPARE(column("tb_check", "userid", "flowid"),
             QStringList({ann.userid(), bob.userid(), bob.userid(), bob.userid()}).join('|'));
    QCOMPARE(rows("tb_devCheck"), 4);
    // Re-importing the same users adds no rows.
    QCOMPARE(rows("tb_user"), 2);
    QCOMPARE(rows("tb_devUser"), 2);
    const QVector<CheckEntry> entries = m_db->queryChecks(kSn, CheckType::Daily, bob.userid());
    QCOMPARE(entries.size(), 3);
    // Newest first: day 4 (secondImport[2]) at index 0 and day 2 (secondImport[0]) at index 2.
    QVERIFY(sameBytes(*entries.at(0).get<DailyRecord>(), secondImport.at(2)));
    QVERIFY(sameBytes(*entries.at(2).get<DailyRecord>(), secondImport.at(0)));
}

void TestStore::failureInsideABatchStoresNothing_data()
{
    QTest::addColumn<bool>("overStoredRows");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("message");
    // Each row gives the table whose trigger refuses, the condition on the new row, and the start
    // of the debug message the writer then emits.
    QTest::newRow("new rows, a record") << false << "tb_dailycheck"
                                        << "new.HR = 999"
                                        << "insert daily error: ";
    QTest::newRow("new rows, a link") << false << "tb_check"
                                      << "new.flowid like '%1010%'"
                                      << "insert daily check error: ";
    QTest::newRow("over stored rows, a record") << true << "tb_dailycheck"
                                                << "new.HR = 999"
                                                << "insert daily error: ";
    QTest::newRow("over stored rows, a link") << true << "tb_check"
                                              << "new.flowid like '%1010%'"
                                              << "insert daily check error: ";
}

void TestStore::failureInsideABatchStoresNothing()
{
    // One row in the middle of 600 is refused by the database: the import fails and leaves
    // the store as it was; the next import stores everything.
    QFETCH(bool, overStoredRows);
    QFETCH(QString, table);
    QFETCH(QString, condition);
    QFETCH(QString, message);
    const CheckUser ann = user(kSn, "Ann");
    const QDateTime start(QDate(2016, 1, 1), QTime(8, 0, 0));
    // 600 records a minute apart from start, all with the same HR.
    const auto records = [&](int hr) {
        QVector<DailyRecord> list(600);
        for (int i = 0; i < list.size(); ++i) {
            list[i].recordTime = RecordTime::fromDateTime(start.addSecs(i * 60));
            list[i].HR = static_cast<quint16>(hr);
        }
        return list;
    };
    // One transaction of device, user, one ECG and the daily records. && stops at the first
    // failure, and the transaction destroyed uncommitted then rolls back.
    const auto import = [&](const QVector<DailyRecord> &list) {
        DbTransaction transaction;
        return transaction.isActive() && m_db->insertDevice(device(kSn.toLatin1())) &&
               m_db->insertUsers(kSn, {ann}) && m_db->insertEcg(kSn, {record<EcgRecord>(1, 1)}) &&
               m_db->insertDaily(kSn, ann.userid(), list) && transaction.commit();
    };
    if (overStoredRows)
        QVERIFY(import(records(70)));
    // 600 daily rows remain from the earlier import, or none without it.
    const int stored = overStoredRows ? 600 : 0;

    QVector<DailyRecord> failing = records(80);
    // Record 300 alone carries HR 999, the value the record table's condition refuses.
    failing[300].HR = 999; // 2016-01-01 13:00
    QCOMPARE(failing[10].recordTime.toText(), QString("20160101081000"));
    QVERIFY(refuseRows(table, condition, true));
    // The message must start with the row's text and mention the trigger's refusal.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^" + message + ".*refused by test"));
    // resetStatus clears the last failure, so status() reports this import.
    m_db->resetStatus();
    QVERIFY(!import(failing));
    QVERIFY(!m_db->status().isOk());
    QVERIFY(refuseRows(table, condition, false));
    QCOMPARE(rows("tb_dailycheck"), stored);
    // No value of the failed import reached the stored rows.
    QCOMPARE(rows("tb_dailycheck", "HR <> 70"), 0);
    // tb_devCheck also holds the ECG's row, hence one more.
    QCOMPARE(rows("tb_devCheck"), stored + (overStoredRows ? 1 : 0));
    QCOMPARE(rows("tb_check"), stored);
    QCOMPARE(rows("tb_ecg"), overStoredRows ? 1 : 0);
    // The import's device and user rolled back along with its records.
    QCOMPARE(rows("tb_device"), overStoredRows ? 1 : 0);
    QCOMPARE(rows("tb_user"), overStoredRows ? 1 : 0);

    m_db->resetStatus();
    // With the trigger gone the same records replace everything: 599 with HR 80, one with 999, and
    // 601 tb_devCheck rows counting the ECG's.
    QVERIFY(import(failing));
    QVERIFY(m_db->status().isOk());
    QCOMPARE(rows("tb_dailycheck"), 600);
    QCOMPARE(rows("tb_dailycheck", "HR = 999"), 1);
    QCOMPARE(rows("tb_dailycheck", "HR = 80"), 599);
    QCOMPARE(rows("tb_check"), 600);
    QCOMPARE(rows("tb_devCheck"), 601);
}

void TestStore::deviceUsersAndCounts()
{
    const CheckUser ann = user(kSn, "Ann");
    const CheckUser bob = user(kSn, "Bob");
    const CheckUser xena = user(kSn, "Xena", 1);
    addDeviceAndUsers(kSn, {ann, bob, xena});
    QVERIFY(m_db->insertDaily(kSn, ann.userid(),
                              {record<DailyRecord>(1, 1), record<DailyRecord>(2, 1)}));
    QVERIFY(m_db->insertPedo(kSn, bob.userid(), {record<PedoRecord>(9, 1)}));

    // Flag 0 lists the plain persons with their count of daily records: Ann 2 and Bob 0, since his
    // record is a pedometer one; Xena is not listed.
    QVector<DeviceUserEntry> plain = m_db->listDeviceUsers(kSn, CheckType::Daily, 0);
    QCOMPARE(plain.size(), 2);
    // Sorted by label, since the list's order is not part of the check.
    std::sort(plain.begin(), plain.end(),
              [](const DeviceUserEntry &a, const DeviceUserEntry &b) { return a.label < b.label; });
    QCOMPARE(plain.at(0).userid, ann.userid());
    QCOMPARE(plain.at(0).label, QStringLiteral("Ann"));
    QCOMPARE(plain.at(0).count, 2);
    QCOMPARE(plain.at(1).count, 0);

    // Flag 1 lists the isXUser person, labeled by medical id.
    const QVector<DeviceUserEntry> extended = m_db->listDeviceUsers(kSn, CheckType::Spot, 1);
    QCOMPARE(extended.size(), 1);
    QCOMPARE(extended.at(0).label, QStringLiteral("MED-Xena"));

    const CheckUser read = m_db->queryUser(ann.userid());
    QVERIFY(!read.isEmpty());
    QCOMPARE(read.sex(), 1);
    QCOMPARE(read.birthday(), QDate(1970, 5, 6));
    QCOMPARE(int(read.age()), 55);
    QCOMPARE(int(read.height()), 170);
    QCOMPARE(int(read.weight()), 650);
    QCOMPARE(read.isXUser(), 0);
    // Plain persons store an empty medical id, not NULL.
    QCOMPARE(rows("tb_user", "medicalid = ''"), 2);
}

void TestStore::missingUserIsEmpty()
{
    QVERIFY(m_db->queryUser("nobody").isEmpty());
    const CheckUser report = m_db->queryReportUser("nothing");
    QVERIFY(report.isEmpty());
    // An empty report user still carries the NO_USER_ID text as its id.
    QCOMPARE(report.userid(), QStringLiteral("ab3xc8f4dde5p"));
    QTest::ignoreMessage(QtDebugMsg, "no patient to insert into table");
    // An empty user list is refused with a debug message.
    QVERIFY(!m_db->insertUsers(kSn, {}));
}

void TestStore::invalidTimeKeyIsSerialNumber()
{
    addDeviceAndUsers(kSn, {});
    EcgRecord bad = record<EcgRecord>(1, 1);
    // Month 13 makes the time invalid, so checktime is stored empty and the key is the serial
    // alone.
    bad.recordTime.month = 13;
    QVERIFY(m_db->insertEcg(kSn, {bad}));
    QCOMPARE(rows("tb_ecg", QStringLiteral("flowid = '%1' and checktime = ''").arg(kSn)), 1);
    // The tb_devCheck row takes the same serial-only key.
    QCOMPARE(rows("tb_devCheck", QStringLiteral("flowid = '%1'").arg(kSn)), 1);
}

void TestStore::transactionRollsBack()
{
    {
        DbTransaction transaction;
        QVERIFY(transaction.isActive());
        // inTransaction reports the open DbTransaction until it ends.
        QVERIFY(m_db->inTransaction());
        QVERIFY(m_db->insertDevice(device(kSn.toLatin1())));
        QVERIFY(m_db->insertEcg(kSn, {record<EcgRecord>(1, 1)}));
        QCOMPARE(rows("tb_ecg"), 1);
        // not committed
    }
    // The scope's end closed the transaction without committing.
    QVERIFY(!m_db->inTransaction());
    QCOMPARE(rows("tb_device"), 0);
    QCOMPARE(rows("tb_ecg"), 0);

    DbTransaction transaction;
    QVERIFY(m_db->insertDevice(device(kSn.toLatin1())));
    QVERIFY(m_db->insertEcg(kSn, {record<EcgRecord>(1, 1)}));
    // A committed transaction keeps its rows.
    QVERIFY(transaction.commit());
    QCOMPARE(rows("tb_ecg"), 1);
}

void TestStore::failedWriterRollsBackImport()
{
    // A temporary trigger makes every tb_oxi insert fail.
    QVERIFY(refuseInserts("tb_oxi", true));
    {
        DbTransaction import;
        QVERIFY(m_db->insertDevice(device(kSn.toLatin1())));
        QVERIFY(m_db->insertEcg(kSn, {record<EcgRecord>(1, 1)}));
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression("^insert oxi error: .*refused by test"));
        QVERIFY(!m_db->insertOxi(kSn, {record<OxiRecord>(1, 1)}));
        // After a writer failed, commit fails too and the whole import is rolled back.
        QVERIFY(!import.commit());
    }
    QVERIFY(refuseInserts("tb_oxi", false));
    QCOMPARE(rows("tb_device"), 0);
    QCOMPARE(rows("tb_ecg"), 0);
    QCOMPARE(rows("tb_devCheck"), 0);

    // Without an outer transaction a failed writer leaves none of its own rows.
    QVERIFY(refuseInserts("tb_devCheck", true));
    QVERIFY(m_db->insertDevice(device(kSn.toLatin1())));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^insert ecg dev check error: "));
    QVERIFY(!m_db->insertEcg(kSn, {record<EcgRecord>(1, 1)}));
    QVERIFY(refuseInserts("tb_devCheck", false));
    QCOMPARE(rows("tb_ecg"), 0);
    // The device, written by its own call before the refusals, stays.
    QCOMPARE(rows("tb_device"), 1);
}

void TestStore::twoThreadsAtOnce()
{
    const QString other = QStringLiteral("VX0002");
    addDeviceAndUsers(kSn, {user(kSn, "Ann")});
    addDeviceAndUsers(other, {user(other, "Bob")});
    // 40 batches of 25 records on each thread.
    const int batches = 40;
    const int perBatch = 25;

    std::atomic<int> workerFailures{0};
    QString workerConnection;
    // The worker thread gets its own connection from the same instance, named differently from the
    // main thread's.
    std::thread worker([&] {
        DbOperator *db = DbOperator::instance();
        workerConnection = db->connection().connectionName();
        for (int b = 0; b < batches; ++b) {
            QVector<DailyRecord> records;
            for (int i = 0; i < perBatch; ++i) {
                // Day 1 + i % 28, minute b and second i make all 40 × 25 record times distinct.
                DailyRecord r = record<DailyRecord>(1 + (i % 28), b);
                r.recordTime.minute = static_cast<qint8>(b);
                r.recordTime.second = static_cast<qint8>(i);
                records.append(r);
            }
            DbTransaction import(db);
            if (!db->insertDaily(other, other + "Bob", records) || !import.commit())
                ++workerFailures;
            // Each batch's commit is visible at once: at least (b + 1) × 25 records after batch b.
            if (db->queryChecks(other, CheckType::Daily, QString()).size() < (b + 1) * perBatch)
                ++workerFailures;
        }
    });
    int mainFailures = 0;
    for (int b = 0; b < batches; ++b) {
        QVector<EcgRecord> records;
        for (int i = 0; i < perBatch; ++i) {
            EcgRecord r = record<EcgRecord>(1 + (i % 28), b);
            r.recordTime.minute = static_cast<qint8>(b);
            r.recordTime.second = static_cast<qint8>(i);
            records.append(r);
        }
        if (!m_db->insertEcg(kSn, records))
            ++mainFailures;
        // The same visibility check for the main thread's writes, made without a transaction.
        if (m_db->countChecks(kSn, CheckType::Ecg) < (b + 1) * perBatch)
            ++mainFailures;
        // A read between the main thread's writes.
        m_db->listDevices();
    }
    worker.join();
    QCOMPARE(mainFailures, 0);
    QCOMPARE(workerFailures.load(), 0);
    // The main thread keeps the connection db_vexa throughout.
    QCOMPARE(m_db->connection().connectionName(), QStringLiteral("db_vexa"));
    QVERIFY(!workerConnection.isEmpty());
    QVERIFY(workerConnection != QStringLiteral("db_vexa"));
    // 40 × 25 = 1000 records for each serial.
    QCOMPARE(m_db->countChecks(kSn, CheckType::Ecg), batches * perBatch);
    QCOMPARE(m_db->countChecks(other, CheckType::Daily), batches * perBatch);
}

void TestStore::threadConnectionRemovedAtThreadEnd()
{
    addDeviceAndUsers(kSn, {});
    QString name;
    bool seen = false;
    std::thread worker([&] {
        // The first store call on this thread makes its connection.
        seen = DbOperator::instance()->deviceExists(kSn);
        name = DbOperator::instance()->connection().connectionName();
    });
    worker.join();
    QVERIFY(seen);
    QVERIFY(!name.isEmpty());
    // The worker's connection was removed when its thread ended; the main thread's stays.
    QVERIFY(!QSqlDatabase::connectionNames().contains(name));
    QVERIFY(QSqlDatabase::connectionNames().contains("db_vexa"));
}

namespace {

// A thread-local object whose destructor blocks the thread's end until it is opened: the
// thread-local objects made before it (the store's connection) are then still alive.
struct ThreadEndGate
{
    // Set inside the thread; left null on threads that never touch the gate.
    QSemaphore *open = nullptr;
    ~ThreadEndGate()
    {
        // Blocks for up to 30 s, so a run in which the gate is never released still ends.
        if (open)
            open->tryAcquire(1, 30000);
    }
};
// Made at first use in a thread. Thread-local objects are destroyed in reverse order of
// construction, so one made after the connection is destroyed before it.
thread_local ThreadEndGate t_gate;

} // namespace

void TestStore::qthreadConnectionRemovedBeforeWaitReturns()
{
    // The owner of a worker thread waits for it and may then leave main() at once, which
    // takes Qt SQL down: the worker's connection must be gone when wait() returns, not when
    // the thread's thread-local objects are destroyed some time later.
    addDeviceAndUsers(kSn, {});
    QSemaphore gate;
    QString name;
    bool seen = false;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        seen = DbOperator::instance()->deviceExists(kSn);
        name = DbOperator::instance()->connection().connectionName();
        t_gate.open = &gate; // destroyed before the connection: holds it alive
    }));
    worker->start();
    // wait must return while the gate still keeps the thread's remaining thread-local objects
    // alive.
    QVERIFY(worker->wait(30000));
    // Taken before release, while the worker's thread-local objects still exist.
    const QStringList afterWait = QSqlDatabase::connectionNames();
    // Lets the thread finish destroying its thread-local objects.
    gate.release();
    QVERIFY(seen);
    QVERIFY(!name.isEmpty());
    QVERIFY2(!afterWait.contains(name), qPrintable(afterWait.join(' ')));
    QVERIFY(afterWait.contains("db_vexa"));
}

void TestStore::serverRestartIsSurvived()
{
    if (!StoreEngineUnderTest::postgres())
        QSKIP("a database server only");
    addDeviceAndUsers(kSn, {});
    PgCluster &server = StoreEngineUnderTest::cluster();
    // The server is stopped under the open store.
    QVERIFY2(server.stop(), qPrintable(server.error()));
    // While it is down: a failure in words, and an import of nothing.
    m_db->resetStatus();
    {
        DbTransaction import;
        // Any of the three steps may fail; what counts is that nothing lands.
        QVERIFY(!(import.isActive() && m_db->insertEcg(kSn, {record<EcgRecord>(1, 1)}) &&
                  import.commit()));
    }
    QVERIFY(!m_db->status().isOk());
    // Either code counts as a lost server.
    QVERIFY2(m_db->status().code() == StoreStatus::ConnectionLost ||
                 m_db->status().code() == StoreStatus::Unreachable,
             qPrintable(m_db->status().text()));
    QVERIFY2(server.start(), qPrintable(server.error()));
    // Back: the next import lands, once.
    m_db->resetStatus();
    // A new transaction after the restart reaches the server again.
    DbTransaction import;
    QVERIFY(import.isActive());
    QVERIFY(m_db->insertEcg(kSn, {record<EcgRecord>(1, 1)}));
    QVERIFY(import.commit());
    QVERIFY(m_db->status().isOk());
    // Exactly one row, since the attempt made while the server was down left none.
    QCOMPARE(rows("tb_ecg"), 1);
    QVERIFY(m_db->deviceExists(kSn));
}

void TestStore::personsOfBothKindsStayApart()
{
    // A plain person whose name is another person's medical id on the same monitor: two
    // persons, each with their own records.
    UserFileRecord plainRecord;
    plainRecord.index = 1;
    // The plain person's name equals the spot-check person's medical id.
    qstrcpy(plainRecord.name, "MID-943090");
    ExtUserFileRecord spotRecord;
    spotRecord.index = 2;
    qstrcpy(spotRecord.medicalId, "MID-943090");
    qstrcpy(spotRecord.name, "Cleo");
    // And a plain name that begins as a spot-check key does.
    UserFileRecord hashRecord;
    hashRecord.index = 3;
    qstrcpy(hashRecord.name, "#id=MID-943090");
    const CheckUser plain = CheckUser::fromUserFile(plainRecord, kSn);
    const CheckUser spot = CheckUser::fromExtUserFile(spotRecord, kSn);
    const CheckUser hash = CheckUser::fromUserFile(hashRecord, kSn);
    // Plain persons are keyed by serial and name, and spot-check persons by serial, "#id=" and
    // medical id. A plain name starting with '#' gets one more '#', so the three keys never meet.
    QCOMPARE(plain.userid(), kSn + "MID-943090");
    QCOMPARE(spot.userid(), kSn + "#id=MID-943090");
    QCOMPARE(hash.userid(), kSn + "##id=MID-943090");
    // The plain persons and the spot-check person come in separate lists.
    addDeviceAndUsers(kSn, {plain, hash});
    QVERIFY(m_db->insertUsers(kSn, {spot}));
    QVERIFY(m_db->insertDaily(kSn, plain.userid(),
                              {record<DailyRecord>(1, 1), record<DailyRecord>(2, 1)}));
    QVERIFY(m_db->insertSpot(kSn, spot.userid(), {record<SpotRecord>(3, 1)}));
    QVERIFY(m_db->insertDaily(kSn, hash.userid(), {record<DailyRecord>(4, 1)}));

    // Three persons, none merged.
    QCOMPARE(rows("tb_user"), 3);
    // Each key reads back its own person.
    QCOMPARE(m_db->queryUser(kSn + "MID-943090").name(), QStringLiteral("MID-943090"));
    QCOMPARE(m_db->queryUser(kSn + "#id=MID-943090").name(), QStringLiteral("Cleo"));
    QCOMPARE(m_db->queryChecks(kSn, CheckType::Daily, plain.userid()).size(), 2);
    QCOMPARE(m_db->queryChecks(kSn, CheckType::Spot, spot.userid()).size(), 1);
    QCOMPARE(m_db->queryChecks(kSn, CheckType::Daily, hash.userid()).size(), 1);
    const QVector<DeviceUserEntry> spotPersons = m_db->listDeviceUsers(kSn, CheckType::Spot, 1);
    QCOMPARE(spotPersons.size(), 1);
    // The spot-check list shows the one person of that kind, labeled by medical id, with her one
    // record.
    QCOMPARE(spotPersons.first().label, QStringLiteral("MID-943090"));
    QCOMPARE(spotPersons.first().count, 1);
}

void TestStore::upgradeSeparatesPersonsThatShareAKey()
{
    // A store of version 2, written with plain SQL as that version kept it: the plain person
    // "MID-1" and the spot-check person of medical id "MID-1" share the row SNMID-1 (the
    // spot-check person's, written last); the spot-check person of medical id "MID-2" shares
    // SNMID-2 with a plain person written last; "#x" is a plain person, and "MID-3" a spot-check
    // person alone. Upgrading separates them and keeps every record with its own person.
    const QString sn = "UPG1";
    QVERIFY(m_db->insertDevice(device(sn.toLatin1())));
    QSqlQuery query(m_db->connection());
    // Rows as version 2 kept them, with keys of serial plus name or medical id and no '#'
    // prefixes.
    const QStringList statements = {
        "insert into tb_user (userid, medicalid, name, sex, birthday, age, height, weight, "
        "isXUser) values ('UPG1MID-1', 'MID-1', 'Cleo', 1, '', 40, 160, 600, 1), "
        "('UPG1MID-2', '', 'MID-2', 0, '19800101', 0, 170, 700, 0), "
        "('UPG1#x', '', '#x', 0, '19900101', 0, 180, 800, 0), "
        "('UPG1MID-3', 'MID-3', 'Dora', 1, '', 30, 150, 500, 1)",
        "insert into tb_devUser (sn, userid) values ('UPG1', 'UPG1MID-1'), "
        "('UPG1', 'UPG1MID-2'), ('UPG1', 'UPG1#x'), ('UPG1', 'UPG1MID-3')",
        "insert into tb_devCheck (flowid, sn, checkType) values ('20250101080000UPG1', 'UPG1', "
        "16), ('20250101090000UPG1', 'UPG1', 32), ('20250102080000UPG1', 'UPG1', 16), "
        "('20250102090000UPG1', 'UPG1', 32), ('20250103080000UPG1', 'UPG1', 8), "
        "('20250104090000UPG1', 'UPG1', 32)",
        "insert into tb_check (flowid, userid) values ('20250101080000UPG1', 'UPG1MID-1'), "
        "('20250101090000UPG1', 'UPG1MID-1'), ('20250102080000UPG1', 'UPG1MID-2'), "
        "('20250102090000UPG1', 'UPG1MID-2'), ('20250103080000UPG1', 'UPG1#x'), "
        "('20250104090000UPG1', 'UPG1MID-3')",
        "insert into tb_reportuser (flowid, userid, name) values "
        "('20250101090000UPG1', 'UPG1MID-1', 'Cleo C.')",
    };
    // Each statement must succeed; a failing statement's SQL is printed with its error.
    for (const QString &sql : statements)
        QVERIFY2(query.exec(sql), qPrintable(query.lastError().text() + "\n" + sql));
    // Back to version 2, and the store opened afresh.
    const bool postgres = StoreEngineUnderTest::postgres();
    QVERIFY(
        query.exec(postgres ? "update vexa_schema set version = 2" : "pragma user_version = 2"));
    // Releases the statement before the connection is closed.
    query.finish();
    m_db->closeDatabase();
    // Reopening upgrades the store from version 2 to 4.
    QVERIFY(m_db->openDatabase());
    QSqlQuery read(m_db->connection());
    QVERIFY(read.exec(postgres ? "select version from vexa_schema" : "pragma user_version"));
    QVERIFY(read.next());
    QCOMPARE(read.value(0).toInt(), 4);
    read.finish();
    // The values of one column, sorted by their bytes (the server's collation may not be).
    const auto sortedColumn = [&](const QString &table, const QString &expression) {
        QStringList values = column(table, expression, expression).split('|');
        QStringList rows;
        // The expression joins its fields with '|' and column() joins rows with '|', so the values
        // arrive as one flat list. The field count is the number of "||" halved plus one: six give
        // 4 for the tb_user expression. No value may contain '|'.
        const int fields = expression.count("||") / 2 + 1;
        for (int i = 0; i + fields <= values.size(); i += fields)
            rows << QStringList(values.mid(i, fields)).join('|');
        // QString's < compares code units, whatever the server's collation.
        std::sort(rows.begin(), rows.end());
        return rows.join('|');
    };

    // "#x" now sits under "##x" and the spot-check persons under "#id=" keys. The shared rows
    // UPG1MID-1 and UPG1MID-2 are now plain persons named MID-1 and MID-2 with empty medical ids.
    QCOMPARE(sortedColumn("tb_user", "userid || '|' || isXUser || '|' || medicalid || '|' || name"),
             QStringLiteral("UPG1##x|0||#x|UPG1#id=MID-1|1|MID-1|Cleo|UPG1#id=MID-2|1|MID-2|"
                            "|UPG1#id=MID-3|1|MID-3|Dora|UPG1MID-1|0||MID-1|UPG1MID-2|0||MID-2"));
    // The records of each shared key are divided between its plain and its spot-check person, and
    // Dora's and "#x"'s records follow their new keys.
    QCOMPARE(sortedColumn("tb_check", "flowid || '|' || userid"),
             QStringLiteral("20250101080000UPG1|UPG1MID-1|20250101090000UPG1|UPG1#id=MID-1|"
                            "20250102080000UPG1|UPG1MID-2|20250102090000UPG1|UPG1#id=MID-2|"
                            "20250103080000UPG1|UPG1##x|20250104090000UPG1|UPG1#id=MID-3"));
    // The links follow the new keys: six persons on the one monitor.
    QCOMPARE(sortedColumn("tb_devUser", "sn || '|' || userid"),
             QStringLiteral("UPG1|UPG1##x|UPG1|UPG1#id=MID-1|UPG1|UPG1#id=MID-2|"
                            "UPG1|UPG1#id=MID-3|UPG1|UPG1MID-1|UPG1|UPG1MID-2"));
    // The report user row moved to the spot-check key of MID-1.
    QCOMPARE(sortedColumn("tb_reportuser", "userid"), QStringLiteral("UPG1#id=MID-1"));
    // The upgrade to version 3 gave each of the four monitor persons a person of the
    // program's own under the keys of then; the new keys keep them: the spot-check persons
    // of MID-1 and MID-2 share the person of the row they shared, Dora's and "#x"'s follow.
    QCOMPARE(sortedColumn("tb_personlink as L join tb_person as P on P.personid = L.personid "
                          "where L.sn = 'UPG1'",
                          "L.sn || '|' || L.userid || '|' || P.name"),
             QStringLiteral("UPG1|UPG1##x|#x|UPG1|UPG1#id=MID-1|Cleo|UPG1|UPG1#id=MID-2|MID-2|"
                            "UPG1|UPG1#id=MID-3|Dora|UPG1|UPG1MID-1|Cleo|UPG1|UPG1MID-2|MID-2"));
    // Six links, four people.
    QCOMPARE(column("tb_personlink where sn = 'UPG1'", "count(distinct personid)", "1"),
             QStringLiteral("4"));
}

QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
