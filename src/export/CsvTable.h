#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// A table written as CSV: RFC 4180 (fields separated by ",", records ended by CRLF, a field
// holding a comma, a double quote, CR or LF enclosed in double quotes with inner quotes
// doubled), UTF-8 without a byte order mark, the header as the first record.
class CsvTable
{
public:
    explicit CsvTable(const QStringList &header = {}) : m_header(header) {}

    const QStringList &header() const { return m_header; }
    const QVector<QStringList> &rows() const { return m_rows; }
    void appendRow(const QStringList &row) { m_rows.append(row); }

    QByteArray toCsv() const;
    // Writes the file whole or not at all (OutputFile); false with *error set on failure.
    bool write(const QString &path, QString *error = nullptr) const;

    // One field as it appears in the file.
    static QString field(const QString &value);

private:
    QStringList m_header;
    QVector<QStringList> m_rows;
};
