/*
 * Copies a record's bytes, its wave header and samples, and its person into buffers the snapshot
 * owns. The data comes either from a list item that implements ReviewInterface or from a record
 * and its loaded wave. reportData then hands out pointers into those buffers.
 */
#include "ui/ReviewSnapshot.h"

#include "records/CheckRecords.h"
#include "records/WaveHeaders.h"
#include "reports/EcgReportData.h"
#include "ui/items/CheckItemBase.h"
#include "ui/items/EcgWaveData.h"
#include "ui/items/ReviewInterface.h"

ReviewSnapshot::ReviewSnapshot(const CheckItemBase &item, int recordSize, QObject *parent)
    : QObject(parent), m_user(item.user())
{
    if (item.record())
        m_record = QByteArray(static_cast<const char *>(item.record()), recordSize);
    if (const auto *review = dynamic_cast<const ReviewInterface *>(&item)) {
        // Check type 256 carries the heart-check header, and every other type the ECG wave header,
        // so the copied length follows the type.
        const int headerSize =
            item.checkType() == 256 ? HeartCheckWaveHeader::Size : EcgWaveHeader::Size;
        if (review->analysisHeader())
            m_header = QByteArray(static_cast<const char *>(review->analysisHeader()), headerSize);
        // With no sample pointer or no samples, m_samples stays empty and sampleCount() is 0.
        if (review->samples() && review->sampleCount() > 0)
            m_samples =
                QVector<qint16>(review->samples(), review->samples() + review->sampleCount());
    }
}

ReviewSnapshot::ReviewSnapshot(const void *record, int recordSize, const EcgWaveData &wave,
                               const CheckUser &user, QObject *parent)
    : QObject(parent), m_user(user)
{
    if (record)
        m_record = QByteArray(static_cast<const char *>(record), recordSize);
    if (wave.isLoaded()) {
        // The wave is taken as heart-check only when its header pointer is its own heart-check
        // header.
        const bool heartCheck =
            wave.header() == static_cast<const void *>(&wave.heartCheckHeader());
        m_header = QByteArray(static_cast<const char *>(wave.header()),
                              heartCheck ? HeartCheckWaveHeader::Size : EcgWaveHeader::Size);
        m_samples = QVector<qint16>(wave.samples(), wave.samples() + wave.sampleCount());
    }
}

int ReviewSnapshot::recordSize(int checkType)
{
    switch (checkType) {
    case 1:
        return int(sizeof(EcgRecord));
    case 16:
        return int(sizeof(DailyRecord));
    case 32:
        return int(sizeof(SpotRecord));
    case 256:
        return int(sizeof(DailyTactisRecord));
    // Any type not listed gets 0, so a record passed with it copies no bytes.
    default:
        return 0;
    }
}

EcgReportData ReviewSnapshot::reportData(int checkType, bool celsius)
{
    // Every pointer in the result points into this snapshot's buffers. header is null when no
    // header was copied.
    EcgReportData data;
    data.checkType = checkType;
    data.record = record();
    data.analysis = header();
    data.samples = samples();
    data.sampleCount = sampleCount();
    data.user = user();
    data.celsius = celsius;
    return data;
}
