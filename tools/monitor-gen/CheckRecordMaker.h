#pragma once

#include "Rng.h"

#include "records/RecordTime.h"

#include <QByteArray>

// Makes one check record of a given type: its list-file bytes (the packed record of the
// type) and, where a monitor keeps them, its detail file (ECG wave or sleep oximetry) and
// its voice note. Values are drawn from rng and agree with each other (the record's heart
// rate is the rate of its wave, a sleep record's summary is that of its samples).
class CheckRecordMaker
{
public:
    struct Made
    {
        QByteArray record; // list-file bytes
        QByteArray detail; // file named by the checktime; empty when the record has none
        QByteArray voice;  // checktime + ".wav"; empty when the record has none
    };

    // ECG strip length of the wave-bearing records.
    static constexpr int EcgSeconds = 30;

    // type is a check-type code; allowVoice false keeps every voice byte 0.
    static Made make(int type, const RecordTime &time, Rng &rng, bool allowVoice);

private:
    static Made ecg(const RecordTime &time, Rng &rng, bool allowVoice);
    static Made oxi(const RecordTime &time, Rng &rng);
    static Made temperature(const RecordTime &time, Rng &rng);
    static Made pedo(const RecordTime &time, Rng &rng);
    static Made daily(const RecordTime &time, Rng &rng, bool allowVoice);
    static Made spot(const RecordTime &time, Rng &rng, bool allowVoice);
    static Made sleep(const RecordTime &time, Rng &rng);
    static Made nibp(const RecordTime &time, Rng &rng);
    static Made heartCheck(const RecordTime &time, Rng &rng);
};
