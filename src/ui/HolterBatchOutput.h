#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class CheckDispController;
class HolterReport;
class QPagedPaintDevice;

// The main window's batch output of selected Holter recordings: one PDF per recording,
// "<dir>/<sn>_Report_<checktime>.pdf", or every recording's report in one print job. Each
// recording is loaded from the data directory with its patient, one at a time. A recording
// whose file cannot be read is left out and listed in unreadable(); the others go on.
//
// The recordings are taken from the list when the output is made; the writing may then run on
// any one thread (it uses that thread's store connection).
class HolterBatchOutput
{
public:
    HolterBatchOutput(CheckDispController *controller, const QString &sn, const QList<int> &rows);

    enum class Result
    {
        Finished, // every selected recording written, or left out as unreadable()
        Stopped,  // goOn said no: the recordings from there on were not written
        Failed    // a file could not be written: failedPath(); the ones after it were not tried
    };
    // Asked before each recording with the number of recordings done so far; false stops.
    using GoOn = std::function<bool(int done)>;
    // Called after each page painted, while a recording's report is being written.
    using PageDone = std::function<void()>;

    // Writes the PDFs into dir in row order, each whole or not at all; the files written
    // before a stop or a failure stay.
    Result savePdfs(const QString &dir, const GoOn &goOn = {}, const PageDone &pageDone = {});
    // The file name of the i-th selected recording.
    QString pdfPathAt(const QString &dir, int i) const;
    // Paints the selected recordings onto device (a prepared printer), each whole; stops
    // before the next recording once goOn says no. Returns the pages painted.
    int print(QPagedPaintDevice *device, const GoOn &goOn = {}, const PageDone &pageDone = {});

    // Recordings written (PDF files saved or reports printed) by the last call.
    int written() const { return m_written; }
    // The selected recordings the last call did not try (after a stop or a failure).
    int notWritten() const { return m_checktimes.size() - m_written - m_unreadable.size(); }
    // The start times (checktime, "yyyyMMddHHmmss") of the recordings the last call left out
    // because their file could not be read, in row order.
    QStringList unreadable() const { return m_unreadable; }
    QString failedPath() const { return m_failedPath; }

private:
    void reset();
    // The i-th selected recording into report; false (and the recording noted as unreadable)
    // when its file cannot be read.
    bool load(HolterReport *report, int i);

    CheckDispController *m_controller;
    QString m_sn;
    QStringList m_checktimes; // of the selected rows, in selection order
    int m_written = 0;
    QString m_failedPath;
    QStringList m_unreadable;
};
