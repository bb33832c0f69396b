#pragma once

#include "cli/CliCommand.h"

#include <QDate>

class RecordListCsv;

// export FLOWID --edf FILE: an ECG-bearing record or a Holter recording as EDF+ (EdfWriter).
// export --type CODE [--sn SN] --csv FILE: the stored records of one check type (of one
// monitor, or of every monitor) as a CSV table (RecordListCsv). Both written whole or not at
// all.
// export --fhir FILE --sn SN [--user ID] [--from YYYY-MM-DD] [--to YYYY-MM-DD]: the records of a
// monitor (or of one person on it, of a range of days) as a FHIR R4 Bundle (FhirExport); the
// closing line on stdout counts what it holds and what was left out.
// With --person P (a person's number or exact name) instead of --sn and --user, --csv and
// --fhir take that person's records across monitors (one Patient, one Device per monitor).
class ExportCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("export"); }
    QString synopsis() const override
    {
        return QStringLiteral(
            "export FLOWID --edf FILE | export --type CODE [--sn SN | --person P] --csv FILE | "
            "export --fhir FILE (--sn SN [--user ID] | --person P) [--from YYYY-MM-DD] "
            "[--to YYYY-MM-DD]");
    }
    QString summary() const override;
    int run(const QStringList &args) override;

private:
    int exportEdf(const QString &flowid, const QString &path);
    int exportCsv(int checkType, const QString &sn, const QString &path);
    int exportPersonCsv(int checkType, const QString &key, const QString &path);
    // Writes the table whole or not at all and counts the records deleted meanwhile.
    int writeCsv(const RecordListCsv &list, const QString &path);
    int exportPersonFhir(const QString &key, const QDate &from, const QDate &to,
                         const QString &path);
    int exportFhir(const QString &sn, const QString &userid, const QDate &from, const QDate &to,
                   const QString &path);
};
