/*
 * Implements the data-dir command. Without options it prints the data directory in use and its
 * source as one tab-separated line on stdout. With --move DEST it first checks the move with
 * DataDirMove::check, then refuses while a download holds a work-folder lock. Otherwise it runs
 * the move with progress on stderr and reopens the log at the destination. SameFolder counts as
 * success; every other refusal or failure is reported with fail().
 */
#include "cli/DataDirCommand.h"

#include "base/ConfigHelper.h"
#include "base/LogHelper.h"
#include "import/WorkFolderLock.h"
#include "store/DataDirMove.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

namespace {

void put(const QString &text)
{
    // Writes straight to stderr through stdio and flushes at once, so each progress line shows as
    // soon as it changes.
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

QString sizeText(qint64 bytes)
{
    return QStringLiteral("%1 bytes").arg(bytes);
}

} // namespace

QString DataDirCommand::summary() const
{
    return QStringLiteral("the data directory in use and where it came from (--data-dir, "
                          "configuration, default); --move DEST moves it");
}

int DataDirCommand::run(const QStringList &args)
{
    QMap<QString, QString> options;
    QString error;
    if (!parseOptionsOnly(args, {QStringLiteral("--move")}, &options, &error))
        return usageError(error);
    if (options.contains(QStringLiteral("--move"))) {
        const QString destination = options.value(QStringLiteral("--move"));
        // "--move=" leaves an empty value, which is refused here as a usage error.
        if (destination.isEmpty())
            return usageError(QStringLiteral("--move needs a folder"));
        // A relative DEST is resolved against the current directory and cleaned of "..", "." and
        // trailing separators, e.g. "../d/" from /home/u becomes /home/d.
        return move(QDir::cleanPath(QFileInfo(destination).absoluteFilePath()));
    }
    const ConfigHelper *config = ConfigHelper::instance();
    QString source;
    switch (config->dataDirSource()) {
    case ConfigHelper::DataDirSource::Override:
        source = QStringLiteral("--data-dir");
        break;
    case ConfigHelper::DataDirSource::Configuration:
        source = QStringLiteral("configuration");
        break;
    case ConfigHelper::DataDirSource::Default:
        source = QStringLiteral("default");
        break;
    }
    out() << config->dataDir() << '\t' << source << '\n';
    out().flush();
    return Success;
}

int DataDirCommand::move(const QString &destination)
{
    // The old folder is read before the move so that every message names where the data was.
    const QString from = ConfigHelper::instance()->dataDir();
    std::unique_ptr<DataDirMove> move = DataDirMove::ofDataDirInUse(destination);
    const DataDirMove::Result refusal = move->check();
    switch (refusal.outcome) {
    case DataDirMove::Outcome::Ready:
        break;
    case DataDirMove::Outcome::SameFolder:
        err() << "vexa-cli: the data directory is " << from << " already; nothing to move\n";
        err().flush();
        return Success;
    case DataDirMove::Outcome::Inside:
        return fail(QStringLiteral("%1 lies inside the data directory %2; nothing was moved")
                        .arg(destination, from));
    case DataDirMove::Outcome::DestinationInUse:
        return fail(QStringLiteral("%1 is already there; nothing was moved (choose an empty "
                                   "folder)")
                        .arg(refusal.path));
    case DataDirMove::Outcome::Busy:
        return fail(QStringLiteral("the data directory %1 is being moved by another program, or "
                                   "an interrupted move waits to be completed; nothing was moved")
                        .arg(from));
    // Moved and Failed coming back from check() are reported the same way as an unreadable source.
    case DataDirMove::Outcome::SourceUnreadable:
    case DataDirMove::Outcome::Moved:
    case DataDirMove::Outcome::Failed:
        return fail(
            QStringLiteral("the data directory %1 cannot be read; nothing was moved").arg(from));
    }
    // The lock check comes after check() is Ready, so a refused move never looks for locks.
    if (WorkFolderLock::anyHeld(from))
        return fail(QStringLiteral("a download is running in %1; move the data directory when it "
                                   "has finished")
                        .arg(from));

    const bool terminal = isatty(fileno(stderr));
    DataDirMove *running = move.get();
    // The callback keeps a raw pointer, which stays valid because move lives until this function
    // returns and run() is called below. Off a terminal it prints nothing.
    move->setFileCallback([running, terminal](const QString &file) {
        if (!terminal)
            return;
        const qint64 total = running->bytesTotal();
        // E.g. 512 of 2048 bytes done gives 25; a total of 0 shows 100. The "\r\033[K" sequence
        // returns to the start of the line and clears it, so each file overwrites the last
        // progress line.
        const int percent = total > 0 ? int(running->bytesDone() * 100 / total) : 100;
        put(QStringLiteral("\r\033[Kmoving %1/%2 files, %3%: %4")
                .arg(running->filesDone())
                .arg(running->filesTotal())
                .arg(percent)
                .arg(file));
    });
    // Off a terminal one plain line announces the move instead of live progress.
    if (!terminal)
        put(QStringLiteral("vexa-cli: moving the data directory %1 to %2\n")
                .arg(from, destination));
    LogHelper::instance()->write(QStringLiteral("Moving data dir:") + from +
                                 QStringLiteral(" to ") + destination);
    LogHelper::instance()->flush(); // the log moves with the rest

    const DataDirMove::Result result = move->run();
    // Ends the progress line that \r kept overwriting.
    if (terminal)
        put(QStringLiteral("\n"));
    // Once the files are committed to the destination, the log is reopened there even if a later
    // step failed, so what follows is written where the data now is.
    if (result.ok() || result.committed) {
        LogHelper::instance()->reopen(destination + QLatin1Char('/') + LogHelper::fileName());
        LogHelper::instance()->write(QStringLiteral("Data dir moved to:") + destination);
        LogHelper::instance()->flush();
    }
    if (!result.ok()) {
        LogHelper::instance()->write(QStringLiteral("Data dir move failed at ") + result.path +
                                     QStringLiteral(": ") + result.error);
        LogHelper::instance()->flush();
        // committed but not ok: the files are at the destination, but the step named by
        // result.path failed.
        if (result.committed) {
            return fail(QStringLiteral("the files are in %1, but %2 could not be written (%3); "
                                       "the next start completes the move")
                            .arg(destination, result.path, result.error));
        }
        QString text = QStringLiteral("the data directory could not be moved to %1: %2: %3; ")
                           .arg(destination, result.path, result.error);
        // An empty leftBehind means every file was put back; otherwise the listed files remain in
        // the destination.
        text += result.leftBehind.isEmpty()
                    ? QStringLiteral("every file was put back, the data directory is still %1")
                          .arg(from)
                    : QStringLiteral("the data directory is still %1, but these files are still "
                                     "in %2: %3")
                          .arg(from, destination, result.leftBehind.join(QStringLiteral(", ")));
        return fail(text);
    }
    // The summary is printed on terminals and elsewhere alike, after the newline that closed the
    // progress line.
    put(QStringLiteral("vexa-cli: moved %1 files (%2) to %3\n")
            .arg(move->filesDone())
            .arg(sizeText(move->bytesTotal()))
            .arg(destination));
    return Success;
}
