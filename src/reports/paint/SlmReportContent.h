#pragma once

#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "records/WaveHeaders.h"
#include "reports/SlmReportData.h"

#include <QString>

#include <QObject>
#include <QVector>

// What the sleep report of one record shows, held by value: the record, its oximetry
// samples and its person. A viewer owns its copy (so nothing points into a list item that
// scrolls away or is rebuilt); a batch or the CLI holds one while the page is written.
class SlmReportContent : public QObject
{
    Q_OBJECT
public:
    SlmReportContent(const SlmRecord &record, QVector<SlmSample> samples, const CheckUser &user,
                     QObject *parent = nullptr);

    // Reads the oximetry file at path (the record's file in the device folder); null
    // when it cannot be read or is larger than any monitor file (MonitorFile), with
    // *error (if given) saying why.
    static SlmReportContent *load(const SlmRecord &record, const QString &path,
                                  const CheckUser &user, QObject *parent = nullptr,
                                  QString *error = nullptr);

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
