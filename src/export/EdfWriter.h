#pragma once

#include "export/EdfRecording.h"

#include <QString>

// Writes an EdfRecording as an EDF+ file through EDFlib: one ECG signal per lead in "uV",
// digital range -32768 ... 32767 with the physical range from the wave's scaling (so every
// sample reads back to within one digital step, about 1.3 uV), data records of
// recordSeconds (one second unless the recording says otherwise).
// Invalid samples, and the padding of a last incomplete second, are the digital minimum.
//
// The file appears whole or not at all: EDFlib writes a temporary file beside the target,
// which is read back (header, record count) and only then renamed over the target. On
// failure false is returned, *error (if given) says why, no file is left behind and an
// earlier file of that name is untouched.
class EdfWriter
{
public:
    static constexpr int DigitalMin = -32768;
    static constexpr int DigitalMax = 32767;

    static bool write(const QString &path, const EdfRecording &recording, QString *error = nullptr);

    // The physical value (uV) of a digital sample, as the file's header scales it.
    static double physicalMin(const EdfRecording &recording);
    static double physicalMax(const EdfRecording &recording);
};
