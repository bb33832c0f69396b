#pragma once

#include <QImage>
#include <QString>

struct SlmReportData;

// The files of a sleep report: the page as PDF (300 dpi, A4, margins 0) or JPG (1050 x 1485
// pixels at 5 pixels per millimetre), and the samples as CSV (SlmCsv).
//
// Each file is written whole or not at all (OutputFile): a failure returns false and leaves
// no file behind and an earlier file of that name untouched.
class SlmReportOutput
{
public:
    static bool writePdf(const QString &path, const SlmReportData &data, QString *error = nullptr);
    static bool writeJpg(const QString &path, const SlmReportData &data, QString *error = nullptr);
    static bool writeCsv(const QString &path, const SlmReportData &data, QString *error = nullptr);

    // The page on an image of 1050 x 1485 pixels, background (238, 243, 250).
    static QImage render(const SlmReportData &data);
};
