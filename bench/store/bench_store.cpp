// Imports 100,000 daily-check records of 100 persons of one device through DbOperator and
// the same rows through the raw sqlite3 C API (one prepared statement per table, one
// transaction), each into a fresh database with the same schema; prints the ratio.
#include "../support/DailyImport.h"

#include "base/ConfigHelper.h"
#include "base/Resources.h"
#include "records/CheckType.h"
#include "store/DbOperator.h"
#include "store/DbTransaction.h"
#include "store/SchemaScript.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <sqlite3.h>

namespace {

// 100 persons with 1,000 records each give the 100,000 rows that viaStore checks with countChecks.
const int kPersons = 100;
const int kPerPerson = 1000;
const char kSn[] = "VXBENCH01";

// Times only the daily-record import through DbOperator: the singleton is closed first because the
// previous round left it open on another folder, then pointed at dir through the data-directory
// override; the device and the users are inserted before the timer starts.
double viaStore(const QString &dir, const QVector<bench::Person> &persons)
{
    DbOperator *db = DbOperator::instance();
    db->closeDatabase();
    ConfigHelper::instance()->setDataDirOverride(dir);
    if (!db->openDatabase() || !db->insertDevice(bench::device(kSn)))
        qFatal("cannot open the store in %s", qPrintable(dir));
    QVector<CheckUser> users;
    for (const bench::Person &p : persons)
        users.append(p.user);
    db->insertUsers(QLatin1String(kSn), users);

    QElapsedTimer timer;
    timer.start();
    // One transaction around every insertDaily call, as the raw path below uses one begin/commit;
    // it is committed explicitly and the failure is fatal.
    DbTransaction import(db);
    for (const bench::Person &p : persons) {
        if (!db->insertDaily(QLatin1String(kSn), p.user.userid(), p.records))
            qFatal("insertDaily failed");
    }
    if (!import.commit())
        qFatal("commit failed");
    // The time is taken before countChecks, so the row check is not part of the measurement.
    const double ms = timer.nsecsElapsed() / 1e6;
    if (db->countChecks(QLatin1String(kSn), CheckType::Daily) != kPersons * kPerPerson)
        qFatal("rows missing");
    return ms;
}

// SQLITE_DONE and SQLITE_ROW are accepted as well, so step results can pass through the same
// check; any other code stops the program with sqlite's message.
void check(int rc, sqlite3 *db, const char *what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        qFatal("%s: %s", what, sqlite3_errmsg(db));
}

// The same import without DbOperator: a database file in dir with the schema from the same script,
// and, per record, one row in each of tb_dailycheck, tb_devCheck and tb_check.
double viaSqlite(const QString &dir, const QVector<bench::Person> &persons)
{
    sqlite3 *db = nullptr;
    const QByteArray path = QFile::encodeName(dir + QStringLiteral("/db_vexa.db"));
    check(sqlite3_open(path.constData(), &db), db, "open");
    sqlite3_busy_timeout(db, 10000);
    QFile script(SchemaScript::resourcePath());
    script.open(QIODevice::ReadOnly);
    const QStringList statements = SchemaScript::statements(QString::fromUtf8(script.readAll()));
    // The schema statements' results are not checked.
    for (const QString &statement : statements)
        sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, nullptr);
    const QByteArray sn(kSn);
    check(sqlite3_exec(db,
                       "insert into tb_device (sn, hwMajor, dispname) values "
                       "('VXBENCH01', 1, 'VXBENCH01')",
                       nullptr, nullptr, nullptr),
          db, "device");

    QElapsedTimer timer;
    timer.start();
    // "begin immediate" takes the write lock at once, so the timed loop runs inside a single write
    // transaction.
    check(sqlite3_exec(db, "begin immediate", nullptr, nullptr, nullptr), db, "begin");
    sqlite3_stmt *daily = nullptr;
    sqlite3_stmt *devCheck = nullptr;
    sqlite3_stmt *owner = nullptr;
    // Each statement is prepared once and reused for every record; "insert or replace" means a
    // second record with the same flowid overwrites the first.
    check(sqlite3_prepare_v2(db,
                             "insert or replace into tb_dailycheck (flowid, checktime, HR, "
                             "ECGFace, SpO2, PI, SpO2Face, BPFlag, BP, BPIFace, voice) values "
                             "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                             -1, &daily, nullptr),
          db, "prepare daily");
    check(sqlite3_prepare_v2(db,
                             "insert or replace into tb_devCheck (flowid, sn, checkType) "
                             "values (?, ?, ?)",
                             -1, &devCheck, nullptr),
          db, "prepare devCheck");
    check(sqlite3_prepare_v2(db, "insert or replace into tb_check (flowid, userid) values (?, ?)",
                             -1, &owner, nullptr),
          db, "prepare check");
    for (const bench::Person &p : persons) {
        const QByteArray userid = p.user.userid().toUtf8();
        for (const DailyRecord &r : p.records) {
            // checktime has 14 digits, year to second; the flowid appends the serial, e.g.
            // 2024-01-01 08:30:05 gives "20240101083005VXBENCH01", so two records in the same
            // second share one row.
            char checktime[32];
            std::snprintf(checktime, sizeof(checktime), "%04d%02d%02d%02d%02d%02d",
                          int(r.recordTime.year), int(r.recordTime.month), int(r.recordTime.day),
                          int(r.recordTime.hour), int(r.recordTime.minute),
                          int(r.recordTime.second));
            char flowid[64];
            std::snprintf(flowid, sizeof(flowid), "%s%s", checktime, kSn);
            // SQLITE_STATIC binds the buffers without copying them, so flowid and checktime must
            // stay unchanged until the step below; they are rewritten only in the next iteration.
            sqlite3_bind_text(daily, 1, flowid, -1, SQLITE_STATIC);
            sqlite3_bind_text(daily, 2, checktime, -1, SQLITE_STATIC);
            // The order follows the statement's columns 3 to 11, from HR to voice.
            const int values[] = {r.HR,     r.ECGFace, r.SpO2,    r.PI,   r.SpO2Face,
                                  r.BPFlag, r.BP,      r.BPIFace, r.voice};
            for (int i = 0; i < 9; ++i)
                sqlite3_bind_int(daily, 3 + i, values[i]);
            check(sqlite3_step(daily), db, "step daily");
            // Each statement is reset after its step so it can run again with the next record's
            // bindings.
            sqlite3_reset(daily);
            sqlite3_bind_text(devCheck, 1, flowid, -1, SQLITE_STATIC);
            sqlite3_bind_text(devCheck, 2, sn.constData(), sn.size(), SQLITE_STATIC);
            sqlite3_bind_int(devCheck, 3, CheckType::Daily);
            check(sqlite3_step(devCheck), db, "step devCheck");
            sqlite3_reset(devCheck);
            sqlite3_bind_text(owner, 1, flowid, -1, SQLITE_STATIC);
            sqlite3_bind_text(owner, 2, userid.constData(), userid.size(), SQLITE_STATIC);
            check(sqlite3_step(owner), db, "step check");
            sqlite3_reset(owner);
        }
    }
    // The statements are finalized before the commit; the timer stops only after the commit, so
    // the write to disk is counted.
    sqlite3_finalize(daily);
    sqlite3_finalize(devCheck);
    sqlite3_finalize(owner);
    check(sqlite3_exec(db, "commit", nullptr, nullptr, nullptr), db, "commit");
    const double ms = timer.nsecsElapsed() / 1e6;
    sqlite3_close(db);
    return ms;
}

} // namespace

// The persons are generated once and fed to both paths; each round uses fresh folders and runs the
// raw path before the store.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    vexa::initCoreResources();
    QTemporaryDir tmp;
    const QVector<bench::Person> persons = bench::makePersons(kSn, kPersons, kPerPerson);
    const int rounds = 3;
    // The final ratio uses the fastest of the 3 rounds on each side; 1e300 makes the first round's
    // times the starting minimum.
    double bestStore = 1e300;
    double bestRaw = 1e300;
    QTextStream out(stdout);
    for (int round = 0; round < rounds; ++round) {
        const QString storeDir = tmp.filePath(QStringLiteral("store%1").arg(round));
        const QString rawDir = tmp.filePath(QStringLiteral("raw%1").arg(round));
        QDir().mkpath(storeDir);
        QDir().mkpath(rawDir);
        const double raw = viaSqlite(rawDir, persons);
        const double store = viaStore(storeDir, persons);
        out << QStringLiteral("round %1: DbOperator %2 ms, sqlite3 C API %3 ms, ratio %4\n")
                   .arg(round + 1)
                   .arg(store, 0, 'f', 1)
                   .arg(raw, 0, 'f', 1)
                   .arg(store / raw, 0, 'f', 2);
        out.flush();
        bestStore = qMin(bestStore, store);
        bestRaw = qMin(bestRaw, raw);
    }
    // The store is closed so its database file is released before the temporary folder is removed
    // at exit.
    DbOperator::instance()->closeDatabase();
    out << QStringLiteral("import of %1 daily checks (%2 persons): DbOperator %3 ms, "
                          "sqlite3 C API %4 ms, ratio %5 (goal <= 1.5)\n")
               .arg(kPersons * kPerPerson)
               .arg(kPersons)
               .arg(bestStore, 0, 'f', 1)
               .arg(bestRaw, 0, 'f', 1)
               .arg(bestStore / bestRaw, 0, 'f', 2);
    return 0;
}
