#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Deletes stored records of one device and check type: the store rows of all of them in one
// transaction, then, once the commit has succeeded, their files in the device folder (the
// wave file, ".wav", ".o" and ".jpg"). A statement or commit that fails deletes nothing, so
// no record is ever left in the store without its files.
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

private:
    Result deleteRows(QWidget *parent) const;
    void removeFiles() const;

    QString m_sn;
    int m_checkType;
    QStringList m_checktimes;
};
