#include "reports/paint/SlmReportContent.h"

#include "records/WaveFile.h"

#include <QFile>

SlmReportContent::SlmReportContent(const SlmRecord &record, QVector<SlmSample> samples,
                                   const CheckUser &user, QObject *parent)
    : QObject(parent), m_record(record), m_samples(std::move(samples)), m_user(user)
{}

SlmReportContent *SlmReportContent::load(const SlmRecord &record, const QString &path,
                                         const CheckUser &user, QObject *parent)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return new SlmReportContent(record, WaveFile::parseSleep(file.readAll()), user, parent);
}

SlmReportData SlmReportContent::reportData() const
{
    SlmReportData data;
    data.record = &m_record;
    data.samples = m_samples.constData();
    data.sampleCount = m_samples.size();
    data.user = &m_user;
    return data;
}
