#pragma once

#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "records/WaveHeaders.h"
#include "reports/paint/SlmReportData.h"

#include <QObject>
#include <QVector>

// A copy of what the sleep report of one record shows: the record, its oximetry samples
// and its person. Parented to the viewer (or held by a batch while one page is painted), so
// nothing points into a list item that scrolls away or is rebuilt.
class SlmReviewSnapshot : public QObject
{
    Q_OBJECT
public:
    SlmReviewSnapshot(const SlmRecord &record, QVector<SlmSample> samples, const CheckUser &user,
                      QObject *parent = nullptr);

    // Reads the oximetry file at path (the record's file in the device folder); null
    // when it cannot be read.
    static SlmReviewSnapshot *load(const SlmRecord &record, const QString &path,
                                   const CheckUser &user, QObject *parent = nullptr);

    const SlmRecord *record() const { return &m_record; }
    const SlmSample *samples() const { return m_samples.constData(); }
    int sampleCount() const { return m_samples.size(); }
    CheckUser *user() { return &m_user; }
    // The report data over this snapshot.
    SlmReportData reportData() const;

private:
    SlmRecord m_record;
    QVector<SlmSample> m_samples;
    CheckUser m_user;
};
