#pragma once

#include <QString>

// The key of a stored record as the commands take it: flowid = checktime ("yyyyMMddHHmmss")
// followed by the serial number.
class StoredRecordKey
{
public:
    // Splits flowid and opens the record store. False with *error set (one line) when the key
    // is malformed (not 14 digits and a plain serial number) or the store cannot be opened.
    bool open(const QString &flowid, QString *error);

    QString flowid() const { return m_checktime + m_sn; }
    QString checktime() const { return m_checktime; }
    QString sn() const { return m_sn; }
    // The record's file in the data directory: <data dir>/<sn>/<checktime>.
    QString filePath() const;

private:
    QString m_checktime;
    QString m_sn;
};
