#pragma once

#include "records/WaveHeaders.h"
#include "store/DeviceUserEntry.h"
#include "trends/TrendClock.h"
#include "trends/TrendSeries.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVector>

// The readings of one person (or of a monitor's records that belong to no person) read from
// the record store, one series per quantity:
//   Systolic, Diastolic     NIBP
//   Pulse rate              NIBP, Pulse Oximeter, HeartCheck
//   Heart rate              ECG Recorder, Daily Check, Spot Check (the ECG wave file's
//                           header, as the list shows it), HeartCheck
//   SpO2                    Pulse Oximeter, Daily Check, Spot Check (HeartCheck records
//                           carry a SpO2 byte that no view shows: left out everywhere)
//   Temperature             Thermometer (body mode), Spot Check
//   Steps                   Pedometer, summed per calendar day
//   Night quantities        Sleep Monitor
// Values the record list shows as "--" (the quantity's description: out of range, a
// not-measured value, a Spot Check function not used) are left out.
struct EcgWaveHeader;

class TrendSource
{
public:
    // Reads the records of person userid on monitor sn; with an empty userid the monitor's
    // records of no person. Temperatures in Celsius or Fahrenheit; dataDir holds the
    // monitor's record files. False when the store could not be read.
    bool load(const QString &sn, const QString &userid, bool celsius, const QString &dataDir);
    // Reads the readings of a person of the program across monitors: those of the monitor
    // persons linked to them and of the records assigned to them (People).
    bool loadPerson(qint64 personId, bool celsius, const QString &dataDir);

    QString sn() const { return m_sn; }
    QString userid() const { return m_userid; }
    // The person of loadPerson(); -1 after load().
    qint64 personId() const { return m_personId; }
    bool celsius() const { return m_celsius; }
    const TrendSeries &series(TrendQuantity::Id id) const { return m_series.at(id); }
    const QVector<TrendSeries> &allSeries() const { return m_series; }
    // Time of the oldest and newest reading of any quantity (invalid without readings).
    QDateTime oldest() const;
    QDateTime newest() const;
    bool isEmpty() const;

    // The persons of a monitor across its kinds of records, each once (label: name, or
    // the medical identifier of a spot-check person). Empty when the store fails.
    static QVector<DeviceUserEntry> persons(const QString &sn);
    // How a person is named on screen and in the report: the name, else the medical
    // identifier (empty when the store knows neither).
    static QString personLabel(const QString &userid);

private:
    void begin(bool celsius, const QString &dataDir);
    // Adds the readings of the types' records of owner on monitor sn (the monitor's own for
    // NO_USER_ID); of only the records of the time texts in only when it is given.
    bool read(const QString &sn, const QString &owner, const QVector<int> &types,
              const QSet<QString> *only);
    void finish();
    // The header of a record's ECG wave file; false without a readable one.
    bool ecgHeader(const QString &checktime, EcgWaveHeader *header);

    QString m_sn;
    QString m_userid;
    qint64 m_personId = -1;
    bool m_celsius = true;
    QString m_dataDir;
    QVector<TrendSeries> m_series;
    QSet<QString> m_files; // file names in the monitor's folder, listed on first need
    bool m_filesListed = false;
    QString m_filesSn;                 // the monitor of m_files
    QMap<QDate, TrendReading> m_steps; // per calendar day, while reading
    TrendClock m_clock;
};
