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
        <source>Nothing was deleted: the record store did not accept the change.</source>
        <translation>Hiçbir şey silinmedi: Kayıt veritabanı değişikliği kabul etmedi.</translation>
    </message>
    <message>
        <source>Its sound file is missing from the data directory.</source>
        <translation>Ses dosyası veri klasöründe yok.</translation>
    </message>
    <message>
        <source>No sound output is available on this computer.</source>
        <translation>Bu bilgisayarda kullanılabilir ses çıkışı yok.</translation>
    </message>
    <message>
        <source>The sound file could not be read.</source>
        <translation>Ses dosyası okunamadı.</translation>
    </message>
    <message>
        <source>The voice note cannot be played. %1</source>
        <extracomment>%1 says why: the file is missing, or there is no sound output.</extracomment>
        <translation>Sesli not çalınamıyor. %1</translation>
    </message>
    <message>
        <source>Delete records</source>
        <translation>Kayıtları sil</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;İncele</translation>
    </message>
    <message>
        <source>Play &amp;voice note</source>
        <translation>&amp;Sesli notu çal</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>S&amp;il...</translation>
    </message>
    <message>
        <source>Move the %1 record of %2 to the trash?</source>
        <extracomment>%1 is the kind of record (&quot;ECG Recorder&quot;), %2 its date and time.</extracomment>
        <translation>%2 tarihli %1 kaydı çöp kutusuna taşınsın mı?</translation>
    </message>
    <message numerus="yes">
        <source>Move %n selected records to the trash?</source>
        <translation>
            <numerusform>Seçili %n kayıt çöp kutusuna taşınsın mı?</numerusform>
        </translation>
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
    <name>DataDirRepairMessage</name>
    <message>
        <source>Vexa Browser</source>
        <translation>Vexa Browser</translation>
    </message>
    <message>
        <source>The data directory %1 is being moved by another program. Start Vexa Browser again when the move has finished.</source>
        <translation>%1 veri klasörü başka bir program tarafından taşınıyor. Taşıma bittiğinde Vexa Browser&apos;ı yeniden başlatın.</translation>
    </message>
    <message>
        <source>A move of the data directory from %1 to %2 was interrupted and could not be completed now: %3
Some records may be missing until it is; the log has the details.</source>
        <translation>Veri klasörünün %1 konumundan %2 konumuna taşınması yarıda kaldı ve şimdi tamamlanamadı: %3
Tamamlanana kadar bazı kayıtlar eksik görünebilir; ayrıntılar günlükte.</translation>
    </message>
</context>
<context>
    <name>DeletedRecord</name>
    <message>
        <source>This record was deleted on another workstation.</source>
        <translation>Bu kayıt başka bir iş istasyonunda silindi.</translation>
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
    <message numerus="yes">
        <source>Download completed: %n new records</source>
        <translation>
            <numerusform>İndirme tamamlandı: %n yeni kayıt</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>%n record(s) could not be read (damaged file %1); see the log.</source>
        <translation>
            <numerusform>%n kayıt okunamadı (hasarlı dosya %1); günlüğe bakın.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be read (damaged files %1); see the log.</source>
        <translation>
            <numerusform>%n kayıt okunamadı (hasarlı dosyalar %1); günlüğe bakın.</numerusform>
        </translation>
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
    <message>
        <source>Put the active cursor on the highest point of the next beat</source>
        <translation>Etkin imleci bir sonraki atımın en yüksek noktasına koy</translation>
    </message>
    <message>
        <source>Put the active cursor on the lowest point of the next beat</source>
        <translation>Etkin imleci bir sonraki atımın en düşük noktasına koy</translation>
    </message>
    <message>
        <source>Show or hide the measuring ruler</source>
        <translation>Ölçüm cetvelini göster veya gizle</translation>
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
    <name>EcgRulerView</name>
    <message>
        <source>ECG wave with measuring cursors</source>
        <translation>Ölçüm imleçli EKG dalgası</translation>
    </message>
    <message>
        <source>Left and Right move the active cursor, Shift moves it faster, Space switches cursors.</source>
        <translation>Sol ve Sağ etkin imleci taşır, Shift ile daha hızlı; Boşluk imleçler arasında geçiş yapar.</translation>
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
    <message>
        <source>Save the changes?</source>
        <translation>Değişiklikler kaydedilsin mi?</translation>
    </message>
</context>
<context>
    <name>FhirExport</name>
    <message>
        <source>Records exported: %1, observations: %2. Values shown as &quot;--&quot; and left out: %3.</source>
        <translation>Dışa aktarılan kayıtlar: %1, gözlemler: %2. &quot;--&quot; olarak gösterilen ve dışarıda bırakılan değerler: %3.</translation>
    </message>
    <message>
        <source>Object temperatures left out (not the person&apos;s): %1.</source>
        <translation>Dışarıda bırakılan nesne sıcaklıkları (kişiye ait değil): %1.</translation>
    </message>
    <message>
        <source>Holter recordings whose file could not be read (no values exported): %1.</source>
        <translation>Dosyası okunamayan Holter kayıtları (değer dışa aktarılmadı): %1.</translation>
    </message>
    <message>
        <source>Records deleted on another workstation meanwhile (left out): %1.</source>
        <translation>Bu arada başka bir iş istasyonunda silinen kayıtlar (dışarıda bırakıldı): %1.</translation>
    </message>
</context>
<context>
    <name>FirstStartWidget</name>
    <message>
        <source>Connect a monitor with its USB cable, then choose Download.</source>
        <translation>Bir monitörü USB kablosuyla bağlayın, ardından İndir&apos;i seçin.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Download records from an attached monitor</source>
        <translation>Bağlı bir monitörden kayıtları indir</translation>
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
    <message>
        <source>no Holter recording file given</source>
        <translation>Holter kayıt dosyası belirtilmedi</translation>
    </message>
    <message>
        <source>The Holter recording is damaged: it holds %1 bytes, less than its %2-byte header.</source>
        <translation>Holter kaydı hasarlı: %1 bayt içeriyor, %2 baytlık başlığından daha az.</translation>
    </message>
    <message>
        <source>The Holter recording is damaged: its header places the wave at bytes %1 to %2, the file holds %3 bytes.</source>
        <translation>Holter kaydı hasarlı: başlığı dalgayı %1 ile %2 baytları arasına yerleştiriyor, dosya %3 bayt içeriyor.</translation>
    </message>
    <message>
        <source>The Holter recording is damaged: its header claims %1 minutes, the file holds %2.</source>
        <translation>Holter kaydı hasarlı: başlığı %1 dakika bildiriyor, dosya %2 dakika içeriyor.</translation>
    </message>
    <message>
        <source>not enough memory for the Holter recording of %1 bytes</source>
        <translation>%1 baytlık Holter kaydı için yeterli bellek yok</translation>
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
</context>
<context>
    <name>HolterReportOutput</name>
    <message>
        <source>Save as</source>
        <translation>Farklı Kaydet</translation>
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
    <message>
        <source>Delete recording</source>
        <translation>Kaydı sil</translation>
    </message>
    <message>
        <source>Review recording</source>
        <translation>Kaydı incele</translation>
    </message>
</context>
<context>
    <name>ItemHover</name>
    <message>
        <source>Delete record</source>
        <translation>Kaydı sil</translation>
    </message>
    <message>
        <source>Review record</source>
        <translation>Kaydı incele</translation>
    </message>
    <message>
        <source>Play voice note</source>
        <translation>Sesli notu çal</translation>
    </message>
    <message>
        <source>This record has a voice note</source>
        <translation>Bu kaydın sesli notu var</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Download from monitor...</source>
        <translation>Monitörden &amp;indir...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Yazdır...</translation>
    </message>
    <message>
        <source>&amp;Export EDF+...</source>
        <translation>&amp;EDF+ olarak dışa aktar...</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>&amp;Ayarlar...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Kayıt</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;İncele</translation>
    </message>
    <message>
        <source>Play &amp;voice note</source>
        <translation>&amp;Sesli notu çal</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>S&amp;il...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ya&amp;rdım</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Klavye kısayolları</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>Save as PD&amp;F...</source>
        <translation>&amp;PDF olarak kaydet...</translation>
    </message>
    <message>
        <source>Tre&amp;nds...</source>
        <translation>&amp;Trendler...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>A download is running. Stop it and quit?</source>
        <translation>Bir indirme sürüyor. Durdurup çıkılsın mı?</translation>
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
        <source>Export FHIR…</source>
        <translation>FHIR olarak dışa aktar…</translation>
    </message>
    <message>
        <source>FHIR File(*.json)</source>
        <translation>FHIR Dosyası(*.json)</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Klasör Seçin</translation>
    </message>
    <message>
        <source>Exporting CSV file...</source>
        <translation>CSV dosyası dışa aktarılıyor...</translation>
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
    <message>
        <source>Show trends…</source>
        <translation>Trendleri göster…</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;İndir</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Yazdır</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>&amp;PDF Olarak Kaydet</translation>
    </message>
    <message>
        <source>&amp;Export EDF+</source>
        <translation>&amp;EDF+ olarak dışa aktar</translation>
    </message>
    <message>
        <source>Se&amp;tting</source>
        <translation>Ayar&amp;lar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>Monitors and kinds of records</source>
        <translation>Monitörler ve kayıt türleri</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Kayıtlar</translation>
    </message>
    <message>
        <source>Download records from an attached monitor</source>
        <translation>Bağlı bir monitörden kayıtları indir</translation>
    </message>
    <message>
        <source>Tre&amp;nds</source>
        <translation>&amp;Trendler</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>Trendler</translation>
    </message>
    <message>
        <source>There are no records yet, so there are no trends to show. Download the records of a monitor first (F5).</source>
        <translation>Henüz kayıt yok, bu yüzden gösterilecek trend yok. Önce bir monitörün kayıtlarını indirin (F5).</translation>
    </message>
    <message>
        <source>Exporting FHIR file...</source>
        <translation>FHIR dosyası dışa aktarılıyor...</translation>
    </message>
    <message>
        <source>Deleted &amp;records...</source>
        <translation>&amp;Silinen kayıtlar...</translation>
    </message>
    <message>
        <source>&amp;Undo delete</source>
        <translation>Silmeyi &amp;geri al</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message numerus="yes">
        <source>%n %1 records moved to the trash.</source>
        <extracomment>%1 is the kind of record (&quot;ECG Recorder&quot;).</extracomment>
        <translation>
            <numerusform>%n %1 kaydı çöp kutusuna taşındı.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was restored: the record store did not accept the change.</source>
        <translation>Hiçbir şey geri yüklenmedi: Kayıt veritabanı değişikliği kabul etmedi.</translation>
    </message>
    <message>
        <source>&amp;Back up...</source>
        <translation>Yedek&amp;le...</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Yedekle</translation>
    </message>
    <message>
        <source>The records are kept on a database server: back it up with the server's own tools.</source>
        <translation>Kayıtlar bir veritabanı sunucusunda tutuluyor: Sunucuyu kendi araçlarıyla yedekleyin.</translation>
    </message>
    <message>
        <source>Backup archive (*.tar)</source>
        <translation>Yedek arşivi (*.tar)</translation>
    </message>
    <message>
        <source>Backing up the records...</source>
        <translation>Kayıtlar yedekleniyor...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Backup written to %1.</source>
        <translation>Yedek %1 dosyasına yazıldı.</translation>
    </message>
    <message>
        <source>No backup was written: %1</source>
        <translation>Yedek yazılmadı: %1</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Son yedek: %1</translation>
    </message>
    <message>
        <source>No backup made yet</source>
        <translation>Henüz yedek alınmadı</translation>
    </message>
</context>
<context>
    <name>MonitorFile</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>%1 is not a monitor file: it holds %2 bytes, a monitor records at most %3</source>
        <translation>%1 bir cihaz dosyası değil: %2 bayt içeriyor, bir cihaz en fazla %3 bayt kaydeder</translation>
    </message>
    <message>
        <source>cannot read %1: not enough memory for %2 bytes</source>
        <translation>%1 okunamıyor: %2 bayt için yeterli bellek yok</translation>
    </message>
    <message>
        <source>cannot read %1: it ended after %2 of %3 bytes</source>
        <translation>%1 okunamıyor: %3 baytın %2 baytından sonra sona erdi</translation>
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
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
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
    <name>PatientFieldReader</name>
    <message>
        <source>The date of birth could not be read. Type a date from 1900 through today as %1, or leave the field empty.</source>
        <translation>Doğum tarihi okunamadı. 1900 ile bugün arasında bir tarihi %1 biçiminde yazın veya alanı boş bırakın.</translation>
    </message>
    <message>
        <source>The gender could not be read. Type %1, or leave the field empty.</source>
        <translation>Cinsiyet okunamadı. %1 yazın veya alanı boş bırakın.</translation>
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
    <name>People</name>
    <message>
        <source>There is no person %1.</source>
        <translation>%1 adında ya da numaralı bir kişi yok.</translation>
    </message>
    <message>
        <source>Several people are named %1; give the person&apos;s number.</source>
        <translation>Birden fazla kişinin adı %1; kişinin numarasını verin.</translation>
    </message>
    <message>
        <source>No monitor person has the user id %1.</source>
        <translation>Hiçbir cihaz kişisinin kullanıcı kimliği %1 değil.</translation>
    </message>
    <message>
        <source>The user id %1 is not linked to person %2.</source>
        <translation>%1 kullanıcı kimliği %2 kişisine bağlı değil.</translation>
    </message>
    <message>
        <source>Person %1 has no other monitor person or record to keep.</source>
        <translation>%1 kişisinin başka cihaz kişisi ya da kaydı kalmaz.</translation>
    </message>
    <message>
        <source>There is no record %1.</source>
        <translation>%1 kaydı yok.</translation>
    </message>
    <message>
        <source>Record %1 belongs to a monitor person; link that person instead.</source>
        <translation>%1 kaydı bir cihaz kişisine ait; bunun yerine o kişiyi bağlayın.</translation>
    </message>
    <message>
        <source>Record %1 is not assigned to anyone.</source>
        <translation>%1 kaydı kimseye atanmamış.</translation>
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
        <source>Save as</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>EDF+ File(*.edf)</source>
        <translation>EDF+ Dosyası(*.edf)</translation>
    </message>
    <message>
        <source>Export EDF+</source>
        <translation>EDF+ Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>ECG analysis of %1</source>
        <extracomment>%1 is the record&apos;s date and time.</extracomment>
        <translation>%1 tarihli EKG analizi</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>The patient information could not be saved.</source>
        <translation>Hasta bilgileri kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>SaveMessage</name>
    <message>
        <source>Saved: %1</source>
        <translation>Kaydedildi: %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>%1 dosyası kaydedilemedi.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Neden: %1</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Kaydetme başarısız</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Klasör: %1</translation>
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
    <message>
        <source>This run uses a data folder given at start; the move does not change where the program looks by default.</source>
        <translation>Bu çalıştırma, başlangıçta verilen bir veri klasörünü kullanıyor; taşıma, programın varsayılan olarak baktığı yeri değiştirmez.</translation>
    </message>
    <message>
        <source>The data directory %1 is being moved by another program, or a move that was interrupted waits to be completed at the next start. Nothing was moved.</source>
        <translation>%1 veri klasörü başka bir program tarafından taşınıyor ya da yarıda kalan bir taşıma bir sonraki başlangıçta tamamlanmayı bekliyor. Hiçbir şey taşınmadı.</translation>
    </message>
    <message>
        <source>The data directory was moved to %1, but the setting that points there could not be saved (%2: %3). It is saved at the next start.</source>
        <translation>Veri klasörü %1 konumuna taşındı, ancak oraya işaret eden ayar kaydedilemedi (%2: %3). Bir sonraki başlangıçta kaydedilecek.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>The new language is used from the next start. Restart now?</source>
        <translation>Yeni dil bir sonraki başlatmada kullanılır. Şimdi yeniden başlatılsın mı?</translation>
    </message>
    <message>
        <source>Records are kept:</source>
        <translation>Kayıtların tutulduğu yer:</translation>
    </message>
    <message>
        <source>on this computer</source>
        <translation>bu bilgisayarda</translation>
    </message>
    <message>
        <source>on a database server</source>
        <translation>bir veritabanı sunucusunda</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Sunucu:</translation>
    </message>
    <message>
        <source>postgresql://host/database?user=name or service=name</source>
        <translation>postgresql://sunucu/veritabani?user=ad veya service=ad</translation>
    </message>
    <message>
        <source>The password stays in ~/.pgpass or the service file.</source>
        <translation>Parola ~/.pgpass dosyasında veya hizmet dosyasında kalır.</translation>
    </message>
    <message>
        <source>A download is running. Change where the records are kept when it has finished.</source>
        <translation>Bir indirme sürüyor. Kayıtların tutulduğu yeri indirme bittiğinde değiştirin.</translation>
    </message>
    <message>
        <source>The records cannot be kept on this database server: %1.
Nothing was changed.</source>
        <translation>Kayıtlar bu veritabanı sunucusunda tutulamaz: %1.
Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1
They apply until the program ends.</source>
        <translation>Ayarlar kaydedilemedi: %1
Program kapanana kadar geçerlidir.</translation>
    </message>
    <message>
        <source>Keep deleted records for</source>
        <translation>Silinen kayıtları sakla:</translation>
    </message>
    <message>
        <source>days</source>
        <translation>gün</translation>
    </message>
</context>
<context>
    <name>ShortcutHelpDlg</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klavye kısayolları</translation>
    </message>
    <message>
        <source>Download records from an attached monitor</source>
        <translation>Bağlı bir monitörden kayıtları indir</translation>
    </message>
    <message>
        <source>Print the selected records</source>
        <translation>Seçili kayıtları yazdır</translation>
    </message>
    <message>
        <source>Save the selected records as PDF</source>
        <translation>Seçili kayıtları PDF olarak kaydet</translation>
    </message>
    <message>
        <source>Export the selected records as EDF+</source>
        <translation>Seçili kayıtları EDF+ olarak dışa aktar</translation>
    </message>
    <message>
        <source>Review the selected record</source>
        <translation>Seçili kaydı incele</translation>
    </message>
    <message>
        <source>Play the voice note of the record</source>
        <translation>Kaydın sesli notunu çal</translation>
    </message>
    <message>
        <source>Delete the selected records</source>
        <translation>Seçili kayıtları sil</translation>
    </message>
    <message>
        <source>Select all records of the list</source>
        <translation>Listedeki tüm kayıtları seç</translation>
    </message>
    <message>
        <source>Open the context menu</source>
        <translation>Bağlam menüsünü aç</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Bu yardım</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Next and previous page, first and last page of a recording</source>
        <translation>Bir kaydın sonraki ve önceki sayfası, ilk ve son sayfası</translation>
    </message>
    <message>
        <source>Left / Right, Shift+Left / Shift+Right</source>
        <translation>Sol / Sağ, Shift+Sol / Shift+Sağ</translation>
    </message>
    <message>
        <source>Move the active measuring cursor of the analysis window</source>
        <translation>Analiz penceresinin etkin ölçüm imlecini taşı</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Boşluk</translation>
    </message>
    <message>
        <source>Switch to the other measuring cursor</source>
        <translation>Diğer ölçüm imlecine geç</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tuş</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Show the trends of the selected monitor or person</source>
        <translation>Seçili monitörün veya kişinin trendlerini göster</translation>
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
        <source>Save As</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>PDF dosyası (*.pdf)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>The patient information could not be saved.</source>
        <translation>Hasta bilgileri kaydedilemedi.</translation>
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
        <source>the text given is not a server address (postgresql://host/database?user=name or service=name)</source>
        <translation>verilen metin bir sunucu adresi değil (postgresql://sunucu/veritabanı?user=ad veya service=ad)</translation>
    </message>
    <message>
        <source>the server address cannot hold &quot;;&quot; in %1</source>
        <translation>Sunucu adresi %1 içinde &quot;;&quot; içeremez</translation>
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
        <source>ECG strips</source>
        <translation>EKG şeritleri</translation>
    </message>
    <message>
        <source>The recording could not be read; its patient information cannot be edited.</source>
        <translation>Kayıt okunamadı; hasta bilgileri düzenlenemez.</translation>
    </message>
    <message>
        <source>The recording could not be read.</source>
        <translation>Kayıt okunamadı.</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Değişiklikler kaydedilsin mi?</translation>
    </message>
</context>
<context>
    <name>SummaryReportContent</name>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Date of birth:</source>
        <translation>Doğum tarihi:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Cinsiyet:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Dönem:</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Monitors:</source>
        <translation>Cihazlar:</translation>
    </message>
    <message>
        <source>Made on:</source>
        <translation>Oluşturulma tarihi:</translation>
    </message>
    <message>
        <source>No readings in this period.</source>
        <translation>Bu dönemde ölçüm yok.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zaman</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Kalp hızı</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>No ECG recordings in this period.</source>
        <translation>Bu dönemde EKG kaydı yok.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Drops below 90%</source>
        <translation>%90 altı düşüşler</translation>
    </message>
    <message>
        <source>Time below 90%</source>
        <translation>%90 altında süre</translation>
    </message>
    <message>
        <source>Drops per hour</source>
        <translation>Saatlik düşüş</translation>
    </message>
    <message>
        <source>Lowest SpO2</source>
        <translation>En düşük SpO2</translation>
    </message>
    <message>
        <source>Average SpO2</source>
        <translation>Ortalama SpO2</translation>
    </message>
    <message>
        <source>No nights in this period.</source>
        <translation>Bu dönemde gece kaydı yok.</translation>
    </message>
    <message>
        <source>Lowest HR</source>
        <translation>En düşük KH</translation>
    </message>
    <message>
        <source>Mean HR</source>
        <translation>Ortalama KH</translation>
    </message>
    <message>
        <source>Highest HR</source>
        <translation>En yüksek KH</translation>
    </message>
    <message>
        <source>PVCs</source>
        <translation>PVC</translation>
    </message>
    <message>
        <source>Pauses</source>
        <translation>Duraklamalar</translation>
    </message>
    <message>
        <source>Irregular R-R</source>
        <translation>Düzensiz R-R</translation>
    </message>
    <message>
        <source>No Holter recordings in this period.</source>
        <translation>Bu dönemde Holter kaydı yok.</translation>
    </message>
</context>
<context>
    <name>SummaryReportHelper</name>
    <message>
        <source>Readings</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <source>ECG recordings</source>
        <translation>EKG kayıtları</translation>
    </message>
    <message>
        <source>Nights</source>
        <translation>Geceler</translation>
    </message>
    <message>
        <source>Holter recordings</source>
        <translation>Holter kayıtları</translation>
    </message>
    <message>
        <source>Summary for the doctor</source>
        <translation>Doktor için özet</translation>
    </message>
    <message>
        <source>Made on %1</source>
        <translation>Oluşturulma: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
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
        <translation>Dalga dosyası yok</translation>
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
    <message>
        <source>Attached monitors</source>
        <translation>Bağlı monitörler</translation>
    </message>
    <message>
        <source>%1, %2, serial number %3</source>
        <translation>%1, %2, seri numarası %3</translation>
    </message>
    <message>
        <source>No monitor is attached. Connect a monitor with its USB cable and switch it on; it appears in the list.</source>
        <translation>Bağlı monitör yok. Bir monitörü USB kablosuyla bağlayıp açın; listede görünür.</translation>
    </message>
    <message>
        <source>Choose the monitor to download from in the list.</source>
        <translation>Listeden indirme yapılacak monitörü seçin.</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;İndir</translation>
    </message>
    <message>
        <source>Download deleted records &amp;again</source>
        <translation>Silinen kayıtları &amp;yeniden indir</translation>
    </message>
    <message>
        <source>Also brings back the records that were deleted for good. Records in the trash stay there.</source>
        <translation>Kalıcı olarak silinen kayıtları da geri getirir. Çöp kutusundaki kayıtlar orada kalır.</translation>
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
    <name>TrashDlg</name>
    <message>
        <source>Deleted records</source>
        <translation>Silinen kayıtlar</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zaman</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitör</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Kişi</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Silinme</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Geri yükle</translation>
    </message>
    <message>
        <source>&amp;Delete for good...</source>
        <translation>&amp;Kalıcı olarak sil...</translation>
    </message>
    <message>
        <source>The trash is empty.</source>
        <translation>Çöp kutusu boş.</translation>
    </message>
    <message>
        <source>Deleted records stay here until they are restored or deleted for good. A new download leaves them in the trash.</source>
        <translation>Silinen kayıtlar geri yüklenene ya da kalıcı olarak silinene kadar burada kalır. Yeni bir indirme onları çöp kutusunda bırakır.</translation>
    </message>
    <message>
        <source>Nothing was restored: the record store did not accept the change.</source>
        <translation>Hiçbir şey geri yüklenmedi: Kayıt veritabanı değişikliği kabul etmedi.</translation>
    </message>
    <message>
        <source>Delete for good</source>
        <translation>Kalıcı olarak sil</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n records for good? Their files are removed too, and a new download does not bring them back. This cannot be undone.</source>
        <translation>
            <numerusform>%n kayıt kalıcı olarak silinsin mi? Dosyaları da kaldırılır ve yeni bir indirme onları geri getirmez. Bu işlem geri alınamaz.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was deleted: the record store did not accept the change.</source>
        <translation>Hiçbir şey silinmedi: Kayıt veritabanı değişikliği kabul etmedi.</translation>
    </message>
</context>
<context>
    <name>TrendChartView</name>
    <message>
        <source>%1, 7-day mean</source>
        <translation>%1, 7 günlük ortalama</translation>
    </message>
    <message>
        <source>Reference %1</source>
        <translation>Referans %1</translation>
    </message>
</context>
<context>
    <name>TrendQuantity</name>
    <message>
        <source>Systolic pressure</source>
        <translation>Sistolik basınç</translation>
    </message>
    <message>
        <source>Diastolic pressure</source>
        <translation>Diyastolik basınç</translation>
    </message>
    <message>
        <source>Pulse rate</source>
        <translation>Nabız hızı</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Kalp hızı</translation>
    </message>
    <message>
        <source>SpO2</source>
        <translation>SpO2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Adımlar</translation>
    </message>
    <message>
        <source>Average SpO2 (night)</source>
        <translation>Ortalama SpO2 (gece)</translation>
    </message>
    <message>
        <source>Lowest SpO2 (night)</source>
        <translation>En düşük SpO2 (gece)</translation>
    </message>
    <message>
        <source>Time below 90% (night)</source>
        <translation>%90 altında süre (gece)</translation>
    </message>
    <message>
        <source>Blood pressure</source>
        <translation>Kan basıncı</translation>
    </message>
</context>
<context>
    <name>TrendReportContent</name>
    <message>
        <source>Quantity</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Ölçüm sayısı</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Ortalama</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SS</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>En az</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>En çok</translation>
    </message>
    <message>
        <source>First</source>
        <translation>İlk</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Blood pressure at or above %1/%2 mmHg: %3 of %4 readings (%5%)</source>
        <translation>%1/%2 mmHg veya üzeri kan basıncı: %4 ölçümden %3 (%%5)</translation>
    </message>
</context>
<context>
    <name>TrendReportHelper</name>
    <message>
        <source>Date of report:</source>
        <translation>Rapor tarihi:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>Trends</source>
        <translation>Trendler</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Kişi:</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Cihaz:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Aralık:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Seri numarası:</translation>
    </message>
</context>
<context>
    <name>TrendTable</name>
    <message>
        <source>%1 (morning)</source>
        <translation>%1 (sabah)</translation>
    </message>
    <message>
        <source>%1 (evening)</source>
        <translation>%1 (akşam)</translation>
    </message>
</context>
<context>
    <name>TrendsWindow</name>
    <message>
        <source>Trends</source>
        <translation>Trendler</translation>
    </message>
    <message>
        <source>Person:</source>
        <translation>Kişi:</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Kişi</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Aralık:</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 gün</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 gün</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 gün</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 yıl</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bitiş:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Show range</source>
        <translation>Aralığı göster</translation>
    </message>
    <message>
        <source>No readings in this range.</source>
        <translation>Bu aralıkta ölçüm yok.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>İstatistik</translation>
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
        <source>Export CSV</source>
        <translation>CSV olarak dışa aktar</translation>
    </message>
    <message>
        <source>No person</source>
        <translation>Kişi yok</translation>
    </message>
    <message>
        <source>Print the trend report</source>
        <translation>Trend raporunu yazdır</translation>
    </message>
    <message>
        <source>Save the trend report as PDF</source>
        <translation>Trend raporunu PDF olarak kaydet</translation>
    </message>
    <message>
        <source>Save the statistics table as CSV</source>
        <translation>İstatistik tablosunu CSV olarak kaydet</translation>
    </message>
    <message>
        <source>Device: %1, serial number %2</source>
        <translation>Cihaz: %1, seri numarası %2</translation>
    </message>
    <message>
        <source>No person (records of the monitor)</source>
        <translation>Kişi yok (cihazın kayıtları)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>The trend report could not be printed.</source>
        <translation>Trend raporu yazdırılamadı.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>PDF dosyası(*.pdf)</translation>
    </message>
    <message>
        <source>CSV File(*.csv)</source>
        <translation>CSV dosyası(*.csv)</translation>
    </message>
    <message>
        <source>No readings of this monitor are stored yet: download its records first, or choose a person.</source>
        <translation>Bu monitörün henüz kayıtlı ölçümü yok: önce kayıtlarını indirin veya bir kişi seçin.</translation>
    </message>
    <message>
        <source>No readings of %1 are stored yet: download the monitor&apos;s records first, or choose another person.</source>
        <translation>%1 için henüz kayıtlı ölçüm yok: önce monitörün kayıtlarını indirin veya başka bir kişi seçin.</translation>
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
    <message>
        <source>ECG of the recording, 15 minutes a page</source>
        <translation>Kaydın EKG&apos;si, sayfa başına 15 dakika</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Sayfa numarası</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>The database server chosen in the settings cannot be used: %1.
Correct or remove the line &quot;storeServer&quot; of %2.</source>
        <translation>Ayarlarda seçilen veritabanı sunucusu kullanılamıyor: %1.
%2 dosyasındaki &quot;storeServer&quot; satırını düzeltin veya kaldırın.</translation>
    </message>
</context>
<context>
    <name>RecordFiles</name>
    <message>
        <source>the server holds no valid checksum of %1</source>
        <translation>sunucuda %1 için geçerli bir sağlama toplamı yok</translation>
    </message>
    <message>
        <source>the data directory %1 was moved (or is being moved) while it was read</source>
        <translation>veri klasörü %1 okunurken taşındı (ya da taşınıyor)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>record %1 was deleted on another workstation</source>
        <translation>%1 kaydı başka bir iş istasyonunda silindi</translation>
    </message>
    <message>
        <source>record %1 has no file</source>
        <translation>%1 kaydının dosyası yok</translation>
    </message>
    <message>
        <source>the file of record %1 cannot be read: %2</source>
        <translation>%1 kaydının dosyası okunamıyor: %2</translation>
    </message>
    <message>
        <source>the cache folder %1 cannot be made</source>
        <translation>önbellek klasörü %1 oluşturulamıyor</translation>
    </message>
    <message>
        <source>the cache folder %1 cannot be written: %2</source>
        <translation>önbellek klasörü %1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>the server's copy of %1 cannot be read</source>
        <translation>%1 dosyasının sunucudaki kopyası okunamıyor</translation>
    </message>
    <message>
        <source>the server's copy of %1 is shorter than its size</source>
        <translation>%1 dosyasının sunucudaki kopyası boyutundan kısa</translation>
    </message>
    <message>
        <source>the server's copy of %1 does not match its checksum</source>
        <translation>%1 dosyasının sunucudaki kopyası sağlama toplamıyla uyuşmuyor</translation>
    </message>
</context>
</TS>
