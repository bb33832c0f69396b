/*
 * Checks CheckHelper's text and icon lookups against expected strings, most of them taken row by
 * row from the shared verdict tables, so the tables and the helper must agree. Each data function
 * builds the rows that QtTest feeds to the test slot of the same name, which fetches the columns
 * and compares one result. displayForms switches the program's language for a block, collects
 * every localised form at once through displayedForms, and compares only after the language scope
 * has closed. The rows in displayForms_data must list their strings in the order displayedForms
 * returns them.
 */
#include "LanguageScope.h"
#include "base/LocaleFormats.h"
#include "base/Resources.h"
#include "records/CheckHelper.h"

#include "VerdictTable.h"

#include <QGuiApplication>
#include <QLocale>
#include <QtTest>

class TestCheckHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vexa::initCoreResources(); }
    void ecgVerdicts_data();
    void ecgVerdicts();
    void bpVerdict_data();
    void bpVerdict();
    void temperature_data();
    void temperature();
    void leadInfo_data();
    void leadInfo();
    void smallTables();
    void displayForms_data();
    void displayForms();

private:
    // The display forms the table lists, in the current language.
    static QStringList displayedForms();
};

void TestCheckHelper::ecgVerdicts_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<QString>("text");
    // The lists and reports ask for two texts at most.
    for (const verdicts::Code &v : verdicts::ecg)
        QTest::addRow("%s", v.name) << v.code << 2 << QString::fromLatin1(v.text);
    // 0x07 carries three findings. maxCount cuts the joined list to the first ones, so 1 keeps
    // only the first and 3 keeps all three, joined by commas without a blank in English.
    QTest::newRow("0x07 keeps one") << 0x07 << 1 << "High Heart Rate";
    QTest::newRow("0x07 keeps three")
        << 0x07 << 3 << "High Heart Rate,Low Heart Rate,High QRS Value";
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
    // Each table row pairs a systolic and a diastolic value with the verdict text expected for
    // them.
    for (const verdicts::Pressure &v : verdicts::bloodPressure)
        QTest::addRow("%s", v.name) << v.sys << v.dia << QString::fromLatin1(v.text);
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
    // Temperatures come in tenths of a degree Celsius, so 365 is 36.5.
    QTest::addColumn<int>("tenths");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QString>("text");
    QTest::newRow("36.5 C") << 365 << true << QString::fromUtf8("36.5\u2103");
    // Fahrenheit is worked out from the Celsius tenths: 36.5 × 9 / 5 + 32 = 97.7.
    QTest::newRow("36.5 C in F") << 365 << false << QString::fromUtf8("97.7\u2109");
    QTest::newRow("-1.5 C") << -15 << true << QString::fromUtf8("-1.5\u2103");
    // Between -1 and 0 the integer part is 0, yet the minus sign must still appear.
    QTest::newRow("-0.5 C") << -5 << true << QString::fromUtf8("-0.5\u2103");
    // Zero still shows one decimal place.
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
    // Codes 3 and 4 name the same leads as 1 and 2, but with the cable and with ST shown.
    QTest::newRow("3") << 3 << "LEAD I"
                       << "Yes" << true;
    QTest::newRow("4") << 4 << "LEAD II"
                       << "Yes" << true;
    // Code 5 shows ST but gives no cable text.
    QTest::newRow("5") << 5 << "LEAD Quenby"
                       << "" << true;
    // Any code outside 1 to 5 gives empty texts and no ST.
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
    // A code with no entry gives an empty string, not a placeholder; the same holds for
    // faceIcon(2) and checkTypeName(3) below.
    QCOMPARE(CheckHelper::modeText(0), QString());
    QCOMPARE(CheckHelper::bandwidthText(0x02), QStringLiteral("Normal"));
    QCOMPARE(CheckHelper::bandwidthText(0x03), QStringLiteral("Wide"));
    // ST comes in hundredths of a millivolt, and the sign is always written, even as +0.00 for
    // zero.
    QCOMPARE(CheckHelper::stText(-5), QStringLiteral("-0.05mV"));
    QCOMPARE(CheckHelper::stText(0), QStringLiteral("+0.00mV"));
    // 91 gives dashes in place of the number, while the unit stays.
    QCOMPARE(CheckHelper::stText(91), QStringLiteral("--mV"));
    for (const verdicts::Code &v : verdicts::oxi)
        QCOMPARE(CheckHelper::oxiVerdict(v.code), QString::fromLatin1(v.text));
    for (const verdicts::Code &v : verdicts::sleep)
        QCOMPARE(CheckHelper::sleepVerdict(v.code), QString::fromLatin1(v.text));
    QCOMPARE(CheckHelper::sleepIcon(0), QStringLiteral(":/happy"));
    QCOMPARE(CheckHelper::faceIcon(2), QString());
    QCOMPARE(CheckHelper::checkTypeName(256), QStringLiteral("HeartCheck"));
    QCOMPARE(CheckHelper::checkTypeName(3), QString());
    QCOMPARE(CheckHelper::checkTypeIcon(32), QStringLiteral(":/treeDaily"));
    // With false the figures are given in miles; both inputs are chosen to land exactly on 10.
    QCOMPARE(CheckHelper::distanceText(1610, false), QStringLiteral("10.00mi"));
    QCOMPARE(CheckHelper::speedText(161, false), QStringLiteral("10.0mi/h"));
}

// What a reader sees in each language, through the same path as the program: default
// locale and translator of the configured language code.
void TestCheckHelper::displayForms_data()
{
    QTest::addColumn<int>("language"); // configuration code
    // One string per entry of displayedForms, in the same order.
    QTest::addColumn<QStringList>("expected");
    // date, date-time, without seconds, 36.5 C, -1.5 C, 36.5 C in F, ST +5, ST -5, 95 percent,
    // 72 per minute, two findings, a percentage given as text, none given, the Holter ruler's
    // half millivolt, a strip of the Holter screening
    QTest::newRow("English") << 0
                             << QStringList{"Feb 3, 2024",
                                            "02:05:33PM Feb 3, 2024",
                                            "02:05PM Feb 3, 2024",
                                            "36.5\u2103",
                                            "-1.5\u2103",
                                            "97.7\u2109",
                                            "+0.05mV",
                                            "-0.05mV",
                                            "95%",
                                            "72/min",
                                            "High QRS Value,High ST Value",
                                            "12%",
                                            "--",
                                            "0.50mv",
                                            "3-Feb-2024 14:5"};
    // Outside English, the decimal comma and the no-break space before units come from the locale,
    // and the English-pattern date-time appears in the locale's own form.
    QTest::newRow("German") << 2
                            << QStringList{"03.02.2024",
                                           "03.02.2024 14:05:33",
                                           "03.02.2024 14:05",
                                           "36,5\u00a0\u00b0C",
                                           "-1,5\u00a0\u00b0C",
                                           "97,7\u00a0\u00b0F",
                                           "+0,05\u00a0mV",
                                           "-0,05\u00a0mV",
                                           "95\u00a0%",
                                           "72/min",
                                           "QRS-Dauer verlängert, ST-Hebung",
                                           "12\u00a0%",
                                           "--",
                                           "0,50\u00a0mV",
                                           "03.02.2024 14:05"};
    // Turkish puts the percent sign before the number and gives the rate per minute as /dk.
    QTest::newRow("Turkish") << 1
                             << QStringList{"3 Şub 2024",
                                            "3 Şub 2024 14:05:33",
                                            "3 Şub 2024 14:05",
                                            "36,5\u00a0\u00b0C",
                                            "-1,5\u00a0\u00b0C",
                                            "97,7\u00a0\u00b0F",
                                            "+0,05\u00a0mV",
                                            "-0,05\u00a0mV",
                                            "%95",
                                            "72/dk",
                                            "Uzun QRS Süresi, ST Yükselmesi",
                                            "%12",
                                            "--",
                                            "0,50\u00a0mV",
                                            "3 Şub 2024 14:05"};
}

void TestCheckHelper::displayForms()
{
    QFETCH(int, language);
    QFETCH(QStringList, expected);
    QStringList shown;
    {
        // Every form is collected while the scope lives. The scope ends before any comparison, so
        // a failing compare returns with the scope already gone.
        const LanguageScope scope(language);
        QVERIFY(scope.isLoaded());
        shown = displayedForms();
    }
    // Checking the count first keeps at() in range and makes a missing or extra form fail clearly.
    QCOMPARE(shown.size(), expected.size());
    // Comparing one by one names the first form that differs, rather than printing two whole
    // lists.
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(shown.at(i), QString(expected.at(i)));
}

QStringList TestCheckHelper::displayedForms()
{
    // Day 3 and minute 5 are single digits, so each pattern's padding shows; the English pattern's
    // h:m gives 14:5.
    const QDateTime time(QDate(2024, 2, 3), QTime(14, 5, 33));
    // The order of this list is the order of every expected row.
    return {LocaleFormats().date(time.date()),
            CheckHelper::dateTimeText(time, true),
            CheckHelper::dateTimeText(time, false),
            CheckHelper::temperatureText(365, true),
            CheckHelper::temperatureText(-15, true),
            CheckHelper::temperatureText(365, false),
            CheckHelper::stText(5),
            CheckHelper::stText(-5),
            CheckHelper::percentText(95),
            CheckHelper::perMinuteText(72),
            CheckHelper::ecgVerdictText(0x0C, 2),
            LocaleFormats().percent(QStringLiteral("12")),
            LocaleFormats().percent(QStringLiteral("--")),
            LocaleFormats().quantity(
                0.5, 2, LocaleFormats().unit(QStringLiteral("mv"), QStringLiteral("mV"))),
            LocaleFormats().dateTimeWithEnglishPattern(time, QStringLiteral("d-MMM-yyyy h:m"))};
}

QTEST_MAIN(TestCheckHelper)
#include "tst_checkhelper.moc"
