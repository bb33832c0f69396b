#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Writes small monitor images for the tests: the files a monitor keeps, under their device
// names, with records built byte by byte in the monitor's own layouts.
class MonitorImageWriter
{
public:
    explicit MonitorImageWriter(const QString &dir);

    QString dir() const { return m_dir; }

    void writeDevice(int modelCode, const QByteArray &sn, quint32 appVer = 0x030200);
    void addUser(quint8 index, const QByteArray &name);
    void addExtUser(quint8 index, const QByteArray &medicalId, const QByteArray &name);

    // Each add* appends one record to its list file and writes the record's detail file
    // (and voice note) where the record has one; they return the record's checktime.
    QString addEcg(const QDateTime &t, bool voice);
    QString addOxi(const QDateTime &t);
    QString addTemp(const QDateTime &t);
    QString addSlm(const QDateTime &t);
    QString addDaily(quint8 user, const QDateTime &t, bool voice);
    QString addNibp(quint8 user, const QDateTime &t);
    QString addPedo(quint8 user, const QDateTime &t);
    QString addSpot(quint8 user, const QDateTime &t, bool voice);
    QString addTactis(const QDateTime &t);
    // A Holter recording "waveFile": a 62-byte header and payloadBytes of wave.
    QString addHolter(const QDateTime &t, qint8 userIndex, qint32 duration, int payloadBytes);
    // Appends raw bytes to a list file (for damaged or odd records).
    void appendRaw(const QString &name, const QByteArray &bytes);

    static QByteArray recordTime(const QDateTime &t);
    static QString checktime(const QDateTime &t) { return t.toString("yyyyMMddHHmmss"); }

private:
    QString addRecord(const QString &list, const QDateTime &t, int size, int voiceOffset,
                      bool voice, bool detail);
    void writeFile(const QString &name, const QByteArray &bytes);

    QString m_dir;
};
