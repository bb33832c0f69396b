#pragma once

#include "records/CheckUser.h"

#include <QString>

// The person shown and printed for a stored record: the patient details edited for that
// record in a report viewer (its report-user row) when there are any, else the record's
// person among the users of the device. A record of the device itself (NO_USER_ID) without
// edited details gets the default person, whose sex and birthday are unknown.
class ReportPerson
{
public:
    static CheckUser lookup(const QString &sn, const QString &checktime, const QString &userid);
};
