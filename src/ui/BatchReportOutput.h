#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

class CheckDispController;
class PagedReportWriter;

// The reports of records selected in the record list as one page sequence on one paged
// device: each record's pages in list order, a new page between records. ECG-bearing records
// (check types 1, 16, 32 and 256) that cannot be reviewed (no wave file) are left out; a
// Sleep Monitor record (64) is one page, with empty charts when its oximetry file is gone.
//
// The wave of each record is read when its pages are painted (only the rows on screen have
// item widgets), so a large selection holds one record's samples at a time. paint() may run
// on a worker thread: each record is then copied from the list in the GUI thread.
class BatchReportOutput
{
public:
    // rows: rows of the controller's list; sorted here into list order.
    BatchReportOutput(CheckDispController *controller, int checkType, const QString &sn,
                      QList<int> rows);

    static constexpr int SleepType = 64;

    // Check types whose records have an ECG report.
    static bool isEcgType(int checkType);
    // Check types written here: the ECG types and Sleep Monitor.
    static bool hasReport(int checkType);

    int checkType() const { return m_checkType; }
    const QList<int> &rows() const { return m_rows; }
    // Leaves out the rows that cannot be reviewed (Spot Check records measured without ECG).
    void dropUnreviewable();
    bool hasReviewable() const;

    // sn + "_" + "Report" + "_" + time stamp + ".pdf"; the time stamp ("yyyyMMddHHmmss") is
    // the record's own time when there is exactly one row, else now.
    QString defaultPdfName(const QDateTime &now) const;

    // Paints every reviewable row's report through writer, whose device should be prepared
    // (A4, full page, margins 0: PagedReportWriter::preparePdf, ReportPrinter::choose).
    // Returns the pages painted, -1 when painting could not start or finish on the device.
    int paint(PagedReportWriter &writer) const;

private:
    // The row still shows the record it showed when the output was made.
    bool stillListed(int row) const;
    void paintEcg(PagedReportWriter &writer) const;
    void paintSleep(PagedReportWriter &writer) const;

    CheckDispController *m_controller;
    int m_checkType;
    QString m_sn;
    QList<int> m_rows;
    QHash<int, QString> m_checktimes; // of the rows, when the output was made
};
