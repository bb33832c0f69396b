#include "CliRun.h"

#include "app/ConfigHelper.h"
#include "app/Resources.h"
#include "records/CheckRecords.h"
#include "records/DeviceFileBlock.h"
#include "records/WaveHeaders.h"
#include "store/DbOperator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <edflib.h>

namespace {

const QString Sn = QStringLiteral("EX9");
const QString Cli = QStringLiteral(VEXA_BINARY_DIR "/src/vexa-cli");

} // namespace

// vexa-cli export: a stored ECG record as EDF+, read back through EDFlib.
class TestCliExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ecgRecordAsEdf();
    void failures_data();
    void failures();
    void usageErrors_data();
    void usageErrors();

private:
    CliRun cli(const QStringList &args) const
    {
        return CliRun::run(m_dir.filePath(QStringLiteral("run")), Cli,
                           QStringList{QStringLiteral("--data-dir"), dataDir()} + args);
    }
    QString dataDir() const { return m_dir.filePath(QStringLiteral("data")); }

    QTemporaryDir m_dir;
};

void TestCliExport::initTestCase()
{
    vexa::initCoreResources();
    QVERIFY(m_dir.isValid());
    ConfigHelper::instance()->setDataDirOverride(dataDir());
    DbOperator *store = DbOperator::instance();
    QVERIFY(store->openDatabase());
    DeviceFileBlock device;
    device.hwMajor = 1;
    device.setSerialNumber(Sn.toLatin1());
    QVERIFY(store->insertDevice(device));

    EcgRecord ecg;
    ecg.recordTime = RecordTime::fromText(QStringLiteral("20260105103015"));
    QVERIFY(store->insertEcg(Sn, {ecg}));
    EcgWaveHeader header;
    header.result = 0;
    header.dataOffset = 0;
    header.dataLength = 2 * 2500;
    QByteArray bytes(reinterpret_cast<const char *>(&header), sizeof(header));
    for (int i = 0; i < 2500; ++i) {
        const qint16 v = qint16(i % 500 - 250);
        bytes.append(reinterpret_cast<const char *>(&v), 2);
    }
    QVERIFY(QDir().mkpath(dataDir() + QLatin1Char('/') + Sn));
    QFile file(dataDir() + QLatin1Char('/') + Sn + QStringLiteral("/20260105103015"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    OxiRecord oxi;
    oxi.recordTime = RecordTime::fromText(QStringLiteral("20260109080000"));
    QVERIFY(store->insertOxi(Sn, {oxi}));
}

void TestCliExport::ecgRecordAsEdf()
{
    const QString path = m_dir.filePath(QStringLiteral("ecg.edf"));
    const CliRun run = cli({QStringLiteral("export"), QStringLiteral("20260105103015") + Sn,
                            QStringLiteral("--edf"), path});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    edf_hdr_struct header;
    QCOMPARE(edfopen_file_readonly(QFile::encodeName(path).constData(), &header,
                                   EDFLIB_READ_ALL_ANNOTATIONS),
             0);
    const long long samples = header.signalparam[0].smp_in_file;
    edf_annotation_struct first;
    const int annotation = edf_get_annotation(header.handle, 0, &first);
    edfclose_file(header.handle);
    QCOMPARE(samples, 2500LL);
    QCOMPARE(header.starttime_hour, 10);
    QCOMPARE(header.starttime_second, 15);
    QCOMPARE(annotation, 0);
    QCOMPARE(QString::fromUtf8(first.annotation), QStringLiteral("Regular ECG Rhythm"));
}

void TestCliExport::failures_data()
{
    QTest::addColumn<QString>("flowid");
    QTest::addColumn<QString>("message");
    QTest::newRow("record without ECG") << "20260109080000EX9"
                                        << "carries no ECG";
    QTest::newRow("unknown record") << "20200101000000EX9"
                                    << "no record";
}

void TestCliExport::failures()
{
    QFETCH(QString, flowid);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(QStringLiteral("failed.edf"));
    const CliRun run = cli({QStringLiteral("export"), flowid, QStringLiteral("--edf"), path});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(!QFile::exists(path));
}

void TestCliExport::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("edf without flowid") << QStringList{"--edf", "a.edf"};
    QTest::newRow("both outputs") << QStringList{"20260105103015EX9", "--edf", "a", "--csv", "b"};
    QTest::newRow("csv without type") << QStringList{"--csv", "a.csv"};
    QTest::newRow("csv with a flowid")
        << QStringList{"20260105103015EX9", "--type", "1", "--csv", "a"};
}

void TestCliExport::usageErrors()
{
    QFETCH(QStringList, args);
    const CliRun run = cli(QStringList{QStringLiteral("export")} + args);
    QCOMPARE(run.status, 2);
}

QTEST_MAIN(TestCliExport)
#include "tst_cli_export.moc"
