<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Ctx</name>
    <message>
        <source>Reordered %1 of %2</source>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>%1/min</source>
        <translation>/min</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis %1</translation>
    </message>
</context>
</TS>
