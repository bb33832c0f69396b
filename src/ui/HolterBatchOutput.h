#pragma once

#include <QList>
#include <QString>

class CheckDispController;
class QPagedPaintDevice;

// The main window's batch output of selected Holter recordings: one PDF per recording,
// "<dir>/<sn>_Report_<checktime>.pdf", or every recording's report in one print job. Each
// recording is loaded from the data directory with its patient, one at a time.
class HolterBatchOutput
{
public:
    HolterBatchOutput(CheckDispController *controller, const QString &sn, const QList<int> &rows);

    // Writes the PDFs into dir in row order. Stops at the first that cannot be written
    // (earlier ones keep their files) and returns false; failedPath says which.
    bool savePdfs(const QString &dir, QString *failedPath = nullptr) const;
    // The file name of the recording of a row.
    QString pdfPath(const QString &dir, int row) const;
    // Paints every selected recording onto device (a prepared printer); the pages painted.
    int print(QPagedPaintDevice *device) const;

private:
    QString checktime(int row) const;

    CheckDispController *m_controller;
    QString m_sn;
    QList<int> m_rows;
};
