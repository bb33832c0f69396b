#pragma once

#include "records/CheckUser.h"
#include "store/CheckEntry.h"
#include "store/RecordFiles.h"

#include <QString>

// One stored record as the exports read it: the monitor's serial number, the record, its
// person (a default CheckUser, user id NO_USER_ID, for records bound to the device), and
// where its detail file is read from (wave, oximetry or Holter file; it may be missing).
struct StoredRecord
{
    QString sn;
    CheckEntry entry;
    CheckUser person;

    // The detail file: in the data directory, or, with the store on a database server, the
    // server's copy fetched into the cache (a workstation need not hold the file itself).
    // Looked up when asked for, so a table export fetches nothing.
    RecordFiles::Lookup detailFile() const { return RecordFiles::find(sn, checktime()); }
    // The same with the file's content in *bytes.
    RecordFiles::Lookup readDetailFile(QByteArray *bytes) const
    {
        return RecordFiles::read(sn, checktime(), bytes);
    }

    int checkType() const { return entry.checkType(); }
    QString checktime() const { return entry.checktime(); }
    // The record key: checktime followed by the serial number.
    QString flowid() const { return checktime() + sn; }
};
