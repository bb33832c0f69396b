/*
 * Implements the backup command. It requires exactly one FILE argument and refuses when the
 * records live on a database server. It then writes the archive of the data directory through
 * StoreBackup::write, with the configured temperature unit, distance unit and language, and names
 * the written file on stdout. Errors leave through usageError or fail, so the exit status follows
 * CliCommand::Status.
 */
#include "cli/BackupCommand.h"

#include "base/ConfigHelper.h"
#include "store/StoreBackup.h"
#include "store/StoreLocation.h"

#include <QMap>
#include <QTextStream>

QString BackupCommand::summary() const
{
    return QStringLiteral("a backup archive (tar) of the store, the record files, the units "
                          "and language, with a manifest of SHA-256 sums");
}

int BackupCommand::run(const QStringList &args)
{
    QMap<QString, QString> options;
    QStringList positional;
    QString error;
    // The empty name list accepts no options: any --option is an unknown-option usage error.
    if (!parseOptions(args, {}, &options, &positional, &error))
        return usageError(error);
    if (!hasOneFile(positional, &error))
        return usageError(error);
    // A configured server means the records are not in the data directory, so there is nothing
    // here to archive.
    if (!StoreLocation::server().isEmpty())
        return fail(QStringLiteral("the records are on a database server; back it up with the "
                                   "server's tools, or copy it into a data directory first"));
    const ConfigHelper *config = ConfigHelper::instance();
    StoreBackup::Settings settings;
    settings.celsius = config->tempUnit();
    settings.metric = config->distanceUnit();
    settings.language = config->language();
    if (!StoreBackup::write(config->dataDir(), positional.first(), settings, {}, &error))
        return fail(QStringLiteral("no backup was written: %1").arg(error));
    out() << "backup written to " << positional.first() << '\n';
    out().flush();
    return Success;
}
