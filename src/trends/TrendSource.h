#pragma once

#include "store/DeviceUserEntry.h"
#include "trends/TrendClock.h"
#include "trends/TrendSeries.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

// The readings of one person (or of a monitor's records that belong to no person) read from
// the record store, one series per quantity:
//   Systolic, Diastolic     NIBP
//   Pulse rate              NIBP, Pulse Oximeter, HeartCheck
//   Heart rate              ECG Recorder, Daily Check, Spot Check (the ECG wave file's
//                           header, as the list shows it), HeartCheck
//   SpO2                    Pulse Oximeter, Daily Check, Spot Check, HeartCheck
//   Temperature             Thermometer (body mode), Spot Check
//   Steps                   Pedometer, summed per calendar day
//   Night quantities        Sleep Monitor
// Values the record list shows as "--" (out of range, the not-measured value) are left out.
class TrendSource
{
public:
    // Reads the records of person userid on monitor sn; with an empty userid the monitor's
    // records of no person. Temperatures in Celsius or Fahrenheit; dataDir holds the
    // monitor's record files. False when the store could not be read.
    bool load(const QString &sn, const QString &userid, bool celsius, const QString &dataDir);

    QString sn() const { return m_sn; }
    QString userid() const { return m_userid; }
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
    // Heart rate in the header of a record's ECG wave file; -1 without a readable header.
    int ecgHeartRate(const QString &checktime);

    QString m_sn;
    QString m_userid;
    bool m_celsius = true;
    QString m_dataDir;
    QVector<TrendSeries> m_series;
    QSet<QString> m_files; // file names in the monitor's folder, listed on first need
    bool m_filesListed = false;
    TrendClock m_clock;
};
