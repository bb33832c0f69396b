#pragma once

#include <QString>
#include <QStringList>

// What a move of the data directory is about to do, written before it acts into the source
// and the destination folder ("vexa-move.journal"), so that a start after a crash can finish
// or undo the move (DataDirMove::recover).
//
// A journal is written whole (a temporary file, flushed to the disk, renamed into place), so
// a reader finds the old one, the new one or none, never a part. Its step only goes forward:
// Moving (files are being moved; the source still holds everything not yet moved and the
// database) and Committed (every file and the database are complete in the destination; the
// move is finished forward from here on).
class MoveJournal
{
public:
    enum class Step
    {
        Moving,
        Committed
    };

    static QString fileName() { return QStringLiteral("vexa-move.journal"); }

    Step step = Step::Moving;
    QString source;
    QString destination;
    QString database;    // file name of the record database
    QString pointerFile; // configuration file whose "dataDir" the move switches; may be empty
    QStringList folders; // relative to the source, parents first
    QStringList files;   // relative to the source, the database not included

    // Writes the journal into dir. False, with *error set, when it is not known to be on disk.
    bool write(const QString &dir, QString *error) const;
    // True when dir holds a journal (readable or not).
    static bool exists(const QString &dir);
    // Reads the journal of dir. False, with *error set, when there is none or it is damaged.
    static bool read(const QString &dir, MoveJournal *journal, QString *error);
    static bool remove(const QString &dir);
};
