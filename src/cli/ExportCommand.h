#pragma once

#include "cli/CliCommand.h"

#include <QDate>

// export FLOWID --edf FILE: an ECG-bearing record or a Holter recording as EDF+ (EdfWriter).
// export --type CODE [--sn SN] --csv FILE: the stored records of one check type (of one
// monitor, or of every monitor) as a CSV table (RecordListCsv). Both written whole or not at
// all.
// export --fhir FILE --sn SN [--user ID] [--from YYYY-MM-DD] [--to YYYY-MM-DD]: the records of a
// monitor (or of one person on it, of a range of days) as a FHIR R4 Bundle (FhirExport); the
// closing line on stdout counts what it holds and what was left out.
class ExportCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("export"); }
    QString synopsis() const override
    {
        return QStringLiteral(
            "export FLOWID --edf FILE | export --type CODE [--sn SN] --csv FILE | "
            "export --fhir FILE --sn SN [--user ID] [--from YYYY-MM-DD] "
            "[--to YYYY-MM-DD]");
    }
    QString summary() const override;
    int run(const QStringList &args) override;

private:
    int exportEdf(const QString &flowid, const QString &path);
    int exportCsv(int checkType, const QString &sn, const QString &path);
    int exportFhir(const QString &sn, const QString &userid, const QDate &from, const QDate &to,
                   const QString &path);
};
