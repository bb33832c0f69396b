<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AlreadyRunMessage</name>
    <message>
        <source>Vexa Browser</source>
        <translation>Vexa Browser</translation>
    </message>
    <message>
        <source>Vexa Browser is already running...</source>
        <translation>Vexa Browser zaten çalışıyor...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF olarak kaydet</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Select multiple records using CTRL and SHIFT key</source>
        <translation>CTRL ve SHIFT tuşlarıyla birden fazla kayıt seçin</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>Program hakkında</translation>
    </message>
</context>
<context>
    <name>MyMessageBox</name>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
</TS>
