#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>

// Moves everything in a data directory (record database, record files, log, configuration)
// into another folder so that no file is ever lost:
//
// - refusals come first and change nothing: a destination inside the source, a destination
//   that already holds the database or any file of the same name as one to be moved;
// - files are renamed; where a rename fails (another file system) they are copied, the copy
//   is read back and compared, and the source is kept until the whole move has succeeded;
// - the database is always copied (under a write lock, so no other connection changes it
//   meanwhile), compared byte for byte and opened as a database before anything is deleted;
// - when any step fails, every file already moved goes back where it was (renames are
//   undone, copies removed) and the source stays complete;
// - only after everything arrived are the copied sources, the source database and the
//   emptied folders removed.
//
// The moved files keep their modes (a copy gets its original's); the folders the move
// creates are 0700, and the destination ends narrowed as at a start (DataDirModes).
//
// The source folder itself stays (empty). Runs in any thread; progress() may be read from
// another thread while run() works.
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
        Failed            // a step failed; everything moved so far was moved back
    };

    struct Result
    {
        Outcome outcome = Outcome::Failed;
        QString path;           // the file the outcome is about, when there is one
        QString error;          // the system's reason of a failure (English)
        QStringList leftBehind; // files a roll-back could not put back (they are at these paths)
        bool ok() const { return outcome == Outcome::Moved; }
    };

    DataDirMove(const QString &source, const QString &destination, const QString &databaseName);

    // The refusals of run(), without touching anything; Outcome::Ready when there is none.
    Result check() const;
    Result run();

    // Files finished so far and files to move in all (the database counts as one).
    int done() const { return m_done.load(); }
    int total() const { return m_total.load(); }

    // Both paths absolute and cleaned; true when child is parent itself or lies below it.
    static bool isInside(const QString &child, const QString &parent);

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

    QStringList filesToMove(bool *readable) const;
    bool moveFile(const QString &relative, Result *result);
    bool copyDatabase(Result *result);
    bool makeDir(const QString &path);
    void rollBack(Result *result);
    void removeMovedSources();

    QString m_source;
    QString m_destination;
    QString m_databaseName;
    QVector<Step> m_steps;
    QStringList m_createdDirs; // in creation order
    bool m_databaseCopied = false;
    std::atomic<int> m_done{0};
    std::atomic<int> m_total{0};
};
