/*
 * Tests the translation checker VEXA_TS_CHECK as a black box and then applies it to the project.
 * It runs on fixture .ts files with known verdicts, on a fixture source tree that joins tr()
 * results, on the real src tree, and on copies of the three shipped .ts files brought up to date
 * by lupdate. runChecker() is the only way the checker is started. Its exit code is the verdict,
 * 0, 1 or 2 as the rows expect, and its output is searched for the reported lines.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Translation files: the checker itself, and every text of the sources against copies of
// the three translation files brought up to date by lupdate.
class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void checkerVerdicts_data();
    void checkerVerdicts();
    void everySourceTextIsTranslated();
    void joinedTextsAreFound();
    void sourcesHaveNoJoinedTexts();

private:
    // Returns the checker's exit code, or -1 on a timeout or crash, which no real verdict uses;
    // output gets stdout followed by stderr.
    static int runChecker(const QStringList &files, QString *output);
};

int TestTranslations::runChecker(const QStringList &files, QString *output)
{
    QProcess checker;
    checker.start(VEXA_TS_CHECK, files);
    if (!checker.waitForFinished(120000))
        return -1;
    *output = QString::fromUtf8(checker.readAllStandardOutput() + checker.readAllStandardError());
    return checker.exitStatus() == QProcess::NormalExit ? checker.exitCode() : -1;
}

void TestTranslations::checkerVerdicts_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("notReported");
    QTest::newRow("finished, vanished and obsolete ignored")
        << "finished.ts" << 0 << QString() << "unfinished";
    QTest::newRow("unfinished entry") << "unfinished.ts" << 1 << "Ctx: \"Save As\""
                                      << "\"OK\"";
    QTest::newRow("empty translation") << "empty-translation.ts" << 1 << "Ctx: \"Cancel\""
                                       << "placeholders";
    // Unreadable XML gives status 2 and the parser's message with its line number, not a list of
    // entries.
    QTest::newRow("broken XML") << "broken.ts" << 2 << ":8: Opening and ending tag mismatch."
                                << "unfinished";
    QTest::newRow("placeholder dropped")
        << "placeholders.ts" << 1 << "placeholders differ: Ctx: \"%1/min\" -> \"/min\""
        << "Reordered";
    QTest::newRow("placeholder added")
        << "placeholders.ts" << 1 << "placeholders differ: Ctx: \"Tips\" -> \"Hinweis %1\""
        << "Reordered";
    // Dropping %n from a plural text counts as a placeholder difference just like dropping %1.
    QTest::newRow("plural form without its count")
        << "plural.ts" << 1
        << "placeholders differ: Ctx: \"%n drops, Total time: %1\" -> \"Entsättigungen, "
           "Gesamtzeit: %1\""
        << "files";
}

void TestTranslations::checkerVerdicts()
{
    QFETCH(QString, fixture);
    QFETCH(QString, reported);
    QFETCH(QString, notReported);
    QString output;
    QTEST(runChecker({QString(VEXA_TEST_DATA) + "/translations/" + fixture}, &output), "status");
    if (reported.isEmpty())
        QCOMPARE(output, QString()); // nothing to report
    else
        QVERIFY2(output.contains(reported), qPrintable(output));
    QVERIFY2(!output.contains(notReported), qPrintable(output));
}

void TestTranslations::joinedTextsAreFound()
{
    // Joined.cpp joins tr() results twice (lines 5 and 10); its other lines only look alike:
    // separate arguments, text inside a string, a comment, a single tr() with a value.
    const QString dir = QString(VEXA_TEST_DATA) + "/translations/sources";
    QString output;
    // In --sources mode the checker reads source files instead of .ts files, and status 1 means
    // joined texts were found.
    QCOMPARE(runChecker({"--sources", dir}, &output), 1);
    // Exactly the two joined lines must be reported, in this order and with nothing else.
    const QStringList lines = output.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines, (QStringList{dir + "/ui/Joined.cpp:5: tr() results joined with +; make it "
                                       "one text with placeholders",
                                 dir + "/ui/Joined.cpp:10: tr() results joined with +; make it "
                                       "one text with placeholders"}));
}

void TestTranslations::sourcesHaveNoJoinedTexts()
{
    QString output;
    QVERIFY2(runChecker({"--sources", QString(VEXA_SOURCE_DIR) + "/src"}, &output) == 0,
             qPrintable(output));
}

void TestTranslations::everySourceTextIsTranslated()
{
    QTemporaryDir dir;
    QStringList copies;
    for (const char *name : {"english.ts", "german.ts", "turkish.ts"}) {
        const QString copy = dir.filePath(name);
        QVERIFY(QFile::copy(QString(VEXA_SOURCE_DIR) + "/res/translations/" + name, copy));
        // Owner read and write are set so lupdate can rewrite the copy, whatever permissions the
        // copied source file has.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        copies << copy;
    }
    QProcess lupdate;
    // Merged channels let readAll() below show all of lupdate's messages if it fails.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // -no-obsolete drops texts no longer in the sources, so the checker judges only texts that the
    // sources still use.
    lupdate.start(VEXA_LUPDATE, QStringList{"-silent", QString(VEXA_SOURCE_DIR) + "/src", "-ts"} +
                                    copies + QStringList{"-no-obsolete"});
    QVERIFY(lupdate.waitForFinished(300000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

    QString output;
    const int status = runChecker(copies, &output);
    QVERIFY2(status == 0, qPrintable("Texts without a finished translation (run lupdate on "
                                     "res/translations and translate them):\n" +
                                     output));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_Translations.moc"
