<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
    <name>MainWindow</name>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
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
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Select multiple records using CTRL and SHIFT key</source>
        <translation>Mehrere Datensätze mit STRG- und UMSCHALT-Taste auswählen</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>Über das Programm</translation>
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
</context>
</TS>
