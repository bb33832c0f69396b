#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// A table written as CSV: RFC 4180 (fields separated by ",", records ended by CRLF, a field
// holding a comma, a double quote, CR or LF enclosed in double quotes with inner quotes
// doubled), UTF-8 without a byte order mark, the header as the first record.
//
// A spreadsheet runs a cell that begins with "=", "+", "-", "@", TAB or CR as a formula,
// so such a text cell is written with a leading "'" (spreadsheetSafe()); a plain decimal
// number ("-0.05", "+3") is a value, not a formula, and stays as it is.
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

    // One field as it appears in the file (made spreadsheet-safe, then quoted if needed).
    static QString field(const QString &value);
    // value, or "'" + value when a spreadsheet would take it for a formula.
    static QString spreadsheetSafe(const QString &value);

private:
    QStringList m_header;
    QVector<QStringList> m_rows;
};
