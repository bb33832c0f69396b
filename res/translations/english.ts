<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Aboutme</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Vexa Browser v</source>
        <translation>Vexa Browser v</translation>
    </message>
</context>
<context>
    <name>AlreadyRunMessage</name>
    <message>
        <source>Vexa Browser</source>
        <translation>Vexa Browser</translation>
    </message>
    <message>
        <source>Vexa Browser is already running...</source>
        <translation>Vexa Browser is already running...</translation>
    </message>
</context>
<context>
    <name>BodyCheckWidget</name>
    <message>
        <source>ECG Lead:</source>
        <translation>ECG Lead:</translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>HR:</translation>
    </message>
    <message>
        <source>PR:</source>
        <translation>PR:</translation>
    </message>
</context>
<context>
    <name>CheckDispController</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Nothing was deleted: the record store did not accept the change.</source>
        <translation>Nothing was deleted: the record store did not accept the change.</translation>
    </message>
    <message>
        <source>Its sound file is missing from the data directory.</source>
        <translation>Its sound file is missing from the data directory.</translation>
    </message>
    <message>
        <source>No sound output is available on this computer.</source>
        <translation>No sound output is available on this computer.</translation>
    </message>
    <message>
        <source>The sound file could not be read.</source>
        <translation>The sound file could not be read.</translation>
    </message>
    <message>
        <source>The voice note cannot be played. %1</source>
        <extracomment>%1 says why: the file is missing, or there is no sound output.</extracomment>
        <translation>The voice note cannot be played. %1</translation>
    </message>
    <message>
        <source>Delete records</source>
        <translation>Delete records</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Review</translation>
    </message>
    <message>
        <source>Play &amp;voice note</source>
        <translation>Play &amp;voice note</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Delete...</translation>
    </message>
    <message>
        <source>Move the %1 record of %2 to the trash?</source>
        <extracomment>%1 is the kind of record (&quot;ECG Recorder&quot;), %2 its date and time.</extracomment>
        <translation>Move the %1 record of %2 to the trash?</translation>
    </message>
    <message numerus="yes">
        <source>Move %n selected records to the trash?</source>
        <translation>
            <numerusform>Move %n selected record to the trash?</numerusform>
            <numerusform>Move %n selected records to the trash?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckHelper</name>
    <message>
        <source>Regular ECG Rhythm</source>
        <translation>Regular ECG Rhythm</translation>
    </message>
    <message>
        <source>High Heart Rate</source>
        <translation>High Heart Rate</translation>
    </message>
    <message>
        <source>Low Heart Rate</source>
        <translation>Low Heart Rate</translation>
    </message>
    <message>
        <source>High QRS Value</source>
        <translation>High QRS Value</translation>
    </message>
    <message>
        <source>High ST Value</source>
        <translation>High ST Value</translation>
    </message>
    <message>
        <source>Low ST Value</source>
        <translation>Low ST Value</translation>
    </message>
    <message>
        <source>Irregular ECG Rhythm</source>
        <translation>Irregular ECG Rhythm</translation>
    </message>
    <message>
        <source>Suspected Premature Beat</source>
        <translation>Suspected Premature Beat</translation>
    </message>
    <message>
        <source>Unable to Analyze</source>
        <translation>Unable to Analyze</translation>
    </message>
    <message>
        <source>ECG Recorder</source>
        <translation>ECG Recorder</translation>
    </message>
    <message>
        <source>Pulse Oximeter</source>
        <translation>Pulse Oximeter</translation>
    </message>
    <message>
        <source>Thermometer</source>
        <translation>Thermometer</translation>
    </message>
    <message>
        <source>Pedometer</source>
        <translation>Pedometer</translation>
    </message>
    <message>
        <source>Daily Check</source>
        <translation>Daily Check</translation>
    </message>
    <message>
        <source>Spot Check</source>
        <translation>Spot Check</translation>
    </message>
    <message>
        <source>Sleep Monitor</source>
        <translation>Sleep Monitor</translation>
    </message>
    <message>
        <source>NIBP</source>
        <translation>NIBP</translation>
    </message>
    <message>
        <source>HeartCheck</source>
        <translation>HeartCheck</translation>
    </message>
    <message>
        <source>ECG Holter</source>
        <translation>ECG Holter</translation>
    </message>
    <message>
        <source>Normal Blood Oxygen</source>
        <translation>Normal Blood Oxygen</translation>
    </message>
    <message>
        <source>Low Blood Oxygen</source>
        <translation>Low Blood Oxygen</translation>
    </message>
    <message>
        <source>High range blood pressure</source>
        <translation>High range blood pressure</translation>
    </message>
    <message>
        <source>Normal range blood pressure</source>
        <translation>Normal range blood pressure</translation>
    </message>
    <message>
        <source>No abnormalities detected</source>
        <translation>No abnormalities detected</translation>
    </message>
    <message>
        <source>Blood Oxygen drops detected</source>
        <translation>Blood Oxygen drops detected</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Wide</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LEAD I</source>
        <translation>LEAD I</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>LEAD II</source>
        <translation>LEAD II</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>LEAD Quenby</source>
        <translation>LEAD Quenby</translation>
    </message>
    <message>
        <source>MODE I</source>
        <translation>MODE I</translation>
    </message>
    <message>
        <source>MODE II</source>
        <translation>MODE II</translation>
    </message>
    <message>
        <source>%1/min</source>
        <translation>%1/min</translation>
    </message>
</context>
<context>
    <name>CheckUser</name>
    <message>
        <source>Male</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Female</translation>
    </message>
</context>
<context>
    <name>DailyWidget</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Date of birth:</translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>HR:</translation>
    </message>
    <message>
        <source>QRS:</source>
        <translation>QRS:</translation>
    </message>
    <message>
        <source>QT/QTc:</source>
        <translation>QT/QTc:</translation>
    </message>
    <message>
        <source>SpO2:</source>
        <translation>SpO2:</translation>
    </message>
    <message>
        <source>PI:</source>
        <translation>PI:</translation>
    </message>
</context>
<context>
    <name>DataDirRepairMessage</name>
    <message>
        <source>Vexa Browser</source>
        <translation>Vexa Browser</translation>
    </message>
    <message>
        <source>The data directory %1 is being moved by another program. Start Vexa Browser again when the move has finished.</source>
        <translation>The data directory %1 is being moved by another program. Start Vexa Browser again when the move has finished.</translation>
    </message>
    <message>
        <source>A move of the data directory from %1 to %2 was interrupted and could not be completed now: %3
Some records may be missing until it is; the log has the details.</source>
        <translation>A move of the data directory from %1 to %2 was interrupted and could not be completed now: %3
Some records may be missing until it is; the log has the details.</translation>
    </message>
</context>
<context>
    <name>DeletedRecord</name>
    <message>
        <source>This record was deleted on another workstation.</source>
        <translation>This record was deleted on another workstation.</translation>
    </message>
</context>
<context>
    <name>DetailReportHelper</name>
    <message>
        <source>ECG Report</source>
        <translation>ECG Report</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Check Time:</source>
        <translation>Check Time:</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <translation>%1-%2</translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>HR:</translation>
    </message>
    <message>
        <source>PVCs:</source>
        <translation>PVCs:</translation>
    </message>
    <message>
        <source>QT:</source>
        <translation>QT:</translation>
    </message>
    <message>
        <source>QTc:</source>
        <translation>QTc:</translation>
    </message>
    <message>
        <source>QRS:</source>
        <translation>QRS:</translation>
    </message>
    <message>
        <source>Irregular R-R</source>
        <translation>Irregular R-R</translation>
    </message>
    <message>
        <source>Pause(&gt;3s): Detected</source>
        <translation>Pause(&gt;3s): Detected</translation>
    </message>
</context>
<context>
    <name>DetailReportReview</name>
    <message>
        <source>ECG Report</source>
        <translation>ECG Report</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>ECG@%1 Report</source>
        <translation>ECG@%1 Report</translation>
    </message>
</context>
<context>
    <name>DevFilter</name>
    <message>
        <source>Vexa Pro</source>
        <translation>Vexa Pro</translation>
    </message>
    <message>
        <source>Vexa Lite HDMI</source>
        <translation>Vexa Lite HDMI</translation>
    </message>
    <message>
        <source>Vexa Pod</source>
        <translation>Vexa Pod</translation>
    </message>
    <message>
        <source>Vexa Plus</source>
        <translation>Vexa Plus</translation>
    </message>
    <message>
        <source>Nortava</source>
        <translation>Nortava</translation>
    </message>
    <message>
        <source>Cardilo</source>
        <translation>Cardilo</translation>
    </message>
    <message>
        <source>Vexa Lite USB</source>
        <translation>Vexa Lite USB</translation>
    </message>
    <message>
        <source>Vexa Pro A</source>
        <translation>Vexa Pro A</translation>
    </message>
    <message>
        <source>Animor</source>
        <translation>Animor</translation>
    </message>
    <message>
        <source>FDA(0X11)</source>
        <translation>FDA(0X11)</translation>
    </message>
    <message>
        <source>Vexa Pro X</source>
        <translation>Vexa Pro X</translation>
    </message>
    <message>
        <source>Vexa ECG</source>
        <translation>Vexa ECG</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>A monitor is connected, but this user may not open it (%1). Install the program&apos;s udev rule, then unplug and plug in the monitor.</source>
        <translation>A monitor is connected, but this user may not open it (%1). Install the program&apos;s udev rule, then unplug and plug in the monitor.</translation>
    </message>
</context>
<context>
    <name>DeviceWidget</name>
    <message>
        <source>Serial Number:</source>
        <translation>Serial Number:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Software Version:</translation>
    </message>
    <message>
        <source>State: Connected</source>
        <translation>State: Connected</translation>
    </message>
    <message>
        <source>State: Offline</source>
        <translation>State: Offline</translation>
    </message>
</context>
<context>
    <name>DownloadDeviceWidget</name>
    <message>
        <source>Serial Number:</source>
        <translation>Serial Number:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Software Version:</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Download completed</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download failed</translation>
    </message>
    <message numerus="yes">
        <source>Download completed: %n new records</source>
        <translation>
            <numerusform>Download completed: %n new record</numerusform>
            <numerusform>Download completed: %n new records</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadEndText</name>
    <message>
        <source>The download was stopped.</source>
        <translation>The download was stopped.</translation>
    </message>
    <message>
        <source>The download folder cannot be created in the data directory.</source>
        <translation>The download folder cannot be created in the data directory.</translation>
    </message>
    <message>
        <source>A downloaded file could not be written: the disk may be full or the data directory not writable.</source>
        <translation>A downloaded file could not be written: the disk may be full or the data directory not writable.</translation>
    </message>
    <message>
        <source>The monitor stopped answering or was unplugged.</source>
        <translation>The monitor stopped answering or was unplugged.</translation>
    </message>
    <message>
        <source>The monitor&apos;s device information is damaged; nothing was stored.</source>
        <translation>The monitor&apos;s device information is damaged; nothing was stored.</translation>
    </message>
    <message>
        <source>The records cannot be stored: the record store is locked by another program or cannot be written.</source>
        <translation>The records cannot be stored: the record store is locked by another program or cannot be written.</translation>
    </message>
    <message>
        <source>The record files cannot be placed in the data directory: the disk may be full or the folder not writable. Nothing was stored.</source>
        <translation>The record files cannot be placed in the data directory: the disk may be full or the folder not writable. Nothing was stored.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) share a start time with another record and were not stored.</source>
        <translation>
            <numerusform>%n record shares a start time with another record and was not stored.</numerusform>
            <numerusform>%n records share a start time with another record and were not stored.</numerusform>
        </translation>
    </message>
    <message>
        <source>This monitor is being downloaded by another program. Try again when it has finished.</source>
        <translation>This monitor is being downloaded by another program. Try again when it has finished.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be read (damaged file %1); see the log.</source>
        <translation>
            <numerusform>%n record could not be read (damaged file %1); see the log.</numerusform>
            <numerusform>%n records could not be read (damaged file %1); see the log.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be read (damaged files %1); see the log.</source>
        <translation>
            <numerusform>%n record could not be read (damaged files %1); see the log.</numerusform>
            <numerusform>%n records could not be read (damaged files %1); see the log.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EcgAnalyseDlg</name>
    <message>
        <source>Analysis</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Hide Ruler</source>
        <translation>Hide Ruler</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Show Ruler</translation>
    </message>
    <message>
        <source>Put the active cursor on the highest point of the next beat</source>
        <translation>Put the active cursor on the highest point of the next beat</translation>
    </message>
    <message>
        <source>Put the active cursor on the lowest point of the next beat</source>
        <translation>Put the active cursor on the lowest point of the next beat</translation>
    </message>
    <message>
        <source>Show or hide the measuring ruler</source>
        <translation>Show or hide the measuring ruler</translation>
    </message>
</context>
<context>
    <name>EcgDetailDlg</name>
    <message>
        <source>Ruler</source>
        <translation>Ruler</translation>
    </message>
    <message>
        <source>Previous Minute</source>
        <translation>Previous Minute</translation>
    </message>
    <message>
        <source>Next Minute</source>
        <translation>Next Minute</translation>
    </message>
    <message>
        <source>Previous Matched Strip</source>
        <translation>Previous Matched Strip</translation>
    </message>
    <message>
        <source>Next Matched Strip</source>
        <translation>Next Matched Strip</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>HR:</translation>
    </message>
    <message>
        <source>PVCs:</source>
        <translation>PVCs:</translation>
    </message>
    <message>
        <source>QT:</source>
        <translation>QT:</translation>
    </message>
    <message>
        <source>QTc:</source>
        <translation>QTc:</translation>
    </message>
    <message>
        <source>QRS:</source>
        <translation>QRS:</translation>
    </message>
    <message>
        <source>Irregular R-R</source>
        <translation>Irregular R-R</translation>
    </message>
    <message>
        <source>Pause(&gt;3s) : Detected</source>
        <translation>Pause(&gt;3s) : Detected</translation>
    </message>
    <message>
        <source>ECG@%1</source>
        <translation>ECG@%1</translation>
    </message>
    <message>
        <source>%1 %2-%3</source>
        <translation>%1 %2-%3</translation>
    </message>
</context>
<context>
    <name>EcgRulerView</name>
    <message>
        <source>ECG wave with measuring cursors</source>
        <translation>ECG wave with measuring cursors</translation>
    </message>
    <message>
        <source>Left and Right move the active cursor, Shift moves it faster, Space switches cursors.</source>
        <translation>Left and Right move the active cursor, Shift moves it faster, Space switches cursors.</translation>
    </message>
</context>
<context>
    <name>EcgWidget</name>
    <message>
        <source>ECG Lead:</source>
        <translation>ECG Lead:</translation>
    </message>
    <message>
        <source>ECG cable:</source>
        <translation>ECG cable:</translation>
    </message>
    <message>
        <source>ECG Bandwidth:</source>
        <translation>ECG Bandwidth:</translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>HR:</translation>
    </message>
    <message>
        <source>QRS:</source>
        <translation>QRS:</translation>
    </message>
    <message>
        <source>QT/QTc:</source>
        <translation>QT/QTc:</translation>
    </message>
    <message>
        <source>ST:</source>
        <translation>ST:</translation>
    </message>
</context>
<context>
    <name>EditDlg</name>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Patient ID:</source>
        <translation>Patient ID:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Date of birth:</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Save the changes?</translation>
    </message>
</context>
<context>
    <name>FhirExport</name>
    <message>
        <source>Records exported: %1, observations: %2. Values shown as &quot;--&quot; and left out: %3.</source>
        <translation>Records exported: %1, observations: %2. Values shown as &quot;--&quot; and left out: %3.</translation>
    </message>
    <message>
        <source>Object temperatures left out (not the person&apos;s): %1.</source>
        <translation>Object temperatures left out (not the person&apos;s): %1.</translation>
    </message>
    <message>
        <source>Holter recordings whose file could not be read (no values exported): %1.</source>
        <translation>Holter recordings whose file could not be read (no values exported): %1.</translation>
    </message>
    <message>
        <source>Records deleted on another workstation meanwhile (left out): %1.</source>
        <translation>Records deleted on another workstation meanwhile (left out): %1.</translation>
    </message>
</context>
<context>
    <name>FirstStartWidget</name>
    <message>
        <source>Connect a monitor with its USB cable, then choose Download.</source>
        <translation>Connect a monitor with its USB cable, then choose Download.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Download records from an attached monitor</source>
        <translation>Download records from an attached monitor</translation>
    </message>
</context>
<context>
    <name>HolterDuration</name>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>%1m%2s</source>
        <translation>%1m%2s</translation>
    </message>
    <message>
        <source>%1h%2m</source>
        <translation>%1h%2m</translation>
    </message>
</context>
<context>
    <name>HolterEdfBuilder</name>
    <message>
        <source>Screened strip</source>
        <translation>Screened strip</translation>
    </message>
    <message>
        <source>Irregular R-R</source>
        <translation>Irregular R-R</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>PVCs: %1</source>
        <translation>PVCs: %1</translation>
    </message>
</context>
<context>
    <name>HolterReport</name>
    <message>
        <source>LEAD II</source>
        <translation>LEAD II</translation>
    </message>
    <message>
        <source>CC5</source>
        <translation>CC5</translation>
    </message>
    <message>
        <source>CM5</source>
        <translation>CM5</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>User-defined</translation>
    </message>
    <message>
        <source>no Holter recording file given</source>
        <translation>no Holter recording file given</translation>
    </message>
    <message>
        <source>The Holter recording is damaged: it holds %1 bytes, less than its %2-byte header.</source>
        <translation>The Holter recording is damaged: it holds %1 bytes, less than its %2-byte header.</translation>
    </message>
    <message>
        <source>The Holter recording is damaged: its header places the wave at bytes %1 to %2, the file holds %3 bytes.</source>
        <translation>The Holter recording is damaged: its header places the wave at bytes %1 to %2, the file holds %3 bytes.</translation>
    </message>
    <message>
        <source>The Holter recording is damaged: its header claims %1 minutes, the file holds %2.</source>
        <translation>The Holter recording is damaged: its header claims %1 minutes, the file holds %2.</translation>
    </message>
    <message>
        <source>not enough memory for the Holter recording of %1 bytes</source>
        <translation>not enough memory for the Holter recording of %1 bytes</translation>
    </message>
</context>
<context>
    <name>HolterReportBase</name>
    <message>
        <source>Patient Information</source>
        <translation>Patient Information</translation>
    </message>
    <message>
        <source>Patient Name:</source>
        <translation>Patient Name:</translation>
    </message>
    <message>
        <source>Physician:</source>
        <translation>Physician:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Date of Birth:</translation>
    </message>
    <message>
        <source>Indications:</source>
        <translation>Indications:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
</context>
<context>
    <name>HolterReportHelper</name>
    <message>
        <source>Holter ECG Report</source>
        <translation>Holter ECG Report</translation>
    </message>
    <message>
        <source>Recording Information</source>
        <translation>Recording Information</translation>
    </message>
    <message>
        <source>Record Date:</source>
        <translation>Record Date:</translation>
    </message>
    <message>
        <source>Lead:</source>
        <translation>Lead:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Total Strips:</source>
        <translation>Total Strips:</translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation>Total Time:</translation>
    </message>
    <message>
        <source>General Summary</source>
        <translation>General Summary</translation>
    </message>
    <message>
        <source>QRS Complex:</source>
        <translation>QRS Complex:</translation>
    </message>
    <message>
        <source>PVCs:</source>
        <translation>PVCs:</translation>
    </message>
    <message>
        <source>Avg HR:</source>
        <translation>Avg HR:</translation>
    </message>
    <message>
        <source>Pause(&gt;3s):</source>
        <translation>Pause(&gt;3s):</translation>
    </message>
    <message>
        <source>Max HR:</source>
        <translation>Max HR:</translation>
    </message>
    <message>
        <source>Min HR:</source>
        <translation>Min HR:</translation>
    </message>
    <message>
        <source>Heart Rate Variability</source>
        <translation>Heart Rate Variability</translation>
    </message>
    <message>
        <source>MEAN:</source>
        <translation>MEAN:</translation>
    </message>
    <message>
        <source>SDNN:</source>
        <translation>SDNN:</translation>
    </message>
    <message>
        <source>RMSSD:</source>
        <translation>RMSSD:</translation>
    </message>
    <message>
        <source>PNN50:</source>
        <translation>PNN50:</translation>
    </message>
    <message>
        <source>Patient Name : %1  ID : %2</source>
        <translation>Patient Name : %1  ID : %2</translation>
    </message>
    <message>
        <source>Record date : %1</source>
        <translation>Record date : %1</translation>
    </message>
    <message>
        <source>Page %1/%2</source>
        <translation>Page %1/%2</translation>
    </message>
    <message>
        <source>%1 (1 minute)</source>
        <translation>%1 (1 minute)</translation>
    </message>
</context>
<context>
    <name>HolterReportOutput</name>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
</context>
<context>
    <name>HolterReportViewer</name>
    <message>
        <source>Holter ECG Report</source>
        <translation>Holter ECG Report</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>15 minutes per page</source>
        <translation>15 minutes per page</translation>
    </message>
    <message>
        <source>30 minutes per page</source>
        <translation>30 minutes per page</translation>
    </message>
</context>
<context>
    <name>HolterWidget</name>
    <message>
        <source>Patient Name:</source>
        <translation>Patient Name:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Date of Birth:</translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation>Total Time:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>Delete recording</translation>
    </message>
    <message>
        <source>Review recording</source>
        <translation>Review recording</translation>
    </message>
</context>
<context>
    <name>ItemHover</name>
    <message>
        <source>Delete record</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>Review record</source>
        <translation>Review record</translation>
    </message>
    <message>
        <source>Play voice note</source>
        <translation>Play voice note</translation>
    </message>
    <message>
        <source>This record has a voice note</source>
        <translation>This record has a voice note</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Download from monitor...</source>
        <translation>&amp;Download from monitor...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>&amp;Export EDF+...</source>
        <translation>&amp;Export EDF+...</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>Se&amp;ttings...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Review</translation>
    </message>
    <message>
        <source>Play &amp;voice note</source>
        <translation>Play &amp;voice note</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Delete...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Keyboard shortcuts</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Save as PD&amp;F...</source>
        <translation>Save as PD&amp;F...</translation>
    </message>
    <message>
        <source>Tre&amp;nds...</source>
        <translation>Tre&amp;nds...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>A download is running. Stop it and quit?</source>
        <translation>A download is running. Stop it and quit?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Select multiple records using CTRL and SHIFT key</source>
        <translation>Select multiple records using CTRL and SHIFT key</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>About me</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>PDF File(*.pdf)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Select one or more records that have a report.</source>
        <translation>Select one or more records that have a report.</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
    <message>
        <source>Create PDF file failed.</source>
        <translation>Create PDF file failed.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Export EDF+</source>
        <translation>Export EDF+</translation>
    </message>
    <message>
        <source>Select one or more records that have an ECG.</source>
        <translation>Select one or more records that have an ECG.</translation>
    </message>
    <message>
        <source>Create file failed.</source>
        <translation>Create file failed.</translation>
    </message>
    <message>
        <source>EDF+ files saved: %1. Records without ECG skipped: %2.</source>
        <translation>EDF+ files saved: %1. Records without ECG skipped: %2.</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>CSV File(*.csv)</source>
        <translation>CSV File(*.csv)</translation>
    </message>
    <message>
        <source>Exporting CSV file...</source>
        <translation>Exporting CSV file...</translation>
    </message>
    <message>
        <source>Export FHIR…</source>
        <translation>Export FHIR…</translation>
    </message>
    <message>
        <source>FHIR File(*.json)</source>
        <translation>FHIR File(*.json)</translation>
    </message>
    <message>
        <source>Exporting EDF+ file %1 of %2...</source>
        <translation>Exporting EDF+ file %1 of %2...</translation>
    </message>
    <message>
        <source>Export stopped. Records not written: %1.</source>
        <translation>Export stopped. Records not written: %1.</translation>
    </message>
    <message>
        <source>Saving PDF file %1 of %2...</source>
        <translation>Saving PDF file %1 of %2...</translation>
    </message>
    <message>
        <source>PDF files saved: %1.</source>
        <translation>PDF files saved: %1.</translation>
    </message>
    <message>
        <source>Saving stopped. Recordings not written: %1.</source>
        <translation>Saving stopped. Recordings not written: %1.</translation>
    </message>
    <message>
        <source>Printing recording %1 of %2...</source>
        <translation>Printing recording %1 of %2...</translation>
    </message>
    <message>
        <source>Printing stopped. Recordings not printed: %1.</source>
        <translation>Printing stopped. Recordings not printed: %1.</translation>
    </message>
    <message>
        <source>Recordings not saved, their files could not be read: %1</source>
        <translation>Recordings not saved, their files could not be read: %1</translation>
    </message>
    <message>
        <source>Recordings not printed, their files could not be read: %1</source>
        <translation>Recordings not printed, their files could not be read: %1</translation>
    </message>
    <message>
        <source>Show trends…</source>
        <translation>Show trends…</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Download</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>&amp;Save as PDF</translation>
    </message>
    <message>
        <source>&amp;Export EDF+</source>
        <translation>&amp;Export EDF+</translation>
    </message>
    <message>
        <source>Se&amp;tting</source>
        <translation>Se&amp;tting</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Monitors and kinds of records</source>
        <translation>Monitors and kinds of records</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Download records from an attached monitor</source>
        <translation>Download records from an attached monitor</translation>
    </message>
    <message>
        <source>Tre&amp;nds</source>
        <translation>Tre&amp;nds</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>Trends</translation>
    </message>
    <message>
        <source>There are no records yet, so there are no trends to show. Download the records of a monitor first (F5).</source>
        <translation>There are no records yet, so there are no trends to show. Download the records of a monitor first (F5).</translation>
    </message>
    <message>
        <source>Exporting FHIR file...</source>
        <translation>Exporting FHIR file...</translation>
    </message>
    <message>
        <source>Deleted &amp;records...</source>
        <translation>Deleted &amp;records...</translation>
    </message>
    <message>
        <source>&amp;Undo delete</source>
        <translation>&amp;Undo delete</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 records moved to the trash.</source>
        <extracomment>%1 is the kind of record (&quot;ECG Recorder&quot;).</extracomment>
        <translation>
            <numerusform>%n %1 record moved to the trash.</numerusform>
            <numerusform>%n %1 records moved to the trash.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was restored: the record store did not accept the change.</source>
        <translation>Nothing was restored: the record store did not accept the change.</translation>
    </message>
    <message>
        <source>&amp;Back up...</source>
        <translation>&amp;Back up...</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Back up</translation>
    </message>
    <message>
        <source>The records are kept on a database server: back it up with the server's own tools.</source>
        <translation>The records are kept on a database server: back it up with the server's own tools.</translation>
    </message>
    <message>
        <source>Backup archive (*.tar)</source>
        <translation>Backup archive (*.tar)</translation>
    </message>
    <message>
        <source>Backing up the records...</source>
        <translation>Backing up the records...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Backup written to %1.</source>
        <translation>Backup written to %1.</translation>
    </message>
    <message>
        <source>No backup was written: %1</source>
        <translation>No backup was written: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Last backup: %1</translation>
    </message>
    <message>
        <source>No backup made yet</source>
        <translation>No backup made yet</translation>
    </message>
</context>
<context>
    <name>MonitorFile</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a monitor file: it holds %2 bytes, a monitor records at most %3</source>
        <translation>%1 is not a monitor file: it holds %2 bytes, a monitor records at most %3</translation>
    </message>
    <message>
        <source>cannot read %1: not enough memory for %2 bytes</source>
        <translation>cannot read %1: not enough memory for %2 bytes</translation>
    </message>
    <message>
        <source>cannot read %1: it ended after %2 of %3 bytes</source>
        <translation>cannot read %1: it ended after %2 of %3 bytes</translation>
    </message>
</context>
<context>
    <name>MyMessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
</context>
<context>
    <name>NibpWidget</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Date of birth:</translation>
    </message>
    <message>
        <source>SYS:</source>
        <translation>SYS:</translation>
    </message>
    <message>
        <source>DIA:</source>
        <translation>DIA:</translation>
    </message>
    <message>
        <source>PR:</source>
        <translation>PR:</translation>
    </message>
</context>
<context>
    <name>NoDataWidget</name>
    <message>
        <source>No Data</source>
        <translation>No Data</translation>
    </message>
</context>
<context>
    <name>OutputFileDialog</name>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 already exists. Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>OxiWidget</name>
    <message>
        <source>Blood Oxygen(SpO2):</source>
        <translation>Blood Oxygen(SpO2):</translation>
    </message>
    <message>
        <source>Pulse Rate(PR):</source>
        <translation>Pulse Rate(PR):</translation>
    </message>
    <message>
        <source>Perfusion Index(PI):</source>
        <translation>Perfusion Index(PI):</translation>
    </message>
</context>
<context>
    <name>PatientFieldReader</name>
    <message>
        <source>The date of birth could not be read. Type a date from 1900 through today as %1, or leave the field empty.</source>
        <translation>The date of birth could not be read. Type a date from 1900 through today as %1, or leave the field empty.</translation>
    </message>
    <message>
        <source>The gender could not be read. Type %1, or leave the field empty.</source>
        <translation>The gender could not be read. Type %1, or leave the field empty.</translation>
    </message>
</context>
<context>
    <name>PedoWidget</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Date of birth:</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Steps:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distance:</translation>
    </message>
    <message>
        <source>Fat:</source>
        <translation>Fat:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Total calorie:</source>
        <translation>Total calorie:</translation>
    </message>
    <message>
        <source>Total time:</source>
        <translation>Total time:</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>There is no person %1.</source>
        <translation>There is no person %1.</translation>
    </message>
    <message>
        <source>Several people are named %1; give the person&apos;s number.</source>
        <translation>Several people are named %1; give the person&apos;s number.</translation>
    </message>
    <message>
        <source>No monitor person has the user id %1.</source>
        <translation>No monitor person has the user id %1.</translation>
    </message>
    <message>
        <source>The user id %1 is not linked to person %2.</source>
        <translation>The user id %1 is not linked to person %2.</translation>
    </message>
    <message>
        <source>Person %1 has no other monitor person or record to keep.</source>
        <translation>Person %1 has no other monitor person or record to keep.</translation>
    </message>
    <message>
        <source>There is no record %1.</source>
        <translation>There is no record %1.</translation>
    </message>
    <message>
        <source>Record %1 belongs to a monitor person; link that person instead.</source>
        <translation>Record %1 belongs to a monitor person; link that person instead.</translation>
    </message>
    <message>
        <source>Record %1 is not assigned to anyone.</source>
        <translation>Record %1 is not assigned to anyone.</translation>
    </message>
</context>
<context>
    <name>RecordDeletion</name>
    <message>
        <source>Deleting records...</source>
        <translation>Deleting records...</translation>
    </message>
</context>
<context>
    <name>RecordListCsv</name>
    <message>
        <source>Start time</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>HR</source>
        <translation>HR</translation>
    </message>
    <message>
        <source>QRS</source>
        <translation>QRS</translation>
    </message>
    <message>
        <source>QT</source>
        <translation>QT</translation>
    </message>
    <message>
        <source>QTc</source>
        <translation>QTc</translation>
    </message>
    <message>
        <source>SpO2</source>
        <translation>SpO2</translation>
    </message>
    <message>
        <source>PI</source>
        <translation>PI</translation>
    </message>
    <message>
        <source>PR</source>
        <translation>PR</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>ECG lead</source>
        <translation>ECG lead</translation>
    </message>
    <message>
        <source>ECG cable</source>
        <translation>ECG cable</translation>
    </message>
    <message>
        <source>ECG bandwidth</source>
        <translation>ECG bandwidth</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>ST</translation>
    </message>
    <message>
        <source>ECG result</source>
        <translation>ECG result</translation>
    </message>
    <message>
        <source>Oxygen result</source>
        <translation>Oxygen result</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Fat</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Total calorie</source>
        <translation>Total calorie</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Total time</translation>
    </message>
    <message>
        <source>Patient ID</source>
        <translation>Patient ID</translation>
    </message>
    <message>
        <source>Total duration</source>
        <translation>Total duration</translation>
    </message>
    <message>
        <source>Drops below 90%</source>
        <translation>Drops below 90%</translation>
    </message>
    <message>
        <source>Time below 90%</source>
        <translation>Time below 90%</translation>
    </message>
    <message>
        <source>Average SpO2</source>
        <translation>Average SpO2</translation>
    </message>
    <message>
        <source>Lowest SpO2</source>
        <translation>Lowest SpO2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>SYS</source>
        <translation>SYS</translation>
    </message>
    <message>
        <source>DIA</source>
        <translation>DIA</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
</context>
<context>
    <name>ReportHelper</name>
    <message>
        <source>Fast heart rate, tachycardia</source>
        <translation>Fast heart rate, tachycardia</translation>
    </message>
    <message>
        <source>Slow heart rate, bradycardia</source>
        <translation>Slow heart rate, bradycardia</translation>
    </message>
    <message>
        <source>Irregular heartbeat</source>
        <translation>Irregular heartbeat</translation>
    </message>
    <message>
        <source>Suspected Premature Beat(PVC)</source>
        <translation>Suspected Premature Beat(PVC)</translation>
    </message>
    <message>
        <source>Suspected Heartbeat Pause</source>
        <translation>Suspected Heartbeat Pause</translation>
    </message>
    <message>
        <source>Suspected Atrial Fibrillation (AF)</source>
        <translation>Suspected Atrial Fibrillation (AF)</translation>
    </message>
    <message>
        <source>QRS interval is too wide</source>
        <translation>QRS interval is too wide</translation>
    </message>
    <message>
        <source>QTc interval prolongation</source>
        <translation>QTc interval prolongation</translation>
    </message>
    <message>
        <source>QTc interval is too short</source>
        <translation>QTc interval is too short</translation>
    </message>
    <message>
        <source>ST segment elevation</source>
        <translation>ST segment elevation</translation>
    </message>
    <message>
        <source>ST segment depression</source>
        <translation>ST segment depression</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Date of Birth:</translation>
    </message>
    <message>
        <source>Measuring Time:</source>
        <translation>Measuring Time:</translation>
    </message>
    <message>
        <source>ECG Bandwidth:</source>
        <translation>ECG Bandwidth:</translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>HR:</translation>
    </message>
    <message>
        <source>QRS:</source>
        <translation>QRS:</translation>
    </message>
    <message>
        <source>ST:</source>
        <translation>ST:</translation>
    </message>
    <message>
        <source>QT/QTc:</source>
        <translation>QT/QTc:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Date of birth:</translation>
    </message>
    <message>
        <source>SpO2:</source>
        <translation>SpO2:</translation>
    </message>
    <message>
        <source>PI:</source>
        <translation>PI:</translation>
    </message>
    <message>
        <source>Patient ID:</source>
        <translation>Patient ID:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>ECG LEAD:</source>
        <translation>ECG LEAD:</translation>
    </message>
    <message>
        <source>PR:</source>
        <translation>PR:</translation>
    </message>
    <message>
        <source>ECG:</source>
        <translation>ECG:</translation>
    </message>
    <message>
        <source>Regular electrocardiogram(ECG)</source>
        <translation>Regular electrocardiogram(ECG)</translation>
    </message>
    <message>
        <source>Unable to Analyze</source>
        <translation>Unable to Analyze</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Physician:</source>
        <translation>Physician:</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Print report</translation>
    </message>
    <message>
        <source>Save as JPG file</source>
        <translation>Save as JPG file</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Analysis wave</source>
        <translation>Analysis wave</translation>
    </message>
    <message>
        <source>Edit report</source>
        <translation>Edit report</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>PDF File(*.pdf)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Export EDF+</source>
        <translation>Export EDF+</translation>
    </message>
    <message>
        <source>EDF+ File(*.edf)</source>
        <translation>EDF+ File(*.edf)</translation>
    </message>
    <message>
        <source>ECG analysis of %1</source>
        <extracomment>%1 is the record&apos;s date and time.</extracomment>
        <translation>ECG analysis of %1</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>The patient information could not be saved.</source>
        <translation>The patient information could not be saved.</translation>
    </message>
</context>
<context>
    <name>SaveMessage</name>
    <message>
        <source>Saved: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>The file %1 could not be saved.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Folder: %1</translation>
    </message>
</context>
<context>
    <name>SettingDlg</name>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Tips:After modifying the language, restart the software.</source>
        <translation>Tips:After modifying the language, restart the software.</translation>
    </message>
    <message>
        <source>Data saved in:</source>
        <translation>Data saved in:</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Distance unit:</source>
        <translation>Distance unit:</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metric</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>Celsuis</source>
        <translation>Celsuis</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Can not select subdirectory.</source>
        <translation>Can not select subdirectory.</translation>
    </message>
    <message>
        <source>%1 is already there. Nothing was moved; choose an empty folder for the data.</source>
        <translation>%1 is already there. Nothing was moved; choose an empty folder for the data.</translation>
    </message>
    <message>
        <source>The data directory %1 cannot be read. Nothing was moved.</source>
        <translation>The data directory %1 cannot be read. Nothing was moved.</translation>
    </message>
    <message>
        <source>A download is running. Move the data directory when it has finished.</source>
        <translation>A download is running. Move the data directory when it has finished.</translation>
    </message>
    <message>
        <source>The data directory could not be moved to %1.
%2: %3
Every file was put back; the data directory is still %4.</source>
        <translation>The data directory could not be moved to %1.
%2: %3
Every file was put back; the data directory is still %4.</translation>
    </message>
    <message>
        <source>The data directory could not be moved to %1.
%2: %3
The data directory is still %4, but these files could not be put back and are still in the new folder:
%5</source>
        <translation>The data directory could not be moved to %1.
%2: %3
The data directory is still %4, but these files could not be put back and are still in the new folder:
%5</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>This run uses a data folder given at start; the move does not change where the program looks by default.</source>
        <translation>This run uses a data folder given at start; the move does not change where the program looks by default.</translation>
    </message>
    <message>
        <source>The data directory %1 is being moved by another program, or a move that was interrupted waits to be completed at the next start. Nothing was moved.</source>
        <translation>The data directory %1 is being moved by another program, or a move that was interrupted waits to be completed at the next start. Nothing was moved.</translation>
    </message>
    <message>
        <source>The data directory was moved to %1, but the setting that points there could not be saved (%2: %3). It is saved at the next start.</source>
        <translation>The data directory was moved to %1, but the setting that points there could not be saved (%2: %3). It is saved at the next start.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>The new language is used from the next start. Restart now?</source>
        <translation>The new language is used from the next start. Restart now?</translation>
    </message>
    <message>
        <source>Records are kept:</source>
        <translation>Records are kept:</translation>
    </message>
    <message>
        <source>on this computer</source>
        <translation>on this computer</translation>
    </message>
    <message>
        <source>on a database server</source>
        <translation>on a database server</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>postgresql://host/database?user=name or service=name</source>
        <translation>postgresql://host/database?user=name or service=name</translation>
    </message>
    <message>
        <source>The password stays in ~/.pgpass or the service file.</source>
        <translation>The password stays in ~/.pgpass or the service file.</translation>
    </message>
    <message>
        <source>A download is running. Change where the records are kept when it has finished.</source>
        <translation>A download is running. Change where the records are kept when it has finished.</translation>
    </message>
    <message>
        <source>The records cannot be kept on this database server: %1.
Nothing was changed.</source>
        <translation>The records cannot be kept on this database server: %1.
Nothing was changed.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1
They apply until the program ends.</source>
        <translation>The settings could not be saved: %1
They apply until the program ends.</translation>
    </message>
    <message>
        <source>Keep deleted records for</source>
        <translation>Keep deleted records for</translation>
    </message>
    <message>
        <source>days</source>
        <translation>days</translation>
    </message>
</context>
<context>
    <name>ShortcutHelpDlg</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Download records from an attached monitor</source>
        <translation>Download records from an attached monitor</translation>
    </message>
    <message>
        <source>Print the selected records</source>
        <translation>Print the selected records</translation>
    </message>
    <message>
        <source>Save the selected records as PDF</source>
        <translation>Save the selected records as PDF</translation>
    </message>
    <message>
        <source>Export the selected records as EDF+</source>
        <translation>Export the selected records as EDF+</translation>
    </message>
    <message>
        <source>Review the selected record</source>
        <translation>Review the selected record</translation>
    </message>
    <message>
        <source>Play the voice note of the record</source>
        <translation>Play the voice note of the record</translation>
    </message>
    <message>
        <source>Delete the selected records</source>
        <translation>Delete the selected records</translation>
    </message>
    <message>
        <source>Select all records of the list</source>
        <translation>Select all records of the list</translation>
    </message>
    <message>
        <source>Open the context menu</source>
        <translation>Open the context menu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>This help</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Next and previous page, first and last page of a recording</source>
        <translation>Next and previous page, first and last page of a recording</translation>
    </message>
    <message>
        <source>Left / Right, Shift+Left / Shift+Right</source>
        <translation>Left / Right, Shift+Left / Shift+Right</translation>
    </message>
    <message>
        <source>Move the active measuring cursor of the analysis window</source>
        <translation>Move the active measuring cursor of the analysis window</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Switch to the other measuring cursor</source>
        <translation>Switch to the other measuring cursor</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Show the trends of the selected monitor or person</source>
        <translation>Show the trends of the selected monitor or person</translation>
    </message>
</context>
<context>
    <name>SimulatedBackend</name>
    <message>
        <source>Monitor image %1 is not a directory.</source>
        <translation>Monitor image %1 is not a directory.</translation>
    </message>
</context>
<context>
    <name>SlmReportHelper</name>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Date of birth:</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>Measuring Time:</source>
        <translation>Measuring Time:</translation>
    </message>
    <message>
        <source>Total Duration:</source>
        <translation>Total Duration:</translation>
    </message>
    <message>
        <source>&lt;90% Statistics:</source>
        <translation>&lt;90% Statistics:</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Average:</translation>
    </message>
    <message>
        <source>Lowest:</source>
        <translation>Lowest:</translation>
    </message>
    <message>
        <source>Physician:</source>
        <translation>Physician:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message numerus="yes">
        <source>%n drops, Total time: %1</source>
        <translation>
            <numerusform>%n drops, Total time: %1</numerusform>
            <numerusform>%n drops, Total time: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>SpO2(%)</source>
        <translation>SpO2(%)</translation>
    </message>
    <message>
        <source>PR(/min)</source>
        <translation>PR(/min)</translation>
    </message>
</context>
<context>
    <name>SlmReportViewer</name>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Print report</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Save as JPG file</source>
        <translation>Save as JPG file</translation>
    </message>
    <message>
        <source>Save as CSV file</source>
        <translation>Save as CSV file</translation>
    </message>
    <message>
        <source>Edit report</source>
        <translation>Edit report</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>PDF File(*.pdf)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>The patient information could not be saved.</source>
        <translation>The patient information could not be saved.</translation>
    </message>
</context>
<context>
    <name>SlmWidget</name>
    <message>
        <source>Total Duration:</source>
        <translation>Total Duration:</translation>
    </message>
    <message>
        <source>&lt;90% Statistics:</source>
        <translation>&lt;90% Statistics:</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Average:</translation>
    </message>
    <message>
        <source>Lowest:</source>
        <translation>Lowest:</translation>
    </message>
    <message numerus="yes">
        <source>%n drops, Total time: %1</source>
        <translation>
            <numerusform>%n drops, Total time: %1</numerusform>
            <numerusform>%n drops, Total time: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpotWidget</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Date of birth:</translation>
    </message>
    <message>
        <source>patient id:</source>
        <translation>patient id:</translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>HR:</translation>
    </message>
    <message>
        <source>QRS:</source>
        <translation>QRS:</translation>
    </message>
    <message>
        <source>QT/QTc:</source>
        <translation>QT/QTc:</translation>
    </message>
    <message>
        <source>SpO2:</source>
        <translation>SpO2:</translation>
    </message>
    <message>
        <source>PI:</source>
        <translation>PI:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperature:</translation>
    </message>
</context>
<context>
    <name>StoreLocation</name>
    <message>
        <source>no database server given</source>
        <translation>no database server given</translation>
    </message>
    <message>
        <source>the server address holds a password; keep the password in ~/.pgpass or the service file instead</source>
        <translation>the server address holds a password; keep the password in ~/.pgpass or the service file instead</translation>
    </message>
    <message>
        <source>the text given is not a server address (postgresql://host/database?user=name or service=name)</source>
        <translation>the text given is not a server address (postgresql://host/database?user=name or service=name)</translation>
    </message>
    <message>
        <source>the server address cannot hold &quot;;&quot; in %1</source>
        <translation>the server address cannot hold &quot;;&quot; in %1</translation>
    </message>
</context>
<context>
    <name>StoreStatus</name>
    <message>
        <source>the record store is locked by another program</source>
        <translation>the record store is locked by another program</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 is damaged</translation>
    </message>
    <message>
        <source>%1 is not a record store of this program</source>
        <translation>%1 is not a record store of this program</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of this program</source>
        <translation>%1 was written by a newer version of this program</translation>
    </message>
    <message>
        <source>the record store %1 cannot be opened: %2</source>
        <translation>the record store %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>the record store %1 cannot be used: %2</source>
        <translation>the record store %1 cannot be used: %2</translation>
    </message>
    <message>
        <source>the database server of %1 cannot be reached: %2</source>
        <translation>the database server of %1 cannot be reached: %2</translation>
    </message>
    <message>
        <source>the database server of %1 refused the login: %2</source>
        <translation>the database server of %1 refused the login: %2</translation>
    </message>
    <message>
        <source>the database server has no database %1: %2</source>
        <translation>the database server has no database %1: %2</translation>
    </message>
    <message>
        <source>the connection to the database server of %1 was lost: %2</source>
        <translation>the connection to the database server of %1 was lost: %2</translation>
    </message>
</context>
<context>
    <name>SummaryDlg</name>
    <message>
        <source>Holter ECG Summary</source>
        <translation>Holter ECG Summary</translation>
    </message>
    <message>
        <source>View all ECG</source>
        <translation>View all ECG</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Holter ECG Report</source>
        <translation>Holter ECG Report</translation>
    </message>
    <message>
        <source>Patient Information</source>
        <translation>Patient Information</translation>
    </message>
    <message>
        <source>Patient Name:</source>
        <translation>Patient Name:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Gender:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Date of Birth:</translation>
    </message>
    <message>
        <source>Physician:</source>
        <translation>Physician:</translation>
    </message>
    <message>
        <source>Indications:</source>
        <translation>Indications:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comments:</translation>
    </message>
    <message>
        <source>Recording Information</source>
        <translation>Recording Information</translation>
    </message>
    <message>
        <source>Record Date:</source>
        <translation>Record Date:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation>Total Time:</translation>
    </message>
    <message>
        <source>Lead:</source>
        <translation>Lead:</translation>
    </message>
    <message>
        <source>Total Strips:</source>
        <translation>Total Strips:</translation>
    </message>
    <message>
        <source>General Summary</source>
        <translation>General Summary</translation>
    </message>
    <message>
        <source>Max HR:</source>
        <translation>Max HR:</translation>
    </message>
    <message>
        <source>Min HR:</source>
        <translation>Min HR:</translation>
    </message>
    <message>
        <source>Avg HR:</source>
        <translation>Avg HR:</translation>
    </message>
    <message>
        <source>QRS Complexes:</source>
        <translation>QRS Complexes:</translation>
    </message>
    <message>
        <source>PVCs:</source>
        <translation>PVCs:</translation>
    </message>
    <message>
        <source>Pause(&gt;3s)</source>
        <translation>Pause(&gt;3s)</translation>
    </message>
    <message>
        <source>Heart Rate Variability</source>
        <translation>Heart Rate Variability</translation>
    </message>
    <message>
        <source>MEAN:</source>
        <translation>MEAN:</translation>
    </message>
    <message>
        <source>SDNN:</source>
        <translation>SDNN:</translation>
    </message>
    <message>
        <source>RMSSD:</source>
        <translation>RMSSD:</translation>
    </message>
    <message>
        <source>PNN50:</source>
        <translation>PNN50:</translation>
    </message>
    <message>
        <source>Strips Screening</source>
        <translation>Strips Screening</translation>
    </message>
    <message>
        <source>HR≥120</source>
        <translation>HR≥120</translation>
    </message>
    <message>
        <source>HR≤50</source>
        <translation>HR≤50</translation>
    </message>
    <message>
        <source>QRS≥120ms</source>
        <translation>QRS≥120ms</translation>
    </message>
    <message>
        <source>QTc≥480ms</source>
        <translation>QTc≥480ms</translation>
    </message>
    <message>
        <source>PVCs≥2</source>
        <translation>PVCs≥2</translation>
    </message>
    <message>
        <source>Irregular R-R</source>
        <translation>Irregular R-R</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>The patient information could not be saved.</source>
        <translation>The patient information could not be saved.</translation>
    </message>
    <message numerus="yes">
        <source>%n strips found</source>
        <translation>
            <numerusform>%n strips found</numerusform>
            <numerusform>%n strips found</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (1 minute)</source>
        <translation>%1 (1 minute)</translation>
    </message>
    <message numerus="yes">
        <source>%n Strips</source>
        <translation>
            <numerusform>%n Strips</numerusform>
            <numerusform>%n Strips</numerusform>
        </translation>
    </message>
    <message>
        <source>Export EDF+</source>
        <translation>Export EDF+</translation>
    </message>
    <message>
        <source>EDF+ File(*.edf)</source>
        <translation>EDF+ File(*.edf)</translation>
    </message>
    <message>
        <source>ECG strips</source>
        <translation>ECG strips</translation>
    </message>
    <message>
        <source>The recording could not be read; its patient information cannot be edited.</source>
        <translation>The recording could not be read; its patient information cannot be edited.</translation>
    </message>
    <message>
        <source>The recording could not be read.</source>
        <translation>The recording could not be read.</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Save the changes?</translation>
    </message>
</context>
<context>
    <name>SummaryReportContent</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Date of birth:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Monitors:</source>
        <translation>Monitors:</translation>
    </message>
    <message>
        <source>Made on:</source>
        <translation>Made on:</translation>
    </message>
    <message>
        <source>No readings in this period.</source>
        <translation>No readings in this period.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Heart rate</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>No ECG recordings in this period.</source>
        <translation>No ECG recordings in this period.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Drops below 90%</source>
        <translation>Drops below 90%</translation>
    </message>
    <message>
        <source>Time below 90%</source>
        <translation>Time below 90%</translation>
    </message>
    <message>
        <source>Drops per hour</source>
        <translation>Drops per hour</translation>
    </message>
    <message>
        <source>Lowest SpO2</source>
        <translation>Lowest SpO2</translation>
    </message>
    <message>
        <source>Average SpO2</source>
        <translation>Average SpO2</translation>
    </message>
    <message>
        <source>No nights in this period.</source>
        <translation>No nights in this period.</translation>
    </message>
    <message>
        <source>Lowest HR</source>
        <translation>Lowest HR</translation>
    </message>
    <message>
        <source>Mean HR</source>
        <translation>Mean HR</translation>
    </message>
    <message>
        <source>Highest HR</source>
        <translation>Highest HR</translation>
    </message>
    <message>
        <source>PVCs</source>
        <translation>PVCs</translation>
    </message>
    <message>
        <source>Pauses</source>
        <translation>Pauses</translation>
    </message>
    <message>
        <source>Irregular R-R</source>
        <translation>Irregular R-R</translation>
    </message>
    <message>
        <source>No Holter recordings in this period.</source>
        <translation>No Holter recordings in this period.</translation>
    </message>
</context>
<context>
    <name>SummaryReportHelper</name>
    <message>
        <source>Readings</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>ECG recordings</source>
        <translation>ECG recordings</translation>
    </message>
    <message>
        <source>Nights</source>
        <translation>Nights</translation>
    </message>
    <message>
        <source>Holter recordings</source>
        <translation>Holter recordings</translation>
    </message>
    <message>
        <source>Summary for the doctor</source>
        <translation>Summary for the doctor</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Made on %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>25 mm/s, 10 mm/mV</source>
        <translation>25 mm/s, 10 mm/mV</translation>
    </message>
</context>
<context>
    <name>SummarySource</name>
    <message>
        <source>No wave file</source>
        <translation>No wave file</translation>
    </message>
</context>
<context>
    <name>SyncDlg</name>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Refresh Device List</source>
        <translation>Refresh Device List</translation>
    </message>
    <message>
        <source>Download all device files</source>
        <translation>Download all device files</translation>
    </message>
    <message>
        <source>No monitor found. Connect a monitor with its USB cable.</source>
        <translation>No monitor found. Connect a monitor with its USB cable.</translation>
    </message>
    <message>
        <source>Attached monitors</source>
        <translation>Attached monitors</translation>
    </message>
    <message>
        <source>%1, %2, serial number %3</source>
        <translation>%1, %2, serial number %3</translation>
    </message>
    <message>
        <source>No monitor is attached. Connect a monitor with its USB cable and switch it on; it appears in the list.</source>
        <translation>No monitor is attached. Connect a monitor with its USB cable and switch it on; it appears in the list.</translation>
    </message>
    <message>
        <source>Choose the monitor to download from in the list.</source>
        <translation>Choose the monitor to download from in the list.</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Download</translation>
    </message>
    <message>
        <source>Download deleted records &amp;again</source>
        <translation>Download deleted records &amp;again</translation>
    </message>
    <message>
        <source>Also brings back the records that were deleted for good. Records in the trash stay there.</source>
        <translation>Also brings back the records that were deleted for good. Records in the trash stay there.</translation>
    </message>
</context>
<context>
    <name>TempWidget</name>
    <message>
        <source>Body temperature:</source>
        <translation>Body temperature:</translation>
    </message>
    <message>
        <source>Object temperature:</source>
        <translation>Object temperature:</translation>
    </message>
</context>
<context>
    <name>TrashDlg</name>
    <message>
        <source>Deleted records</source>
        <translation>Deleted records</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>&amp;Delete for good...</source>
        <translation>&amp;Delete for good...</translation>
    </message>
    <message>
        <source>The trash is empty.</source>
        <translation>The trash is empty.</translation>
    </message>
    <message>
        <source>Deleted records stay here until they are restored or deleted for good. A new download leaves them in the trash.</source>
        <translation>Deleted records stay here until they are restored or deleted for good. A new download leaves them in the trash.</translation>
    </message>
    <message>
        <source>Nothing was restored: the record store did not accept the change.</source>
        <translation>Nothing was restored: the record store did not accept the change.</translation>
    </message>
    <message>
        <source>Delete for good</source>
        <translation>Delete for good</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n records for good? Their files are removed too, and a new download does not bring them back. This cannot be undone.</source>
        <translation>
            <numerusform>Delete %n record for good? Its files are removed too, and a new download does not bring it back. This cannot be undone.</numerusform>
            <numerusform>Delete %n records for good? Their files are removed too, and a new download does not bring them back. This cannot be undone.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was deleted: the record store did not accept the change.</source>
        <translation>Nothing was deleted: the record store did not accept the change.</translation>
    </message>
</context>
<context>
    <name>TrendChartView</name>
    <message>
        <source>%1, 7-day mean</source>
        <translation>%1, 7-day mean</translation>
    </message>
    <message>
        <source>Reference %1</source>
        <translation>Reference %1</translation>
    </message>
</context>
<context>
    <name>TrendQuantity</name>
    <message>
        <source>Systolic pressure</source>
        <translation>Systolic pressure</translation>
    </message>
    <message>
        <source>Diastolic pressure</source>
        <translation>Diastolic pressure</translation>
    </message>
    <message>
        <source>Pulse rate</source>
        <translation>Pulse rate</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Heart rate</translation>
    </message>
    <message>
        <source>SpO2</source>
        <translation>SpO2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Average SpO2 (night)</source>
        <translation>Average SpO2 (night)</translation>
    </message>
    <message>
        <source>Lowest SpO2 (night)</source>
        <translation>Lowest SpO2 (night)</translation>
    </message>
    <message>
        <source>Time below 90% (night)</source>
        <translation>Time below 90% (night)</translation>
    </message>
    <message>
        <source>Blood pressure</source>
        <translation>Blood pressure</translation>
    </message>
</context>
<context>
    <name>TrendReportContent</name>
    <message>
        <source>Quantity</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>First</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Blood pressure at or above %1/%2 mmHg: %3 of %4 readings (%5%)</source>
        <translation>Blood pressure at or above %1/%2 mmHg: %3 of %4 readings (%5%)</translation>
    </message>
</context>
<context>
    <name>TrendReportHelper</name>
    <message>
        <source>Date of report:</source>
        <translation>Date of report:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>Trends</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Person:</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Range:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Serial number:</translation>
    </message>
</context>
<context>
    <name>TrendTable</name>
    <message>
        <source>%1 (morning)</source>
        <translation>%1 (morning)</translation>
    </message>
    <message>
        <source>%1 (evening)</source>
        <translation>%1 (evening)</translation>
    </message>
</context>
<context>
    <name>TrendsWindow</name>
    <message>
        <source>Trends</source>
        <translation>Trends</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Person:</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Range:</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 days</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 days</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 days</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 year</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Show range</source>
        <translation>Show range</translation>
    </message>
    <message>
        <source>No readings in this range.</source>
        <translation>No readings in this range.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>No person</source>
        <translation>No person</translation>
    </message>
    <message>
        <source>Print the trend report</source>
        <translation>Print the trend report</translation>
    </message>
    <message>
        <source>Save the trend report as PDF</source>
        <translation>Save the trend report as PDF</translation>
    </message>
    <message>
        <source>Save the statistics table as CSV</source>
        <translation>Save the statistics table as CSV</translation>
    </message>
    <message>
        <source>Device: %1, serial number %2</source>
        <translation>Device: %1, serial number %2</translation>
    </message>
    <message>
        <source>No person (records of the monitor)</source>
        <translation>No person (records of the monitor)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>The trend report could not be printed.</source>
        <translation>The trend report could not be printed.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>PDF File(*.pdf)</translation>
    </message>
    <message>
        <source>CSV File(*.csv)</source>
        <translation>CSV File(*.csv)</translation>
    </message>
    <message>
        <source>No readings of this monitor are stored yet: download its records first, or choose a person.</source>
        <translation>No readings of this monitor are stored yet: download its records first, or choose a person.</translation>
    </message>
    <message>
        <source>No readings of %1 are stored yet: download the monitor&apos;s records first, or choose another person.</source>
        <translation>No readings of %1 are stored yet: download the monitor&apos;s records first, or choose another person.</translation>
    </message>
</context>
<context>
    <name>ViewAllEcgDlg</name>
    <message>
        <source>View all ECG</source>
        <translation>View all ECG</translation>
    </message>
    <message>
        <source>Prev page</source>
        <translation>Prev page</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>ECG of the recording, 15 minutes a page</source>
        <translation>ECG of the recording, 15 minutes a page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Page number</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>The database server chosen in the settings cannot be used: %1.
Correct or remove the line &quot;storeServer&quot; of %2.</source>
        <translation>The database server chosen in the settings cannot be used: %1.
Correct or remove the line &quot;storeServer&quot; of %2.</translation>
    </message>
</context>
<context>
    <name>RecordFiles</name>
    <message>
        <source>the server holds no valid checksum of %1</source>
        <translation>the server holds no valid checksum of %1</translation>
    </message>
    <message>
        <source>the data directory %1 was moved (or is being moved) while it was read</source>
        <translation>the data directory %1 was moved (or is being moved) while it was read</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>record %1 was deleted on another workstation</source>
        <translation>record %1 was deleted on another workstation</translation>
    </message>
    <message>
        <source>record %1 has no file</source>
        <translation>record %1 has no file</translation>
    </message>
    <message>
        <source>the file of record %1 cannot be read: %2</source>
        <translation>the file of record %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>the cache folder %1 cannot be made</source>
        <translation>the cache folder %1 cannot be made</translation>
    </message>
    <message>
        <source>the cache folder %1 cannot be written: %2</source>
        <translation>the cache folder %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>the server's copy of %1 cannot be read</source>
        <translation>the server's copy of %1 cannot be read</translation>
    </message>
    <message>
        <source>the server's copy of %1 is shorter than its size</source>
        <translation>the server's copy of %1 is shorter than its size</translation>
    </message>
    <message>
        <source>the server's copy of %1 does not match its checksum</source>
        <translation>the server's copy of %1 does not match its checksum</translation>
    </message>
</context>
</TS>
