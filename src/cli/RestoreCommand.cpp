/*
 * Implements restore. It takes one archive file and an optional --data-dir and passes both to
 * StoreBackup::restore, which fills in the counts of records and files restored. A failure is
 * reported with restore's error as "nothing was restored".
 */
#include "cli/RestoreCommand.h"

#include "base/ConfigHelper.h"
#include "base/OwnerOnly.h"
#include "store/StoreBackup.h"

#include <QDir>
#include <QMap>
#include <QTextStream>

QString RestoreCommand::summary() const
{
    return QStringLiteral("check a backup archive whole, then restore it into an empty data "
                          "directory");
}

int RestoreCommand::run(const QStringList &args)
{
    QMap<QString, QString> options;
    QStringList positional;
    QString error;
    if (!parseOptions(args, {QStringLiteral("--data-dir")}, &options, &positional, &error))
        return usageError(error);
    if (!hasOneFile(positional, &error))
        return usageError(error);
    // A relative --data-dir is made absolute against the working directory, so the printed path is
    // absolute. Without the option the configured data directory is used.
    const QString dataDir = options.contains(QStringLiteral("--data-dir"))
                                ? QDir(options.value(QStringLiteral("--data-dir"))).absolutePath()
                                : ConfigHelper::instance()->dataDir();
    StoreBackup::Restored restored;
    if (!StoreBackup::restore(positional.first(), dataDir, {}, &restored, &error))
        return fail(QStringLiteral("nothing was restored: %1").arg(error));
    // The nouns follow the count: "1 record", but "0 records" and "2 records".
    out() << "restored " << restored.records << (restored.records == 1 ? " record" : " records")
          << " and " << restored.files << (restored.files == 1 ? " file" : " files") << " into "
          << dataDir << '\n';
    out().flush();
    return Success;
}
