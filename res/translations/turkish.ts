<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Aboutme</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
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
        <translation>Vexa Browser zaten çalışıyor...</translation>
    </message>
</context>
<context>
    <name>BodyCheckWidget</name>
    <message>
        <source>ECG Lead:</source>
        <translation>EKG Derivasyonu:</translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>Kalp Hızı:</translation>
    </message>
    <message>
        <source>PR:</source>
        <translation>Nabız:</translation>
    </message>
</context>
<context>
    <name>CheckDispController</name>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all selected items?</source>
        <translation>Seçilen tüm kayıtları silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Nothing was deleted: the record store did not accept the change.</source>
        <translation>Hiçbir şey silinmedi: Kayıt veritabanı değişikliği kabul etmedi.</translation>
    </message>
    <message>
        <source>The voice note cannot be played.</source>
        <translation>Sesli not oynatılamıyor.</translation>
    </message>
    <message>
        <source>Delete %1 item: &quot;%2&quot;?</source>
        <extracomment>%1 is the kind of record (&quot;ECG Recorder&quot;), %2 its date and time.</extracomment>
        <translation>%1 öğesi silinsin mi: &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>ECG Holter &quot;%1&quot; item delete?</source>
        <translation>%1 tarihli Holter EKG kaydı silinsin mi?</translation>
    </message>
</context>
<context>
    <name>CheckHelper</name>
    <message>
        <source>Regular ECG Rhythm</source>
        <translation>Düzenli EKG Ritmi</translation>
    </message>
    <message>
        <source>High Heart Rate</source>
        <translation>Yüksek Kalp Hızı</translation>
    </message>
    <message>
        <source>Low Heart Rate</source>
        <translation>Düşük Kalp Hızı</translation>
    </message>
    <message>
        <source>High QRS Value</source>
        <translation>Uzun QRS Süresi</translation>
    </message>
    <message>
        <source>High ST Value</source>
        <translation>ST Yükselmesi</translation>
    </message>
    <message>
        <source>Low ST Value</source>
        <translation>ST Depresyonu</translation>
    </message>
    <message>
        <source>Irregular ECG Rhythm</source>
        <translation>Düzensiz EKG Ritmi</translation>
    </message>
    <message>
        <source>Suspected Premature Beat</source>
        <translation>Erken Atım Şüphesi</translation>
    </message>
    <message>
        <source>Unable to Analyze</source>
        <translation>Analiz Edilemiyor</translation>
    </message>
    <message>
        <source>ECG Recorder</source>
        <translation>EKG Kaydedici</translation>
    </message>
    <message>
        <source>Pulse Oximeter</source>
        <translation>Nabız Oksimetresi</translation>
    </message>
    <message>
        <source>Thermometer</source>
        <translation>Termometre</translation>
    </message>
    <message>
        <source>Pedometer</source>
        <translation>Adımsayar</translation>
    </message>
    <message>
        <source>Daily Check</source>
        <translation>Günlük Kontrol</translation>
    </message>
    <message>
        <source>Spot Check</source>
        <translation>Anlık Kontrol</translation>
    </message>
    <message>
        <source>Sleep Monitor</source>
        <translation>Uyku Monitörü</translation>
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
        <translation>EKG Holter</translation>
    </message>
    <message>
        <source>Normal Blood Oxygen</source>
        <translation>Normal Kan Oksijeni</translation>
    </message>
    <message>
        <source>Low Blood Oxygen</source>
        <translation>Düşük Kan Oksijeni</translation>
    </message>
    <message>
        <source>High range blood pressure</source>
        <translation>Kan basıncı yüksek aralıkta</translation>
    </message>
    <message>
        <source>Normal range blood pressure</source>
        <translation>Kan basıncı normal aralıkta</translation>
    </message>
    <message>
        <source>No abnormalities detected</source>
        <translation>Anormallik saptanmadı</translation>
    </message>
    <message>
        <source>Blood Oxygen drops detected</source>
        <translation>Desatürasyon saptandı</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Geniş</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LEAD I</source>
        <translation>Derivasyon I</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>LEAD II</source>
        <translation>Derivasyon II</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>LEAD Quenby</source>
        <translation>Derivasyon Quenby</translation>
    </message>
    <message>
        <source>MODE I</source>
        <translation>Mod I</translation>
    </message>
    <message>
        <source>MODE II</source>
        <translation>Mod II</translation>
    </message>
    <message>
        <source>%1/min</source>
        <translation>%1/dk</translation>
    </message>
</context>
<context>
    <name>CheckType</name>
    <message>
        <source>ECG Recorder</source>
        <translation>EKG Kaydedici</translation>
    </message>
    <message>
        <source>Pulse Oximeter</source>
        <translation>Nabız Oksimetresi</translation>
    </message>
    <message>
        <source>Thermometer</source>
        <translation>Termometre</translation>
    </message>
    <message>
        <source>Pedometer</source>
        <translation>Adımsayar</translation>
    </message>
    <message>
        <source>Daily Check</source>
        <translation>Günlük Kontrol</translation>
    </message>
    <message>
        <source>Spot Check</source>
        <translation>Anlık Kontrol</translation>
    </message>
    <message>
        <source>Sleep Monitor</source>
        <translation>Uyku Monitörü</translation>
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
        <translation>EKG Holter</translation>
    </message>
</context>
<context>
    <name>CheckUser</name>
    <message>
        <source>Male</source>
        <translation>Erkek</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kadın</translation>
    </message>
</context>
<context>
    <name>DailyWidget</name>
    <message>
        <source>Name:</source>
        <translation>Ad Soyad:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Cinsiyet:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Doğum Tarihi:</translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>Kalp Hızı:</translation>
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
    <name>DetailReportHelper</name>
    <message>
        <source>ECG Report</source>
        <translation>EKG Raporu</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Özet</translation>
    </message>
    <message>
        <source>Check Time:</source>
        <translation>Ölçüm Zamanı:</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <translation>%1-%2</translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>Kalp Hızı:</translation>
    </message>
    <message>
        <source>PVCs:</source>
        <translation>PVC:</translation>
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
        <translation>Düzensiz R-R</translation>
    </message>
    <message>
        <source>Pause(&gt;3s): Detected</source>
        <translation>Duraklama (&gt; 3 sn): Saptandı</translation>
    </message>
</context>
<context>
    <name>DetailReportReview</name>
    <message>
        <source>ECG Report</source>
        <translation>EKG Raporu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF Kaydet</translation>
    </message>
    <message>
        <source>ECG@%1 Report</source>
        <translation>EKG Raporu (%1)</translation>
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
        <translation>Bir monitör bağlı, ancak bu kullanıcı onu açamıyor (%1). Programın udev kuralını yükleyin, ardından monitörü çıkarıp yeniden takın.</translation>
    </message>
</context>
<context>
    <name>DeviceWidget</name>
    <message>
        <source>Serial Number:</source>
        <translation>Seri Numarası:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Yazılım Sürümü:</translation>
    </message>
    <message>
        <source>State: Connected</source>
        <translation>Durum: Bağlı</translation>
    </message>
    <message>
        <source>State: Offline</source>
        <translation>Durum: Bağlı Değil</translation>
    </message>
</context>
<context>
    <name>DownloadDeviceWidget</name>
    <message>
        <source>Serial Number:</source>
        <translation>Seri Numarası:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Yazılım Sürümü:</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>İndirme tamamlandı</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>İndirme başarısız oldu</translation>
    </message>
</context>
<context>
    <name>DownloadEndText</name>
    <message>
        <source>The download was stopped.</source>
        <translation>İndirme durduruldu.</translation>
    </message>
    <message>
        <source>The download folder cannot be created in the data directory.</source>
        <translation>İndirme klasörü veri dizininde oluşturulamıyor.</translation>
    </message>
    <message>
        <source>A downloaded file could not be written: the disk may be full or the data directory not writable.</source>
        <translation>İndirilen bir dosya yazılamadı: disk dolu olabilir veya veri dizini yazılabilir değil.</translation>
    </message>
    <message>
        <source>The monitor stopped answering or was unplugged.</source>
        <translation>Cihaz yanıt vermeyi bıraktı veya çıkarıldı.</translation>
    </message>
    <message>
        <source>The monitor&apos;s device information is damaged; nothing was stored.</source>
        <translation>Cihazın cihaz bilgisi bozuk; hiçbir şey kaydedilmedi.</translation>
    </message>
    <message>
        <source>The records cannot be stored: the record store is locked by another program or cannot be written.</source>
        <translation>Kayıtlar saklanamıyor: kayıt veritabanı başka bir program tarafından kilitlenmiş veya yazılamıyor.</translation>
    </message>
    <message>
        <source>The record files cannot be placed in the data directory: the disk may be full or the folder not writable. Nothing was stored.</source>
        <translation>Kayıt dosyaları veri dizinine yerleştirilemiyor: disk dolu olabilir veya klasör yazılabilir değil. Hiçbir şey kaydedilmedi.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) share a start time with another record and were not stored.</source>
        <translation>
            <numerusform>%n kayıt başka bir kayıtla aynı başlangıç zamanını paylaşıyor ve saklanmadı.</numerusform>
        </translation>
    </message>
    <message>
        <source>This monitor is being downloaded by another program. Try again when it has finished.</source>
        <translation>Bu cihaz şu anda başka bir program tarafından indiriliyor. Bittiğinde tekrar deneyin.</translation>
    </message>
</context>
<context>
    <name>EcgAnalyseDlg</name>
    <message>
        <source>Analysis</source>
        <translation>Analiz</translation>
    </message>
    <message>
        <source>Hide Ruler</source>
        <translation>Cetveli Gizle</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Cetveli Göster</translation>
    </message>
</context>
<context>
    <name>EcgDetailDlg</name>
    <message>
        <source>Ruler</source>
        <translation>Cetvel</translation>
    </message>
    <message>
        <source>Previous Minute</source>
        <translation>Önceki Dakika</translation>
    </message>
    <message>
        <source>Next Minute</source>
        <translation>Sonraki Dakika</translation>
    </message>
    <message>
        <source>Previous Matched Strip</source>
        <translation>Önceki Eşleşen Şerit</translation>
    </message>
    <message>
        <source>Next Matched Strip</source>
        <translation>Sonraki Eşleşen Şerit</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>Kalp Hızı:</translation>
    </message>
    <message>
        <source>PVCs:</source>
        <translation>PVC:</translation>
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
        <translation>Düzensiz R-R</translation>
    </message>
    <message>
        <source>Pause(&gt;3s) : Detected</source>
        <translation>Duraklama (&gt; 3 sn): Saptandı</translation>
    </message>
    <message>
        <source>ECG@%1</source>
        <translation>EKG (%1)</translation>
    </message>
    <message>
        <source>%1 %2-%3</source>
        <translation>%1 %2-%3</translation>
    </message>
</context>
<context>
    <name>EcgWidget</name>
    <message>
        <source>ECG Lead:</source>
        <translation>EKG Derivasyonu:</translation>
    </message>
    <message>
        <source>ECG cable:</source>
        <translation>EKG Kablosu:</translation>
    </message>
    <message>
        <source>ECG Bandwidth:</source>
        <translation>EKG Bant Genişliği:</translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>Kalp Hızı:</translation>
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
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad Soyad:</translation>
    </message>
    <message>
        <source>Patient ID:</source>
        <translation>Hasta No:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Cinsiyet:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Doğum Tarihi:</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>Açıklama:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Erkek</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kadın</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>HolterDuration</name>
    <message>
        <source>%1s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>%1m%2s</source>
        <translation>%1 dk %2 sn</translation>
    </message>
    <message>
        <source>%1h%2m</source>
        <translation>%1 sa %2 dk</translation>
    </message>
</context>
<context>
    <name>HolterEdfBuilder</name>
    <message>
        <source>Screened strip</source>
        <translation>Taranan şerit</translation>
    </message>
    <message>
        <source>Irregular R-R</source>
        <translation>Düzensiz R-R</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklama</translation>
    </message>
    <message>
        <source>PVCs: %1</source>
        <translation>PVC: %1</translation>
    </message>
</context>
<context>
    <name>HolterReport</name>
    <message>
        <source>LEAD II</source>
        <translation>Derivasyon II</translation>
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
        <translation>Kullanıcı Tanımlı</translation>
    </message>
</context>
<context>
    <name>HolterReportBase</name>
    <message>
        <source>Patient Information</source>
        <translation>Hasta Bilgileri</translation>
    </message>
    <message>
        <source>Patient Name:</source>
        <translation>Hasta Adı:</translation>
    </message>
    <message>
        <source>Physician:</source>
        <translation>Hekim:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>Hasta No:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Cinsiyet:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Doğum Tarihi:</translation>
    </message>
    <message>
        <source>Indications:</source>
        <translation>Endikasyonlar:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Yorumlar</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Tarih:</translation>
    </message>
</context>
<context>
    <name>HolterReportHelper</name>
    <message>
        <source>Holter ECG Report</source>
        <translation>Holter EKG Raporu</translation>
    </message>
    <message>
        <source>Recording Information</source>
        <translation>Kayıt Bilgileri</translation>
    </message>
    <message>
        <source>Record Date:</source>
        <translation>Kayıt Tarihi:</translation>
    </message>
    <message>
        <source>Lead:</source>
        <translation>Derivasyon:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Başlangıç Saati:</translation>
    </message>
    <message>
        <source>Total Strips:</source>
        <translation>Toplam Şerit:</translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation>Toplam Süre:</translation>
    </message>
    <message>
        <source>General Summary</source>
        <translation>Genel Özet</translation>
    </message>
    <message>
        <source>PVCs:</source>
        <translation>PVC:</translation>
    </message>
    <message>
        <source>Avg HR:</source>
        <translation>Ort. Kalp Hızı:</translation>
    </message>
    <message>
        <source>Max HR:</source>
        <translation>Maks. Kalp Hızı:</translation>
    </message>
    <message>
        <source>Min HR:</source>
        <translation>Min. Kalp Hızı:</translation>
    </message>
    <message>
        <source>Heart Rate Variability</source>
        <translation>Kalp Hızı Değişkenliği</translation>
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
        <translation>Sayfa %1/%2</translation>
    </message>
    <message>
        <source>QRS Complex:</source>
        <translation>QRS Kompleksleri:</translation>
    </message>
    <message>
        <source>Pause(&gt;3s):</source>
        <translation>Duraklama (&gt; 3 sn):</translation>
    </message>
    <message>
        <source>Patient Name : %1  ID : %2</source>
        <translation>Hasta Adı: %1  Hasta No: %2</translation>
    </message>
    <message>
        <source>Record date : %1</source>
        <translation>Kayıt Tarihi: %1</translation>
    </message>
    <message>
        <source>%1 (1 minute)</source>
        <translation>%1 (her biri 1 dakika)</translation>
    </message>
    <message>
        <source>%1h%2m</source>
        <translation>%1 sa %2 dk</translation>
    </message>
</context>
<context>
    <name>HolterReportOutput</name>
    <message>
        <source>Save as</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>Create PDF file failed.</source>
        <translation>PDF dosyası oluşturulamadı.</translation>
    </message>
</context>
<context>
    <name>HolterReportViewer</name>
    <message>
        <source>Holter ECG Report</source>
        <translation>Holter EKG Raporu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>15 minutes per page</source>
        <translation>Sayfa başına 15 dakika</translation>
    </message>
    <message>
        <source>30 minutes per page</source>
        <translation>Sayfa başına 30 dakika</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF Kaydet</translation>
    </message>
</context>
<context>
    <name>HolterWidget</name>
    <message>
        <source>Patient Name:</source>
        <translation>Hasta Adı:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Cinsiyet:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Doğum Tarihi:</translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation>Toplam Süre:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>Hasta No:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>A download is running. Stop it and quit?</source>
        <translation>Bir indirme sürüyor. Durdurup çıkılsın mı?</translation>
    </message>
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
        <translation>PDF Olarak Kaydet</translation>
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
        <translation>Program Hakkında</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>PDF dosyası (*.pdf)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>create pdf failed</source>
        <translation>PDF oluşturulamadı</translation>
    </message>
    <message>
        <source>Select one or more records that have a report.</source>
        <translation>Raporu olan bir veya daha fazla kayıt seçin.</translation>
    </message>
    <message>
        <source>Create PDF file failed.</source>
        <translation>PDF dosyası oluşturulamadı.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapor</translation>
    </message>
    <message>
        <source>Export EDF+</source>
        <translation>EDF+ olarak dışa aktar</translation>
    </message>
    <message>
        <source>Select one or more records that have an ECG.</source>
        <translation>EKG içeren bir veya daha fazla kayıt seçin.</translation>
    </message>
    <message>
        <source>Create file failed.</source>
        <translation>Dosya oluşturulamadı.</translation>
    </message>
    <message>
        <source>EDF+ files saved: %1. Records without ECG skipped: %2.</source>
        <translation>Kaydedilen EDF+ dosyaları: %1. Atlanan EKG içermeyen kayıtlar: %2.</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV olarak dışa aktar…</translation>
    </message>
    <message>
        <source>CSV File(*.csv)</source>
        <translation>CSV Dosyası(*.csv)</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Klasör Seçin</translation>
    </message>
    <message>
        <source>Exporting EDF+ file %1 of %2...</source>
        <translation>EDF+ dosyası %1 / %2 dışa aktarılıyor...</translation>
    </message>
    <message>
        <source>Export stopped. Records not written: %1.</source>
        <translation>Dışa aktarma durduruldu. Yazılmayan kayıtlar: %1.</translation>
    </message>
    <message>
        <source>Saving PDF file %1 of %2...</source>
        <translation>PDF dosyası %1 / %2 kaydediliyor...</translation>
    </message>
    <message>
        <source>PDF files saved: %1.</source>
        <translation>Kaydedilen PDF dosyaları: %1.</translation>
    </message>
    <message>
        <source>Saving stopped. Recordings not written: %1.</source>
        <translation>Kaydetme durduruldu. Yazılmayan kayıtlar: %1.</translation>
    </message>
    <message>
        <source>Printing recording %1 of %2...</source>
        <translation>Kayıt %1 / %2 yazdırılıyor...</translation>
    </message>
    <message>
        <source>Printing stopped. Recordings not printed: %1.</source>
        <translation>Yazdırma durduruldu. Yazdırılmayan kayıtlar: %1.</translation>
    </message>
    <message>
        <source>Recordings not saved, their files could not be read: %1</source>
        <translation>Kaydedilmeyen kayıtlar, dosyaları okunamadı: %1</translation>
    </message>
    <message>
        <source>Recordings not printed, their files could not be read: %1</source>
        <translation>Yazdırılmayan kayıtlar, dosyaları okunamadı: %1</translation>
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
<context>
    <name>NibpWidget</name>
    <message>
        <source>Name:</source>
        <translation>Ad Soyad:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Cinsiyet:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Doğum Tarihi:</translation>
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
        <translation>Nabız:</translation>
    </message>
</context>
<context>
    <name>NoDataWidget</name>
    <message>
        <source>No Data</source>
        <translation>Veri Yok</translation>
    </message>
</context>
<context>
    <name>OutputFileDialog</name>
    <message>
        <source>Report</source>
        <translation>Rapor</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 zaten var. Değiştirmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>OxiWidget</name>
    <message>
        <source>Blood Oxygen(SpO2):</source>
        <translation>Kan Oksijeni (SpO2):</translation>
    </message>
    <message>
        <source>Pulse Rate(PR):</source>
        <translation>Nabız Hızı (PR):</translation>
    </message>
    <message>
        <source>Perfusion Index(PI):</source>
        <translation>Perfüzyon İndeksi (PI):</translation>
    </message>
</context>
<context>
    <name>PedoWidget</name>
    <message>
        <source>Name:</source>
        <translation>Ad Soyad:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Cinsiyet:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Doğum Tarihi:</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Adım:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Mesafe:</translation>
    </message>
    <message>
        <source>Fat:</source>
        <translation>Yakılan Yağ:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hız:</translation>
    </message>
    <message>
        <source>Total calorie:</source>
        <translation>Toplam Kalori:</translation>
    </message>
    <message>
        <source>Total time:</source>
        <translation>Toplam Süre:</translation>
    </message>
</context>
<context>
    <name>RecordDeletion</name>
    <message>
        <source>Deleting records...</source>
        <translation>Kayıtlar siliniyor...</translation>
    </message>
</context>
<context>
    <name>RecordListCsv</name>
    <message>
        <source>Start time</source>
        <translation>Başlangıç zamanı</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad Soyad</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Cinsiyet</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Doğum tarihi</translation>
    </message>
    <message>
        <source>HR</source>
        <translation>KH</translation>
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
        <translation>NH</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>ECG lead</source>
        <translation>EKG derivasyonu</translation>
    </message>
    <message>
        <source>ECG cable</source>
        <translation>EKG kablosu</translation>
    </message>
    <message>
        <source>ECG bandwidth</source>
        <translation>EKG bant genişliği</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>ST</translation>
    </message>
    <message>
        <source>ECG result</source>
        <translation>EKG sonucu</translation>
    </message>
    <message>
        <source>Oxygen result</source>
        <translation>Oksijen sonucu</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Ölçülen</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Adım</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Mesafe</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Yakılan yağ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Total calorie</source>
        <translation>Toplam kalori</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Toplam süre</translation>
    </message>
    <message>
        <source>Patient ID</source>
        <translation>Hasta No</translation>
    </message>
    <message>
        <source>Total duration</source>
        <translation>Toplam süre</translation>
    </message>
    <message>
        <source>Drops below 90%</source>
        <translation>%90 altı düşüşler</translation>
    </message>
    <message>
        <source>Time below 90%</source>
        <translation>%90 altı süre</translation>
    </message>
    <message>
        <source>Average SpO2</source>
        <translation>Ortalama SpO2</translation>
    </message>
    <message>
        <source>Lowest SpO2</source>
        <translation>En düşük SpO2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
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
        <translation>Vücut</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Nesne</translation>
    </message>
</context>
<context>
    <name>ReportHelper</name>
    <message>
        <source>Fast heart rate, tachycardia</source>
        <translation>Hızlı kalp atışı, taşikardi</translation>
    </message>
    <message>
        <source>Slow heart rate, bradycardia</source>
        <translation>Yavaş kalp atışı, bradikardi</translation>
    </message>
    <message>
        <source>Irregular heartbeat</source>
        <translation>Düzensiz kalp atışı</translation>
    </message>
    <message>
        <source>Suspected Premature Beat(PVC)</source>
        <translation>Erken atım şüphesi (PVC)</translation>
    </message>
    <message>
        <source>Suspected Heartbeat Pause</source>
        <translation>Kalp atımında duraklama şüphesi</translation>
    </message>
    <message>
        <source>Suspected Atrial Fibrillation (AF)</source>
        <translation>Atriyal fibrilasyon şüphesi (AF)</translation>
    </message>
    <message>
        <source>QRS interval is too wide</source>
        <translation>QRS kompleksi geniş</translation>
    </message>
    <message>
        <source>QTc interval prolongation</source>
        <translation>QTc aralığında uzama</translation>
    </message>
    <message>
        <source>QTc interval is too short</source>
        <translation>QTc aralığı kısa</translation>
    </message>
    <message>
        <source>ST segment elevation</source>
        <translation>ST segment yükselmesi</translation>
    </message>
    <message>
        <source>ST segment depression</source>
        <translation>ST segment depresyonu</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapor</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad Soyad:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Cinsiyet:</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>Açıklama:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Doğum Tarihi:</translation>
    </message>
    <message>
        <source>Measuring Time:</source>
        <translation>Ölçüm Zamanı:</translation>
    </message>
    <message>
        <source>ECG Bandwidth:</source>
        <translation>EKG Bant Genişliği:</translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>Kalp Hızı:</translation>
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
        <translation>Doğum Tarihi:</translation>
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
        <translation>Hasta No:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Sıcaklık:</translation>
    </message>
    <message>
        <source>ECG LEAD:</source>
        <translation>EKG Derivasyonu:</translation>
    </message>
    <message>
        <source>PR:</source>
        <translation>Nabız:</translation>
    </message>
    <message>
        <source>ECG:</source>
        <translation>EKG:</translation>
    </message>
    <message>
        <source>Regular electrocardiogram(ECG)</source>
        <translation>Normal elektrokardiyogram (EKG)</translation>
    </message>
    <message>
        <source>Unable to Analyze</source>
        <translation>Analiz Edilemiyor</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Tarih:</translation>
    </message>
    <message>
        <source>Physician:</source>
        <translation>Doktor:</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <source>Report</source>
        <translation>Rapor</translation>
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
        <translation>Raporu Yazdır</translation>
    </message>
    <message>
        <source>Save as JPG file</source>
        <translation>JPG Dosyası Olarak Kaydet</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF Olarak Kaydet</translation>
    </message>
    <message>
        <source>Analysis wave</source>
        <translation>Dalgayı Analiz Et</translation>
    </message>
    <message>
        <source>Edit report</source>
        <translation>Raporu Düzenle</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>PDF dosyası (*.pdf)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>create pdf failed</source>
        <translation>PDF oluşturulamadı</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>create jpg failed</source>
        <translation>JPG oluşturulamadı</translation>
    </message>
    <message>
        <source>EDF+ File(*.edf)</source>
        <translation>EDF+ Dosyası(*.edf)</translation>
    </message>
    <message>
        <source>Create file failed.</source>
        <translation>Dosya oluşturulamadı.</translation>
    </message>
    <message>
        <source>Export EDF+</source>
        <translation>EDF+ Olarak Dışa Aktar</translation>
    </message>
</context>
<context>
    <name>SettingDlg</name>
    <message>
        <source>Setting</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Dil:</translation>
    </message>
    <message>
        <source>Tips:After modifying the language, restart the software.</source>
        <translation>İpucu: Dil değişikliği programı yeniden başlattıktan sonra geçerli olur.</translation>
    </message>
    <message>
        <source>Data saved in:</source>
        <translation>Veri Klasörü:</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>Distance unit:</source>
        <translation>Mesafe Birimi:</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrik</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>İngiliz</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Sıcaklık:</translation>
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
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Can not select subdirectory.</source>
        <translation>Veri klasörünün bir alt klasörü seçilemez.</translation>
    </message>
    <message>
        <source>%1 is already there. Nothing was moved; choose an empty folder for the data.</source>
        <translation>%1 zaten var. Hiçbir şey taşınmadı; veriler için boş bir klasör seçin.</translation>
    </message>
    <message>
        <source>The data directory %1 cannot be read. Nothing was moved.</source>
        <translation>%1 veri klasörü okunamıyor. Hiçbir şey taşınmadı.</translation>
    </message>
    <message>
        <source>A download is running. Move the data directory when it has finished.</source>
        <translation>Bir indirme sürüyor. Veri klasörünü indirme bittikten sonra taşıyın.</translation>
    </message>
    <message>
        <source>The data directory could not be moved to %1.
%2: %3
Every file was put back; the data directory is still %4.</source>
        <translation>Veri klasörü %1 konumuna taşınamadı.
%2: %3
Tüm dosyalar yerine geri kondu; veri klasörü hâlâ %4.</translation>
    </message>
    <message>
        <source>The data directory could not be moved to %1.
%2: %3
The data directory is still %4, but these files could not be put back and are still in the new folder:
%5</source>
        <translation>Veri klasörü %1 konumuna taşınamadı.
%2: %3
Veri klasörü hâlâ %4, ancak şu dosyalar geri konamadı ve yeni klasörde duruyor:
%5</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
</context>
<context>
    <name>SimulatedBackend</name>
    <message>
        <source>Monitor image %1 is not a directory.</source>
        <translation>Monitör imajı %1 bir klasör değil.</translation>
    </message>
</context>
<context>
    <name>SlmReportHelper</name>
    <message>
        <source>Report</source>
        <translation>Rapor</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad Soyad:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Cinsiyet:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Doğum Tarihi:</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>Açıklama:</translation>
    </message>
    <message>
        <source>Measuring Time:</source>
        <translation>Ölçüm Zamanı:</translation>
    </message>
    <message>
        <source>Total Duration:</source>
        <translation>Toplam Süre:</translation>
    </message>
    <message>
        <source>&lt;90% Statistics:</source>
        <translation>SpO2 &lt;%90:</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Ortalama:</translation>
    </message>
    <message>
        <source>Lowest:</source>
        <translation>En Düşük:</translation>
    </message>
    <message>
        <source>Physician:</source>
        <translation>Doktor:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Tarih:</translation>
    </message>
    <message numerus="yes">
        <source>%n drops, Total time: %1</source>
        <translation>
            <numerusform>%n desatürasyon, toplam süre: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>SpO2(%)</source>
        <translation>SpO2 (%)</translation>
    </message>
    <message>
        <source>PR(/min)</source>
        <translation>Nabız (/dk)</translation>
    </message>
</context>
<context>
    <name>SlmReportViewer</name>
    <message>
        <source>Report</source>
        <translation>Rapor</translation>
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
        <translation>Raporu Yazdır</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF Olarak Kaydet</translation>
    </message>
    <message>
        <source>Save as JPG file</source>
        <translation>JPG Dosyası Olarak Kaydet</translation>
    </message>
    <message>
        <source>Save as CSV file</source>
        <translation>CSV Dosyası Olarak Kaydet</translation>
    </message>
    <message>
        <source>Edit report</source>
        <translation>Raporu Düzenle</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>PDF dosyası (*.pdf)</translation>
    </message>
    <message>
        <source>create pdf failed</source>
        <translation>PDF oluşturulamadı</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>Create file failed.</source>
        <translation>Dosya oluşturulamadı.</translation>
    </message>
    <message>
        <source>create jpg failed</source>
        <translation>JPG oluşturulamadı</translation>
    </message>
</context>
<context>
    <name>SlmWidget</name>
    <message>
        <source>Total Duration:</source>
        <translation>Toplam Süre:</translation>
    </message>
    <message>
        <source>&lt;90% Statistics:</source>
        <translation>SpO2 &lt;%90:</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Ortalama:</translation>
    </message>
    <message>
        <source>Lowest:</source>
        <translation>En Düşük:</translation>
    </message>
    <message numerus="yes">
        <source>%n drops, Total time: %1</source>
        <translation>
            <numerusform>%n desatürasyon, toplam süre: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpotWidget</name>
    <message>
        <source>Name:</source>
        <translation>Ad Soyad:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Cinsiyet:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Doğum Tarihi:</translation>
    </message>
    <message>
        <source>patient id:</source>
        <translation>Hasta No:</translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>Kalp Hızı:</translation>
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
        <translation>Sıcaklık:</translation>
    </message>
</context>
<context>
    <name>StoreStatus</name>
    <message>
        <source>the record store is locked by another program</source>
        <translation>Kayıt veritabanı başka bir program tarafından kilitli tutuluyor</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 hasarlı</translation>
    </message>
    <message>
        <source>%1 is not a record store of this program</source>
        <translation>%1 bu programın kayıt veritabanı değil</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of this program</source>
        <translation>%1 bu programın daha yeni bir sürümü tarafından yazıldı</translation>
    </message>
    <message>
        <source>the record store %1 cannot be opened: %2</source>
        <translation>Kayıt veritabanı %1 açılamıyor: %2</translation>
    </message>
    <message>
        <source>the record store %1 cannot be used: %2</source>
        <translation>Kayıt veritabanı %1 kullanılamıyor: %2</translation>
    </message>
    <message>
        <source>the database server of %1 cannot be reached: %2</source>
        <translation>%1 veritabanı sunucusuna ulaşılamıyor: %2</translation>
    </message>
    <message>
        <source>the database server of %1 refused the login: %2</source>
        <translation>%1 veritabanı sunucusu oturum açmayı reddetti: %2</translation>
    </message>
    <message>
        <source>the database server has no database %1: %2</source>
        <translation>Veritabanı sunucusunda %1 veritabanı yok: %2</translation>
    </message>
    <message>
        <source>the connection to the database server of %1 was lost: %2</source>
        <translation>%1 veritabanı sunucusuyla bağlantı kesildi: %2</translation>
    </message>
</context>
<context>
    <name>StoreLocation</name>
    <message>
        <source>no database server given</source>
        <translation>Veritabanı sunucusu belirtilmedi</translation>
    </message>
    <message>
        <source>the server address holds a password; keep the password in ~/.pgpass or the service file instead</source>
        <translation>Sunucu adresi bir parola içeriyor; parolayı bunun yerine ~/.pgpass veya hizmet dosyasında saklayın</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a server address (postgresql://host/database?user=name or service=name)</source>
        <translation>&quot;%1&quot; bir sunucu adresi değil (postgresql://sunucu/veritabanı?user=ad veya service=ad)</translation>
    </message>
    <message>
        <source>the server address cannot hold &quot;;&quot; in %1</source>
        <translation>Sunucu adresi %1 içinde &quot;;&quot; içeremez</translation>
    </message>
</context>
<context>
    <name>SummaryDlg</name>
    <message>
        <source>Holter ECG Summary</source>
        <translation>Holter EKG Özeti</translation>
    </message>
    <message>
        <source>View all ECG</source>
        <translation>Tüm EKG&apos;yi Görüntüle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Holter ECG Report</source>
        <translation>Holter EKG Raporu</translation>
    </message>
    <message>
        <source>Patient Information</source>
        <translation>Hasta Bilgileri</translation>
    </message>
    <message>
        <source>Patient Name:</source>
        <translation>Hasta Adı:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>Hasta No:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Cinsiyet:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Doğum Tarihi:</translation>
    </message>
    <message>
        <source>Physician:</source>
        <translation>Hekim:</translation>
    </message>
    <message>
        <source>Indications:</source>
        <translation>Endikasyonlar:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Yorumlar:</translation>
    </message>
    <message>
        <source>Recording Information</source>
        <translation>Kayıt Bilgileri</translation>
    </message>
    <message>
        <source>Record Date:</source>
        <translation>Kayıt Tarihi:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Başlangıç Saati:</translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation>Toplam Süre:</translation>
    </message>
    <message>
        <source>Lead:</source>
        <translation>Derivasyon:</translation>
    </message>
    <message>
        <source>Total Strips:</source>
        <translation>Toplam Şerit:</translation>
    </message>
    <message>
        <source>General Summary</source>
        <translation>Genel Özet</translation>
    </message>
    <message>
        <source>Max HR:</source>
        <translation>Maks. Kalp Hızı:</translation>
    </message>
    <message>
        <source>Min HR:</source>
        <translation>Min. Kalp Hızı:</translation>
    </message>
    <message>
        <source>Avg HR:</source>
        <translation>Ort. Kalp Hızı:</translation>
    </message>
    <message>
        <source>QRS Complexes:</source>
        <translation>QRS Kompleksleri:</translation>
    </message>
    <message>
        <source>PVCs:</source>
        <translation>PVC:</translation>
    </message>
    <message>
        <source>Pause(&gt;3s)</source>
        <translation>Duraklama (&gt; 3 sn)</translation>
    </message>
    <message>
        <source>Heart Rate Variability</source>
        <translation>Kalp Hızı Değişkenliği</translation>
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
        <translation>Şerit Taraması</translation>
    </message>
    <message>
        <source>HR≥120</source>
        <translation>Kalp Hızı≥120</translation>
    </message>
    <message>
        <source>HR≤50</source>
        <translation>Kalp Hızı≤50</translation>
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
        <translation>PVC≥2</translation>
    </message>
    <message>
        <source>Irregular R-R</source>
        <translation>Düzensiz R-R</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklama</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>The patient information could not be saved.</source>
        <translation>Hasta bilgileri kaydedilemedi.</translation>
    </message>
    <message numerus="yes">
        <source>%n strips found</source>
        <translation>
            <numerusform>%n şerit bulundu</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (1 minute)</source>
        <translation>%1 (her biri 1 dakika)</translation>
    </message>
    <message numerus="yes">
        <source>%n Strips</source>
        <translation>
            <numerusform>%n Şerit</numerusform>
        </translation>
    </message>
    <message>
        <source>Export EDF+</source>
        <translation>EDF+ olarak dışa aktar</translation>
    </message>
    <message>
        <source>EDF+ File(*.edf)</source>
        <translation>EDF+ Dosyası(*.edf)</translation>
    </message>
    <message>
        <source>Create file failed.</source>
        <translation>Dosya oluşturulamadı.</translation>
    </message>
</context>
<context>
    <name>SyncDlg</name>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Refresh Device List</source>
        <translation>Cihaz Listesini Yenile</translation>
    </message>
    <message>
        <source>Download all device files</source>
        <translation>Tüm Cihaz Dosyalarını İndir</translation>
    </message>
    <message>
        <source>No monitor found. Connect a monitor with its USB cable.</source>
        <translation>Cihaz bulunamadı. Bir cihazı USB kablosuyla bağlayın.</translation>
    </message>
</context>
<context>
    <name>TempWidget</name>
    <message>
        <source>Body temperature:</source>
        <translation>Vücut Sıcaklığı:</translation>
    </message>
    <message>
        <source>Object temperature:</source>
        <translation>Nesne Sıcaklığı:</translation>
    </message>
</context>
<context>
    <name>ViewAllEcgDlg</name>
    <message>
        <source>View all ECG</source>
        <translation>Tüm EKG&apos;yi Görüntüle</translation>
    </message>
    <message>
        <source>Prev page</source>
        <translation>Önceki Sayfa</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Sonraki Sayfa</translation>
    </message>
</context>
</TS>
