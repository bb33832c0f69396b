// A backup and a restore of a data directory with 100,000 records (daily checks of 100
// persons) and 30,000 record files of 4 KiB, through StoreBackup, against tar of the same
// data directory (tar -cf, tar -xf) in the same run; prints both ratios.
#include "../support/DailyImport.h"

#include "base/ConfigHelper.h"
#include "base/Resources.h"
#include "store/DbOperator.h"
#include "store/DbTransaction.h"
#include "store/StoreBackup.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// 100 persons times 1000 records make the 100,000 records that the restore check below expects.
const int kPersons = 100;
const int kPerPerson = 1000;
// Only the first 30,000 records get a file; the writing loop stops at this count.
const int kFiles = 30000;
const char kSn[] = "VXBENCH01";

// Returns the wall milliseconds of one tar run, process start included. Any failure ends the
// program through qFatal, so a returned time always comes from a successful run.
double timeTar(const QStringList &args)
{
    QElapsedTimer timer;
    timer.start();
    QProcess tar;
    tar.start(QStringLiteral("tar"), args);
    if (!tar.waitForFinished(-1) || tar.exitCode() != 0)
        qFatal("tar failed: %s", tar.readAllStandardError().constData());
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    vexa::initCoreResources();
    QTemporaryDir root;
    const QString data = root.filePath(QStringLiteral("data"));
    QDir().mkpath(data);
    ConfigHelper::instance()->setDataDirOverride(data);
    DbOperator *db = DbOperator::instance();
    // The device row goes in first, because users and records are then inserted under its serial.
    if (!db->openDatabase() || !db->insertDevice(bench::device(kSn)))
        qFatal("cannot open the store");
    const QVector<bench::Person> persons = bench::makePersons(kSn, kPersons, kPerPerson);
    QVector<CheckUser> users;
    for (const bench::Person &p : persons)
        users.append(p.user);
    db->insertUsers(QLatin1String(kSn), users);
    {
        // All 100,000 records go in as one transaction; a failed commit aborts the benchmark.
        DbTransaction import(db);
        for (const bench::Person &p : persons)
            db->insertDaily(QLatin1String(kSn), p.user.userid(), p.records);
        if (!import.commit())
            qFatal("import failed");
    }
    const QString folder = data + QLatin1Char('/') + QLatin1String(kSn) + QLatin1Char('/');
    QDir().mkpath(folder);
    QByteArray bytes(4096, Qt::Uninitialized);
    int written = 0;
    for (const bench::Person &p : persons) {
        for (const DailyRecord &r : p.records) {
            // The break leaves only the inner loop. Each later inner loop breaks at once, so
            // exactly kFiles files are written.
            if (written == kFiles)
                break;
            // The content depends on the file index: file 1 starts with bytes 31, 38, 45, so no
            // two files are the same.
            for (int i = 0; i < bytes.size(); ++i)
                bytes[i] = char((written * 31 + i * 7) & 0xff);
            QFile file(folder + r.recordTime.toText());
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                qFatal("cannot write the record files");
            ++written;
        }
    }
    // Closed before either archive is made, so tar and StoreBackup read the same files on disk.
    db->closeDatabase();

    const QString archive = root.filePath(QStringLiteral("backup.tar"));
    const QString tarArchive = root.filePath(QStringLiteral("plain.tar"));
    // "-C data ." stores the entries relative to the data directory, the same tree that
    // StoreBackup writes.
    const double tarMs = timeTar(
        {QStringLiteral("-cf"), tarArchive, QStringLiteral("-C"), data, QStringLiteral(".")});
    QElapsedTimer timer;
    timer.start();
    QString error;
    if (!StoreBackup::write(data, archive, {}, {}, &error))
        qFatal("backup failed: %s", qPrintable(error));
    const double backupMs = timer.nsecsElapsed() / 1e6;

    const QString untarred = root.filePath(QStringLiteral("untarred"));
    QDir().mkpath(untarred);
    // tar unpacks into an empty directory, like the restore into "restored" below.
    const double untarMs =
        timeTar({QStringLiteral("-xf"), tarArchive, QStringLiteral("-C"), untarred});
    timer.restart();
    StoreBackup::Restored restored;
    if (!StoreBackup::restore(archive, root.filePath(QStringLiteral("restored")), {}, &restored,
                              &error))
        qFatal("restore failed: %s", qPrintable(error));
    const double restoreMs = timer.nsecsElapsed() / 1e6;
    // The restore is checked against the counts written, so a fast but incomplete restore fails
    // instead of printing a ratio.
    if (restored.records != kPersons * kPerPerson || restored.files != kFiles)
        qFatal("restored %d records and %d files", restored.records, restored.files);

    std::printf("backup of %d records and %d files: %.0f ms, tar -cf %.0f ms, ratio %.2f "
                "(goal <= 1.5)\n",
                kPersons * kPerPerson, kFiles, backupMs, tarMs, backupMs / tarMs);
    std::printf("restore: %.0f ms, tar -xf %.0f ms, ratio %.2f (goal <= 2)\n", restoreMs, untarMs,
                restoreMs / untarMs);
    return 0;
}
