#pragma once

#include <QString>

// Faults a simulated monitor can show, each set per monitor. Report counts are reports the
// monitor has sent to the program since it was attached; -1 switches a fault off.
struct MonitorFaults
{
    // Once this many reports were sent, the monitor stays silent: requests are taken, nothing
    // is answered, reads time out.
    int silentAfterReports = -1;
    // Opening this device file name (normal or large) is refused as if the file did not exist.
    QString refusedFileName;
    // Responses to this command code are cut to shortReports reports. The device-information
    // request counts as command 0x43 (its request byte).
    int shortCommand = -1;
    int shortReports = 0;
    // Once this many reports were sent the monitor is unplugged: every read and write fails.
    int unplugAfterReports = -1;
    // Answers to this command code come late: the first read waiting for one times out, the
    // answer arrives after that (where the next request would find it).
    int lateCommand = -1;
    // Time each report takes in either direction; 1000 us models USB full speed.
    int reportLatencyUs = 0;
    // Opening the device fails with this error, as a device node that this user may not open
    // does ("Permission denied"); empty: opening works.
    QString openError;
};
