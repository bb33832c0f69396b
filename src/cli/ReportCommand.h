#pragma once

#include "cli/CliCommand.h"

struct EcgReportData;

// report FLOWID (--pdf FILE | --jpg FILE): the ECG report of a stored ECG-bearing record
// (ECG Recorder, Daily Check, Spot Check, HeartCheck), the same pages as the report viewer:
// a PDF at 300 dpi or one tall JPG at 5 pixels per millimetre.
class ReportCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("report"); }
    QString synopsis() const override
    {
        return QStringLiteral("report FLOWID (--pdf FILE | --jpg FILE)");
    }
    QString summary() const override;
    int run(const QStringList &args) override;

private:
    static int writePdf(const QString &path, const EcgReportData &data);
    static int writeJpg(const QString &path, const EcgReportData &data);
};
