#include "records/RecordTime.h"

// The text is built from the fields themselves (no time-zone conversion), so a local time
// inside a daylight-saving gap keeps its own key.
bool RecordTime::isValid() const
{
    return QDate::isValid(year, month, day) && QTime::isValid(hour, minute, second, 0);
}

QString RecordTime::toText() const
{
    if (!isValid())
        return QString();
    return QStringLiteral("%1%2%3%4%5%6")
        .arg(int(year), 4, 10, QLatin1Char('0'))
        .arg(int(month), 2, 10, QLatin1Char('0'))
        .arg(int(day), 2, 10, QLatin1Char('0'))
        .arg(int(hour), 2, 10, QLatin1Char('0'))
        .arg(int(minute), 2, 10, QLatin1Char('0'))
        .arg(int(second), 2, 10, QLatin1Char('0'));
}

QDateTime RecordTime::toDateTime() const
{
    if (!isValid())
        return QDateTime();
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

RecordTime RecordTime::fromDateTime(const QDateTime &dateTime)
{
    RecordTime t;
    if (!dateTime.isValid())
        return t;
    const QDate d = dateTime.date();
    const QTime tm = dateTime.time();
    t.year = static_cast<qint16>(d.year());
    t.month = static_cast<qint8>(d.month());
    t.day = static_cast<qint8>(d.day());
    t.hour = static_cast<qint8>(tm.hour());
    t.minute = static_cast<qint8>(tm.minute());
    t.second = static_cast<qint8>(tm.second());
    return t;
}

RecordTime RecordTime::fromText(const QString &text)
{
    RecordTime t;
    if (text.size() != 14)
        return t;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return t;
    }
    t.year = static_cast<qint16>(text.midRef(0, 4).toInt());
    t.month = static_cast<qint8>(text.midRef(4, 2).toInt());
    t.day = static_cast<qint8>(text.midRef(6, 2).toInt());
    t.hour = static_cast<qint8>(text.midRef(8, 2).toInt());
    t.minute = static_cast<qint8>(text.midRef(10, 2).toInt());
    t.second = static_cast<qint8>(text.midRef(12, 2).toInt());
    return t;
}
