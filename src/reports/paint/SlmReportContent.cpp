/*
 * Builds and holds a self-contained copy of one sleep record, its parsed oximetry samples and its
 * user. load reads and parses the file and constructs the object only on success; reportData then
 * hands out pointers into that copy for painting.
 */
#include "reports/paint/SlmReportContent.h"

#include "records/MonitorFile.h"
#include "records/WaveFile.h"

#include <new>

SlmReportContent::SlmReportContent(const SlmRecord &record, QVector<SlmSample> samples,
                                   const CheckUser &user, QObject *parent)
    : QObject(parent), m_record(record), m_samples(std::move(samples)), m_user(user)
{}

SlmReportContent *SlmReportContent::load(const SlmRecord &record, const QString &path,
                                         const CheckUser &user, QObject *parent, QString *error)
{
    QByteArray bytes;
    QString why;
    QVector<SlmSample> samples;
    // Success is decided below by why staying empty, not by the return value of read; an
    // allocation failure while parsing is turned into a message in why.
    if (MonitorFile::read(path, &bytes, &why)) {
        try {
            samples = WaveFile::parseSleep(bytes);
        } catch (const std::bad_alloc &) {
            why = MonitorFile::tr("cannot read %1: not enough memory for %2 bytes")
                      .arg(path)
                      .arg(bytes.size());
        }
    }
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return nullptr;
    }
    return new SlmReportContent(record, std::move(samples), user, parent);
}

SlmReportData SlmReportContent::reportData() const
{
    SlmReportData data;
    // The pointers refer to this object's members, so the data is usable only while this object
    // lives and its samples are not replaced.
    data.record = &m_record;
    data.samples = m_samples.constData();
    data.sampleCount = m_samples.size();
    data.user = &m_user;
    return data;
}
