#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class CheckDispController;

// The main window's batch "Export EDF+": one EDF+ file per selected record that carries an
// ECG (ECG Recorder, Daily Check, HeartCheck, Spot Check measured with ECG, ECG Holter),
// "<dir>/<sn>_Report_<checktime>.edf", each written whole or not at all and replacing a file
// of that name. Selected records without ECG (other check types, a Spot Check without ECG, a
// record whose wave file is gone) are skipped and counted. One record is held at a time.
//
// save() may run on a worker thread (WorkerRun): the record list is then read in the GUI
// thread, one record at a time, and the files are written on the worker.
class BatchEdfOutput
{
public:
    // rows: rows of the controller's list, of records of checkType on monitor sn.
    BatchEdfOutput(CheckDispController *controller, int checkType, const QString &sn,
                   const QList<int> &rows);

    enum class Result
    {
        Finished, // every selected record written or skipped
        Stopped,  // goOn said no: the records from there on were not written
        Failed    // a file could not be written: failedPath(); the ones after it were not tried
    };
    // Asked before each record with the number of records done so far; false stops the batch.
    using GoOn = std::function<bool(int done)>;

    // Writes the files in row order; earlier files stay when the batch stops or fails.
    Result save(const QString &dir, const GoOn &goOn = {});

    int written() const { return m_written; }
    int skipped() const { return m_skipped; }
    // The selected records neither written nor skipped.
    int notWritten() const { return m_rows.size() - m_written - m_skipped; }
    // The selected records: list rows and their checktimes, in selection order.
    const QList<int> &rows() const { return m_rows; }
    QString failedPath() const { return m_failedPath; }

private:
    enum class Outcome
    {
        Written,
        Skipped,
        Failed
    };
    Outcome saveRow(int i, const QString &path) const;

    CheckDispController *m_controller;
    int m_checkType;
    QString m_sn;
    QList<int> m_rows;
    QStringList m_checktimes;
    int m_written = 0;
    int m_skipped = 0;
    QString m_failedPath;
};
