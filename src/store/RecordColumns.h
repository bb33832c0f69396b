/*
 * Describes, for each check record type, how one row is written into a multi-row insert and how it
 * is read back, and binds those values to whichever statement does the writing. flowid and
 * checktime are bound outside bind(); RecordColumns<T>::bind() then pushes the record's own fields
 * through a RowBinder in the order of prefix()'s column list. Reading goes the other way: a
 * ColumnIndex built from names() once per query, and read() pulling each field by its place in
 * that list. Values counts one row's placeholders, two leading columns plus one per name, e.g. 2 +
 * 3 = 5 for EcgRecord.
 */
#pragma once

#include "records/CheckRecords.h"
#include "records/CheckType.h"
#include "store/PostgresCopy.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVector>
#ifdef VEXA_SHARED_SQLITE
#include <sqlite3.h>
#else
// Forward declarations let the RowBinder constructor take a statement pointer when sqlite3.h is
// not included; the add methods use that pointer only in shared builds.
struct sqlite3;
struct sqlite3_stmt;
#endif

// Per check type: the insert statement's prefix, the values of one row in placeholder order
// (flowid and checktime first) and the columns a query reads back into the record.
// Used by DbOperator only.
template <class T> struct RecordColumns;

// Binds the values of a multi-row statement, position by position: straight to the SQLite
// statement of the connection when there is one (only in builds where Qt's driver shares
// the program's libsqlite3, VEXA_SHARED_SQLITE), into the rows of a database server's COPY,
// else through the Qt query.
class RowBinder
{
public:
    // Each constructor sets exactly one target; the add methods try them in the order statement,
    // copy, query.
    explicit RowBinder(sqlite3_stmt *statement) : m_statement(statement) {}
    explicit RowBinder(PostgresCopy *copy) : m_copy(copy) {}
    explicit RowBinder(QSqlQuery *query) : m_query(query) {}

    // SQLite counts parameters from 1, so the position is advanced before binding; Qt counts from
    // 0, so it is advanced after. Both reach the same slot: the third value binds to SQLite
    // parameter 3 and Qt position 2. The COPY path keeps its own position.
    void add(int value)
    {
#ifdef VEXA_SHARED_SQLITE
        if (m_statement) {
            sqlite3_bind_int(m_statement, ++m_pos, value);
            return;
        }
#endif
        if (m_copy) {
            m_copy->add(value);
            return;
        }
        m_query->bindValue(m_pos++, value);
    }
    // The 64-bit form carries values beyond int's range; SlmRecord's totalTime goes through it.
    void add(qint64 value)
    {
#ifdef VEXA_SHARED_SQLITE
        if (m_statement) {
            sqlite3_bind_int64(m_statement, ++m_pos, value);
            return;
        }
#endif
        if (m_copy) {
            m_copy->add(value);
            return;
        }
        m_query->bindValue(m_pos++, value);
    }
    // UTF-8 text that stays alive until the statement has run.
    void addUtf8(const QByteArray &text)
    {
#ifdef VEXA_SHARED_SQLITE
        if (m_statement) {
            // SQLITE_STATIC has SQLite read the caller's bytes when the statement runs instead of
            // copying them, which is why text must outlive the statement.
            sqlite3_bind_text(m_statement, ++m_pos, text.constData(), text.size(), SQLITE_STATIC);
            return;
        }
#endif
        if (m_copy) {
            m_copy->addText(text);
            return;
        }
        // An empty array is bound as an empty, non-null string, so the column gets empty text
        // rather than NULL.
        m_query->bindValue(m_pos++, text.isEmpty() ? QStringLiteral("") : QString::fromUtf8(text));
    }
    void add(const QString &text)
    {
#ifdef VEXA_SHARED_SQLITE
        if (m_statement) {
            const QByteArray utf8 = text.toUtf8();
            // utf8 lives only in this scope, so SQLITE_TRANSIENT has SQLite copy the bytes before
            // they are freed.
            sqlite3_bind_text(m_statement, ++m_pos, utf8.constData(), utf8.size(),
                              SQLITE_TRANSIENT);
            return;
        }
#endif
        if (m_copy) {
            m_copy->addText(text.toUtf8());
            return;
        }
        // A null QString is bound as empty text, as addUtf8 does.
        m_query->bindValue(m_pos++, text.isNull() ? QStringLiteral("") : text);
    }

private:
    sqlite3_stmt *m_statement = nullptr;
    PostgresCopy *m_copy = nullptr;
    QSqlQuery *m_query = nullptr;
    // Next parameter position; advanced only on the SQLite and Qt paths.
    int m_pos = 0;
};

// Column positions of a query result, looked up once by name.
class ColumnIndex
{
public:
    // QSqlRecord::indexOf ignores case, so a name such as "PR" also finds a server's lower-case
    // pr. A name the result lacks is stored as -1.
    ColumnIndex(const QSqlQuery &query, const QStringList &names)
    {
        const QSqlRecord record = query.record();
        m_index.reserve(names.size());
        for (const QString &name : names)
            m_index.append(record.indexOf(name));
        m_checktime = record.indexOf(QStringLiteral("checktime"));
        m_userid = record.indexOf(QStringLiteral("userid"));
    }
    // i is the position in the names list given to the constructor; a missing column reads as 0,
    // not as an error.
    int value(const QSqlQuery &query, int i) const
    {
        const int column = m_index.at(i);
        return column < 0 ? 0 : query.value(column).toInt();
    }
    // The same lookup for values wider than int.
    qint64 value64(const QSqlQuery &query, int i) const
    {
        const int column = m_index.at(i);
        return column < 0 ? 0 : query.value(column).toLongLong();
    }
    // Empty when the result has no checktime column; userid below works the same way.
    QString checktime(const QSqlQuery &query) const
    {
        return m_checktime < 0 ? QString() : query.value(m_checktime).toString();
    }
    QString userid(const QSqlQuery &query) const
    {
        return m_userid < 0 ? QString() : query.value(m_userid).toString();
    }

private:
    // Result position for each entry of names, -1 where absent.
    QVector<int> m_index;
    int m_checktime = -1;
    int m_userid = -1;
};

template <> struct RecordColumns<EcgRecord>
{
    static constexpr int Type = CheckType::Ecg;
    static constexpr int Values = 5;
    // The text stops after "values ", so the row groups follow it. On the server, such "insert or
    // replace" rows are matched on the key columns PostgresEngine::keyColumns() gives for the
    // table.
    static QString prefix()
    {
        return QStringLiteral(
            "insert or replace into tb_ecg (flowid, checktime, way, face, voice) values ");
    }
    static QStringList names() { return {"way", "face", "voice"}; }
    // bind() and names() list the fields in one order, which is also the order of prefix()'s
    // columns after checktime. Changing one needs the same change in the others and in Values.
    static void bind(const EcgRecord &r, RowBinder &b)
    {
        b.add(int(r.way));
        b.add(int(r.face));
        b.add(int(r.voice));
    }
    // Each read casts to the field's width, so a stored value out of range wraps: 200 read into a
    // qint8 field becomes -56.
    static void read(EcgRecord &r, const QSqlQuery &q, const ColumnIndex &c)
    {
        r.way = static_cast<qint8>(c.value(q, 0));
        r.face = static_cast<qint8>(c.value(q, 1));
        r.voice = static_cast<qint8>(c.value(q, 2));
    }
};

template <> struct RecordColumns<OxiRecord>
{
    static constexpr int Type = CheckType::Oxi;
    static constexpr int Values = 7;
    static QString prefix()
    {
        return QStringLiteral("insert or replace into tb_oxi (flowid, checktime, way, spo2, PR, "
                              "PI, face) values ");
    }
    // Mixed-case names such as PR and PI still find their columns, because the lookup ignores
    // case.
    static QStringList names() { return {"way", "spo2", "PR", "PI", "face"}; }
    static void bind(const OxiRecord &r, RowBinder &b)
    {
        b.add(int(r.way));
        b.add(int(r.spo2));
        b.add(int(r.PR));
        b.add(int(r.PI));
        b.add(int(r.face));
    }
    static void read(OxiRecord &r, const QSqlQuery &q, const ColumnIndex &c)
    {
        r.way = static_cast<quint8>(c.value(q, 0));
        r.spo2 = static_cast<qint8>(c.value(q, 1));
        r.PR = static_cast<quint8>(c.value(q, 2));
        r.PI = static_cast<quint8>(c.value(q, 3));
        r.face = static_cast<qint8>(c.value(q, 4));
    }
};

template <> struct RecordColumns<TempRecord>
{
    static constexpr int Type = CheckType::Temperature;
    static constexpr int Values = 5;
    static QString prefix()
    {
        return QStringLiteral("insert or replace into tb_temperature (flowid, checktime, target, "
                              "temp, tempFace) values ");
    }
    static QStringList names() { return {"target", "temp", "tempFace"}; }
    static void bind(const TempRecord &r, RowBinder &b)
    {
        b.add(int(r.target));
        b.add(int(r.temp));
        b.add(int(r.tempFace));
    }
    static void read(TempRecord &r, const QSqlQuery &q, const ColumnIndex &c)
    {
        r.target = static_cast<qint8>(c.value(q, 0));
        r.temp = static_cast<qint16>(c.value(q, 1));
        r.tempFace = static_cast<qint8>(c.value(q, 2));
    }
};

template <> struct RecordColumns<SlmRecord>
{
    static constexpr int Type = CheckType::Slm;
    static constexpr int Values = 8;
    static QString prefix()
    {
        return QStringLiteral("insert or replace into tb_slm (flowid, checktime, totalTime, "
                              "lowOxiTime,lowOxiCount, lowestOxi, averageOxi, smile) values ");
    }
    static QStringList names()
    {
        return {"totalTime", "lowOxiTime", "lowOxiCount", "lowestOxi", "averageOxi", "smile"};
    }
    static void bind(const SlmRecord &r, RowBinder &b)
    {
        // totalTime is bound through the 64-bit form and read back with value64, so a count such
        // as 3000000000, above int's range but within quint32, keeps its value.
        b.add(qint64(r.totalTime));
        b.add(int(r.lowOxiTime));
        b.add(int(r.lowOxiCount));
        b.add(int(r.lowestOxi));
        b.add(int(r.averageOxi));
        b.add(int(r.smile));
    }
    static void read(SlmRecord &r, const QSqlQuery &q, const ColumnIndex &c)
    {
        r.totalTime = static_cast<quint32>(c.value64(q, 0));
        r.lowOxiTime = static_cast<quint16>(c.value(q, 1));
        r.lowOxiCount = static_cast<quint16>(c.value(q, 2));
        r.lowestOxi = static_cast<quint8>(c.value(q, 3));
        r.averageOxi = static_cast<quint8>(c.value(q, 4));
        r.smile = static_cast<quint8>(c.value(q, 5));
    }
};

template <> struct RecordColumns<PedoRecord>
{
    static constexpr int Type = CheckType::Pedo;
    static constexpr int Values = 8;
    static QString prefix()
    {
        return QStringLiteral("insert or replace into tb_pedo (flowid, checktime, Steps,Distance, "
                              "AvgSpeed, TotalCal, Fat, time) values ");
    }
    static QStringList names()
    {
        return {"Steps", "Distance", "AvgSpeed", "TotalCal", "Fat", "time"};
    }
    static void bind(const PedoRecord &r, RowBinder &b)
    {
        b.add(int(r.Steps));
        b.add(int(r.Distance));
        b.add(int(r.AvgSpeed));
        b.add(int(r.TotalCal));
        b.add(int(r.Fat));
        b.add(int(r.time));
    }
    static void read(PedoRecord &r, const QSqlQuery &q, const ColumnIndex &c)
    {
        // These fields take the int value without a cast; only Fat is narrowed, to 16 bits.
        r.Steps = c.value(q, 0);
        r.Distance = c.value(q, 1);
        r.AvgSpeed = c.value(q, 2);
        r.TotalCal = c.value(q, 3);
        r.Fat = static_cast<qint16>(c.value(q, 4));
        r.time = c.value(q, 5);
    }
};

template <> struct RecordColumns<NibpRecord>
{
    static constexpr int Type = CheckType::Nibp;
    static constexpr int Values = 5;
    static QString prefix()
    {
        return QStringLiteral(
            "insert or replace into tb_nibp (flowid, checktime, sys, dia, pr) values ");
    }
    static QStringList names() { return {"sys", "dia", "pr"}; }
    static void bind(const NibpRecord &r, RowBinder &b)
    {
        b.add(int(r.sys));
        b.add(int(r.dia));
        b.add(int(r.pr));
    }
    static void read(NibpRecord &r, const QSqlQuery &q, const ColumnIndex &c)
    {
        r.sys = static_cast<qint16>(c.value(q, 0));
        r.dia = static_cast<quint8>(c.value(q, 1));
        r.pr = static_cast<quint8>(c.value(q, 2));
    }
};

template <> struct RecordColumns<DailyRecord>
{
    static constexpr int Type = CheckType::Daily;
    // Eleven values: flowid, checktime and nine names. DailyTactisRecord below has the same count,
    // with PR and unusual in place of BPFlag and BPIFace.
    static constexpr int Values = 11;
    static QString prefix()
    {
        return QStringLiteral("insert or replace into tb_dailycheck (flowid, checktime, HR, "
                              "ECGFace, SpO2, PI, SpO2Face, BPFlag, BP, BPIFace, voice) values ");
    }
    static QStringList names()
    {
        return {"HR", "ECGFace", "SpO2", "PI", "SpO2Face", "BPFlag", "BP", "BPIFace", "voice"};
    }
    static void bind(const DailyRecord &r, RowBinder &b)
    {
        b.add(int(r.HR));
        b.add(int(r.ECGFace));
        b.add(int(r.SpO2));
        b.add(int(r.PI));
        b.add(int(r.SpO2Face));
        b.add(int(r.BPFlag));
        b.add(int(r.BP));
        b.add(int(r.BPIFace));
        b.add(int(r.voice));
    }
    static void read(DailyRecord &r, const QSqlQuery &q, const ColumnIndex &c)
    {
        r.HR = static_cast<quint16>(c.value(q, 0));
        r.ECGFace = static_cast<qint8>(c.value(q, 1));
        r.SpO2 = static_cast<qint8>(c.value(q, 2));
        r.PI = static_cast<quint8>(c.value(q, 3));
        r.SpO2Face = static_cast<qint8>(c.value(q, 4));
        r.BPFlag = static_cast<quint8>(c.value(q, 5));
        r.BP = static_cast<quint8>(c.value(q, 6));
        r.BPIFace = static_cast<qint8>(c.value(q, 7));
        r.voice = static_cast<qint8>(c.value(q, 8));
    }
};

template <> struct RecordColumns<DailyTactisRecord>
{
    static constexpr int Type = CheckType::DailyTactis;
    static constexpr int Values = 11;
    static QString prefix()
    {
        return QStringLiteral("insert or replace into tb_dailycheck_tactis (flowid, checktime, "
                              "HR, ECGFace, SpO2, PI, SpO2Face, PR, BP, unusual, voice) values ");
    }
    static QStringList names()
    {
        return {"HR", "ECGFace", "SpO2", "PI", "SpO2Face", "PR", "BP", "unusual", "voice"};
    }
    static void bind(const DailyTactisRecord &r, RowBinder &b)
    {
        b.add(int(r.HR));
        b.add(int(r.ECGFace));
        b.add(int(r.SpO2));
        b.add(int(r.PI));
        b.add(int(r.SpO2Face));
        b.add(int(r.PR));
        b.add(int(r.BP));
        b.add(int(r.unusual));
        b.add(int(r.voice));
    }
    static void read(DailyTactisRecord &r, const QSqlQuery &q, const ColumnIndex &c)
    {
        r.HR = static_cast<quint16>(c.value(q, 0));
        r.ECGFace = static_cast<qint8>(c.value(q, 1));
        r.SpO2 = static_cast<qint8>(c.value(q, 2));
        r.PI = static_cast<quint8>(c.value(q, 3));
        r.SpO2Face = static_cast<qint8>(c.value(q, 4));
        r.PR = static_cast<quint8>(c.value(q, 5));
        r.BP = static_cast<qint8>(c.value(q, 6));
        r.unusual = static_cast<qint8>(c.value(q, 7));
        r.voice = static_cast<qint8>(c.value(q, 8));
    }
};

template <> struct RecordColumns<SpotRecord>
{
    static constexpr int Type = CheckType::Spot;
    // Sixteen values: the two leading columns and fourteen names, the most of any record type
    // here, so a Spot row takes the most placeholders per row.
    static constexpr int Values = 16;
    static QString prefix()
    {
        return QStringLiteral("insert or replace into tb_spotcheck (flowid, checktime, checkFunc, "
                              "HR, QRS, ST, ECGResult, ECGFace, Oxi, PI, OxiFace, temp, tempFace, "
                              "voice, QT, QTc) values ");
    }
    static QStringList names()
    {
        return {"checkFunc", "HR",      "QRS",  "ST",       "ECGResult", "ECGFace", "Oxi",
                "PI",        "OxiFace", "temp", "tempFace", "voice",     "QT",      "QTc"};
    }
    static void bind(const SpotRecord &r, RowBinder &b)
    {
        b.add(int(r.checkFunc));
        b.add(int(r.HR));
        b.add(int(r.QRS));
        b.add(int(r.ST));
        b.add(int(r.ECGResult));
        b.add(int(r.ECGFace));
        b.add(int(r.Oxi));
        b.add(int(r.PI));
        b.add(int(r.OxiFace));
        b.add(int(r.temp));
        b.add(int(r.tempFace));
        b.add(int(r.voice));
        b.add(int(r.QT));
        b.add(int(r.QTc));
    }
    // The index passed to c.value follows names() exactly: 12 and 13 are QT and QTc, which are
    // also the last two columns of prefix().
    static void read(SpotRecord &r, const QSqlQuery &q, const ColumnIndex &c)
    {
        r.checkFunc = static_cast<quint16>(c.value(q, 0));
        r.HR = static_cast<quint16>(c.value(q, 1));
        r.QRS = static_cast<quint16>(c.value(q, 2));
        r.ST = static_cast<qint16>(c.value(q, 3));
        r.ECGResult = static_cast<quint8>(c.value(q, 4));
        r.ECGFace = static_cast<quint8>(c.value(q, 5));
        r.Oxi = static_cast<quint8>(c.value(q, 6));
        r.PI = static_cast<quint8>(c.value(q, 7));
        r.OxiFace = static_cast<quint8>(c.value(q, 8));
        r.temp = static_cast<quint16>(c.value(q, 9));
        r.tempFace = static_cast<quint8>(c.value(q, 10));
        r.voice = static_cast<quint8>(c.value(q, 11));
        r.QT = static_cast<quint16>(c.value(q, 12));
        r.QTc = static_cast<quint16>(c.value(q, 13));
    }
};
