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
    // monitor's record files. False when the store or a record's wave file could not be read
    // (error() says why); a record deleted by another program meanwhile is left out.
    bool load(const QString &sn, const QString &userid, bool celsius, const QString &dataDir);
    // Reads the readings of a person of the program across monitors: those of the monitor
    // persons linked to them and of the records assigned to them (People). Fails as load().
    bool loadPerson(qint64 personId, bool celsius, const QString &dataDir);
    // Why the last load() or loadPerson() failed, naming the record where a file was the
    // cause.
    QString error() const { return m_error; }
    // Records the last load() or loadPerson() left out because they were deleted meanwhile.
    int deletedMeanwhile() const { return m_deleted; }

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
    // NO_USER_ID); of only the records of the time texts in only when it is given. False when
    // the store or a record's file cannot be read (m_error set, or the store's status).
    bool read(const QString &sn, const QString &owner, const QVector<int> &types,
              const QSet<QString> *only);
    void finish();
    // Ends a load that failed: m_error says why (the store's status when nothing else did),
    // and no readings are kept. False.
    bool fail();
    // The header of a record's ECG wave file into *header (*read true) when the record has a
    // wave file holding one. False when the record was deleted meanwhile or its file cannot be
    // read (m_error set).
    bool ecgHeader(const QString &checktime, EcgWaveHeader *header, bool *read);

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
    QString m_error;
    int m_deleted = 0;
    TrendClock m_clock;
};
