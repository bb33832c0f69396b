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
    // The record's file: true with *path, which for a file the record lacks is where the
    // data directory would hold it. False with *error naming the record and the cause when
    // the file cannot be had now (a server read that failed, a data directory moved away,
    // the record deleted meanwhile).
    bool locateFile(QString *path, QString *error) const;

private:
    QString m_checktime;
    QString m_sn;
};
