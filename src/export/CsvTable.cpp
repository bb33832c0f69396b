/*
 * Writes a CsvTable's header and rows as CSV bytes: each field is made spreadsheet-safe first,
 * then quoted if it holds a comma, double quote, CR or LF, and each record ends in CRLF. write
 * reports success only when the file opens, takes every byte and commits.
 */
#include "export/CsvTable.h"

#include "base/OutputFile.h"

#include <QIODevice>
#include <QRegularExpression>

#include <algorithm>

namespace {

void appendRecord(QByteArray *out, const QStringList &fields)
{
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out->append(',');
        out->append(CsvTable::field(fields.at(i)).toUtf8());
    }
    out->append("\r\n");
}

} // namespace

QString CsvTable::spreadsheetSafe(const QString &value)
{
    if (value.isEmpty())
        return value;
    // Only the first character decides: "a=b" stays as it is, "=SUM(A1)" and "-x" get the prefix.
    const QChar first = value.at(0);
    if (first != QLatin1Char('=') && first != QLatin1Char('+') && first != QLatin1Char('-') &&
        first != QLatin1Char('@') && first != QLatin1Char('\t') && first != QLatin1Char('\r'))
        return value;
    // A sign, digits and at most one decimal point with digits after it: a number.
    static const QRegularExpression number(QStringLiteral("\\A[+-][0-9]+(\\.[0-9]+)?\\z"));
    // "-0.05" and "+3" match and stay; "-3." and "=5" do not, so they get the leading quote.
    if (number.match(value).hasMatch())
        return value;
    return QLatin1Char('\'') + value;
}

QString CsvTable::field(const QString &input)
{
    static const QString special = QStringLiteral(",\"\r\n");
    const QString value = spreadsheetSafe(input);
    // The check runs on the already prefixed value; the added "'" is not special, so "=a,b"
    // becomes "\"'=a,b\"".
    const bool quote =
        std::any_of(value.begin(), value.end(), [](QChar c) { return special.contains(c); });
    if (!quote)
        return value;
    QString quoted = value;
    // Inner quotes are doubled before wrapping: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray CsvTable::toCsv() const
{
    QByteArray out;
    appendRecord(&out, m_header);
    for (const QStringList &row : m_rows)
        appendRecord(&out, row);
    return out;
}

bool CsvTable::write(const QString &path, QString *error) const
{
    OutputFile file(path);
    const QByteArray bytes = toCsv();
    // Short-circuit order: commit runs only after open succeeded and the whole buffer was written;
    // a short write returns false without committing.
    const bool saved = file.open() && file.device()->write(bytes) == bytes.size() && file.commit();
    if (!saved && error)
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return saved;
}
