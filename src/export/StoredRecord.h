#pragma once

#include "records/CheckUser.h"
#include "store/CheckEntry.h"

#include <QString>

// One stored record as the exports read it: the monitor's serial number, the record, its
// person (a default CheckUser, user id NO_USER_ID, for records bound to the device) and the
// path of its detail file in the data directory (wave, oximetry or Holter file; it may be
// missing).
struct StoredRecord
{
    QString sn;
    CheckEntry entry;
    CheckUser person;
    QString detailPath;

    int checkType() const { return entry.checkType(); }
    QString checktime() const { return entry.checktime(); }
    // The record key: checktime followed by the serial number.
    QString flowid() const { return checktime() + sn; }
};
