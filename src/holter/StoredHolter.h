#pragma once

#include <QString>

class HolterReport;

// A Holter recording of the record store: its file "<data dir>/<sn>/<checktime>" loaded with
// its patient attached (the report's saved patient block when there is one, else the person
// the recording belongs to).
class StoredHolter
{
public:
    static bool load(HolterReport *report, const QString &sn, const QString &checktime,
                     QString *error = nullptr);
    // flowid: the checktime followed by the serial number.
    static bool loadFlowid(HolterReport *report, const QString &flowid, QString *error = nullptr);
};
