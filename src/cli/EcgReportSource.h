#pragma once

#include "records/CheckUser.h"
#include "records/WaveHeaders.h"
#include "reports/EcgReportData.h"
#include "store/CheckEntry.h"

#include <QString>
#include <QVector>

// Everything the ECG report of one stored record needs, loaded from the store and the data
// directory by the record's key (flowid = checktime + serial number): the record, its wave
// file (serial number folder, file named after the checktime) and its person.
// The person is the record's report user (edited in a report viewer) when one is stored,
// else the record's user.
class EcgReportSource
{
public:
    // False with *error set (one line) when the key is malformed, the record is not an
    // ECG-bearing record of the store, or its wave file is missing or damaged.
    bool load(const QString &flowid, QString *error);

    // Valid after a successful load() while this object lives.
    EcgReportData data() const;
    int checkType() const { return m_entry.checkType(); }

private:
    CheckEntry m_entry;
    EcgWaveHeader m_ecgHeader;
    HeartCheckWaveHeader m_heartCheckHeader;
    QVector<qint16> m_samples;
    CheckUser m_user;
};
