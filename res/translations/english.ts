<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
    <name>MainWindow</name>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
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
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Select multiple records using CTRL and SHIFT key</source>
        <translation>Select multiple records using CTRL and SHIFT key</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>About me</translation>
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
</context>
</TS>
