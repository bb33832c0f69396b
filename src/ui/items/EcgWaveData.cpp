/*
 * Reads a record's wave file through MonitorFile and parses it by the layout chosen at
 * construction. A failure at either step leaves the object cleared and not loaded.
 */
#include "ui/items/EcgWaveData.h"

#include "records/MonitorFile.h"
#include "records/WaveFile.h"

#include <QFile>

bool EcgWaveData::load(const QString &path)
{
    // Clearing first means a failed load never keeps the previous file's header or samples.
    clear();
    QByteArray data;
    QString error;
    if (!MonitorFile::read(path, &data, &error))
        return false;
    m_loaded = m_layout == Ecg ? WaveFile::parseEcg(data, &m_ecg, &m_samples)
                               : WaveFile::parseHeartCheck(data, &m_heartCheck, &m_samples);
    if (!m_loaded)
        clear();
    return m_loaded;
}

void EcgWaveData::clear()
{
    m_loaded = false;
    m_ecg = EcgWaveHeader();
    m_heartCheck = HeartCheckWaveHeader();
    m_samples.clear();
}

const void *EcgWaveData::header() const
{
    if (!m_loaded)
        return nullptr;
    return m_layout == Ecg ? static_cast<const void *>(&m_ecg)
                           : static_cast<const void *>(&m_heartCheck);
}

int EcgWaveData::durationSeconds() const
{
    const quint32 length = m_layout == Ecg ? m_ecg.dataLength : m_heartCheck.dataLength;
    // dataLength is divided as bytes of 2-byte samples at 250 per second. For example, 15000 gives
    // 7500 samples, which is 30 s; 15499 also gives 30.
    return static_cast<int>(length / 2 / 250);
}

bool EcgWaveData::isReviewable(const QString &path, Layout layout)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only the size is checked against the header size. The file is not parsed, so load() can
    // still fail.
    return file.size() >= (layout == Ecg ? EcgWaveHeader::Size : HeartCheckWaveHeader::Size);
}
