/*
 * Loads a Holter recording into memory and answers questions about it. load() reads the file and
 * hands the bytes to parse(), which checks the header's wave position against the file size and
 * its minute count against the room before the wave, then copies the minute summaries and either
 * decodes the packed wave or copies the raw samples. Any failure leaves the object cleared,
 * keeping only the error text, the file path and the users. The text helpers map the header's
 * sentinels to "--", and screen() scans the minute summaries against thresholds, keeping its
 * result for matches().
 */
#include "holter/HolterReport.h"

#include "holter/HolterDuration.h"
#include "holter/PackedWave.h"
#include "records/MonitorFile.h"

#include <QDebug>
#include <QFile>

#include <cstring>
#include <new>

namespace {

// Only 65535 counts as absent here; 9999, absent in the minute summaries, is printed as a number.
QString text16(quint16 value)
{
    return value == 65535 ? QStringLiteral("--") : QString::number(value);
}

// A beat count: the monitor stops counting at 65534, the field's largest value, so that
// value says "at least" and not "exactly".
QString countText16(quint16 value)
{
    if (value == 65534)
        return QStringLiteral("\u2265 65534");
    return text16(value);
}

QString text32(quint32 value)
{
    return value == 0xFFFFFFFF ? QStringLiteral("--") : QString::number(value);
}

// -1 switches the criterion off; an absent value never matches, so a heart rate of 9999 stays out
// of a threshold of 120.
bool atLeast(int threshold, quint16 value)
{
    return threshold != -1 && HolterMinute::hasValue(value) && int(value) >= threshold;
}

} // namespace

HolterReport::HolterReport(QObject *parent) : QObject(parent) {}

void HolterReport::clear()
{
    m_loaded = false;
    m_samples = {};
    m_minutes = {};
    m_matches = {};
    m_startTime = QDateTime();
    m_header = HolterHeader();
    m_error.clear();
}

bool HolterReport::load(const QString &path)
{
    // Cleared first so that a failing load leaves nothing of the previous recording; m_filePath is
    // set afterwards, and clear() touches neither it nor the users.
    clear();
    m_filePath = path;
    if (path.isEmpty()) {
        m_error = tr("no Holter recording file given");
        return false;
    }
    QByteArray data;
    // MonitorFile::read fills m_error itself when it fails.
    if (!MonitorFile::read(path, &data, &m_error))
        return false;
    qDebug() << "HolterFile :" << data.size();
    return parse(data);
}

bool HolterReport::parse(const QByteArray &data)
{
    clear();
    const qint64 size = data.size();
    HolterHeader header;
    if (!header.fromBytes(data)) {
        m_error = tr("The Holter recording is damaged: it holds %1 bytes, less than its "
                     "%2-byte header.")
                      .arg(size)
                      .arg(HolterHeader::Size);
        return false;
    }
    // Summed in 64 bits: two 32-bit fields near their top would wrap in 32-bit arithmetic and
    // could pass the size check.
    const quint64 waveEnd = quint64(header.waveOffset) + header.waveLength;
    if (waveEnd != quint64(size)) {
        m_error = tr("The Holter recording is damaged: its header places the wave at bytes %1 "
                     "to %2, the file holds %3 bytes.")
                      .arg(header.waveOffset)
                      .arg(waveEnd)
                      .arg(size);
        return false;
    }
    // The summaries lie between the header and the wave; a header claiming more minutes
    // than fit there would have them read out of the wave bytes.
    const qint64 claimed = header.duration / 60;
    // Example: waveOffset 262 leaves 200 bytes, room for 10 summaries; a duration of 630 s claims
    // 10 and passes, 660 s claims 11 and is refused.
    const qint64 held = header.waveOffset > quint32(HolterHeader::Size)
                            ? (qint64(header.waveOffset) - HolterHeader::Size) / HolterMinute::Size
                            : 0;
    if (claimed > held) {
        m_error = tr("The Holter recording is damaged: its header claims %1 minutes, the file "
                     "holds %2.")
                      .arg(claimed)
                      .arg(held);
        return false;
    }
    m_header = header;
    const RecordTime &t = header.start;
    // Built from the header's fields; a field out of range yields an invalid QDateTime rather than
    // an error.
    m_startTime = QDateTime::fromString(
        QString::asprintf("%d-%d-%d %d:%d:%d", t.year, t.month, t.day, t.hour, t.minute, t.second),
        QStringLiteral("yyyy-M-d h:m:s"));

    // The vectors are sized from header values, so an allocation failure is caught and turned into
    // an error with everything cleared.
    try {
        m_minutes.resize(size_t(claimed));
        if (claimed > 0)
            std::memcpy(static_cast<void *>(m_minutes.data()),
                        data.constData() + HolterHeader::Size,
                        size_t(claimed) * HolterMinute::Size);

        const char *wave = data.constData() + header.waveOffset;
        if (header.encoding == HolterHeader::PackedEncoding) {
            // Decoded, the wave claims waveLength x 16 / 10 bytes; only whole 5-byte groups
            // are really there, so a trailing partial group is left out.
            m_header.waveLength = quint32(quint64(header.waveLength) * 16 / 10);
            m_samples.resize(size_t(PackedWave::sampleCount(header.waveLength)));
            PackedWave::decode(wave, header.waveLength, m_samples.data());
            m_header.encoding = 0;
        } else {
            // Raw samples are 2 bytes each; an odd last byte is left out, e.g. 1001 bytes give 500
            // samples.
            m_samples.resize(header.waveLength / 2);
            std::memcpy(m_samples.data(), wave, m_samples.size() * sizeof(qint16));
        }
    } catch (const std::bad_alloc &) {
        clear();
        m_error = tr("not enough memory for the Holter recording of %1 bytes").arg(size);
        return false;
    }
    m_loaded = true;
    return true;
}

const HolterMinute *HolterReport::minute(int m) const
{
    // Negative indices are tested before the cast to size_t, which would turn them into huge
    // positive values.
    if (m < 0 || size_t(m) >= m_minutes.size())
        return nullptr;
    return &m_minutes[size_t(m)];
}

QString HolterReport::maxHrText() const
{
    return text16(m_header.maxHr);
}
QString HolterReport::minHrText() const
{
    return text16(m_header.minHr);
}
QString HolterReport::avgHrText() const
{
    return text16(m_header.avgHr);
}
QString HolterReport::qrsCountText() const
{
    return countText16(m_header.qrsCount);
}
QString HolterReport::pvcCountText() const
{
    return countText16(m_header.pvcCount);
}
QString HolterReport::sdnnText() const
{
    return text32(m_header.sdnn);
}
QString HolterReport::rmssdText() const
{
    return text32(m_header.rmssd);
}
QString HolterReport::meanText() const
{
    return text32(m_header.mean);
}
QString HolterReport::pnn50Text() const
{
    return text32(m_header.pnn50);
}

QString HolterReport::leadText() const
{
    switch (m_header.lead) {
    case 0:
        return tr("LEAD II");
    case 1:
        return tr("CC5");
    case 2:
        return tr("CM5");
    case 3:
        return tr("User-defined");
    default:
        return QString();
    }
}

QString HolterReport::durationText() const
{
    return HolterDuration::text(m_header.duration);
}

int HolterReport::pauseCount() const
{
    // Minutes whose flags are the no-data value are skipped, although that all-ones value has the
    // pause bit set.
    int count = 0;
    for (const HolterMinute &m : m_minutes)
        count += m.flags != HolterMinute::NoData && (m.flags & HolterMinute::PauseFlag) ? 1 : 0;
    return count;
}

std::vector<qint32> HolterReport::screen(int hrAtMost, int hrAtLeast, int qrsAtLeast,
                                         int qtcAtLeast, int pvcAtLeast, bool irregular, bool pause)
{
    // Recomputed from scratch on each call; each minute is visited once in order, so the indices
    // come out ascending and without duplicates.
    m_matches.clear();
    for (size_t i = 0; i < m_minutes.size(); ++i) {
        const HolterMinute &m = m_minutes[i];
        const bool flagged = m.flags != HolterMinute::NoData;
        // The heart-rate ceiling is tested inline because atLeast tests >=; the flag tests exclude
        // no-data minutes, whose all-ones flags would otherwise set every bit.
        const bool match = (hrAtMost != -1 && HolterMinute::hasValue(m.heartRate) &&
                            int(m.heartRate) <= hrAtMost) ||
                           atLeast(hrAtLeast, m.heartRate) || atLeast(qrsAtLeast, m.qrs) ||
                           atLeast(qtcAtLeast, m.qtc) || atLeast(pvcAtLeast, m.pvc) ||
                           (pause && flagged && (m.flags & HolterMinute::PauseFlag)) ||
                           (irregular && flagged && (m.flags & HolterMinute::IrregularFlag));
        if (match)
            m_matches.push_back(qint32(i));
    }
    return m_matches;
}

void HolterReport::setUsers(const CheckUser &patient, const CheckUser &reportUser)
{
    m_patient = patient;
    m_reportUser = reportUser;
}
