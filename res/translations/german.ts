<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Aboutme</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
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
        <translation>Vexa Browser wird bereits ausgeführt...</translation>
    </message>
</context>
<context>
    <name>BodyCheckWidget</name>
    <message>
        <source>ECG Lead:</source>
        <translation>EKG-Ableitung:</translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>HF:</translation>
    </message>
    <message>
        <source>PR:</source>
        <translation>Puls:</translation>
    </message>
</context>
<context>
    <name>CheckDispController</name>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Nothing was deleted: the record store did not accept the change.</source>
        <translation>Es wurde nichts gelöscht: Die Datenbank hat die Änderung nicht angenommen.</translation>
    </message>
    <message>
        <source>Its sound file is missing from the data directory.</source>
        <translation>Die Tondatei fehlt im Datenverzeichnis.</translation>
    </message>
    <message>
        <source>No sound output is available on this computer.</source>
        <translation>An diesem Computer ist keine Tonausgabe verfügbar.</translation>
    </message>
    <message>
        <source>The sound file could not be read.</source>
        <translation>Die Tondatei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The voice note cannot be played. %1</source>
        <extracomment>%1 says why: the file is missing, or there is no sound output.</extracomment>
        <translation>Die Sprachnotiz kann nicht abgespielt werden. %1</translation>
    </message>
    <message>
        <source>Delete records</source>
        <translation>Datensätze löschen</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Ansehen</translation>
    </message>
    <message>
        <source>Play &amp;voice note</source>
        <translation>&amp;Sprachnotiz abspielen</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>Move the %1 record of %2 to the trash?</source>
        <extracomment>%1 is the kind of record (&quot;ECG Recorder&quot;), %2 its date and time.</extracomment>
        <translation>%1-Datensatz vom %2 in den Papierkorb verschieben?</translation>
    </message>
    <message numerus="yes">
        <source>Move %n selected records to the trash?</source>
        <translation>
            <numerusform>%n ausgewählten Datensatz in den Papierkorb verschieben?</numerusform>
            <numerusform>%n ausgewählte Datensätze in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckHelper</name>
    <message>
        <source>Regular ECG Rhythm</source>
        <translation>Regelmäßiger EKG-Rhythmus</translation>
    </message>
    <message>
        <source>High Heart Rate</source>
        <translation>Hohe Herzfrequenz</translation>
    </message>
    <message>
        <source>Low Heart Rate</source>
        <translation>Niedrige Herzfrequenz</translation>
    </message>
    <message>
        <source>High QRS Value</source>
        <translation>QRS-Dauer verlängert</translation>
    </message>
    <message>
        <source>High ST Value</source>
        <translation>ST-Hebung</translation>
    </message>
    <message>
        <source>Low ST Value</source>
        <translation>ST-Senkung</translation>
    </message>
    <message>
        <source>Irregular ECG Rhythm</source>
        <translation>Unregelmäßiger EKG-Rhythmus</translation>
    </message>
    <message>
        <source>Suspected Premature Beat</source>
        <translation>Verdacht auf Extrasystole</translation>
    </message>
    <message>
        <source>Unable to Analyze</source>
        <translation>Analyse nicht möglich</translation>
    </message>
    <message>
        <source>ECG Recorder</source>
        <translation>EKG-Rekorder</translation>
    </message>
    <message>
        <source>Pulse Oximeter</source>
        <translation>Pulsoximeter</translation>
    </message>
    <message>
        <source>Thermometer</source>
        <translation>Thermometer</translation>
    </message>
    <message>
        <source>Pedometer</source>
        <translation>Schrittzähler</translation>
    </message>
    <message>
        <source>Daily Check</source>
        <translation>Tageskontrolle</translation>
    </message>
    <message>
        <source>Spot Check</source>
        <translation>Spot-Check</translation>
    </message>
    <message>
        <source>Sleep Monitor</source>
        <translation>Schlafmonitor</translation>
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
        <translation>Langzeit-EKG</translation>
    </message>
    <message>
        <source>Normal Blood Oxygen</source>
        <translation>Normaler Blutsauerstoff</translation>
    </message>
    <message>
        <source>Low Blood Oxygen</source>
        <translation>Niedriger Blutsauerstoff</translation>
    </message>
    <message>
        <source>High range blood pressure</source>
        <translation>Blutdruck im hohen Bereich</translation>
    </message>
    <message>
        <source>Normal range blood pressure</source>
        <translation>Blutdruck im Normalbereich</translation>
    </message>
    <message>
        <source>No abnormalities detected</source>
        <translation>Keine Auffälligkeiten festgestellt</translation>
    </message>
    <message>
        <source>Blood Oxygen drops detected</source>
        <translation>Entsättigungen festgestellt</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Breit</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LEAD I</source>
        <translation>Ableitung I</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>LEAD II</source>
        <translation>Ableitung II</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>LEAD Quenby</source>
        <translation>Ableitung Quenby</translation>
    </message>
    <message>
        <source>MODE I</source>
        <translation>Modus I</translation>
    </message>
    <message>
        <source>MODE II</source>
        <translation>Modus II</translation>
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
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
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
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>HF:</translation>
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
        <translation>Das Datenverzeichnis %1 wird gerade von einem anderen Programm verschoben. Starten Sie Vexa Browser erneut, wenn das Verschieben beendet ist.</translation>
    </message>
    <message>
        <source>A move of the data directory from %1 to %2 was interrupted and could not be completed now: %3
Some records may be missing until it is; the log has the details.</source>
        <translation>Ein Verschieben des Datenverzeichnisses von %1 nach %2 wurde unterbrochen und konnte jetzt nicht abgeschlossen werden: %3
Bis dahin können einige Aufzeichnungen fehlen; Einzelheiten stehen im Protokoll.</translation>
    </message>
</context>
<context>
    <name>DeletedRecord</name>
    <message>
        <source>This record was deleted on another workstation.</source>
        <translation>Diese Aufzeichnung wurde an einem anderen Arbeitsplatz gelöscht.</translation>
    </message>
</context>
<context>
    <name>DetailReportHelper</name>
    <message>
        <source>ECG Report</source>
        <translation>EKG-Bericht</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Check Time:</source>
        <translation>Messzeitraum:</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>HF:</translation>
    </message>
    <message>
        <source>PVCs:</source>
        <translation>VES:</translation>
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
        <translation>Unregelmäßige RR-Intervalle</translation>
    </message>
    <message>
        <source>Pause(&gt;3s): Detected</source>
        <translation>Pause (&gt; 3 s): erkannt</translation>
    </message>
</context>
<context>
    <name>DetailReportReview</name>
    <message>
        <source>ECG Report</source>
        <translation>EKG-Bericht</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>ECG@%1 Report</source>
        <translation>EKG-Bericht %1 Uhr</translation>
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
        <translation>Ein Monitor ist angeschlossen, aber dieser Benutzer darf ihn nicht öffnen (%1). Installieren Sie die udev-Regel des Programms, ziehen Sie dann den Monitor ab und schließen Sie ihn wieder an.</translation>
    </message>
</context>
<context>
    <name>DeviceWidget</name>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>State: Connected</source>
        <translation>Status: Verbunden</translation>
    </message>
    <message>
        <source>State: Offline</source>
        <translation>Status: Nicht verbunden</translation>
    </message>
</context>
<context>
    <name>DownloadDeviceWidget</name>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Herunterladen abgeschlossen</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Herunterladen fehlgeschlagen</translation>
    </message>
    <message numerus="yes">
        <source>Download completed: %n new records</source>
        <translation>
            <numerusform>Download abgeschlossen: %n neuer Datensatz</numerusform>
            <numerusform>Download abgeschlossen: %n neue Datensätze</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DownloadEndText</name>
    <message>
        <source>The download was stopped.</source>
        <translation>Das Herunterladen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The download folder cannot be created in the data directory.</source>
        <translation>Der Download-Ordner kann im Datenverzeichnis nicht angelegt werden.</translation>
    </message>
    <message>
        <source>A downloaded file could not be written: the disk may be full or the data directory not writable.</source>
        <translation>Eine heruntergeladene Datei konnte nicht geschrieben werden: Der Datenträger ist möglicherweise voll oder das Datenverzeichnis nicht beschreibbar.</translation>
    </message>
    <message>
        <source>The monitor stopped answering or was unplugged.</source>
        <translation>Das Gerät antwortet nicht mehr oder wurde abgezogen.</translation>
    </message>
    <message>
        <source>The monitor&apos;s device information is damaged; nothing was stored.</source>
        <translation>Die Geräteinformation des Geräts ist beschädigt; nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The records cannot be stored: the record store is locked by another program or cannot be written.</source>
        <translation>Die Messungen können nicht gespeichert werden: Die Datenbank ist von einem anderen Programm gesperrt oder nicht beschreibbar.</translation>
    </message>
    <message>
        <source>The record files cannot be placed in the data directory: the disk may be full or the folder not writable. Nothing was stored.</source>
        <translation>Die Messdateien können nicht im Datenverzeichnis abgelegt werden: Der Datenträger ist möglicherweise voll oder der Ordner nicht beschreibbar. Nichts wurde gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) share a start time with another record and were not stored.</source>
        <translation>
            <numerusform>%n Messung hat dieselbe Startzeit wie eine andere und wurde nicht gespeichert.</numerusform>
            <numerusform>%n Messungen haben dieselbe Startzeit wie eine andere und wurden nicht gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>This monitor is being downloaded by another program. Try again when it has finished.</source>
        <translation>Dieses Gerät wird gerade von einem anderen Programm heruntergeladen. Versuchen Sie es erneut, wenn es fertig ist.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be read (damaged file %1); see the log.</source>
        <translation>
            <numerusform>%n Messung konnte nicht gelesen werden (beschädigte Datei %1); siehe Protokoll.</numerusform>
            <numerusform>%n Messungen konnten nicht gelesen werden (beschädigte Datei %1); siehe Protokoll.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be read (damaged files %1); see the log.</source>
        <translation>
            <numerusform>%n Messung konnte nicht gelesen werden (beschädigte Dateien %1); siehe Protokoll.</numerusform>
            <numerusform>%n Messungen konnten nicht gelesen werden (beschädigte Dateien %1); siehe Protokoll.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EcgAnalyseDlg</name>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Hide Ruler</source>
        <translation>Lineal ausblenden</translation>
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
        <translation>Lineal einblenden</translation>
    </message>
    <message>
        <source>Put the active cursor on the highest point of the next beat</source>
        <translation>Den aktiven Cursor auf den höchsten Punkt des nächsten Schlags setzen</translation>
    </message>
    <message>
        <source>Put the active cursor on the lowest point of the next beat</source>
        <translation>Den aktiven Cursor auf den tiefsten Punkt des nächsten Schlags setzen</translation>
    </message>
    <message>
        <source>Show or hide the measuring ruler</source>
        <translation>Messlineal ein- oder ausblenden</translation>
    </message>
</context>
<context>
    <name>EcgDetailDlg</name>
    <message>
        <source>Ruler</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Previous Minute</source>
        <translation>Vorherige Minute</translation>
    </message>
    <message>
        <source>Next Minute</source>
        <translation>Nächste Minute</translation>
    </message>
    <message>
        <source>Previous Matched Strip</source>
        <translation>Vorheriger passender Streifen</translation>
    </message>
    <message>
        <source>Next Matched Strip</source>
        <translation>Nächster passender Streifen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>HF:</translation>
    </message>
    <message>
        <source>PVCs:</source>
        <translation>VES:</translation>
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
        <source>Pause(&gt;3s) : Detected</source>
        <translation>Pause (&gt; 3 s): erkannt</translation>
    </message>
    <message>
        <source>Irregular R-R</source>
        <translation>Unregelmäßige RR-Intervalle</translation>
    </message>
    <message>
        <source>ECG@%1</source>
        <translation>EKG %1 Uhr</translation>
    </message>
    <message>
        <source>%1 %2-%3</source>
        <translation>%1, %2–%3 Uhr</translation>
    </message>
</context>
<context>
    <name>EcgRulerView</name>
    <message>
        <source>ECG wave with measuring cursors</source>
        <translation>EKG-Kurve mit Messcursorn</translation>
    </message>
    <message>
        <source>Left and Right move the active cursor, Shift moves it faster, Space switches cursors.</source>
        <translation>Links und Rechts bewegen den aktiven Cursor, mit Umschalt schneller, die Leertaste wechselt den Cursor.</translation>
    </message>
</context>
<context>
    <name>EcgWidget</name>
    <message>
        <source>ECG Lead:</source>
        <translation>EKG-Ableitung:</translation>
    </message>
    <message>
        <source>ECG cable:</source>
        <translation>EKG-Kabel:</translation>
    </message>
    <message>
        <source>ECG Bandwidth:</source>
        <translation>EKG-Bandbreite:</translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>HF:</translation>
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
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Patient ID:</source>
        <translation>Patienten-ID:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>Bemerkungen:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
</context>
<context>
    <name>FhirExport</name>
    <message>
        <source>Records exported: %1, observations: %2. Values shown as &quot;--&quot; and left out: %3.</source>
        <translation>Exportierte Messungen: %1, Beobachtungen: %2. Als &quot;--&quot; angezeigte und ausgelassene Werte: %3.</translation>
    </message>
    <message>
        <source>Object temperatures left out (not the person&apos;s): %1.</source>
        <translation>Ausgelassene Objekttemperaturen (nicht die der Person): %1.</translation>
    </message>
    <message>
        <source>Holter recordings whose file could not be read (no values exported): %1.</source>
        <translation>Holter-Aufzeichnungen, deren Datei nicht gelesen werden konnte (keine Werte exportiert): %1.</translation>
    </message>
    <message>
        <source>Records deleted on another workstation meanwhile (left out): %1.</source>
        <translation>Inzwischen an einem anderen Arbeitsplatz gelöschte Datensätze (ausgelassen): %1.</translation>
    </message>
</context>
<context>
    <name>FirstStartWidget</name>
    <message>
        <source>Connect a monitor with its USB cable, then choose Download.</source>
        <translation>Schließen Sie einen Monitor mit seinem USB-Kabel an und wählen Sie dann Herunterladen.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Download records from an attached monitor</source>
        <translation>Datensätze von einem angeschlossenen Monitor herunterladen</translation>
    </message>
</context>
<context>
    <name>HolterDuration</name>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1m%2s</source>
        <translation>%1 Min. %2 s</translation>
    </message>
    <message>
        <source>%1h%2m</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
</context>
<context>
    <name>HolterEdfBuilder</name>
    <message>
        <source>Screened strip</source>
        <translation>Ausgewählter Streifen</translation>
    </message>
    <message>
        <source>Irregular R-R</source>
        <translation>Unregelmäßige R-R</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>PVCs: %1</source>
        <translation>VES: %1</translation>
    </message>
</context>
<context>
    <name>HolterReport</name>
    <message>
        <source>LEAD II</source>
        <translation>Ableitung II</translation>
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
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>no Holter recording file given</source>
        <translation>keine Holter-Aufzeichnungsdatei angegeben</translation>
    </message>
    <message>
        <source>The Holter recording is damaged: it holds %1 bytes, less than its %2-byte header.</source>
        <translation>Die Holter-Aufzeichnung ist beschädigt: sie enthält %1 Bytes, weniger als ihr %2 Bytes langer Kopf.</translation>
    </message>
    <message>
        <source>The Holter recording is damaged: its header places the wave at bytes %1 to %2, the file holds %3 bytes.</source>
        <translation>Die Holter-Aufzeichnung ist beschädigt: ihr Kopf legt die Kurve auf die Bytes %1 bis %2, die Datei enthält %3 Bytes.</translation>
    </message>
    <message>
        <source>The Holter recording is damaged: its header claims %1 minutes, the file holds %2.</source>
        <translation>Die Holter-Aufzeichnung ist beschädigt: ihr Kopf gibt %1 Minuten an, die Datei enthält %2.</translation>
    </message>
    <message>
        <source>not enough memory for the Holter recording of %1 bytes</source>
        <translation>nicht genug Arbeitsspeicher für die Holter-Aufzeichnung von %1 Bytes</translation>
    </message>
</context>
<context>
    <name>HolterReportBase</name>
    <message>
        <source>Patient Information</source>
        <translation>Patienteninformationen</translation>
    </message>
    <message>
        <source>Patient Name:</source>
        <translation>Patientenname:</translation>
    </message>
    <message>
        <source>Physician:</source>
        <translation>Arzt:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>Patienten-ID:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Indications:</source>
        <translation>Indikationen:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
</context>
<context>
    <name>HolterReportHelper</name>
    <message>
        <source>Recording Information</source>
        <translation>Aufnahmeinformationen</translation>
    </message>
    <message>
        <source>Record Date:</source>
        <translation>Aufnahmedatum:</translation>
    </message>
    <message>
        <source>Lead:</source>
        <translation>Ableitung:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>Total Strips:</source>
        <translation>Streifen gesamt:</translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation>Gesamtzeit:</translation>
    </message>
    <message>
        <source>General Summary</source>
        <translation>Allgemeine Zusammenfassung</translation>
    </message>
    <message>
        <source>PVCs:</source>
        <translation>VES:</translation>
    </message>
    <message>
        <source>Avg HR:</source>
        <translation>Mittlere HF:</translation>
    </message>
    <message>
        <source>Max HR:</source>
        <translation>Max. HF:</translation>
    </message>
    <message>
        <source>Min HR:</source>
        <translation>Min. HF:</translation>
    </message>
    <message>
        <source>Heart Rate Variability</source>
        <translation>Herzfrequenzvariabilität</translation>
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
        <source>Page %1/%2</source>
        <translation>Seite %1/%2</translation>
    </message>
    <message>
        <source>Holter ECG Report</source>
        <translation>Langzeit-EKG-Bericht</translation>
    </message>
    <message>
        <source>QRS Complex:</source>
        <translation>QRS-Komplexe:</translation>
    </message>
    <message>
        <source>Pause(&gt;3s):</source>
        <translation>Pausen (&gt; 3 s):</translation>
    </message>
    <message>
        <source>Patient Name : %1  ID : %2</source>
        <translation>Patientenname: %1  Patienten-ID: %2</translation>
    </message>
    <message>
        <source>Record date : %1</source>
        <translation>Aufnahmedatum: %1</translation>
    </message>
    <message>
        <source>%1 (1 minute)</source>
        <translation>%1 (je 1 Minute)</translation>
    </message>
</context>
<context>
    <name>HolterReportOutput</name>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>HolterReportViewer</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>15 minutes per page</source>
        <translation>15 Minuten pro Seite</translation>
    </message>
    <message>
        <source>30 minutes per page</source>
        <translation>30 Minuten pro Seite</translation>
    </message>
    <message>
        <source>Holter ECG Report</source>
        <translation>Langzeit-EKG-Bericht</translation>
    </message>
</context>
<context>
    <name>HolterWidget</name>
    <message>
        <source>Patient Name:</source>
        <translation>Patientenname:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation>Gesamtzeit:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>Patienten-ID:</translation>
    </message>
    <message>
        <source>Delete recording</source>
        <translation>Aufzeichnung löschen</translation>
    </message>
    <message>
        <source>Review recording</source>
        <translation>Aufzeichnung ansehen</translation>
    </message>
</context>
<context>
    <name>ItemHover</name>
    <message>
        <source>Delete record</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <source>Review record</source>
        <translation>Datensatz ansehen</translation>
    </message>
    <message>
        <source>Play voice note</source>
        <translation>Sprachnotiz abspielen</translation>
    </message>
    <message>
        <source>This record has a voice note</source>
        <translation>Dieser Datensatz hat eine Sprachnotiz</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Download from monitor...</source>
        <translation>Vom Monitor &amp;herunterladen...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Export EDF+...</source>
        <translation>Als &amp;EDF+ exportieren...</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>Ei&amp;nstellungen...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>Daten&amp;satz</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Ansehen</translation>
    </message>
    <message>
        <source>Play &amp;voice note</source>
        <translation>&amp;Sprachnotiz abspielen</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Save as PD&amp;F...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>Tre&amp;nds...</source>
        <translation>&amp;Trends...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>A download is running. Stop it and quit?</source>
        <translation>Ein Herunterladen läuft noch. Abbrechen und beenden?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Select multiple records using CTRL and SHIFT key</source>
        <translation>Mehrere Datensätze mit STRG- und UMSCHALT-Taste auswählen</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Select one or more records that have a report.</source>
        <translation>Wählen Sie einen oder mehrere Einträge mit Bericht aus.</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Verzeichnis auswählen</translation>
    </message>
    <message>
        <source>Create PDF file failed.</source>
        <translation>PDF-Datei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Export EDF+</source>
        <translation>Als EDF+ exportieren</translation>
    </message>
    <message>
        <source>Select one or more records that have an ECG.</source>
        <translation>Wählen Sie einen oder mehrere Datensätze mit EKG aus.</translation>
    </message>
    <message>
        <source>Create file failed.</source>
        <translation>Datei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>EDF+ files saved: %1. Records without ECG skipped: %2.</source>
        <translation>EDF+-Dateien gespeichert: %1. Übersprungene Datensätze ohne EKG: %2.</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Als CSV exportieren…</translation>
    </message>
    <message>
        <source>CSV File(*.csv)</source>
        <translation>CSV-Datei(*.csv)</translation>
    </message>
    <message>
        <source>Exporting CSV file...</source>
        <translation>CSV-Datei wird exportiert...</translation>
    </message>
    <message>
        <source>Export FHIR…</source>
        <translation>Als FHIR exportieren…</translation>
    </message>
    <message>
        <source>FHIR File(*.json)</source>
        <translation>FHIR-Datei(*.json)</translation>
    </message>
    <message>
        <source>Exporting EDF+ file %1 of %2...</source>
        <translation>EDF+-Datei %1 von %2 wird exportiert...</translation>
    </message>
    <message>
        <source>Export stopped. Records not written: %1.</source>
        <translation>Export abgebrochen. Nicht geschriebene Datensätze: %1.</translation>
    </message>
    <message>
        <source>Saving PDF file %1 of %2...</source>
        <translation>PDF-Datei %1 von %2 wird gespeichert...</translation>
    </message>
    <message>
        <source>PDF files saved: %1.</source>
        <translation>Gespeicherte PDF-Dateien: %1.</translation>
    </message>
    <message>
        <source>Saving stopped. Recordings not written: %1.</source>
        <translation>Speichern abgebrochen. Nicht geschriebene Aufzeichnungen: %1.</translation>
    </message>
    <message>
        <source>Printing recording %1 of %2...</source>
        <translation>Aufzeichnung %1 von %2 wird gedruckt...</translation>
    </message>
    <message>
        <source>Printing stopped. Recordings not printed: %1.</source>
        <translation>Drucken abgebrochen. Nicht gedruckte Aufzeichnungen: %1.</translation>
    </message>
    <message>
        <source>Recordings not saved, their files could not be read: %1</source>
        <translation>Nicht gespeicherte Aufzeichnungen, ihre Dateien konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Recordings not printed, their files could not be read: %1</source>
        <translation>Nicht gedruckte Aufzeichnungen, ihre Dateien konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Show trends…</source>
        <translation>Trends anzeigen…</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>Herunter&amp;laden</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Dr&amp;ucken</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>Als &amp;PDF speichern</translation>
    </message>
    <message>
        <source>&amp;Export EDF+</source>
        <translation>Als &amp;EDF+ exportieren</translation>
    </message>
    <message>
        <source>Se&amp;tting</source>
        <translation>Einstellunge&amp;n</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Monitors and kinds of records</source>
        <translation>Monitore und Arten von Datensätzen</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>Download records from an attached monitor</source>
        <translation>Datensätze von einem angeschlossenen Monitor herunterladen</translation>
    </message>
    <message>
        <source>Tre&amp;nds</source>
        <translation>&amp;Trends</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>Trends</translation>
    </message>
    <message>
        <source>There are no records yet, so there are no trends to show. Download the records of a monitor first (F5).</source>
        <translation>Es sind noch keine Datensätze vorhanden, also gibt es keine Trends. Laden Sie zuerst die Datensätze eines Monitors herunter (F5).</translation>
    </message>
    <message>
        <source>Exporting FHIR file...</source>
        <translation>FHIR-Datei wird exportiert...</translation>
    </message>
    <message>
        <source>Deleted &amp;records...</source>
        <translation>&amp;Gelöschte Datensätze...</translation>
    </message>
    <message>
        <source>&amp;Undo delete</source>
        <translation>Löschen &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 records moved to the trash.</source>
        <extracomment>%1 is the kind of record (&quot;ECG Recorder&quot;).</extracomment>
        <translation>
            <numerusform>%n %1-Datensatz in den Papierkorb verschoben.</numerusform>
            <numerusform>%n %1-Datensätze in den Papierkorb verschoben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was restored: the record store did not accept the change.</source>
        <translation>Es wurde nichts wiederhergestellt: Die Datenbank hat die Änderung nicht angenommen.</translation>
    </message>
    <message>
        <source>&amp;Back up...</source>
        <translation>&amp;Sichern...</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>The records are kept on a database server: back it up with the server's own tools.</source>
        <translation>Die Datensätze liegen auf einem Datenbankserver: Sichern Sie ihn mit den Werkzeugen des Servers.</translation>
    </message>
    <message>
        <source>Backup archive (*.tar)</source>
        <translation>Sicherungsarchiv (*.tar)</translation>
    </message>
    <message>
        <source>Backing up the records...</source>
        <translation>Die Datensätze werden gesichert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Backup written to %1.</source>
        <translation>Sicherung nach %1 geschrieben.</translation>
    </message>
    <message>
        <source>No backup was written: %1</source>
        <translation>Es wurde keine Sicherung geschrieben: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Letzte Sicherung: %1</translation>
    </message>
    <message>
        <source>No backup made yet</source>
        <translation>Noch keine Sicherung</translation>
    </message>
</context>
<context>
    <name>MonitorFile</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a monitor file: it holds %2 bytes, a monitor records at most %3</source>
        <translation>%1 ist keine Gerätedatei: sie enthält %2 Bytes, ein Gerät zeichnet höchstens %3 auf</translation>
    </message>
    <message>
        <source>cannot read %1: not enough memory for %2 bytes</source>
        <translation>%1 kann nicht gelesen werden: nicht genug Arbeitsspeicher für %2 Bytes</translation>
    </message>
    <message>
        <source>cannot read %1: it ended after %2 of %3 bytes</source>
        <translation>%1 kann nicht gelesen werden: sie endete nach %2 von %3 Bytes</translation>
    </message>
</context>
<context>
    <name>MyMessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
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
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Geburtsdatum:</translation>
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
        <translation>Puls:</translation>
    </message>
</context>
<context>
    <name>NoDataWidget</name>
    <message>
        <source>No Data</source>
        <translation>Keine Daten</translation>
    </message>
</context>
<context>
    <name>OutputFileDialog</name>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>OxiWidget</name>
    <message>
        <source>Blood Oxygen(SpO2):</source>
        <translation>Sauerstoffsättigung (SpO2):</translation>
    </message>
    <message>
        <source>Pulse Rate(PR):</source>
        <translation>Pulsfrequenz (PR):</translation>
    </message>
    <message>
        <source>Perfusion Index(PI):</source>
        <translation>Perfusionsindex (PI):</translation>
    </message>
</context>
<context>
    <name>PatientFieldReader</name>
    <message>
        <source>The date of birth could not be read. Type a date from 1900 through today as %1, or leave the field empty.</source>
        <translation>Das Geburtsdatum konnte nicht gelesen werden. Geben Sie ein Datum von 1900 bis heute in der Form %1 ein, oder lassen Sie das Feld leer.</translation>
    </message>
    <message>
        <source>The gender could not be read. Type %1, or leave the field empty.</source>
        <translation>Das Geschlecht konnte nicht gelesen werden. Geben Sie %1 ein, oder lassen Sie das Feld leer.</translation>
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
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Schritte:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Strecke:</translation>
    </message>
    <message>
        <source>Fat:</source>
        <translation>Fettverbrennung:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Total calorie:</source>
        <translation>Kalorien gesamt:</translation>
    </message>
    <message>
        <source>Total time:</source>
        <translation>Gesamtzeit:</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>There is no person %1.</source>
        <translation>Es gibt keine Person %1.</translation>
    </message>
    <message>
        <source>Several people are named %1; give the person&apos;s number.</source>
        <translation>Mehrere Personen heißen %1; geben Sie die Nummer der Person an.</translation>
    </message>
    <message>
        <source>No monitor person has the user id %1.</source>
        <translation>Keine Person eines Geräts hat die Benutzerkennung %1.</translation>
    </message>
    <message>
        <source>The user id %1 is not linked to person %2.</source>
        <translation>Die Benutzerkennung %1 ist nicht mit Person %2 verknüpft.</translation>
    </message>
    <message>
        <source>Person %1 has no other monitor person or record to keep.</source>
        <translation>Person %1 hätte danach keine andere Geräteperson und keinen Datensatz mehr.</translation>
    </message>
    <message>
        <source>There is no record %1.</source>
        <translation>Es gibt keinen Datensatz %1.</translation>
    </message>
    <message>
        <source>Record %1 belongs to a monitor person; link that person instead.</source>
        <translation>Datensatz %1 gehört zu einer Person des Geräts; verknüpfen Sie stattdessen diese Person.</translation>
    </message>
    <message>
        <source>Record %1 is not assigned to anyone.</source>
        <translation>Datensatz %1 ist niemandem zugeordnet.</translation>
    </message>
</context>
<context>
    <name>RecordDeletion</name>
    <message>
        <source>Deleting records...</source>
        <translation>Einträge werden gelöscht...</translation>
    </message>
</context>
<context>
    <name>RecordListCsv</name>
    <message>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>HR</source>
        <translation>HF</translation>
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
        <translation>PF</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>ECG lead</source>
        <translation>EKG-Ableitung</translation>
    </message>
    <message>
        <source>ECG cable</source>
        <translation>EKG-Kabel</translation>
    </message>
    <message>
        <source>ECG bandwidth</source>
        <translation>EKG-Bandbreite</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>ST</translation>
    </message>
    <message>
        <source>ECG result</source>
        <translation>EKG-Ergebnis</translation>
    </message>
    <message>
        <source>Oxygen result</source>
        <translation>Sauerstoff-Ergebnis</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Total calorie</source>
        <translation>Kalorien gesamt</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message>
        <source>Patient ID</source>
        <translation>Patienten-ID</translation>
    </message>
    <message>
        <source>Total duration</source>
        <translation>Gesamtdauer</translation>
    </message>
    <message>
        <source>Drops below 90%</source>
        <translation>Abfälle unter 90%</translation>
    </message>
    <message>
        <source>Time below 90%</source>
        <translation>Zeit unter 90%</translation>
    </message>
    <message>
        <source>Average SpO2</source>
        <translation>SpO2 Durchschnitt</translation>
    </message>
    <message>
        <source>Lowest SpO2</source>
        <translation>SpO2 Minimum</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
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
        <translation>Körper</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
</context>
<context>
    <name>ReportHelper</name>
    <message>
        <source>Fast heart rate, tachycardia</source>
        <translation>Schneller Herzschlag, Tachykardie</translation>
    </message>
    <message>
        <source>Slow heart rate, bradycardia</source>
        <translation>Langsamer Herzschlag, Bradykardie</translation>
    </message>
    <message>
        <source>Irregular heartbeat</source>
        <translation>Unregelmäßiger Herzschlag</translation>
    </message>
    <message>
        <source>Suspected Premature Beat(PVC)</source>
        <translation>Verdacht auf Extrasystole (VES)</translation>
    </message>
    <message>
        <source>Suspected Heartbeat Pause</source>
        <translation>Verdacht auf Herzpause</translation>
    </message>
    <message>
        <source>Suspected Atrial Fibrillation (AF)</source>
        <translation>Verdacht auf Vorhofflimmern (VHF)</translation>
    </message>
    <message>
        <source>QRS interval is too wide</source>
        <translation>QRS-Komplex verbreitert</translation>
    </message>
    <message>
        <source>QTc interval prolongation</source>
        <translation>Verlängertes QTc-Intervall</translation>
    </message>
    <message>
        <source>QTc interval is too short</source>
        <translation>QTc-Intervall zu kurz</translation>
    </message>
    <message>
        <source>ST segment elevation</source>
        <translation>ST-Streckenhebung</translation>
    </message>
    <message>
        <source>ST segment depression</source>
        <translation>ST-Streckensenkung</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>Bemerkungen:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Measuring Time:</source>
        <translation>Messzeitpunkt:</translation>
    </message>
    <message>
        <source>ECG Bandwidth:</source>
        <translation>EKG-Bandbreite:</translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>HF:</translation>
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
        <translation>Geburtsdatum:</translation>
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
        <translation>Patienten-ID:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>ECG LEAD:</source>
        <translation>EKG-Ableitung:</translation>
    </message>
    <message>
        <source>PR:</source>
        <translation>Puls:</translation>
    </message>
    <message>
        <source>ECG:</source>
        <translation>EKG:</translation>
    </message>
    <message>
        <source>Regular electrocardiogram(ECG)</source>
        <translation>Unauffälliges Elektrokardiogramm (EKG)</translation>
    </message>
    <message>
        <source>Unable to Analyze</source>
        <translation>Analyse nicht möglich</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Physician:</source>
        <translation>Arzt:</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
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
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>Save as JPG file</source>
        <translation>Als JPG-Datei speichern</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Analysis wave</source>
        <translation>Kurve analysieren</translation>
    </message>
    <message>
        <source>Edit report</source>
        <translation>Bericht bearbeiten</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Export EDF+</source>
        <translation>Als EDF+ exportieren</translation>
    </message>
    <message>
        <source>EDF+ File(*.edf)</source>
        <translation>EDF+-Datei(*.edf)</translation>
    </message>
    <message>
        <source>ECG analysis of %1</source>
        <extracomment>%1 is the record&apos;s date and time.</extracomment>
        <translation>EKG-Analyse vom %1</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>The patient information could not be saved.</source>
        <translation>Die Patienteninformationen konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>SaveMessage</name>
    <message>
        <source>Saved: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>Die Datei %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Ordner: %1</translation>
    </message>
</context>
<context>
    <name>SettingDlg</name>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Tips:After modifying the language, restart the software.</source>
        <translation>Hinweis: Eine geänderte Sprache gilt nach dem Neustart des Programms.</translation>
    </message>
    <message>
        <source>Data saved in:</source>
        <translation>Daten gespeichert in:</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Distance unit:</source>
        <translation>Entfernungseinheit:</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Angloamerikanisch</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>Celsuis</source>
        <translation>Celsius</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Can not select subdirectory.</source>
        <translation>Ein Unterordner des Datenverzeichnisses kann nicht gewählt werden.</translation>
    </message>
    <message>
        <source>%1 is already there. Nothing was moved; choose an empty folder for the data.</source>
        <translation>%1 ist bereits vorhanden. Es wurde nichts verschoben; bitte einen leeren Ordner für die Daten wählen.</translation>
    </message>
    <message>
        <source>The data directory %1 cannot be read. Nothing was moved.</source>
        <translation>Das Datenverzeichnis %1 kann nicht gelesen werden. Es wurde nichts verschoben.</translation>
    </message>
    <message>
        <source>A download is running. Move the data directory when it has finished.</source>
        <translation>Ein Download läuft. Bitte das Datenverzeichnis erst nach seinem Ende verschieben.</translation>
    </message>
    <message>
        <source>The data directory could not be moved to %1.
%2: %3
Every file was put back; the data directory is still %4.</source>
        <translation>Das Datenverzeichnis konnte nicht nach %1 verschoben werden.
%2: %3
Alle Dateien sind wieder an ihrem Platz; Datenverzeichnis bleibt %4.</translation>
    </message>
    <message>
        <source>The data directory could not be moved to %1.
%2: %3
The data directory is still %4, but these files could not be put back and are still in the new folder:
%5</source>
        <translation>Das Datenverzeichnis konnte nicht nach %1 verschoben werden.
%2: %3
Datenverzeichnis bleibt %4, aber diese Dateien konnten nicht zurückgelegt werden und liegen noch im neuen Ordner:
%5</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>This run uses a data folder given at start; the move does not change where the program looks by default.</source>
        <translation>Dieser Programmlauf verwendet einen beim Start angegebenen Datenordner; das Verschieben ändert nicht, wo das Programm standardmäßig sucht.</translation>
    </message>
    <message>
        <source>The data directory %1 is being moved by another program, or a move that was interrupted waits to be completed at the next start. Nothing was moved.</source>
        <translation>Das Datenverzeichnis %1 wird gerade von einem anderen Programm verschoben, oder ein unterbrochenes Verschieben wird beim nächsten Start abgeschlossen. Es wurde nichts verschoben.</translation>
    </message>
    <message>
        <source>The data directory was moved to %1, but the setting that points there could not be saved (%2: %3). It is saved at the next start.</source>
        <translation>Das Datenverzeichnis wurde nach %1 verschoben, aber die Einstellung, die darauf verweist, konnte nicht gespeichert werden (%2: %3). Sie wird beim nächsten Start gespeichert.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The new language is used from the next start. Restart now?</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start. Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Records are kept:</source>
        <translation>Die Aufzeichnungen liegen:</translation>
    </message>
    <message>
        <source>on this computer</source>
        <translation>auf diesem Computer</translation>
    </message>
    <message>
        <source>on a database server</source>
        <translation>auf einem Datenbankserver</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>postgresql://host/database?user=name or service=name</source>
        <translation>postgresql://host/datenbank?user=name oder service=name</translation>
    </message>
    <message>
        <source>The password stays in ~/.pgpass or the service file.</source>
        <translation>Das Passwort bleibt in ~/.pgpass oder der Dienstdatei.</translation>
    </message>
    <message>
        <source>A download is running. Change where the records are kept when it has finished.</source>
        <translation>Ein Herunterladen läuft. Ändern Sie den Ort der Aufzeichnungen, wenn es beendet ist.</translation>
    </message>
    <message>
        <source>The records cannot be kept on this database server: %1.
Nothing was changed.</source>
        <translation>Die Aufzeichnungen können nicht auf diesem Datenbankserver liegen: %1.
Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1
They apply until the program ends.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1
Sie gelten bis zum Ende des Programms.</translation>
    </message>
    <message>
        <source>Keep deleted records for</source>
        <translation>Gelöschte Datensätze aufbewahren für</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
</context>
<context>
    <name>ShortcutHelpDlg</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Download records from an attached monitor</source>
        <translation>Datensätze von einem angeschlossenen Monitor herunterladen</translation>
    </message>
    <message>
        <source>Print the selected records</source>
        <translation>Die ausgewählten Datensätze drucken</translation>
    </message>
    <message>
        <source>Save the selected records as PDF</source>
        <translation>Die ausgewählten Datensätze als PDF speichern</translation>
    </message>
    <message>
        <source>Export the selected records as EDF+</source>
        <translation>Die ausgewählten Datensätze als EDF+ exportieren</translation>
    </message>
    <message>
        <source>Review the selected record</source>
        <translation>Den ausgewählten Datensatz ansehen</translation>
    </message>
    <message>
        <source>Play the voice note of the record</source>
        <translation>Die Sprachnotiz des Datensatzes abspielen</translation>
    </message>
    <message>
        <source>Delete the selected records</source>
        <translation>Die ausgewählten Datensätze löschen</translation>
    </message>
    <message>
        <source>Select all records of the list</source>
        <translation>Alle Datensätze der Liste auswählen</translation>
    </message>
    <message>
        <source>Open the context menu</source>
        <translation>Das Kontextmenü öffnen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Diese Hilfe</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Next and previous page, first and last page of a recording</source>
        <translation>Nächste und vorige Seite, erste und letzte Seite einer Aufzeichnung</translation>
    </message>
    <message>
        <source>Left / Right, Shift+Left / Shift+Right</source>
        <translation>Links / Rechts, Umschalt+Links / Umschalt+Rechts</translation>
    </message>
    <message>
        <source>Move the active measuring cursor of the analysis window</source>
        <translation>Den aktiven Messcursor des Analysefensters bewegen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Switch to the other measuring cursor</source>
        <translation>Zum anderen Messcursor wechseln</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Show the trends of the selected monitor or person</source>
        <translation>Die Trends des gewählten Monitors oder der gewählten Person zeigen</translation>
    </message>
</context>
<context>
    <name>SimulatedBackend</name>
    <message>
        <source>Monitor image %1 is not a directory.</source>
        <translation>Das Monitorabbild %1 ist kein Verzeichnis.</translation>
    </message>
</context>
<context>
    <name>SlmReportHelper</name>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>Bemerkungen:</translation>
    </message>
    <message>
        <source>Measuring Time:</source>
        <translation>Messzeitpunkt:</translation>
    </message>
    <message>
        <source>Total Duration:</source>
        <translation>Gesamtdauer:</translation>
    </message>
    <message>
        <source>&lt;90% Statistics:</source>
        <translation>SpO2 &lt; 90 %:</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Durchschnitt:</translation>
    </message>
    <message>
        <source>Lowest:</source>
        <translation>Niedrigster Wert:</translation>
    </message>
    <message>
        <source>Physician:</source>
        <translation>Arzt:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message numerus="yes">
        <source>%n drops, Total time: %1</source>
        <translation>
            <numerusform>%n Entsättigung, Gesamtzeit: %1</numerusform>
            <numerusform>%n Entsättigungen, Gesamtzeit: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>SpO2(%)</source>
        <translation>SpO2 (%)</translation>
    </message>
    <message>
        <source>PR(/min)</source>
        <translation>Puls (/min)</translation>
    </message>
</context>
<context>
    <name>SlmReportViewer</name>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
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
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Save as JPG file</source>
        <translation>Als JPG-Datei speichern</translation>
    </message>
    <message>
        <source>Save as CSV file</source>
        <translation>Als CSV-Datei speichern</translation>
    </message>
    <message>
        <source>Edit report</source>
        <translation>Bericht bearbeiten</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>The patient information could not be saved.</source>
        <translation>Die Patienteninformationen konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>SlmWidget</name>
    <message>
        <source>Total Duration:</source>
        <translation>Gesamtdauer:</translation>
    </message>
    <message>
        <source>&lt;90% Statistics:</source>
        <translation>SpO2 &lt; 90 %:</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Durchschnitt:</translation>
    </message>
    <message>
        <source>Lowest:</source>
        <translation>Niedrigster Wert:</translation>
    </message>
    <message numerus="yes">
        <source>%n drops, Total time: %1</source>
        <translation>
            <numerusform>%n Entsättigung, Gesamtzeit: %1</numerusform>
            <numerusform>%n Entsättigungen, Gesamtzeit: %1</numerusform>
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
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>patient id:</source>
        <translation>Patienten-ID:</translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>HF:</translation>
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
        <translation>Temperatur:</translation>
    </message>
</context>
<context>
    <name>StoreLocation</name>
    <message>
        <source>no database server given</source>
        <translation>Kein Datenbankserver angegeben</translation>
    </message>
    <message>
        <source>the server address holds a password; keep the password in ~/.pgpass or the service file instead</source>
        <translation>Die Serveradresse enthält ein Passwort; bewahren Sie das Passwort stattdessen in ~/.pgpass oder der Dienstdatei auf</translation>
    </message>
    <message>
        <source>the text given is not a server address (postgresql://host/database?user=name or service=name)</source>
        <translation>der angegebene Text ist keine Serveradresse (postgresql://host/datenbank?user=name oder service=name)</translation>
    </message>
    <message>
        <source>the server address cannot hold &quot;;&quot; in %1</source>
        <translation>Die Serveradresse darf in %1 kein „;“ enthalten</translation>
    </message>
</context>
<context>
    <name>StoreStatus</name>
    <message>
        <source>the record store is locked by another program</source>
        <translation>Die Datenbank der Messungen ist von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 ist beschädigt</translation>
    </message>
    <message>
        <source>%1 is not a record store of this program</source>
        <translation>%1 ist keine Datenbank der Messungen dieses Programms</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of this program</source>
        <translation>%1 wurde von einer neueren Version dieses Programms geschrieben</translation>
    </message>
    <message>
        <source>the record store %1 cannot be opened: %2</source>
        <translation>Die Datenbank der Messungen %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the record store %1 cannot be used: %2</source>
        <translation>Die Datenbank der Messungen %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>the database server of %1 cannot be reached: %2</source>
        <translation>Der Datenbankserver von %1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>the database server of %1 refused the login: %2</source>
        <translation>Der Datenbankserver von %1 hat die Anmeldung abgelehnt: %2</translation>
    </message>
    <message>
        <source>the database server has no database %1: %2</source>
        <translation>Der Datenbankserver hat keine Datenbank %1: %2</translation>
    </message>
    <message>
        <source>the connection to the database server of %1 was lost: %2</source>
        <translation>Die Verbindung zum Datenbankserver von %1 ist abgebrochen: %2</translation>
    </message>
</context>
<context>
    <name>SummaryDlg</name>
    <message>
        <source>Holter ECG Summary</source>
        <translation>Langzeit-EKG-Übersicht</translation>
    </message>
    <message>
        <source>View all ECG</source>
        <translation>Gesamtes EKG anzeigen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Holter ECG Report</source>
        <translation>Langzeit-EKG-Bericht</translation>
    </message>
    <message>
        <source>Patient Information</source>
        <translation>Patienteninformationen</translation>
    </message>
    <message>
        <source>Patient Name:</source>
        <translation>Patientenname:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>Patienten-ID:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Physician:</source>
        <translation>Arzt:</translation>
    </message>
    <message>
        <source>Indications:</source>
        <translation>Indikationen:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Kommentare:</translation>
    </message>
    <message>
        <source>Recording Information</source>
        <translation>Aufnahmeinformationen</translation>
    </message>
    <message>
        <source>Record Date:</source>
        <translation>Aufnahmedatum:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation>Gesamtzeit:</translation>
    </message>
    <message>
        <source>Lead:</source>
        <translation>Ableitung:</translation>
    </message>
    <message>
        <source>Total Strips:</source>
        <translation>Streifen gesamt:</translation>
    </message>
    <message>
        <source>General Summary</source>
        <translation>Allgemeine Zusammenfassung</translation>
    </message>
    <message>
        <source>Max HR:</source>
        <translation>Max. HF:</translation>
    </message>
    <message>
        <source>Min HR:</source>
        <translation>Min. HF:</translation>
    </message>
    <message>
        <source>Avg HR:</source>
        <translation>Mittlere HF:</translation>
    </message>
    <message>
        <source>QRS Complexes:</source>
        <translation>QRS-Komplexe:</translation>
    </message>
    <message>
        <source>PVCs:</source>
        <translation>VES:</translation>
    </message>
    <message>
        <source>Pause(&gt;3s)</source>
        <translation>Pause (&gt; 3 s)</translation>
    </message>
    <message>
        <source>Heart Rate Variability</source>
        <translation>Herzfrequenzvariabilität</translation>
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
        <translation>Streifen-Screening</translation>
    </message>
    <message>
        <source>HR≥120</source>
        <translation>HF≥120</translation>
    </message>
    <message>
        <source>HR≤50</source>
        <translation>HF≤50</translation>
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
        <translation>VES≥2</translation>
    </message>
    <message>
        <source>Irregular R-R</source>
        <translation>Unregelmäßige R-R</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>The patient information could not be saved.</source>
        <translation>Die Patienteninformationen konnten nicht gespeichert werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n strips found</source>
        <translation>
            <numerusform>%n Streifen gefunden</numerusform>
            <numerusform>%n Streifen gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (1 minute)</source>
        <translation>%1 (je 1 Minute)</translation>
    </message>
    <message numerus="yes">
        <source>%n Strips</source>
        <translation>
            <numerusform>%n Streifen</numerusform>
            <numerusform>%n Streifen</numerusform>
        </translation>
    </message>
    <message>
        <source>Export EDF+</source>
        <translation>Als EDF+ exportieren</translation>
    </message>
    <message>
        <source>EDF+ File(*.edf)</source>
        <translation>EDF+-Datei(*.edf)</translation>
    </message>
    <message>
        <source>ECG strips</source>
        <translation>EKG-Streifen</translation>
    </message>
    <message>
        <source>The recording could not be read; its patient information cannot be edited.</source>
        <translation>Die Aufzeichnung konnte nicht gelesen werden; ihre Patientendaten können nicht bearbeitet werden.</translation>
    </message>
    <message>
        <source>The recording could not be read.</source>
        <translation>Die Aufzeichnung konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Änderungen speichern?</translation>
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
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Monitors:</source>
        <translation>Geräte:</translation>
    </message>
    <message>
        <source>Made on:</source>
        <translation>Erstellt am:</translation>
    </message>
    <message>
        <source>No readings in this period.</source>
        <translation>Keine Messwerte in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Herzfrequenz</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>No ECG recordings in this period.</source>
        <translation>Keine EKG-Aufzeichnungen in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Drops below 90%</source>
        <translation>Abfälle unter 90%</translation>
    </message>
    <message>
        <source>Time below 90%</source>
        <translation>Zeit unter 90%</translation>
    </message>
    <message>
        <source>Drops per hour</source>
        <translation>Abfälle pro Stunde</translation>
    </message>
    <message>
        <source>Lowest SpO2</source>
        <translation>Niedrigste SpO2</translation>
    </message>
    <message>
        <source>Average SpO2</source>
        <translation>Mittlere SpO2</translation>
    </message>
    <message>
        <source>No nights in this period.</source>
        <translation>Keine Nächte in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Lowest HR</source>
        <translation>Niedrigste HF</translation>
    </message>
    <message>
        <source>Mean HR</source>
        <translation>Mittlere HF</translation>
    </message>
    <message>
        <source>Highest HR</source>
        <translation>Höchste HF</translation>
    </message>
    <message>
        <source>PVCs</source>
        <translation>VES</translation>
    </message>
    <message>
        <source>Pauses</source>
        <translation>Pausen</translation>
    </message>
    <message>
        <source>Irregular R-R</source>
        <translation>Unregelmäßige R-R</translation>
    </message>
    <message>
        <source>No Holter recordings in this period.</source>
        <translation>Keine Holter-Aufzeichnungen in diesem Zeitraum.</translation>
    </message>
</context>
<context>
    <name>SummaryReportHelper</name>
    <message>
        <source>Readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>ECG recordings</source>
        <translation>EKG-Aufzeichnungen</translation>
    </message>
    <message>
        <source>Nights</source>
        <translation>Nächte</translation>
    </message>
    <message>
        <source>Holter recordings</source>
        <translation>Holter-Aufzeichnungen</translation>
    </message>
    <message>
        <source>Summary for the doctor</source>
        <translation>Zusammenfassung für den Arzt</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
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
        <translation>Keine Wellendatei</translation>
    </message>
</context>
<context>
    <name>SyncDlg</name>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Refresh Device List</source>
        <translation>Geräteliste aktualisieren</translation>
    </message>
    <message>
        <source>Download all device files</source>
        <translation>Alle Gerätedateien herunterladen</translation>
    </message>
    <message>
        <source>No monitor found. Connect a monitor with its USB cable.</source>
        <translation>Kein Messgerät gefunden. Schließen Sie ein Messgerät mit seinem USB-Kabel an.</translation>
    </message>
    <message>
        <source>Attached monitors</source>
        <translation>Angeschlossene Monitore</translation>
    </message>
    <message>
        <source>%1, %2, serial number %3</source>
        <translation>%1, %2, Seriennummer %3</translation>
    </message>
    <message>
        <source>No monitor is attached. Connect a monitor with its USB cable and switch it on; it appears in the list.</source>
        <translation>Kein Monitor angeschlossen. Schließen Sie einen Monitor mit seinem USB-Kabel an und schalten Sie ihn ein; er erscheint dann in der Liste.</translation>
    </message>
    <message>
        <source>Choose the monitor to download from in the list.</source>
        <translation>Wählen Sie in der Liste den Monitor, von dem heruntergeladen werden soll.</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>Herunter&amp;laden</translation>
    </message>
    <message>
        <source>Download deleted records &amp;again</source>
        <translation>Gelöschte Datensätze &amp;erneut herunterladen</translation>
    </message>
    <message>
        <source>Also brings back the records that were deleted for good. Records in the trash stay there.</source>
        <translation>Holt auch endgültig gelöschte Datensätze zurück. Datensätze im Papierkorb bleiben dort.</translation>
    </message>
</context>
<context>
    <name>TempWidget</name>
    <message>
        <source>Body temperature:</source>
        <translation>Körpertemperatur:</translation>
    </message>
    <message>
        <source>Object temperature:</source>
        <translation>Objekttemperatur:</translation>
    </message>
</context>
<context>
    <name>TrashDlg</name>
    <message>
        <source>Deleted records</source>
        <translation>Gelöschte Datensätze</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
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
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Delete for good...</source>
        <translation>&amp;Endgültig löschen...</translation>
    </message>
    <message>
        <source>The trash is empty.</source>
        <translation>Der Papierkorb ist leer.</translation>
    </message>
    <message>
        <source>Deleted records stay here until they are restored or deleted for good. A new download leaves them in the trash.</source>
        <translation>Gelöschte Datensätze bleiben hier, bis sie wiederhergestellt oder endgültig gelöscht werden. Ein neuer Download lässt sie im Papierkorb.</translation>
    </message>
    <message>
        <source>Nothing was restored: the record store did not accept the change.</source>
        <translation>Es wurde nichts wiederhergestellt: Die Datenbank hat die Änderung nicht angenommen.</translation>
    </message>
    <message>
        <source>Delete for good</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n records for good? Their files are removed too, and a new download does not bring them back. This cannot be undone.</source>
        <translation>
            <numerusform>%n Datensatz endgültig löschen? Seine Dateien werden ebenfalls entfernt, und ein neuer Download bringt ihn nicht zurück. Das kann nicht rückgängig gemacht werden.</numerusform>
            <numerusform>%n Datensätze endgültig löschen? Ihre Dateien werden ebenfalls entfernt, und ein neuer Download bringt sie nicht zurück. Das kann nicht rückgängig gemacht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was deleted: the record store did not accept the change.</source>
        <translation>Es wurde nichts gelöscht: Die Datenbank hat die Änderung nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>TrendChartView</name>
    <message>
        <source>%1, 7-day mean</source>
        <translation>%1, 7-Tage-Mittel</translation>
    </message>
    <message>
        <source>Reference %1</source>
        <translation>Referenz %1</translation>
    </message>
</context>
<context>
    <name>TrendQuantity</name>
    <message>
        <source>Systolic pressure</source>
        <translation>Systolischer Druck</translation>
    </message>
    <message>
        <source>Diastolic pressure</source>
        <translation>Diastolischer Druck</translation>
    </message>
    <message>
        <source>Pulse rate</source>
        <translation>Pulsfrequenz</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Herzfrequenz</translation>
    </message>
    <message>
        <source>SpO2</source>
        <translation>SpO2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Average SpO2 (night)</source>
        <translation>Mittlere SpO2 (Nacht)</translation>
    </message>
    <message>
        <source>Lowest SpO2 (night)</source>
        <translation>Niedrigste SpO2 (Nacht)</translation>
    </message>
    <message>
        <source>Time below 90% (night)</source>
        <translation>Zeit unter 90% (Nacht)</translation>
    </message>
    <message>
        <source>Blood pressure</source>
        <translation>Blutdruck</translation>
    </message>
</context>
<context>
    <name>TrendReportContent</name>
    <message>
        <source>Quantity</source>
        <translation>Messgröße</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittel</translation>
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
        <translation>Erste</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Blood pressure at or above %1/%2 mmHg: %3 of %4 readings (%5%)</source>
        <translation>Blutdruck bei oder über %1/%2 mmHg: %3 von %4 Messungen (%5%)</translation>
    </message>
</context>
<context>
    <name>TrendReportHelper</name>
    <message>
        <source>Date of report:</source>
        <translation>Berichtsdatum:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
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
        <translation>Gerät:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Seriennummer:</translation>
    </message>
</context>
<context>
    <name>TrendTable</name>
    <message>
        <source>%1 (morning)</source>
        <translation>%1 (morgens)</translation>
    </message>
    <message>
        <source>%1 (evening)</source>
        <translation>%1 (abends)</translation>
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
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 Tage</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Show range</source>
        <translation>Zeitraum anzeigen</translation>
    </message>
    <message>
        <source>No readings in this range.</source>
        <translation>Keine Messungen in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>No person</source>
        <translation>Keine Person</translation>
    </message>
    <message>
        <source>Print the trend report</source>
        <translation>Trendbericht drucken</translation>
    </message>
    <message>
        <source>Save the trend report as PDF</source>
        <translation>Trendbericht als PDF speichern</translation>
    </message>
    <message>
        <source>Save the statistics table as CSV</source>
        <translation>Statistiktabelle als CSV speichern</translation>
    </message>
    <message>
        <source>Device: %1, serial number %2</source>
        <translation>Gerät: %1, Seriennummer %2</translation>
    </message>
    <message>
        <source>No person (records of the monitor)</source>
        <translation>Keine Person (Datensätze des Geräts)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>The trend report could not be printed.</source>
        <translation>Der Trendbericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>CSV File(*.csv)</source>
        <translation>CSV-Datei(*.csv)</translation>
    </message>
    <message>
        <source>No readings of this monitor are stored yet: download its records first, or choose a person.</source>
        <translation>Von diesem Monitor sind noch keine Messwerte gespeichert: Laden Sie zuerst seine Datensätze herunter oder wählen Sie eine Person.</translation>
    </message>
    <message>
        <source>No readings of %1 are stored yet: download the monitor&apos;s records first, or choose another person.</source>
        <translation>Von %1 sind noch keine Messwerte gespeichert: Laden Sie zuerst die Datensätze des Monitors herunter oder wählen Sie eine andere Person.</translation>
    </message>
</context>
<context>
    <name>ViewAllEcgDlg</name>
    <message>
        <source>View all ECG</source>
        <translation>Gesamtes EKG anzeigen</translation>
    </message>
    <message>
        <source>Prev page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>ECG of the recording, 15 minutes a page</source>
        <translation>EKG der Aufzeichnung, 15 Minuten je Seite</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Seitenzahl</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>The database server chosen in the settings cannot be used: %1.
Correct or remove the line &quot;storeServer&quot; of %2.</source>
        <translation>Der in den Einstellungen gewählte Datenbankserver kann nicht verwendet werden: %1.
Korrigieren oder entfernen Sie die Zeile „storeServer“ in %2.</translation>
    </message>
</context>
<context>
    <name>RecordFiles</name>
    <message>
        <source>the server holds no valid checksum of %1</source>
        <translation>der Server hat keine gültige Prüfsumme von %1</translation>
    </message>
    <message>
        <source>the data directory %1 was moved (or is being moved) while it was read</source>
        <translation>das Datenverzeichnis %1 wurde verschoben (oder wird gerade verschoben), während es gelesen wurde</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>record %1 was deleted on another workstation</source>
        <translation>der Datensatz %1 wurde an einem anderen Arbeitsplatz gelöscht</translation>
    </message>
    <message>
        <source>record %1 has no file</source>
        <translation>der Datensatz %1 hat keine Datei</translation>
    </message>
    <message>
        <source>the file of record %1 cannot be read: %2</source>
        <translation>die Datei des Datensatzes %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the cache folder %1 cannot be made</source>
        <translation>der Zwischenspeicherordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the cache folder %1 cannot be written: %2</source>
        <translation>in den Zwischenspeicherordner %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the server's copy of %1 cannot be read</source>
        <translation>die Kopie von %1 auf dem Server kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the server's copy of %1 is shorter than its size</source>
        <translation>die Kopie von %1 auf dem Server ist kürzer als ihre Größe</translation>
    </message>
    <message>
        <source>the server's copy of %1 does not match its checksum</source>
        <translation>die Kopie von %1 auf dem Server passt nicht zu ihrer Prüfsumme</translation>
    </message>
</context>
</TS>
