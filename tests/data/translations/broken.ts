<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de_DE">
<context>
    <name>Ctx</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
</context>
