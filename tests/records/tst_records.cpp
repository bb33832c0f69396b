/*
 * Checks field by field how the record types read the monitor's files. Each fixture is built as
 * little-endian bytes with Bytes and passed to RecordReader, WaveFile, DeviceFileBlock or
 * HolterHeader, and every decoded field is compared with the value that was written, which covers
 * offset, width, signedness and record size. The describe overloads turn each record into one text
 * of all its fields, so layout can compare whole records, and describeAs picks the overload from a
 * type name given as test data. Further cases cover RecordTime text and validity, the check type
 * tables, and how CheckUser builds its key, name, sex and birthday from plain and extended user
 * records.
 */
#include "records/CheckHelper.h"
#include "records/CheckRecords.h"
#include "records/CheckType.h"
#include "records/CheckUser.h"
#include "records/DeviceFileBlock.h"
#include "records/HolterHeader.h"
#include "records/RecordReader.h"
#include "records/RecordTime.h"
#include "records/UserFileRecords.h"
#include "records/WaveFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds a fixture byte by byte, little-endian.
class Bytes
{
public:
    // Appends only the low eight bits, so u8(-1) and u8(0xFF) write the same byte. This is how the
    // fixtures store negative values in one-byte fields.
    Bytes &u8(int v)
    {
        m_data.append(static_cast<char>(v & 0xFF));
        return *this;
    }
    // Writes the low byte first, then the high byte, and u8 masks each one. For example, -12
    // becomes F4 FF, the 16-bit two's complement of -12.
    Bytes &le16(int v) { return u8(v).u8(v >> 8); }
    // Splits the value into two 16-bit halves and writes the low half first. The qint64 parameter
    // takes 0xFFFFFFFFLL without overflow, and that value becomes four FF bytes.
    Bytes &le32(qint64 v) { return le16(int(v & 0xFFFF)).le16(int((v >> 16) & 0xFFFF)); }
    // Writes the seven-byte time: a two-byte year, then one byte each for month, day, hour, minute
    // and second. Every record fixture in layout_data starts with these seven bytes.
    Bytes &time(int y, int mo, int d, int h, int mi, int s)
    {
        return le16(y).u8(mo).u8(d).u8(h).u8(mi).u8(s);
    }
    // Writes a fixed-width field: the value is cut to size bytes and padded with zero bytes. A
    // value of exactly size bytes gets no terminator, and the unterminated-name and serial-number
    // checks rely on that.
    Bytes &text(const QByteArray &t, int size)
    {
        QByteArray field = t.left(size);
        // Never negative, because left(size) already caps field at size bytes.
        field.append(QByteArray(size - field.size(), '\0'));
        m_data.append(field);
        return *this;
    }
    // A text field with an empty value, which is n zero bytes.
    Bytes &zeros(int n) { return text(QByteArray(), n); }
    // Lets a Bytes chain be passed wherever a QByteArray is expected, for example to parse,
    // writeFile or a data row.
    operator QByteArray() const { return m_data; }

private:
    QByteArray m_data;
};

// Prints the stored numbers unpadded, e.g. "2016-3-4 5:6:7", unlike toText's 14 padded digits.
// Expected strings can then show raw values such as year 0 or a negative minute.
QString timeText(const RecordTime &t)
{
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(t.year)
        .arg(t.month)
        .arg(t.day)
        .arg(t.hour)
        .arg(t.minute)
        .arg(t.second);
}

// "field=value" lists of every field, in file order.
QString describe(const EcgRecord &r)
{
    return timeText(r.recordTime) +
           QStringLiteral(" way=%1 face=%2 voice=%3").arg(r.way).arg(r.face).arg(r.voice);
}
// Each overload passes its fields to arg as numbers, so a signed one-byte field prints 0xFF as -1
// while an unsigned one prints 255. The expected strings in layout_data therefore also pin the
// signedness of every field.
QString describe(const OxiRecord &r)
{
    return timeText(r.recordTime) + QStringLiteral(" way=%1 spo2=%2 PR=%3 PI=%4 face=%5")
                                        .arg(r.way)
                                        .arg(r.spo2)
                                        .arg(r.PR)
                                        .arg(r.PI)
                                        .arg(r.face);
}
QString describe(const TempRecord &r)
{
    return timeText(r.recordTime) + QStringLiteral(" target=%1 temp=%2 tempFace=%3")
                                        .arg(r.target)
                                        .arg(r.temp)
                                        .arg(r.tempFace);
}
QString describe(const PedoRecord &r)
{
    return timeText(r.recordTime) +
           QStringLiteral(" Steps=%1 Distance=%2 AvgSpeed=%3 TotalCal=%4 Fat=%5 time=%6")
               .arg(r.Steps)
               .arg(r.Distance)
               .arg(r.AvgSpeed)
               .arg(r.TotalCal)
               .arg(r.Fat)
               .arg(r.time);
}
QString describe(const DailyRecord &r)
{
    return timeText(r.recordTime) +
           QStringLiteral(" HR=%1 ECGFace=%2 SpO2=%3 PI=%4 SpO2Face=%5 BPFlag=%6 BP=%7 "
                          "BPIFace=%8 voice=%9")
               .arg(r.HR)
               .arg(r.ECGFace)
               .arg(r.SpO2)
               .arg(r.PI)
               .arg(r.SpO2Face)
               .arg(r.BPFlag)
               .arg(r.BP)
               .arg(r.BPIFace)
               .arg(r.voice);
}
QString describe(const DailyTactisRecord &r)
{
    return timeText(r.recordTime) +
           QStringLiteral(" HR=%1 ECGFace=%2 SpO2=%3 PI=%4 SpO2Face=%5 PR=%6 BP=%7 "
                          "unusual=%8 voice=%9")
               .arg(r.HR)
               .arg(r.ECGFace)
               .arg(r.SpO2)
               .arg(r.PI)
               .arg(r.SpO2Face)
               .arg(r.PR)
               .arg(r.BP)
               .arg(r.unusual)
               .arg(r.voice);
}
QString describe(const SpotRecord &r)
{
    return timeText(r.recordTime) +
           QStringLiteral(" checkFunc=%1 HR=%2 QRS=%3 ST=%4 ECGResult=%5 ECGFace=%6 Oxi=%7")
               .arg(r.checkFunc)
               .arg(r.HR)
               .arg(r.QRS)
               .arg(r.ST)
               .arg(r.ECGResult)
               .arg(r.ECGFace)
               .arg(r.Oxi) +
           QStringLiteral(" PI=%1 OxiFace=%2 temp=%3 tempFace=%4 voice=%5 QT=%6 QTc=%7")
               .arg(r.PI)
               .arg(r.OxiFace)
               .arg(r.temp)
               .arg(r.tempFace)
               .arg(r.voice)
               .arg(r.QT)
               .arg(r.QTc);
}
QString describe(const SlmRecord &r)
{
    return timeText(r.recordTime) +
           QStringLiteral(" totalTime=%1 lowOxiTime=%2 lowOxiCount=%3 lowestOxi=%4 "
                          "averageOxi=%5 smile=%6")
               .arg(r.totalTime)
               .arg(r.lowOxiTime)
               .arg(r.lowOxiCount)
               .arg(r.lowestOxi)
               .arg(r.averageOxi)
               .arg(r.smile);
}
QString describe(const NibpRecord &r)
{
    return timeText(r.recordTime) +
           QStringLiteral(" sys=%1 dia=%2 pr=%3").arg(r.sys).arg(r.dia).arg(r.pr);
}
// The name bytes are read as Latin-1, so each stored byte shows as exactly one character, whether
// or not the bytes are valid UTF-8.
QString describe(const UserFileRecord &r)
{
    return QStringLiteral("index=%1 name=%2 sex=%3 birth=%4-%5-%6 weight=%7 height=%8")
        .arg(r.index)
        .arg(QString::fromLatin1(r.nameBytes()))
        .arg(r.sex)
        .arg(r.birthYear)
        .arg(r.birthMonth)
        .arg(r.birthDay)
        .arg(r.weight)
        .arg(r.height);
}
QString describe(const ExtUserFileRecord &r)
{
    return QStringLiteral("index=%1 medicalId=%2 name=%3 sex=%4 height=%5 weight=%6 age=%7")
        .arg(r.index)
        .arg(QString::fromLatin1(r.medicalIdBytes()))
        .arg(QString::fromLatin1(r.nameBytes()))
        .arg(r.sex)
        .arg(r.height)
        .arg(r.weight)
        .arg(r.age);
}

// Reports sizeof(T) through size, so layout can compare the struct's size with the fixture length.
// It then describes every record that parse returns, in order.
template <class T> QStringList describeAll(const QByteArray &bytes, int *size)
{
    *size = sizeof(T);
    QStringList out;
    const QVector<T> records = RecordReader::parse<T>(bytes);
    for (const T &r : records)
        out << describe(r);
    return out;
}

// Maps the type column of layout_data to the matching template. An unknown name returns an empty
// list and leaves *size unchanged, so layout's size compare against 0 fails.
QStringList describeAs(const QString &type, const QByteArray &bytes, int *size)
{
    if (type == "EcgRecord")
        return describeAll<EcgRecord>(bytes, size);
    if (type == "OxiRecord")
        return describeAll<OxiRecord>(bytes, size);
    if (type == "TempRecord")
        return describeAll<TempRecord>(bytes, size);
    if (type == "PedoRecord")
        return describeAll<PedoRecord>(bytes, size);
    if (type == "DailyRecord")
        return describeAll<DailyRecord>(bytes, size);
    if (type == "DailyTactisRecord")
        return describeAll<DailyTactisRecord>(bytes, size);
    if (type == "SpotRecord")
        return describeAll<SpotRecord>(bytes, size);
    if (type == "SlmRecord")
        return describeAll<SlmRecord>(bytes, size);
    if (type == "NibpRecord")
        return describeAll<NibpRecord>(bytes, size);
    if (type == "UserFileRecord")
        return describeAll<UserFileRecord>(bytes, size);
    if (type == "ExtUserFileRecord")
        return describeAll<ExtUserFileRecord>(bytes, size);
    return {};
}

// QVERIFY and QCOMPARE in this void helper return from the helper only. The calling test records
// the failure and goes on to its own checks.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

} // namespace

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void partialTrailingRecordIsIgnored();
    void missingListFileIsEmpty();
    void nibpYear_data();
    void nibpYear();
    void recordTimeText_data();
    void recordTimeText();
    void recordTimeFromText();
    void checkTypeNames_data();
    void checkTypeNames();
    void plainUser();
    void extendedUserSex_data();
    void extendedUserSex();
    void extendedUser();
    void personKeyOfLatin1Names_data();
    void personKeyOfLatin1Names();
    void deviceBlock();
    void deviceBlockShortAndMissing();
    void holterHeader();
    void ecgWave_data();
    void ecgWave();
    void heartCheckWave();
    void sleepSamples();
    void checkUserDefaultsAndTexts();
};

// Each row holds a type name, one record's bytes, the expected struct size and the expected
// describe text. The size is the sum of the field widths written, so any padding in the struct
// shows up as a mismatch.
void TestRecords::layout_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("fields");

    // 7 time bytes plus three one-byte fields make 10 bytes. 0xFF reads back as face=-1, so face
    // is signed.
    QTest::newRow("ecg") << "EcgRecord"
                         << QByteArray(Bytes().time(2016, 3, 4, 5, 6, 7).u8(2).u8(0xFF).u8(1)) << 10
                         << "2016-3-4 5:6:7 way=2 face=-1 voice=1";
    // 7 + 5 = 12 bytes. 0xFE gives spo2=-2 and 0x80 gives face=-128, so those two are signed
    // bytes, while 200, 250 and 130 read back unchanged as unsigned bytes.
    QTest::newRow("oxi")
        << "OxiRecord"
        << QByteArray(
               Bytes().time(2017, 12, 31, 23, 59, 58).u8(200).u8(0xFE).u8(250).u8(130).u8(0x80))
        << 12 << "2017-12-31 23:59:58 way=200 spo2=-2 PR=250 PI=130 face=-128";
    // 7 + 1 + 2 + 1 = 11 bytes, so the two-byte temp follows the one-byte target with no padding.
    // -12 reads back as -12, so temp is a signed 16-bit field.
    QTest::newRow("temp") << "TempRecord"
                          << QByteArray(Bytes().time(2018, 1, 2, 3, 4, 5).u8(1).le16(-12).u8(3))
                          << 11 << "2018-1-2 3:4:5 target=1 temp=-12 tempFace=3";
    // 7 + 4 × 4 + 2 + 4 = 29 bytes. Distance=-2 and Fat=-3 are signed, and AvgSpeed holds the
    // largest 32-bit signed value unchanged.
    QTest::newRow("pedo") << "PedoRecord"
                          << QByteArray(Bytes()
                                            .time(2019, 6, 7, 8, 9, 10)
                                            .le32(123456)
                                            .le32(-2)
                                            .le32(0x7FFFFFFF)
                                            .le32(4000)
                                            .le16(-3)
                                            .le32(3600))
                          << 29
                          << "2019-6-7 8:9:10 Steps=123456 Distance=-2 AvgSpeed=2147483647 "
                             "TotalCal=4000 Fat=-3 time=3600";
    // 7 + 2 + 8 = 17 bytes. HR=65535 makes HR an unsigned 16-bit field, 0xF0 as PI=240 makes PI
    // unsigned, and 0xFF as BPIFace=-1 makes that field signed.
    QTest::newRow("daily") << "DailyRecord"
                           << QByteArray(Bytes()
                                             .time(2020, 2, 29, 12, 0, 1)
                                             .le16(65535)
                                             .u8(1)
                                             .u8(98)
                                             .u8(0xF0)
                                             .u8(2)
                                             .u8(200)
                                             .u8(201)
                                             .u8(0xFF)
                                             .u8(1))
                           << 17
                           << "2020-2-29 12:0:1 HR=65535 ECGFace=1 SpO2=98 PI=240 SpO2Face=2 "
                              "BPFlag=200 BP=201 BPIFace=-1 voice=1";
    // Also 17 bytes, but with a different field set: 0x81 in BP reads as -127, so BP is signed
    // here, while PR=250 is unsigned.
    QTest::newRow("tactis") << "DailyTactisRecord"
                            << QByteArray(Bytes()
                                              .time(2021, 7, 8, 9, 10, 11)
                                              .le16(72)
                                              .u8(0)
                                              .u8(97)
                                              .u8(5)
                                              .u8(1)
                                              .u8(250)
                                              .u8(0x81)
                                              .u8(3)
                                              .u8(0))
                            << 17
                            << "2021-7-8 9:10:11 HR=72 ECGFace=0 SpO2=97 PI=5 SpO2Face=1 PR=250 "
                               "BP=-127 unusual=3 voice=0";
    // 7 + 4 × 2 + 5 + 2 + 2 + 2 × 2 = 28 bytes. ST=-15 is signed, and 0x81 as ECGResult=129 is
    // unsigned.
    QTest::newRow("spot") << "SpotRecord"
                          << QByteArray(Bytes()
                                            .time(2022, 10, 11, 12, 13, 14)
                                            .le16(0x0007)
                                            .le16(75)
                                            .le16(90)
                                            .le16(-15)
                                            .u8(0x81)
                                            .u8(2)
                                            .u8(99)
                                            .u8(40)
                                            .u8(1)
                                            .le16(367)
                                            .u8(0)
                                            .u8(1)
                                            .le16(380)
                                            .le16(410))
                          << 28
                          << "2022-10-11 12:13:14 checkFunc=7 HR=75 QRS=90 ST=-15 ECGResult=129 "
                             "ECGFace=2 Oxi=99 PI=40 OxiFace=1 temp=367 tempFace=0 voice=1 "
                             "QT=380 QTc=410";
    // 7 + 4 + 2 + 2 + 3 = 18 bytes. Four FF bytes as totalTime=4294967295 make totalTime an
    // unsigned 32-bit field.
    QTest::newRow("slm") << "SlmRecord"
                         << QByteArray(Bytes()
                                           .time(2023, 4, 5, 22, 30, 0)
                                           .le32(0xFFFFFFFFLL)
                                           .le16(600)
                                           .le16(12)
                                           .u8(84)
                                           .u8(95)
                                           .u8(1))
                         << 18
                         << "2023-4-5 22:30:0 totalTime=4294967295 lowOxiTime=600 "
                            "lowOxiCount=12 lowestOxi=84 averageOxi=95 smile=1";
    // 7 + 2 + 1 + 1 = 11 bytes. 0x90 as pr=144 is unsigned, and the four-digit year 2016 is kept
    // as stored.
    QTest::newRow("nibp") << "NibpRecord"
                          << QByteArray(Bytes().time(2016, 5, 6, 7, 8, 9).le16(128).u8(85).u8(0x90))
                          << 11 << "2016-5-6 7:8:9 sys=128 dia=85 pr=144";
    // 1 + 17 + 1 + 2 + 1 + 1 + 2 + 2 = 27 bytes. The four-letter name is padded with 13 zero
    // bytes, and nameBytes stops at the first zero.
    QTest::newRow("usr")
        << "UserFileRecord"
        << QByteArray(
               Bytes().u8(12).text("Anna", 17).u8(1).le16(1980).u8(7).u8(14).le16(650).le16(172))
        << 27 << "index=12 name=Anna sex=1 birth=1980-7-14 weight=650 height=172";
    // 1 + 32 + 32 + 1 + 1 + 2 + 2 + 1 = 72 bytes. The 0xAA byte between sex and height belongs to
    // no printed field, yet it must be counted for height to come out as 181.
    QTest::newRow("xusr") << "ExtUserFileRecord"
                          << QByteArray(Bytes()
                                            .u8(3)
                                            .text("MED-0042", 32)
                                            .text("Bert", 32)
                                            .u8(2)
                                            .u8(0xAA)
                                            .le16(181)
                                            .le16(80)
                                            .u8(67))
                          << 72
                          << "index=3 medicalId=MED-0042 name=Bert sex=2 height=181 "
                             "weight=80 age=67";
}

// Parses the fixture twice in a row. If the struct size differed from the fixture length, the
// second record would start at the wrong offset and its text would not match.
void TestRecords::layout()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, bytes);
    QFETCH(int, size);
    QFETCH(QString, fields);

    // Checks the fixture length first, so a wrong row is told apart from a wrong struct.
    QCOMPARE(bytes.size(), size);
    int structSize = 0;
    // Two records back to back: the second must start exactly one size later.
    const QStringList described = describeAs(type, bytes + bytes, &structSize);
    QCOMPARE(structSize, size);
    QCOMPARE(described, QStringList({fields, fields}));
}

// An EcgRecord is 10 bytes, so 29 bytes hold two whole records and a 9-byte tail. The reader
// returns two records and drops the tail, and parse of the tail alone returns none.
void TestRecords::partialTrailingRecordIsIgnored()
{
    const QByteArray one = Bytes().time(2016, 1, 2, 3, 4, 5).u8(1).u8(2).u8(3);
    QTemporaryDir dir;
    const QString path = dir.filePath("ecg.dat");
    writeFile(path, one + one + one.left(9));
    const QVector<EcgRecord> records = RecordReader::readFile<EcgRecord>(path);
    QCOMPARE(records.size(), 2);
    // The second record's time shows that reading resumed exactly at byte 10.
    QCOMPARE(records.at(1).recordTime.toText(), QStringLiteral("20160102030405"));
    QCOMPARE(RecordReader::parse<EcgRecord>(one.left(9)).size(), 0);
}

// A missing file and an empty file both give an empty list. The test expects no other sign of
// failure.
void TestRecords::missingListFileIsEmpty()
{
    QTemporaryDir dir;
    QVERIFY(RecordReader::readFile<DailyRecord>(dir.filePath("1dlc.dat")).isEmpty());
    writeFile(dir.filePath("empty.dat"), QByteArray());
    QVERIFY(RecordReader::readFile<DailyRecord>(dir.filePath("empty.dat")).isEmpty());
}

// The rows pin the NIBP year rule: stored values 0, 16 and 1999 get 2000 added, while 2016 is kept
// as it is.
void TestRecords::nibpYear_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("year");
    QTest::newRow("years since 2000") << 16 << 2016;
    QTest::newRow("four digits") << 2016 << 2016;
    QTest::newRow("zero") << 0 << 2000;
    QTest::newRow("1999") << 1999 << 3999;
}

void TestRecords::nibpYear()
{
    QFETCH(int, stored);
    QFETCH(int, year);
    // NibpRecord and TempRecord are both 11 bytes and start with the time, so the same bytes parse
    // as either. The adjustment appears only in the NIBP result.
    const QByteArray bytes = Bytes().time(stored, 5, 6, 7, 8, 9).le16(120).u8(80).u8(70);
    const QVector<NibpRecord> records = RecordReader::parse<NibpRecord>(bytes);
    QCOMPARE(records.size(), 1);
    QCOMPARE(int(records.at(0).recordTime.year), year);
    // Other record types keep the year as stored.
    QCOMPARE(int(RecordReader::parse<TempRecord>(bytes).at(0).recordTime.year), stored);
}

// Valid times give 14 zero-padded digits, year through second. Any impossible date or time gives
// empty text, including 29 February in a non-leap year. 0xFF as minute makes a negative minute, so
// that field is signed.
void TestRecords::recordTimeText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QByteArray(Bytes().time(2016, 3, 4, 5, 6, 7)) << "20160304050607";
    QTest::newRow("end of year") << QByteArray(Bytes().time(1999, 12, 31, 23, 59, 59))
                                 << "19991231235959";
    QTest::newRow("leap day") << QByteArray(Bytes().time(2020, 2, 29, 0, 0, 0)) << "20200229000000";
    QTest::newRow("no leap day") << QByteArray(Bytes().time(2019, 2, 29, 0, 0, 0)) << "";
    QTest::newRow("month 13") << QByteArray(Bytes().time(2016, 13, 1, 0, 0, 0)) << "";
    QTest::newRow("hour 24") << QByteArray(Bytes().time(2016, 1, 1, 24, 0, 0)) << "";
    QTest::newRow("negative minute") << QByteArray(Bytes().time(2016, 1, 1, 1, 0xFF, 0)) << "";
    QTest::newRow("all zero") << QByteArray(Bytes().zeros(7)) << "";
}

void TestRecords::recordTimeText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    RecordTime t;
    // Copies the raw bytes over the struct. Each fixture is 7 bytes, which matches the seven time
    // bytes that every 10-byte EcgRecord begins with.
    memcpy(static_cast<void *>(&t), bytes.constData(), sizeof(t));
    QCOMPARE(t.toText(), text);
    // Validity and non-empty text must agree, so toText gives empty text exactly for invalid
    // times.
    QCOMPARE(t.isValid(), !text.isEmpty());
}

// fromText reads 14 digits. A non-digit or empty text gives a default RecordTime, and a round trip
// through QDateTime gives back an equal value.
void TestRecords::recordTimeFromText()
{
    const RecordTime t = RecordTime::fromText("20210708091011");
    QCOMPARE(timeText(t), QStringLiteral("2021-7-8 9:10:11"));
    QCOMPARE(t.toText(), QStringLiteral("20210708091011"));
    QCOMPARE(RecordTime::fromText("2021070809101x"), RecordTime());
    QCOMPARE(RecordTime::fromText(""), RecordTime());
    QCOMPARE(t.toDateTime(), QDateTime(QDate(2021, 7, 8), QTime(9, 10, 11)));
    QCOMPARE(RecordTime::fromDateTime(t.toDateTime()), t);
}

// Known codes are single bits from 1 to 512. Code 0, the two-bit code 3 and 1024 are unknown and
// give empty names everywhere. For user 12, only codes 8, 16, 32 and 128 prefix the list file with
// the user index, 256 always uses "1dlc.dat", and 512 has no base file, only "waveFile".
void TestRecords::checkTypeNames_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("listForUser12");
    QTest::addColumn<QString>("table");
    QTest::newRow("1") << 1 << "ECG Recorder"
                       << "ecg.dat"
                       << "ecg.dat"
                       << "tb_ecg";
    QTest::newRow("2") << 2 << "Pulse Oximeter"
                       << "oxi.dat"
                       << "oxi.dat"
                       << "tb_oxi";
    QTest::newRow("4") << 4 << "Thermometer"
                       << "tmp.dat"
                       << "tmp.dat"
                       << "tb_temperature";
    QTest::newRow("8") << 8 << "Pedometer"
                       << "ped.dat"
                       << "12ped.dat"
                       << "tb_pedo";
    QTest::newRow("16") << 16 << "Daily Check"
                        << "dlc.dat"
                        << "12dlc.dat"
                        << "tb_dailycheck";
    QTest::newRow("32") << 32 << "Spot Check"
                        << "spc.dat"
                        << "12spc.dat"
                        << "tb_spotcheck";
    QTest::newRow("64") << 64 << "Sleep Monitor"
                        << "slm.dat"
                        << "slm.dat"
                        << "tb_slm";
    QTest::newRow("128") << 128 << "NIBP"
                         << "nibp.dat"
                         << "12nibp.dat"
                         << "tb_nibp";
    QTest::newRow("256") << 256 << "HeartCheck"
                         << "dlc.dat"
                         << "1dlc.dat"
                         << "tb_dailycheck_tactis";
    QTest::newRow("512") << 512 << "ECG Holter"
                         << ""
                         << "waveFile"
                         << "tb_holter";
    QTest::newRow("0") << 0 << ""
                       << ""
                       << ""
                       << "";
    QTest::newRow("3") << 3 << ""
                       << ""
                       << ""
                       << "";
    QTest::newRow("1024") << 1024 << ""
                          << ""
                          << ""
                          << "";
}

// isKnown is expected to be true exactly when the code has a table name.
void TestRecords::checkTypeNames()
{
    QFETCH(int, code);
    QFETCH(QString, display);
    QFETCH(QString, base);
    QFETCH(QString, listForUser12);
    QFETCH(QString, table);
    QCOMPARE(CheckHelper::checkTypeName(code), display);
    QCOMPARE(CheckType::baseFileName(code), base);
    QCOMPARE(CheckType::listFileName(code, 12), listForUser12);
    QCOMPARE(CheckType::tableName(code), table);
    QCOMPARE(CheckType::isKnown(code), !table.isEmpty());
}

void TestRecords::plainUser()
{
    // 16 characters fill the 17-byte field together with the terminating zero; the name
    // bytes are UTF-8 ("Jörg" + 11 letters) and read as Latin-1 for the display name.
    const QByteArray name = QByteArray("J\xC3\xB6rg") + "abcdefghijk";
    // Sixteen bytes, because the two-byte UTF-8 letter counts twice. This leaves one byte of the
    // 17-byte field for the zero.
    QCOMPARE(name.size(), 16);
    const QByteArray bytes =
        Bytes().u8(1).text(name, 17).u8(7).le16(1975).u8(11).u8(30).le16(723).le16(168);
    const QVector<UserFileRecord> users = RecordReader::parse<UserFileRecord>(bytes);
    QCOMPARE(users.size(), 1);
    const CheckUser user = CheckUser::fromUserFile(users.at(0), "SN001");
    // The key is the serial number plus the name decoded as UTF-8, while name() decodes the same
    // bytes as Latin-1. That is why name() has 16 characters.
    QCOMPARE(user.userid(), QStringLiteral("SN001") + QString::fromUtf8(name));
    QCOMPARE(user.userid(), QString::fromUtf8("SN001J\xC3\xB6rgabcdefghijk"));
    QCOMPARE(user.name(), QString::fromLatin1(name));
    QCOMPARE(user.name().size(), 16);
    // The plain record's sex byte 7 passes through unchanged, unlike the extended record's
    // mapping.
    QCOMPARE(user.sex(), 7);
    QCOMPARE(user.birthday(), QDate(1975, 11, 30));
    QCOMPARE(int(user.weight()), 723);
    QCOMPARE(int(user.height()), 168);
    // The plain record has no age field, so age stays 0 and the user is not marked extended.
    QCOMPARE(int(user.age()), 0);
    QCOMPARE(user.isXUser(), 0);
    QVERIFY(user.medicalid().isEmpty());
    QVERIFY(user.remarks().isEmpty() && user.physician().isEmpty() && user.indication().isEmpty());
    QVERIFY(!user.isEmpty());

    // A name without a terminating zero stops at the end of its field.
    QByteArray full = bytes;
    // Bytes 1 to 17 are the whole name field after the index byte. Reading must stop there and not
    // run on into the sex byte that follows.
    full.replace(1, 17, QByteArray(17, 'x'));
    const UserFileRecord unterminated = RecordReader::parse<UserFileRecord>(full).at(0);
    QCOMPARE(CheckUser::fromUserFile(unterminated, "S").name(), QString(17, 'x'));
}

// The extended record's sex codes map as 1 to 0, 2 to 1, and anything else to 2. These are the
// values sexText shows as "Male", "Female" and empty.
void TestRecords::extendedUserSex_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("sex");
    QTest::newRow("0 unknown") << 0 << 2;
    QTest::newRow("1 male") << 1 << 0;
    QTest::newRow("2 female") << 2 << 1;
    QTest::newRow("3 unknown") << 3 << 2;
    QTest::newRow("255 unknown") << 255 << 2;
}

void TestRecords::extendedUserSex()
{
    QFETCH(int, code);
    QFETCH(int, sex);
    // A default-constructed record with only sex set, so the mapping is checked apart from
    // parsing.
    ExtUserFileRecord record;
    record.sex = static_cast<quint8>(code);
    QCOMPARE(CheckUser::fromExtUserFile(record, "SN").sex(), sex);
}

// Bytes that are not valid UTF-8 are decoded as Latin-1, so two names differing in one such byte
// still give two different keys. Valid UTF-8 is decoded as UTF-8. Extended keys use "#id=" and the
// medical id in place of the name.
void TestRecords::personKeyOfLatin1Names_data()
{
    QTest::addColumn<bool>("extended");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("firstKey");
    QTest::addColumn<QString>("secondKey");

    // Latin-1 names that are not UTF-8: their own letters, so two persons stay two.
    QTest::newRow("names, Latin-1")
        << false << QByteArray("J\xF6rg") << QByteArray("J\xFCrg")
        << QString::fromUtf8("SN1J\xC3\xB6rg") << QString::fromUtf8("SN1J\xC3\xBCrg");
    QTest::newRow("medical ids, Latin-1")
        << true << QByteArray("ID-\xE9") << QByteArray("ID-\xE8")
        << QString::fromUtf8("SN1#id=ID-\xC3\xA9") << QString::fromUtf8("SN1#id=ID-\xC3\xA8");
    // Valid UTF-8 keeps the key it always had.
    QTest::newRow("names, UTF-8") << false << QByteArray("J\xC3\xB6rg") << QByteArray("J\xC3\xBCrg")
                                  << QString::fromUtf8("SN1J\xC3\xB6rg")
                                  << QString::fromUtf8("SN1J\xC3\xBCrg");
}

void TestRecords::personKeyOfLatin1Names()
{
    QFETCH(bool, extended);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QString, firstKey);
    QFETCH(QString, secondKey);
    // Builds a one-record file of the chosen kind with the text in the medical id field (extended)
    // or the name field (plain), and returns the resulting user key.
    const auto key = [extended](const QByteArray &text) {
        if (extended) {
            const QByteArray bytes =
                Bytes().u8(4).text(text, 32).text("Name", 32).u8(1).u8(9).le16(165).le16(58).u8(44);
            return CheckUser::fromExtUserFile(RecordReader::parse<ExtUserFileRecord>(bytes).at(0),
                                              "SN1")
                .userid();
        }
        const QByteArray bytes =
            Bytes().u8(1).text(text, 17).u8(0).le16(1975).u8(11).u8(30).le16(723).le16(168);
        return CheckUser::fromUserFile(RecordReader::parse<UserFileRecord>(bytes).at(0), "SN1")
            .userid();
    };
    QCOMPARE(key(first), firstKey);
    QCOMPARE(key(second), secondKey);
}

void TestRecords::extendedUser()
{
    const QByteArray id = "ID-\xC3\xA9";
    // The medical id bytes are valid UTF-8, while the name byte 0xFC is not, so the two decodings
    // below differ in what they show.
    const QByteArray bytes =
        Bytes().u8(4).text(id, 32).text("M\xFCller", 32).u8(2).u8(9).le16(165).le16(58).u8(44);
    const CheckUser user =
        CheckUser::fromExtUserFile(RecordReader::parse<ExtUserFileRecord>(bytes).at(0), "SN9");
    // Serial number, "#id=" and the medical id: never the key of a plain user.
    QCOMPARE(user.userid(), QStringLiteral("SN9#id=") + QString::fromUtf8(id));
    // medicalid() reads the id bytes as Latin-1, so the two-byte é shows as two characters here,
    // while the key above decodes it as UTF-8.
    QCOMPARE(user.medicalid(), QString::fromLatin1(id));
    QCOMPARE(user.name(), QString::fromLatin1("M\xFCller"));
    // Stored sex code 2 becomes 1 through the extended mapping.
    QCOMPARE(user.sex(), 1);
    QCOMPARE(int(user.height()), 165);
    QCOMPARE(int(user.weight()), 58);
    QCOMPARE(int(user.age()), 44);
    QCOMPARE(user.isXUser(), 1);
    // The extended user list holds no birthday: it stays unknown.
    QVERIFY(!user.hasBirthday());
    QVERIFY(!user.isEmpty());
}

// The block is 1 + 1 + 2 + 1 + 13 + 2 + 4 + 4 + 2 = 30 bytes. readFile reads only these 30 bytes,
// ignores the trailing text, and returns the count.
void TestRecords::deviceBlock()
{
    const QByteArray bytes = Bytes()
                                 .u8(5)
                                 .u8(2)
                                 .le16(0x0103)
                                 .u8(1)
                                 .text("AB1234567", 13)
                                 .le16(-2)
                                 .le32(197120)
                                 .le32(0xFFFFFFFFLL)
                                 .le16(9);
    QCOMPARE(bytes.size(), 30);
    QTemporaryDir dir;
    writeFile(dir.filePath("dev.dat"), bytes + "trailing bytes are not part of the block");
    DeviceFileBlock block;
    QCOMPARE(block.readFile(dir.filePath("dev.dat")), 30);
    QCOMPARE(int(block.hwMajor), 5);
    QCOMPARE(int(block.hwMinor), 2);
    QCOMPARE(int(block.bootloaderVer), 0x0103);
    QCOMPARE(int(block.lockBit), 1);
    QCOMPARE(block.serialNumber(), QStringLiteral("AB1234567"));
    // hardwareVer is signed, so the stored -2 comes back as -2.
    QCOMPARE(int(block.hardwareVer), -2);
    QCOMPARE(quint32(block.appVer), 197120u);
    QCOMPARE(quint32(block.languageVer), 0xFFFFFFFFu);
    QCOMPARE(int(block.agreementVer), 9);
    // toBytes gives back the exact 30 input bytes, so every field's offset and width is pinned in
    // both directions.
    QCOMPARE(block.toBytes(), bytes);

    // A serial number filling all 13 bytes has no terminator: it ends with the field.
    QByteArray full = bytes;
    // Offset 5 follows hwMajor, hwMinor, the two-byte bootloaderVer and lockBit, so this
    // overwrites the whole serial field.
    full.replace(5, 13, "ABCDEFGHIJKLM");
    block.fromBytes(full);
    QCOMPARE(block.serialNumber(), QStringLiteral("ABCDEFGHIJKLM"));
}

void TestRecords::deviceBlockShortAndMissing()
{
    QTemporaryDir dir;
    DeviceFileBlock block;
    // readFile returns -1 for a missing file and 0 for an empty one.
    QCOMPARE(block.readFile(dir.filePath("dev.dat")), -1);
    writeFile(dir.filePath("empty.dat"), QByteArray());
    QCOMPARE(block.readFile(dir.filePath("empty.dat")), 0);
    // 1 + 1 + 2 + 1 + 3 = 8 bytes, ending three bytes into the serial field. readFile returns 8
    // and fills only the fields that fit, leaving appVer at 0.
    writeFile(dir.filePath("short.dat"), Bytes().u8(1).u8(0).le16(0).u8(0).text("XY", 3));
    QCOMPARE(block.readFile(dir.filePath("short.dat")), 8);
    QCOMPARE(int(block.hwMajor), 1);
    QCOMPARE(block.serialNumber(), QStringLiteral("XY"));
    QCOMPARE(quint32(block.appVer), 0u);
}

void TestRecords::holterHeader()
{
    // The fields add up to 62 bytes. waveOffset is written as 62 + 20 × 30 = 662.
    const QByteArray bytes = Bytes()
                                 .le32(900000)
                                 .le32(62 + 20 * 30)
                                 .time(2016, 8, 9, 22, 15, 30)
                                 .le32(1800)
                                 .u8(2)
                                 .u8(1)
                                 .le16(192)
                                 .u8(0)
                                 .le16(130)
                                 .le16(48)
                                 .le32(0)
                                 .le32(0)
                                 .le16(71)
                                 .le16(0)
                                 .le32(45)
                                 .le32(0xFFFFFFFFLL)
                                 .le32(840)
                                 .le32(12)
                                 .le16(2100)
                                 .le16(0)
                                 .le16(65535);
    QCOMPARE(bytes.size(), 62);
    HolterHeader header;
    // fromBytes needs all 62 bytes: 61 fail, and extra bytes after the header are ignored.
    QVERIFY(!header.fromBytes(bytes.left(61)));
    QVERIFY(header.fromBytes(bytes + QByteArray(100, '\x7F')));
    QCOMPARE(quint32(header.waveLength), 900000u);
    QCOMPARE(quint32(header.waveOffset), 662u);
    QCOMPARE(header.checktime(), QStringLiteral("20160809221530"));
    QCOMPARE(quint32(header.duration), 1800u);
    QCOMPARE(int(header.userIndex), 2);
    QCOMPARE(int(header.lead), 1);
    QCOMPARE(int(header.encoding), 192);
    QCOMPARE(int(header.maxHr), 130);
    QCOMPARE(int(header.minHr), 48);
    QCOMPARE(int(header.avgHr), 71);
    QCOMPARE(quint32(header.sdnn), 45u);
    QCOMPARE(quint32(header.rmssd), 0xFFFFFFFFu);
    QCOMPARE(quint32(header.mean), 840u);
    QCOMPARE(quint32(header.pnn50), 12u);
    QCOMPARE(int(header.qrsCount), 2100);
    QCOMPARE(int(header.pvcCount), 65535);
    // toBytes reproduces all 62 bytes, including the zero fields that no check above reads, so the
    // place of every byte is pinned.
    QCOMPARE(header.toBytes(), bytes);

    QTemporaryDir dir;
    writeFile(dir.filePath("waveFile"), bytes.left(40));
    // readFile fails on a file shorter than the header and on a missing file.
    QVERIFY(!header.readFile(dir.filePath("waveFile")));
    QVERIFY(!header.readFile(dir.filePath("missing")));
}

void TestRecords::ecgWave_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QVector<qint16>>("samples");

    // The header is 21 bytes. Going by the rows below, the leading two-byte value is the number of
    // bytes to skip after the header before the samples begin.
    const QByteArray header = Bytes()
                                  .le16(0)
                                  .le32(6)
                                  .le16(72)
                                  .le16(-20)
                                  .le16(96)
                                  .le16(0)
                                  .le16(420)
                                  .u8(0x05)
                                  .u8(0)
                                  .u8(1)
                                  .le16(380);
    QByteArray withGap = header;
    // Sets the skip count to 4. "offset skips bytes" then skips the four zero bytes and reads 5
    // and 6, while "offset beyond end" has only 2 bytes after the header and yields no samples but
    // still succeeds.
    withGap[0] = 4;
    QTest::newRow("three samples")
        << header + Bytes().le16(100).le16(-100).le16(7) << true << QVector<qint16>{100, -100, 7};
    // Samples are two bytes each, so an odd last byte is dropped.
    QTest::newRow("odd trailing byte")
        << header + Bytes().le16(1).u8(9) << true << QVector<qint16>{1};
    QTest::newRow("offset skips bytes")
        << withGap + Bytes().le32(0).le16(5).le16(6) << true << QVector<qint16>{5, 6};
    QTest::newRow("offset beyond end") << withGap + Bytes().le16(5) << true << QVector<qint16>{};
    QTest::newRow("header only") << header << true << QVector<qint16>{};
    // 20 bytes are one short of the header, so parsing fails and no samples are read.
    QTest::newRow("short header") << header.left(20) << false << QVector<qint16>{};
}

void TestRecords::ecgWave()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(QVector<qint16>, samples);
    EcgWaveHeader header;
    QVector<qint16> read;
    QCOMPARE(WaveFile::parseEcg(bytes, &header, &read), ok);
    QCOMPARE(read, samples);
    // Header fields are compared only when the parse succeeded. In the failing row they are not
    // defined by this test.
    if (ok) {
        QCOMPARE(int(header.hr), 72);
        QCOMPARE(int(header.st), -20);
        QCOMPARE(int(header.qrs), 96);
        QCOMPARE(int(header.qtc), 420);
        QCOMPARE(int(header.result), 5);
        QCOMPARE(int(header.filterMode), 1);
        QCOMPARE(int(header.qt), 380);
    }
}

void TestRecords::heartCheckWave()
{
    // 2 + 4 + 10 + 4 + 1 + 23 = 44 bytes. The leading value is 2, and the expected samples start
    // after the first two data bytes, so the zero sample is not among them.
    const QByteArray header = Bytes().le16(2).le32(4).zeros(10).le32(0xFFFFFFFFLL).u8(3).zeros(23);
    QCOMPARE(header.size(), 44);
    HeartCheckWaveHeader h;
    QVector<qint16> samples;
    QVERIFY(WaveFile::parseHeartCheck(header + Bytes().le16(0).le16(-5).le16(300), &h, &samples));
    QCOMPARE(quint32(h.diagnosis), 0xFFFFFFFFu);
    QCOMPARE(int(h.mode), 3);
    QCOMPARE(samples, (QVector<qint16>{-5, 300}));
    // 43 bytes are one short of the header, so parsing fails.
    QVERIFY(!WaveFile::parseHeartCheck(header.left(43), &h, &samples));
}

void TestRecords::sleepSamples()
{
    // Samples are pairs of one-byte spo2 and pr. Five bytes give two samples, and the last byte,
    // 90, is dropped.
    const QVector<SlmSample> samples =
        WaveFile::parseSleep(Bytes().u8(97).u8(62).u8(255).u8(255).u8(90));
    QCOMPARE(samples.size(), 2);
    QCOMPARE(int(samples.at(0).spo2), 97);
    QCOMPARE(int(samples.at(0).pr), 62);
    // An spo2 byte of 255 reads as SlmSample::Invalid.
    QCOMPARE(samples.at(1).spo2, SlmSample::Invalid);
    // Empty input gives no samples.
    QVERIFY(WaveFile::parseSleep(QByteArray()).isEmpty());
}

void TestRecords::checkUserDefaultsAndTexts()
{
    CheckUser user;
    // A default user has this fixed key and counts as empty until setIsEmpty(false).
    QCOMPARE(user.userid(), QStringLiteral("ab3xc8f4dde5p"));
    QVERIFY(user.isEmpty());
    // Nobody's sex or birthday is made up: a default person has neither.
    QVERIFY(!user.hasBirthday());
    QVERIFY(user.sexText().isEmpty());
    // Setting 1900-01-01 leaves hasBirthday false, so that date stands for an unknown birthday.
    user.setBirthday(QDate(1900, 1, 1)); // "no birthday" in the monitor's and store's records
    QVERIFY(!user.hasBirthday());
    user.setBirthday(QDate(1970, 5, 6));
    QVERIFY(user.hasBirthday());
    user.setSex(0);
    QCOMPARE(user.sexText(), QStringLiteral("Male"));
    user.setSex(1);
    QCOMPARE(user.sexText(), QStringLiteral("Female"));
    // Sex 2 has no text, just like the default user.
    user.setSex(2);
    QVERIFY(user.sexText().isEmpty());
    user.setName("x");
    user.setIsEmpty(false);
    // The copy keeps the name and sex set above.
    const CheckUser copy(user);
    QCOMPARE(copy.name(), QStringLiteral("x"));
    QCOMPARE(copy.sex(), 2);
    // reset returns to the default state: empty, no name, no sex text and no birthday.
    user.reset();
    QVERIFY(user.isEmpty());
    QVERIFY(user.name().isEmpty());
    QVERIFY(user.sexText().isEmpty());
    QVERIFY(!user.hasBirthday());
}

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
