<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Ctx</name>
    <message numerus="yes">
        <source>%n drops, Total time: %1</source>
        <translation>
            <numerusform>%n Entsättigung, Gesamtzeit: %1</numerusform>
            <numerusform>Entsättigungen, Gesamtzeit: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
</context>
</TS>
