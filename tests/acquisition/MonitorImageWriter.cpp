/*
 * Builds monitor image folders byte by byte for the acquisition tests. Small helpers store
 * little-endian values at fixed offsets. addRecord is shared by most add* methods: it appends a
 * record to a list file and writes the record's detail wave and voice note. List files are opened
 * for appending, so several calls build up a list; detail files are truncated, so a later record
 * with the same checktime replaces them.
 */
#include "MonitorImageWriter.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace {

// Writes at a byte offset the caller has already allocated; nothing grows the array.
void put16(QByteArray &b, int at, quint16 v)
{
    qToLittleEndian<quint16>(v, reinterpret_cast<uchar *>(b.data() + at));
}

void put32(QByteArray &b, int at, quint32 v)
{
    qToLittleEndian<quint32>(v, reinterpret_cast<uchar *>(b.data() + at));
}

QByteArray ecgWave(int seed)
{
    // 21-byte measurement header and two seconds of a plain wave.
    QByteArray b(21 + 1000, '\0');
    // Samples start right after the 21-byte header. Samples 0 and 250 are 1200 and the others run
    // through (i + seed) % 50, so the seed shifts the pattern.
    put32(b, 2, 1000);
    put16(b, 6, 60 + seed % 40);
    for (int i = 0; i < 500; ++i)
        put16(b, 21 + 2 * i, quint16((i % 250 == 0) ? 1200 : (i + seed) % 50));
    return b;
}

QByteArray wav()
{
    QByteArray b("RIFF\x24\x00\x00\x00WAVEfmt ", 16);
    b += QByteArray(28, '\1');
    return b;
}

} // namespace

MonitorImageWriter::MonitorImageWriter(const QString &dir) : m_dir(dir)
{
    QDir().mkpath(dir);
}

QByteArray MonitorImageWriter::recordTime(const QDateTime &t)
{
    QByteArray b(7, '\0');
    // Seven bytes: the year in two little-endian bytes, then one byte each for month, day, hour,
    // minute and second. 2026 is stored as 0xEA 0x07.
    put16(b, 0, quint16(t.date().year()));
    b[2] = char(t.date().month());
    b[3] = char(t.date().day());
    b[4] = char(t.time().hour());
    b[5] = char(t.time().minute());
    b[6] = char(t.time().second());
    return b;
}

void MonitorImageWriter::writeDevice(int modelCode, const QByteArray &sn, quint32 appVer)
{
    QByteArray b(30, '\0');
    b[0] = char(modelCode);
    b[1] = 1;
    put16(b, 2, 0x0102);
    // The serial is copied into bytes 5 to 16 and cut after 12 bytes; a shorter serial leaves the
    // rest zero.
    for (int i = 0; i < sn.size() && i < 12; ++i)
        b[5 + i] = sn[i];
    put16(b, 18, 3);
    put32(b, 20, appVer);
    put32(b, 24, 7);
    put16(b, 28, 2);
    writeFile("dev.dat", b);
}

void MonitorImageWriter::addUser(quint8 index, const QByteArray &name)
{
    QByteArray b(27, '\0');
    b[0] = char(index);
    // At most 16 name bytes, so byte 17 stays zero after any name.
    for (int i = 0; i < name.size() && i < 16; ++i)
        b[1 + i] = name[i];
    b[18] = 1;
    put16(b, 19, 1970);
    b[21] = 5;
    b[22] = 17;
    put16(b, 23, 72);
    put16(b, 25, 178);
    appendRaw("usr.dat", b);
}

void MonitorImageWriter::addExtUser(quint8 index, const QByteArray &medicalId,
                                    const QByteArray &name)
{
    QByteArray b(72, '\0');
    b[0] = char(index);
    // The medical id and the name are each cut at 31 bytes, leaving bytes 32 and 64 zero.
    for (int i = 0; i < medicalId.size() && i < 31; ++i)
        b[1 + i] = medicalId[i];
    for (int i = 0; i < name.size() && i < 31; ++i)
        b[33 + i] = name[i];
    b[65] = 2;
    put16(b, 67, 165);
    put16(b, 69, 60);
    b[71] = 44;
    appendRaw("xusr.dat", b);
}

QString MonitorImageWriter::addRecord(const QString &list, const QDateTime &t, int size,
                                      int voiceOffset, bool voice, bool detail)
{
    QByteArray b(size, '\0');
    // The time fills bytes 0 to 6 and the rest get 40 + i. For an ECG record (size 10, offset 9),
    // bytes 7 to 9 become 47, 48 and 49, and then byte 9 is overwritten by the voice flag.
    b.replace(0, 7, recordTime(t));
    for (int i = 7; i < size; ++i)
        b[i] = char(40 + i);
    if (voiceOffset >= 0)
        b[voiceOffset] = voice ? 1 : 0;
    appendRaw(list, b);
    const QString name = checktime(t);
    // The detail wave is seeded with the record's second, so records in different seconds get
    // different waves.
    if (detail)
        writeFile(name, ecgWave(t.time().second()));
    if (voice)
        writeFile(name + ".wav", wav());
    return name;
}

QString MonitorImageWriter::addEcg(const QDateTime &t, bool voice)
{
    return addRecord("ecg.dat", t, 10, 9, voice, true);
}

QString MonitorImageWriter::addOxi(const QDateTime &t)
{
    return addRecord("oxi.dat", t, 12, -1, false, false);
}

QString MonitorImageWriter::addTemp(const QDateTime &t)
{
    return addRecord("tmp.dat", t, 11, -1, false, false);
}

QString MonitorImageWriter::addSlm(const QDateTime &t)
{
    const QString name = addRecord("slm.dat", t, 18, -1, false, false);
    QByteArray samples;
    // 300 two-byte samples, 600 bytes in all, written under the record's checktime.
    for (int i = 0; i < 300; ++i)
        samples += QByteArray::fromRawData("\x60\x40", 2);
    writeFile(name, samples);
    return name;
}

QString MonitorImageWriter::addDaily(quint8 user, const QDateTime &t, bool voice)
{
    // The list name carries the user index: user 2 writes to "2dlc.dat".
    return addRecord(QString("%1dlc.dat").arg(user), t, 17, 16, voice, true);
}

QString MonitorImageWriter::addNibp(quint8 user, const QDateTime &t)
{
    return addRecord(QString("%1nibp.dat").arg(user), t, 11, -1, false, false);
}

QString MonitorImageWriter::addPedo(quint8 user, const QDateTime &t)
{
    return addRecord(QString("%1ped.dat").arg(user), t, 29, -1, false, false);
}

QString MonitorImageWriter::addSpot(quint8 user, const QDateTime &t, bool voice)
{
    return addRecord(QString("%1spc.dat").arg(user), t, 28, 23, voice, true);
}

QString MonitorImageWriter::addTactis(const QDateTime &t)
{
    // Appended to user 1's daily list without addRecord's detail wave. Its own detail file is a
    // 44-byte header with 1000 at offset 2, followed by 1000 zero bytes.
    const QString name = addRecord("1dlc.dat", t, 17, 16, false, false);
    QByteArray wave(44 + 1000, '\0');
    put32(wave, 2, 1000);
    writeFile(name, wave);
    return name;
}

QString MonitorImageWriter::addHolter(const QDateTime &t, qint8 userIndex, qint32 duration,
                                      int payloadBytes)
{
    // The time uses the same layout as recordTime but starts at offset 8. It is followed by the
    // duration at 15 and the user at 19; the payload is filled with i * 7 cut to a byte.
    QByteArray b(62 + payloadBytes, '\0');
    put16(b, 8, quint16(t.date().year()));
    b[10] = char(t.date().month());
    b[11] = char(t.date().day());
    b[12] = char(t.time().hour());
    b[13] = char(t.time().minute());
    b[14] = char(t.time().second());
    put32(b, 15, quint32(duration));
    b[19] = char(userIndex);
    for (int i = 62; i < b.size(); ++i)
        b[i] = char(i * 7);
    // One fixed file name, so a second Holter call replaces the first. No list record is added,
    // but the checktime is still returned.
    writeFile("waveFile", b);
    return checktime(t);
}

void MonitorImageWriter::appendRaw(const QString &name, const QByteArray &bytes)
{
    QFile f(m_dir + "/" + name);
    // Append mode creates a missing file; a file that cannot be opened is passed over without
    // notice.
    if (f.open(QIODevice::Append))
        f.write(bytes);
}

void MonitorImageWriter::writeFile(const QString &name, const QByteArray &bytes)
{
    QFile f(m_dir + "/" + name);
    // Truncates, so writing the same name again keeps only the newest bytes.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}
