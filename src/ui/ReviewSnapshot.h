#pragma once

#include "records/CheckUser.h"

#include <QByteArray>
#include <QObject>
#include <QVector>

class CheckItemBase;
class EcgWaveData;
struct EcgReportData;

// A copy of what a report viewer shows for one record: the record, its wave header and
// samples, and its person. Parented to the viewer, so the viewer never points into a list
// item that scrolls away or is rebuilt while it is open.
class ReviewSnapshot : public QObject
{
    Q_OBJECT
public:
    // item must also implement ReviewInterface; recordSize is the size of its record.
    ReviewSnapshot(const CheckItemBase &item, int recordSize, QObject *parent);
    // From a record and its loaded wave (a row without item widget).
    ReviewSnapshot(const void *record, int recordSize, const EcgWaveData &wave,
                   const CheckUser &user, QObject *parent);

    const void *record() const { return m_record.constData(); }
    const void *header() const { return m_header.isEmpty() ? nullptr : m_header.constData(); }
    const qint16 *samples() const { return m_samples.constData(); }
    int sampleCount() const { return m_samples.size(); }
    CheckUser *user() { return &m_user; }

    // The report data of the snapshot (checkType, record, wave, person; celsius as given).
    // It points into the snapshot: valid while the snapshot lives.
    EcgReportData reportData(int checkType, bool celsius = true);

    // Size of the packed record of an ECG-bearing check type (0 for other types).
    static int recordSize(int checkType);

private:
    QByteArray m_record;
    QByteArray m_header;
    QVector<qint16> m_samples;
    CheckUser m_user;
};
