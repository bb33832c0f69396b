#pragma once

#include "export/EdfRecording.h"

#include <QCoreApplication>

class HolterReport;

// The EDF+ recording of a loaded Holter recording: its wave as one lead at 125 samples per
// second from the recording's start time, the report's patient, and one-minute annotations
// at the start of every minute that the last screening matched ("Screened strip") and of
// every minute the monitor flagged with an irregular R-R rhythm, a pause or PVCs. Data
// records are ten seconds long when the wave fills them exactly, else one second.
class HolterEdfBuilder
{
    Q_DECLARE_TR_FUNCTIONS(HolterEdfBuilder)
public:
    // equipment: the monitor's model name and serial number. The recording refers to the
    // report's samples (a day of them is not copied): keep the report loaded, unchanged,
    // until the recording is written. write() does both in one step.
    static EdfRecording build(const HolterReport &report, const QString &equipment);
    // Builds the recording and writes it with EdfWriter (whole or not at all).
    static bool write(const QString &path, const HolterReport &report, const QString &equipment,
                      QString *error = nullptr);
};
