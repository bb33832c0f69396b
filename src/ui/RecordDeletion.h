#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Moves stored records of one device and check type into the trash (RecordTrash), all of
// them in one transaction and as one deletion, which an Undo brings back whole. Their rows
// and files stay as they are until the trash is emptied. A statement or commit that fails
// moves nothing.
//
// Called in the GUI thread; the statements and file removals run on a worker thread with its
// own store connection while the window keeps answering. A deletion that takes longer than a
// moment shows a progress dialog (window modal); its Cancel rolls the whole deletion back.
class RecordDeletion
{
public:
    enum Result
    {
        Deleted,
        Failed,   // the store refused a statement or the commit: nothing was deleted
        Cancelled // the user cancelled the progress dialog: nothing was deleted
    };

    // checktimes: "yyyyMMddHHmmss" of each record (the key of its rows and files).
    RecordDeletion(const QString &sn, int checkType, const QStringList &checktimes);

    // parent: the window the progress dialog belongs to (may be null).
    Result run(QWidget *parent);
    // The number of the deletion once run() returned Deleted (RecordTrash::deletion()).
    qint64 deletion() const { return m_deletion; }

private:
    Result deleteRows(QWidget *parent);

    QString m_sn;
    int m_checkType;
    QStringList m_checktimes;
    qint64 m_deletion = 0;
};
