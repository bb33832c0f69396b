#pragma once

#include "holter/HolterMinute.h"
#include "records/CheckUser.h"
#include "records/EcgSignal.h"
#include "records/HolterHeader.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <vector>

// A Holter recording file loaded into memory: the 62-byte header with the statistics the
// monitor computed, one 20-byte summary per whole minute, and the wave at 125 samples/s
// (779.97 units per millivolt), decoded to signed 16-bit samples whatever its encoding.
//
// The file layout (little-endian): header (HolterHeader), duration / 60 minute summaries
// from byte 62, then waveLength bytes of wave data at waveOffset; the file ends exactly
// there. Every offset and length is checked in 64-bit arithmetic before it is used, and a
// header that claims more minutes than lie between byte 62 and the wave is a damaged
// recording: it is refused whole, so no view or report shows values read out of the wave.
//
// Each load() replaces the previous recording completely, also when it fails. GUI thread.
class HolterReport : public QObject
{
    Q_OBJECT
public:
    static constexpr int SamplesPerSecond = 125;
    static constexpr int SamplesPerMinute = 7500;
    static constexpr double UnitsPerMv = EcgSignal::UnitsPerMv;
    explicit HolterReport(QObject *parent = nullptr);

    // Reads and parses the file. False (and nothing loaded, errorString() saying why) for an
    // empty path, a file that cannot be read or is larger than any monitor file
    // (MonitorFile), a header shorter than 62 bytes, a size other than
    // waveOffset + waveLength, or more minutes in the header than summaries before the
    // wave. A trailing partial group of packed bytes is left out.
    bool load(const QString &path);
    // The same for bytes already in memory (filePath() is left as it is).
    bool parse(const QByteArray &data);
    // Why the last load() or parse() failed, in words; empty after a success.
    QString errorString() const { return m_error; }

    bool isLoaded() const { return m_loaded; }
    QString filePath() const { return m_filePath; }
    QDateTime startTime() const { return m_startTime; }
    // Start of minute m: the start time plus 60 s per minute.
    QDateTime minuteStart(int minute) const { return m_startTime.addSecs(qint64(minute) * 60); }
    quint32 durationSeconds() const { return m_header.duration; }
    // Whole minutes of the recording (duration / 60); a loaded file holds a summary for each.
    int minuteCount() const { return int(m_minutes.size()); }
    int leadCode() const { return m_header.lead; }
    // 192 (packed) as read; 0 once the wave is decoded.
    int encoding() const { return m_header.encoding; }
    const HolterHeader &header() const { return m_header; }

    const std::vector<qint16> &samples() const { return m_samples; }
    const std::vector<HolterMinute> &minutes() const { return m_minutes; }
    // The summary of minute m, or nullptr when the file holds none.
    const HolterMinute *minute(int m) const;
    // Minute indices found by the last screen(), ascending.
    const std::vector<qint32> &matches() const { return m_matches; }

    // Each the decimal number, or "--" at its "none" sentinel.
    QString maxHrText() const;
    QString minHrText() const;
    QString avgHrText() const;
    // Counts: "--" for none, "≥ 65534" for a count the monitor stopped at.
    QString qrsCountText() const;
    QString pvcCountText() const;
    QString sdnnText() const;
    QString rmssdText() const;
    QString meanText() const;
    QString pnn50Text() const;
    // "LEAD II", "CC5", "CM5", "User-defined"; empty for any other code.
    QString leadText() const;
    // "%1s", "%1m%2s" or "%1h%2m" of the duration.
    QString durationText() const;
    // Minutes with data whose pause flag is set.
    int pauseCount() const;

    // The minutes matching any enabled criterion, ascending, each once; also kept as
    // matches(). An integer threshold of -1 switches its criterion off; absent values
    // (9999, 65535) and minutes without data (flags 0xFFFFFFFF) never match.
    std::vector<qint32> screen(int hrAtMost, int hrAtLeast, int qrsAtLeast, int qtcAtLeast,
                               int pvcAtLeast, bool irregular, bool pause);

    // The patient and the report's patient block (saved edits), attached by the summary.
    void setUsers(const CheckUser &patient, const CheckUser &reportUser);
    const CheckUser &patient() const { return m_patient; }
    const CheckUser &reportUser() const { return m_reportUser; }

private:
    void clear();

    bool m_loaded = false;
    std::vector<qint16> m_samples;
    std::vector<HolterMinute> m_minutes;
    std::vector<qint32> m_matches;
    QString m_filePath;
    QDateTime m_startTime;
    HolterHeader m_header;
    QString m_error;
    CheckUser m_patient;
    CheckUser m_reportUser;
};
