// The store on a database server (a private PostgreSQL cluster started for the run):
//  - imports 100,000 daily-check records of 100 persons of one device through DbOperator,
//    against the server's own COPY of the same rows (psql \copy, one transaction) into a
//    database with the same schema; prints the ratio (goal: at most 2);
//  - reads the record list of 20,000 records from the server, against the same read from
//    the SQLite file; prints the ratio.
#include "BenchTools.h"
#include "PgCluster.h"

#include "app/ConfigHelper.h"
#include "app/Resources.h"
#include "records/CheckType.h"
#include "store/DbOperator.h"
#include "store/DbTransaction.h"
#include "store/StoreLocation.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

const char kSn[] = "VXBENCH02";

struct Person
{
    CheckUser user;
    QVector<DailyRecord> records;
};

QVector<Person> makePersons(int persons, int perPerson)
{
    QVector<Person> result(persons);
    const QDateTime start(QDate(2016, 1, 1), QTime(8, 0, 0));
    int n = 0;
    for (int p = 0; p < persons; ++p) {
        CheckUser &user = result[p].user;
        user.setName(QStringLiteral("Person %1").arg(p));
        user.setUserid(QLatin1String(kSn) + user.name());
        user.setSex(p % 2);
        user.setBirthday(QDate(1950 + p % 50, 1 + p % 12, 1 + p % 28));
        user.setIsEmpty(false);
        for (int i = 0; i < perPerson; ++i, ++n) {
            DailyRecord r;
            r.recordTime = RecordTime::fromDateTime(start.addSecs(qint64(n) * 60));
            r.HR = static_cast<quint16>(55 + n % 60);
            r.ECGFace = static_cast<qint8>(n % 3);
            r.SpO2 = static_cast<qint8>(90 + n % 10);
            r.PI = static_cast<qint8>(n % 20);
            r.SpO2Face = static_cast<qint8>(n % 2);
            r.BPFlag = static_cast<quint8>(n % 4);
            r.BP = static_cast<quint8>(n % 200);
            r.BPIFace = static_cast<qint8>(n % 3);
            r.voice = static_cast<qint8>(n % 2);
            result[p].records.append(r);
        }
    }
    return result;
}

DeviceFileBlock device()
{
    DeviceFileBlock block;
    block.hwMajor = 1;
    block.setSerialNumber(kSn);
    return block;
}

// Opens the store at server (the data directory's file when empty) and imports persons.
bool import(const QString &server, const QVector<Person> &persons)
{
    DbOperator *db = DbOperator::instance();
    db->closeDatabase();
    StoreLocation::setServer(server);
    if (!db->openDatabase())
        return false;
    DbTransaction transaction(db);
    bool ok = db->insertDevice(device());
    QVector<CheckUser> users;
    for (const Person &p : persons)
        users.append(p.user);
    ok = ok && db->insertUsers(kSn, users);
    for (const Person &p : persons)
        ok = ok && db->insertDaily(kSn, p.user.userid(), p.records);
    return ok && transaction.commit();
}

// The same rows as CSV files for COPY.
void writeCsv(const QString &dir, const QVector<Person> &persons)
{
    QFile daily(dir + "/daily.csv"), devCheck(dir + "/devcheck.csv"), check(dir + "/check.csv");
    daily.open(QIODevice::WriteOnly);
    devCheck.open(QIODevice::WriteOnly);
    check.open(QIODevice::WriteOnly);
    QTextStream d(&daily), dc(&devCheck), c(&check);
    for (const Person &p : persons) {
        for (const DailyRecord &r : p.records) {
            const QString time = r.recordTime.toText();
            const QString flowid = time + QLatin1String(kSn);
            d << flowid << ',' << time << ',' << r.HR << ',' << r.ECGFace << ',' << r.SpO2 << ','
              << r.PI << ',' << r.SpO2Face << ',' << r.BPFlag << ',' << r.BP << ',' << r.BPIFace
              << ',' << r.voice << '\n';
            dc << flowid << ',' << kSn << ',' << int(CheckType::Daily) << '\n';
            c << flowid << ',' << p.user.userid() << '\n';
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    vexa::initCoreResources();
    QTextStream out(stdout);
    QTemporaryDir dir;
    ConfigHelper::instance()->setDataDirOverride(dir.path());
    PgCluster server;
    if (!server.start()) {
        out << "no PostgreSQL server: " << server.error() << '\n';
        return 1;
    }
    const QVector<Person> persons = makePersons(100, 1000);
    writeCsv(dir.path(), persons);
    for (int round = 1; round <= 2; ++round) {
        const QString name = QStringLiteral("bench_import_%1").arg(round);
        const QString copyName = QStringLiteral("bench_copy_%1").arg(round);
        server.createDatabase(name);
        server.createDatabase(copyName);
        // The same schema for COPY, made by the program itself.
        DbOperator::instance()->closeDatabase();
        StoreLocation::setServer(server.uri(copyName));
        DbOperator::instance()->openDatabase();
        DbOperator::instance()->closeDatabase();
        bool ok = true;
        const double store = bench::timeMs([&] { ok = import(server.uri(name), persons); });
        DbOperator::instance()->closeDatabase();
        const QString copySql =
            QStringLiteral("begin; \\copy tb_dailycheck (flowid, checktime, HR, ECGFace, SpO2, "
                           "PI, SpO2Face, BPFlag, BP, BPIFace, voice) from '%1/daily.csv' csv\n"
                           "\\copy tb_devcheck (flowid, sn, checkType) from '%1/devcheck.csv' "
                           "csv\n\\copy tb_check (flowid, userid) from '%1/check.csv' csv\n"
                           "commit;")
                .arg(dir.path());
        QFile script(dir.path() + "/copy.sql");
        script.open(QIODevice::WriteOnly);
        script.write(copySql.toUtf8());
        script.close();
        const double copy = bench::timeMs([&] {
            QProcess psql;
            psql.start("psql", {"-X", "-q", "-v", "ON_ERROR_STOP=1", "-h", server.socketDir(), "-U",
                                PgCluster::superuser(), "-d", copyName, "-f", script.fileName()});
            ok = ok && psql.waitForFinished(600000) && psql.exitCode() == 0;
        });
        out << QStringLiteral("round %1: import of 100000 records on the server %2 ms, COPY "
                              "%3 ms, ratio %4%5\n")
                   .arg(round)
                   .arg(store, 0, 'f', 0)
                   .arg(copy, 0, 'f', 0)
                   .arg(store / copy, 0, 'f', 2)
                   .arg(ok ? QString() : QStringLiteral(" (FAILED)"));
        out.flush();
    }

    // The record list of 20,000 records: server against the SQLite file.
    const QVector<Person> list = makePersons(20, 1000);
    server.createDatabase("bench_list");
    const bool listed = import(server.uri("bench_list"), list) && import(QString(), list);
    for (int round = 1; round <= 2; ++round) {
        int rowsServer = 0;
        int rowsFile = 0;
        DbOperator *db = DbOperator::instance();
        db->closeDatabase();
        StoreLocation::setServer(server.uri("bench_list"));
        db->openDatabase();
        const double onServer = bench::timeMs(
            [&] { rowsServer = db->queryChecks(kSn, CheckType::Daily, QString()).size(); });
        db->closeDatabase();
        StoreLocation::setServer(QString());
        db->openDatabase();
        const double inFile = bench::timeMs(
            [&] { rowsFile = db->queryChecks(kSn, CheckType::Daily, QString()).size(); });
        out << QStringLiteral("round %1: record list of %2 records from the server %3 ms, "
                              "from SQLite (%4 records) %5 ms, ratio %6%7\n")
                   .arg(round)
                   .arg(rowsServer)
                   .arg(onServer, 0, 'f', 1)
                   .arg(rowsFile)
                   .arg(inFile, 0, 'f', 1)
                   .arg(onServer / inFile, 0, 'f', 2)
                   .arg(listed ? QString() : QStringLiteral(" (import FAILED)"));
        out.flush();
    }
    DbOperator::instance()->closeDatabase();
    return 0;
}
