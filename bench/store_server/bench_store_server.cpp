// The store on a database server (a private PostgreSQL cluster started for the run):
//  - imports 100,000 daily-check records of 100 persons of one device through DbOperator,
//    against the server's own COPY of the same rows (the device, person and link rows too)
//    into a database with the same schema, made by the program; both on an open connection,
//    timed from the transaction's start to its commit; prints the ratio per round and the
//    median of the rounds (goal: at most 2), and checks that both databases hold the same rows;
//  - reads the record list of 20,000 records from the server, against the same read from
//    the SQLite file; prints the ratio per round and the median;
//  - copies a data directory of 100,000 records and a file of each (store copy) onto an empty
//    server's store, and then a second time, which adds nothing; prints the second copy's
//    time as a ratio of the first (goal: at most 0.1).
// Rounds alternate which of the two goes first, so a busy machine weighs on both alike.
#include "BenchTools.h"
#include "DailyImport.h"
#include "PgCluster.h"

#include "base/ConfigHelper.h"
#include "base/Resources.h"
#include "records/CheckType.h"
#include "store/DbOperator.h"
#include "store/DbTransaction.h"
#include "store/StoreCopy.h"
#include "store/StoreLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <libpq-fe.h>

#include <vector>

namespace {

const char kSn[] = "VXBENCH02";
const int kRounds = 5;

bool openStore(const QString &server)
{
    DbOperator *db = DbOperator::instance();
    db->closeDatabase();
    StoreLocation::setServer(server);
    return db->openDatabase();
}

// Imports persons into the open store in one transaction, as a download's import does.
bool import(const QVector<bench::Person> &persons)
{
    DbOperator *db = DbOperator::instance();
    DbTransaction transaction(db);
    bool ok = db->insertDevice(bench::device(kSn));
    QVector<CheckUser> users;
    for (const bench::Person &p : persons)
        users.append(p.user);
    ok = ok && db->insertUsers(kSn, users);
    for (const bench::Person &p : persons)
        ok = ok && db->insertDaily(kSn, p.user.userid(), p.records);
    return ok && transaction.commit();
}

struct CopyTable
{
    QByteArray statement;
    QByteArray rows; // COPY's text format
};

// The rows an import of persons stores, table by table, as COPY takes them.
std::vector<CopyTable> copyTables(const QVector<bench::Person> &persons)
{
    const DeviceFileBlock block = bench::device(kSn);
    CopyTable deviceRow{"copy tb_device (sn, hwMajor, hwMinor, bootloaderVer, lockBit, "
                        "hardwareVer, appVer, languageVer, agreementVer, dispname) from stdin",
                        {}};
    QTextStream(&deviceRow.rows) << kSn << '\t' << block.hwMajor << '\t' << block.hwMinor << '\t'
                                 << block.bootloaderVer << '\t' << block.lockBit << '\t'
                                 << block.hardwareVer << '\t' << block.appVer << '\t'
                                 << block.languageVer << '\t' << block.agreementVer << '\t' << kSn
                                 << '\n';
    CopyTable users{"copy tb_user (userid, name, sex, birthday, age, height, weight, isXUser, "
                    "medicalid) from stdin",
                    {}};
    CopyTable links{"copy tb_devUser (sn, userid) from stdin", {}};
    CopyTable daily{"copy tb_dailycheck (flowid, checktime, HR, ECGFace, SpO2, PI, SpO2Face, "
                    "BPFlag, BP, BPIFace, voice) from stdin",
                    {}};
    CopyTable devCheck{"copy tb_devCheck (flowid, sn, checkType) from stdin", {}};
    CopyTable check{"copy tb_check (flowid, userid) from stdin", {}};
    QTextStream u(&users.rows), l(&links.rows), d(&daily.rows), dc(&devCheck.rows), c(&check.rows);
    for (const bench::Person &p : persons) {
        const CheckUser &user = p.user;
        u << user.userid() << '\t' << user.name() << '\t' << user.sex() << '\t'
          << user.birthday().toString(QStringLiteral("yyyyMMdd")) << '\t' << user.age() << '\t'
          << user.height() << '\t' << user.weight() << '\t' << user.isXUser() << '\t'
          << user.medicalid() << '\n';
        l << kSn << '\t' << user.userid() << '\n';
        for (const DailyRecord &r : p.records) {
            const QString time = r.recordTime.toText();
            const QString flowid = time + QLatin1String(kSn);
            d << flowid << '\t' << time << '\t' << r.HR << '\t' << r.ECGFace << '\t' << r.SpO2
              << '\t' << r.PI << '\t' << r.SpO2Face << '\t' << r.BPFlag << '\t' << r.BP << '\t'
              << r.BPIFace << '\t' << r.voice << '\n';
            dc << flowid << '\t' << kSn << '\t' << int(CheckType::Daily) << '\n';
            c << flowid << '\t' << user.userid() << '\n';
        }
    }
    u.flush();
    l.flush();
    d.flush();
    dc.flush();
    c.flush();
    return {deviceRow, users, links, daily, devCheck, check};
}

bool exec(PGconn *conn, const char *sql)
{
    PGresult *result = PQexec(conn, sql);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    return ok;
}

// The server's own COPY of tables, in one transaction.
bool copy(PGconn *conn, const std::vector<CopyTable> &tables)
{
    bool ok = exec(conn, "begin");
    for (const CopyTable &table : tables) {
        PGresult *result = PQexec(conn, table.statement.constData());
        ok = ok && PQresultStatus(result) == PGRES_COPY_IN;
        PQclear(result);
        if (!ok)
            break;
        ok = PQputCopyData(conn, table.rows.constData(), int(table.rows.size())) == 1 &&
             PQputCopyEnd(conn, nullptr) == 1;
        while ((result = PQgetResult(conn))) {
            ok = ok && PQresultStatus(result) == PGRES_COMMAND_OK;
            PQclear(result);
        }
    }
    return exec(conn, ok ? "commit" : "rollback") && ok;
}

// A digest of every stored row of the tables an import writes (the device's insertion
// counter aside).
QString contents(PGconn *conn)
{
    const char *const tables[] = {
        "select sn, hwMajor, hwMinor, bootloaderVer, lockBit, hardwareVer, appVer, languageVer, "
        "agreementVer, dispname from tb_device",
        "select * from tb_user",
        "select * from tb_devUser",
        "select * from tb_dailycheck",
        "select * from tb_devCheck",
        "select * from tb_check"};
    QString digest;
    for (const char *table : tables) {
        const QByteArray sql = QByteArray("select count(*) || ' ' || md5(coalesce(string_agg("
                                          "t::text, E'\\n' order by t::text), '')) from (") +
                               table + ") t";
        PGresult *result = PQexec(conn, sql.constData());
        digest += PQresultStatus(result) == PGRES_TUPLES_OK
                      ? QString::fromUtf8(PQgetvalue(result, 0, 0))
                      : QStringLiteral("(failed)");
        digest += QLatin1Char(' ');
        PQclear(result);
    }
    return digest;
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
    const QVector<bench::Person> persons = bench::makePersons(kSn, 100, 1000);
    const std::vector<CopyTable> tables = copyTables(persons);
    bool allOk = true;
    std::vector<double> importRatios;
    for (int round = 1; round <= kRounds; ++round) {
        const QString name = QStringLiteral("bench_import_%1").arg(round);
        const QString copyName = QStringLiteral("bench_copy_%1").arg(round);
        server.createDatabase(name);
        server.createDatabase(copyName);
        // The same schema for COPY, made by the program itself.
        bool ok = openStore(server.uri(copyName));
        DbOperator::instance()->closeDatabase();
        PGconn *conn = PQconnectdb(server.uri(copyName).toUtf8().constData());
        ok = ok && PQstatus(conn) == CONNECTION_OK;
        double store = 0;
        double copied = 0;
        const auto runImport = [&] {
            ok = openStore(server.uri(name)) && ok;
            store = bench::timeMs([&] { ok = import(persons) && ok; });
            PGconn *stored = PQconnectdb(server.uri(name).toUtf8().constData());
            const QString imported = contents(stored);
            PQfinish(stored);
            DbOperator::instance()->closeDatabase();
            return imported;
        };
        const auto runCopy = [&] {
            copied = bench::timeMs([&] { ok = ok && copy(conn, tables); });
            return contents(conn);
        };
        QString imported;
        QString baseline;
        if (round % 2) {
            imported = runImport();
            baseline = runCopy();
        } else {
            baseline = runCopy();
            imported = runImport();
        }
        PQfinish(conn);
        const bool same = imported == baseline;
        allOk = allOk && ok && same;
        importRatios.push_back(store / copied);
        out << QStringLiteral("round %1: import of 100000 records on the server %2 ms, COPY "
                              "%3 ms, ratio %4%5%6\n")
                   .arg(round)
                   .arg(store, 0, 'f', 0)
                   .arg(copied, 0, 'f', 0)
                   .arg(store / copied, 0, 'f', 2)
                   .arg(ok ? QString() : QStringLiteral(" (FAILED)"))
                   .arg(same ? QString()
                             : QStringLiteral(" (rows differ: %1/ %2)").arg(imported, baseline));
        out.flush();
    }
    out << QStringLiteral("import on the server against COPY, median of %1 rounds: ratio %2\n")
               .arg(kRounds)
               .arg(bench::median(importRatios), 0, 'f', 2);

    // The record list of 20,000 records: server against the SQLite file.
    const QVector<bench::Person> list = bench::makePersons(kSn, 20, 1000);
    server.createDatabase("bench_list");
    const bool listed =
        openStore(server.uri("bench_list")) && import(list) && openStore(QString()) && import(list);
    allOk = allOk && listed;
    std::vector<double> listRatios;
    for (int round = 1; round <= kRounds; ++round) {
        int rowsServer = 0;
        int rowsFile = 0;
        DbOperator *db = DbOperator::instance();
        openStore(server.uri("bench_list"));
        const double onServer = bench::timeMs(
            [&] { rowsServer = db->queryChecks(kSn, CheckType::Daily, QString()).size(); });
        openStore(QString());
        const double inFile = bench::timeMs(
            [&] { rowsFile = db->queryChecks(kSn, CheckType::Daily, QString()).size(); });
        listRatios.push_back(onServer / inFile);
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
    out << QStringLiteral("record list on the server against SQLite, median of %1 rounds: "
                          "ratio %2\n")
               .arg(kRounds)
               .arg(bench::median(listRatios), 0, 'f', 2);

    // store copy of a data directory: 100,000 records with a 2 KiB wave file each.
    QTemporaryDir copyDir;
    ConfigHelper::instance()->setDataDirOverride(copyDir.path());
    bool copied = openStore(QString()) && import(persons);
    const QString folder =
        copyDir.path() + QLatin1Char('/') + QLatin1String(kSn) + QLatin1Char('/');
    copied = copied && QDir().mkpath(folder);
    QByteArray wave(2048, '\0');
    for (const bench::Person &p : persons) {
        for (const DailyRecord &r : p.records) {
            for (int i = 0; i < wave.size(); ++i)
                wave[i] = char((i * 31 + r.HR * 7 + r.recordTime.minute) & 0xFF);
            QFile file(folder + r.recordTime.toText());
            copied = copied && file.open(QIODevice::WriteOnly) && file.write(wave) == wave.size();
        }
    }
    server.createDatabase("bench_storecopy");
    const QString target = server.uri("bench_storecopy");
    StoreCopy first(target);
    StoreCopy second(target);
    const double firstMs = bench::timeMs([&] { copied = first.run() && copied; });
    const double secondMs = bench::timeMs([&] { copied = second.run() && copied; });
    const StoreCopy::Table files = second.tables().value(QStringLiteral("tb_recordfile"));
    copied = copied && files.local == 100000 && files.added == 0 && files.server == 100000;
    allOk = allOk && copied;
    out << QStringLiteral("store copy of 100000 records and their files: first %1 ms, second "
                          "(adds nothing) %2 ms, ratio %3%4\n")
               .arg(firstMs, 0, 'f', 0)
               .arg(secondMs, 0, 'f', 0)
               .arg(secondMs / firstMs, 0, 'f', 3)
               .arg(copied ? QString()
                           : QStringLiteral(" (FAILED: %1%2)").arg(first.error(), second.error()));
    DbOperator::instance()->closeDatabase();
    return allOk ? 0 : 1;
}
