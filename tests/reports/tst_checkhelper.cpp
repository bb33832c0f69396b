#include "reports/paint/CheckHelper.h"

#include <QGuiApplication>
#include <QLocale>
#include <QtTest>

class TestCheckHelper : public QObject
{
    Q_OBJECT

private slots:
    void ecgVerdicts_data();
    void ecgVerdicts();
    void bpVerdict_data();
    void bpVerdict();
    void temperature_data();
    void temperature();
    void leadInfo_data();
    void leadInfo();
    void smallTables();
    void dateTime_data();
    void dateTime();
};

void TestCheckHelper::ecgVerdicts_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<QString>("text");
    QTest::newRow("regular") << 0 << 2 << "Regular ECG Rhythm";
    QTest::newRow("unable") << 255 << 2 << "Unable to Analyze";
    QTest::newRow("0x41") << 0x41 << 2 << "High Heart Rate,Suspected Premature Beat";
    QTest::newRow("0x07 keeps two") << 0x07 << 2 << "High Heart Rate,Low Heart Rate";
    QTest::newRow("0x07 keeps one") << 0x07 << 1 << "High Heart Rate";
    QTest::newRow("bit 6") << 0x40 << 2 << "Suspected Premature Beat";
    QTest::newRow("bit 5") << 0x20 << 2 << "Irregular ECG Rhythm";
    QTest::newRow("bit 7 alone") << 0x80 << 2 << "";
}

void TestCheckHelper::ecgVerdicts()
{
    QFETCH(int, result);
    QFETCH(int, maxCount);
    QFETCH(QString, text);
    QCOMPARE(CheckHelper::ecgVerdictText(result, maxCount), text);
}

void TestCheckHelper::bpVerdict_data()
{
    QTest::addColumn<int>("sys");
    QTest::addColumn<int>("dia");
    QTest::addColumn<QString>("text");
    QTest::newRow("139/89") << 139 << 89 << "Normal range blood pressure";
    QTest::newRow("140/60") << 140 << 60 << "High range blood pressure";
    QTest::newRow("120/90") << 120 << 90 << "High range blood pressure";
    QTest::newRow("0/0") << 0 << 0 << "Unable to Analyze";
}

void TestCheckHelper::bpVerdict()
{
    QFETCH(int, sys);
    QFETCH(int, dia);
    QFETCH(QString, text);
    QCOMPARE(CheckHelper::bpVerdict(sys, dia), text);
}

void TestCheckHelper::temperature_data()
{
    QTest::addColumn<int>("tenths");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QString>("text");
    QTest::newRow("36.5 C") << 365 << true << QString::fromUtf8("36.5\u2103");
    QTest::newRow("36.5 C in F") << 365 << false << QString::fromUtf8("97.7\u2109");
    QTest::newRow("-1.5 C") << -15 << true << QString::fromUtf8("-1.5\u2103");
    QTest::newRow("-0.5 C") << -5 << true << QString::fromUtf8("-0.5\u2103");
    QTest::newRow("0 C") << 0 << true << QString::fromUtf8("0.0\u2103");
}

void TestCheckHelper::temperature()
{
    QFETCH(int, tenths);
    QFETCH(bool, celsius);
    QFETCH(QString, text);
    QCOMPARE(CheckHelper::temperatureText(tenths, celsius), text);
}

void TestCheckHelper::leadInfo_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("cable");
    QTest::addColumn<bool>("st");
    QTest::newRow("1") << 1 << "LEAD I"
                       << "No" << false;
    QTest::newRow("2") << 2 << "LEAD II"
                       << "No" << false;
    QTest::newRow("3") << 3 << "LEAD I"
                       << "Yes" << true;
    QTest::newRow("4") << 4 << "LEAD II"
                       << "Yes" << true;
    QTest::newRow("5") << 5 << "LEAD Quenby"
                       << "" << true;
    QTest::newRow("other") << 9 << ""
                           << "" << false;
}

void TestCheckHelper::leadInfo()
{
    QFETCH(int, code);
    QFETCH(QString, lead);
    QFETCH(QString, cable);
    QFETCH(bool, st);
    const CheckHelper::LeadInfo info = CheckHelper::leadInfo(code);
    QCOMPARE(info.lead, lead);
    QCOMPARE(info.cable, cable);
    QCOMPARE(info.showSt, st);
}

void TestCheckHelper::smallTables()
{
    QCOMPARE(CheckHelper::modeText(3), QStringLiteral("MODE I"));
    QCOMPARE(CheckHelper::modeText(4), QStringLiteral("MODE II"));
    QCOMPARE(CheckHelper::modeText(0), QString());
    QCOMPARE(CheckHelper::bandwidthText(0x02), QStringLiteral("Normal"));
    QCOMPARE(CheckHelper::bandwidthText(0x03), QStringLiteral("Wide"));
    QCOMPARE(CheckHelper::stText(-5), QStringLiteral("-0.05mV"));
    QCOMPARE(CheckHelper::stText(0), QStringLiteral("+0.00mV"));
    QCOMPARE(CheckHelper::stText(91), QStringLiteral("--mV"));
    QCOMPARE(CheckHelper::oxiVerdict(2), QStringLiteral("Unable to Analyze"));
    QCOMPARE(CheckHelper::sleepVerdict(1), QStringLiteral("Blood Oxygen drops detected"));
    QCOMPARE(CheckHelper::sleepIcon(0), QStringLiteral(":/happy"));
    QCOMPARE(CheckHelper::faceIcon(2), QString());
    QCOMPARE(CheckHelper::checkTypeName(256), QStringLiteral("HeartCheck"));
    QCOMPARE(CheckHelper::checkTypeName(3), QString());
    QCOMPARE(CheckHelper::checkTypeIcon(32), QStringLiteral(":/treeDaily"));
    QCOMPARE(CheckHelper::distanceText(1610, false), QStringLiteral("10.00mi"));
    QCOMPARE(CheckHelper::speedText(161, false), QStringLiteral("10.0mi/h"));
}

void TestCheckHelper::dateTime_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << true
                             << "02:05:09PM Jan 5, 2026";
    QTest::newRow("English without seconds")
        << QLocale(QLocale::English, QLocale::UnitedStates) << false << "02:05PM Jan 5, 2026";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << true
                            << "Jan. 5, 2026 14:05:09";
}

void TestCheckHelper::dateTime()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, seconds);
    QFETCH(QString, text);
    QLocale::setDefault(locale);
    QCOMPARE(CheckHelper::dateTimeText(QDateTime(QDate(2026, 1, 5), QTime(14, 5, 9)), seconds),
             text);
    QLocale::setDefault(QLocale::c());
}

QTEST_MAIN(TestCheckHelper)
#include "tst_checkhelper.moc"
