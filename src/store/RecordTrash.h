#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <functional>

class DbOperator;

// One record in the trash.
struct TrashEntry
{
    QString flowid;
    QString sn;
    int checkType = 0;
    QString checktime;   // "yyyyMMddHHmmss"
    QString userid;      // the owner of a person's record; empty for a monitor's record
    QDateTime deletedAt; // UTC
    qint64 deletion = 0; // records deleted together share this number
};

// The trash of the record store, and the keys of records deleted for good.
//
// A record in the trash keeps every row and file it had, but has no tb_devCheck row: every
// view and output lists records through that row, so a trashed record is hidden from all of
// them until it is restored. tb_trash keeps what the tb_devCheck row held, when the record was
// deleted and which deletion it belongs to (the records deleted together share the number,
// so an Undo brings the whole deletion back).
//
// Deleting for good removes a trashed record's rows and files and remembers its key in
// tb_forgotten, so that a new download leaves it out (see settleImport()).
//
// Every operation is one transaction on the calling thread's store connection (it joins the
// caller's, if one is open). Failures go to the debug output and the store's status().
class RecordTrash
{
public:
    explicit RecordTrash(DbOperator *store = nullptr);

    // The clock of the trash (UTC); a test sets its own, nullptr restores the system's.
    static QDateTime now();
    static void setClock(std::function<QDateTime()> clock);

    // Of flowids, those that are not a record the store shows (unknown or in the trash).
    QStringList notStored(const QStringList &flowids);
    // Moves the stored records of flowids into the trash as one deletion; its number (> 0),
    // or 0 when the store failed and nothing was moved.
    qint64 moveToTrash(const QStringList &flowids);
    // The number for a new deletion: later than every deletion in the trash.
    qint64 newDeletion();
    // Moves the stored records of flowids into the trash as part of deletion number (a
    // caller's transaction may take a long deletion in parts).
    bool moveToTrash(const QStringList &flowids, qint64 number);
    // Brings the trashed records of flowids back; keys not in the trash are left alone.
    bool restore(const QStringList &flowids);
    // The records of deletion still in the trash.
    QStringList deletion(qint64 number);
    // The number of the latest deletion in the trash; 0 when the trash is empty.
    qint64 lastDeletion();
    // Oldest deletion last.
    QVector<TrashEntry> list();
    // Of flowids, those in the trash.
    QStringList inTrash(const QStringList &flowids);
    // Deletes the trashed records of flowids for good: their rows, their files (in the
    // server's store with the rows; in the record folder once the rows are gone) and their
    // place in the trash. Their keys are remembered. Keys not in the trash are left alone.
    bool deleteForGood(const QStringList &flowids);
    // The records deleted before now() minus days (days 0: every record in the trash); *ok
    // false when the read failed.
    QStringList olderThan(int days, bool *ok = nullptr);
    // Deletes the records in the trash for longer than days for good; how many, -1 on failure.
    int expire(int days);
    // Keys deleted for good.
    QStringList forgotten();

    // For an import, after the download's rows are written and inside its transaction: a
    // record in the trash stays there (its new rows stay hidden), and a record deleted for
    // good is taken out again, unless includeDeleted, which lets it come back. *leftOut
    // receives the checktimes of the records taken out, whose files the import must not
    // place.
    bool settleImport(const QString &sn, bool includeDeleted, QStringList *leftOut);

    // The names of a record's files in its device folder.
    static QStringList fileNames(const QString &checktime);

private:
    // Runs sql once per part of keys, with "(?, ...)" for %1 and before the keys.
    bool forParts(const QString &sql, const QStringList &keys, const QVariantList &before = {});
    // The first column of the rows of sql, as text; empty, and *ok false, when it failed
    // (logged).
    QStringList firstColumn(const QString &sql, const QVariantList &values, bool *ok = nullptr);
    // Keys among flowids that are in table.
    QStringList present(const QString &table, const QStringList &flowids);
    // Removes the rows of keys from every table that holds a record's rows.
    bool removeRows(const QStringList &keys);
    QVector<TrashEntry> entries(const QString &where, const QVariantList &values);

    DbOperator *m_store;
};
