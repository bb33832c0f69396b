#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

class QLockFile;
class SqliteFile;

// Moves everything in a data directory (record database, record files, log) into another
// folder so that no file is ever lost and the data directory is always found, even when the
// program is killed at any instant:
//
// - refusals come first and change nothing: a destination inside the source, a destination
//   that already holds the database or any file of the same name as one to be moved, a move
//   that is already running (the lock "vexa-move.lock" in the source);
// - before anything moves, a journal (MoveJournal) naming every file is written into the
//   source and the destination;
// - files are renamed; where a rename fails (another file system) they are copied to
//   "<name>.vexa-part", read back and compared, and renamed into place; the source is kept
//   until the whole move has succeeded;
// - the database is always copied (under a write lock, so no other connection changes it
//   meanwhile), compared byte for byte and opened as a database;
// - then the journals say "committed", and the configuration's "dataDir" (pointerFile, when
//   given) is switched to the destination in one rename (ConfigFile);
// - only then are the copied sources, the source database and the emptied folders removed,
//   and the journals last.
// When a step fails before the commit, every file already moved goes back where it was and
// the source stays complete. After a crash, recover() at the next start finishes a committed
// move and undoes any other, from the journal.
//
// The moved files keep their modes (a copy gets its original's); the folders the move
// creates are 0700, and the destination ends narrowed as at a start (DataDirModes).
//
// The source folder itself stays (empty, or with the kept names). Runs in any thread;
// the progress may be read from another thread while run() works.
class DataDirMove
{
public:
    enum class Outcome
    {
        Ready, // check(): nothing refuses the move
        Moved,
        SameFolder,       // nothing to do
        Inside,           // destination below the source
        DestinationInUse, // destination already holds the database or one of the files
        SourceUnreadable, // source folder missing or not listable
        Busy,             // another move of this folder runs, or one waits to be repaired
        Failed            // a step failed; everything moved so far was moved back
    };

    struct Result
    {
        Outcome outcome = Outcome::Failed;
        QString path;           // the file the outcome is about, when there is one
        QString error;          // the system's reason of a failure (English)
        QStringList leftBehind; // files a roll-back could not put back (they are at these paths)
        // Every file is in the destination even though the outcome is Failed: only the switch
        // of the pointer failed, and the next start completes the move.
        bool committed = false;
        bool ok() const { return outcome == Outcome::Moved; }
    };

    // What a start found of an interrupted move and did about it.
    struct Recovery
    {
        enum class Kind
        {
            Nothing,  // no interrupted move
            Finished, // the move had committed: it was completed
            Undone,   // every file was put back into the source
            Busy,     // a move of this folder is running in another program
            Failed    // it could not be repaired now; nothing that was in place was touched
        };
        Kind kind = Kind::Nothing;
        QString source;
        QString destination;
        int files = 0;        // files moved (or put back) by the repair
        int partsRemoved = 0; // incomplete copies removed
        QStringList missing;  // files found in neither folder
        QString error;
        // The line for the log (English); empty for Nothing.
        QString logLine() const;
    };

    // pointerFile: the configuration file whose "dataDir" names the source and is switched
    // to the destination with the move; empty when nothing names it (a run with --data-dir).
    DataDirMove(const QString &source, const QString &destination, const QString &databaseName,
                const QString &pointerFile = QString());
    ~DataDirMove();

    // The move of the data directory ConfigHelper::instance() uses: its database, its pointer
    // (none in a run with --data-dir), and the configuration kept where it is when the source
    // is the default directory.
    static std::unique_ptr<DataDirMove> ofDataDirInUse(const QString &destination);

    // Names directly in the source that are not part of the data and stay where they are.
    void setKeptNames(const QStringList &names) { m_kept = names; }

    // The refusals of run(), without touching anything; Outcome::Ready when there is none.
    Result check() const;
    Result run();

    // Progress (any thread): bytes and files finished so far and in all; the database counts.
    qint64 bytesDone() const { return m_bytesDone.load(); }
    qint64 bytesTotal() const { return m_bytesTotal.load(); }
    int filesDone() const { return m_done.load(); }
    int filesTotal() const { return m_total.load(); }
    // Called in run()'s thread after each file arrived, with its path relative to the source.
    void setFileCallback(const std::function<void(const QString &)> &callback)
    {
        m_onFile = callback;
    }

    QString source() const { return m_source; }
    QString destination() const { return m_destination; }

    // Both paths absolute and cleaned; true when child is parent itself or lies below it.
    static bool isInside(const QString &child, const QString &parent);

    // Finishes or undoes a move of dataDir (as source or destination) that a crash
    // interrupted, from its journal. Nothing when dataDir holds no journal.
    static Recovery recover(const QString &dataDir);
    // recover() for the data directory ConfigHelper::instance() uses, before anything reads
    // the store; the configuration then uses wherever the data now is.
    static Recovery recoverInUse();

    static QString lockFileName() { return QStringLiteral("vexa-move.lock"); }
    static QString partSuffix() { return QStringLiteral(".vexa-part"); }

private:
    enum class Kind
    {
        Renamed,
        Copied
    };
    struct Step
    {
        Kind kind;
        QString from;
        QString to;
    };

    // The steps of run().
    bool takeLock(Result *result);
    // Lists the folders and files to move and counts them; true when there is a database.
    bool listWork();
    // Everything into the destination, up to the journals saying "committed".
    bool moveAll(bool hasDatabase, Result *result);
    // The destination folder and the journals saying "moving".
    bool prepareDestination(Result *result);
    void arrived(const QString &relative);
    // After a failed step before the commit: everything moved goes back.
    void undoMove(Result *result);
    bool switchPointer(Result *result);
    // After the switch: the copied sources, the source database and the journals go.
    void removeSources();

    bool excluded(const QString &relative) const;
    void listEntries(bool *readable, QStringList *folders, QStringList *files) const;
    bool moveFile(const QString &relative, Result *result);
    bool copyDatabase(Result *result);
    bool makeDir(const QString &path);
    bool writeJournals(int step, Result *result);
    void rollBack(Result *result);
    void removeMovedSources();

    QString m_source;
    QString m_destination;
    QString m_databaseName;
    QString m_pointerFile;
    QStringList m_kept;
    QStringList m_folders;
    QStringList m_files;
    QVector<Step> m_steps;
    QStringList m_createdDirs; // in creation order
    bool m_databaseCopied = false;
    std::unique_ptr<SqliteFile> m_databaseLock;
    std::unique_ptr<QLockFile> m_lock;
    std::function<void(const QString &)> m_onFile;
    std::atomic<int> m_done{0};
    std::atomic<int> m_total{0};
    std::atomic<qint64> m_bytesDone{0};
    std::atomic<qint64> m_bytesTotal{0};
};
