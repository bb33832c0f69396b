/*
 * Tests the log file writer on real files in one temporary folder. Each write() appends a
 * 19-character timestamp, a space, the UTF-8 text and CRLF. The tests read each file back to check
 * the line format, the emptying of a file above 30 MiB before the new line, appends across
 * separate opens, and lines present on disk before close. They also check that lines from many
 * threads stay whole, and that Qt messages go to the log with only warnings and criticals echoed
 * to a console stream.
 */
#include "base/LogHelper.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

class TestLogHelper : public QObject
{
    Q_OBJECT
private slots:
    void lineFormat_data();
    void lineFormat();
    void sizeBoundary_data();
    void sizeBoundary();
    void appendsAcrossStarts();
    void unopenableLogDropsLines();
    void lineIsInTheFileBeforeTheLogCloses();
    void linesFromThreadsNeverInterleave();
    void qtMessagesGoToTheLogAndWarningsToTheConsole();

private:
    // Returns an empty array when the file cannot be opened, so a missing log reads as no lines.
    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir m_dir;
};

void TestLogHelper::lineFormat_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("plain") << "Vexa Browser start.";
    QTest::newRow("umlauts and Turkish") << QString::fromUtf8("Gerät ğüşiöç İ");
    QTest::newRow("line break kept") << "first\nsecond";
    QTest::newRow("empty") << "";
}

void TestLogHelper::lineFormat()
{
    QFETCH(QString, message);
    // One file per row, named by the data tag, so rows never read each other's lines.
    const QString path = m_dir.filePath(QString("format-%1.log").arg(QTest::currentDataTag()));
    {
        LogHelper log(path);
        QVERIFY(log.isOpen());
        log.write(message);
    }
    const QByteArray bytes = readAll(path);
    const QRegularExpression stamp("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} $");
    // The first 20 bytes are the stamp and its space. The rest must be the message's UTF-8 bytes
    // plus CRLF, so an embedded line break is written as is, and an empty message still gives a
    // stamp line.
    QVERIFY2(stamp.match(QString::fromLatin1(bytes.left(20))).hasMatch(), bytes.constData());
    QCOMPARE(bytes.mid(20), message.toUtf8() + "\r\n");
}

void TestLogHelper::sizeBoundary_data()
{
    QTest::addColumn<qint64>("existing");
    QTest::addColumn<bool>("emptied");
    QTest::newRow("empty file") << qint64(0) << false;
    // Exactly 30 MiB keeps the file; one byte more empties it before the new line is appended.
    QTest::newRow("exactly 30 MiB") << qint64(31457280) << false;
    QTest::newRow("one byte more") << qint64(31457281) << true;
}

void TestLogHelper::sizeBoundary()
{
    QFETCH(qint64, existing);
    QFETCH(bool, emptied);
    const QString path = m_dir.filePath("boundary.log");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(f.resize(existing));
    }
    {
        LogHelper log(path);
        log.write("x");
    }
    // The pattern text has the same length as a real stamp line for message x: 19 + 1 + 1 + 2 = 23
    // bytes.
    const qint64 line = qint64(QByteArray("yyyy-MM-dd HH:mm:ss x\r\n").size());
    QCOMPARE(QFileInfo(path).size(), emptied ? line : existing + line);
}

void TestLogHelper::appendsAcrossStarts()
{
    const QString path = m_dir.filePath("append.log");
    for (const char *message : {"one", "two"}) {
        LogHelper log(path);
        log.write(message);
    }
    // Splitting on line feeds leaves an empty piece after the last one, hence three parts for two
    // lines, each still ending in a carriage return.
    const QList<QByteArray> lines = readAll(path).split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).endsWith(" one\r"));
    QVERIFY(lines.at(1).endsWith(" two\r"));
}

void TestLogHelper::lineIsInTheFileBeforeTheLogCloses()
{
    // A program that crashes or is killed never closes its log.
    const QString path = m_dir.filePath("unclosed.log");
    LogHelper log(path);
    log.write("before the crash");
    // Read while the log is still open, so write() must already have put the line on disk.
    QVERIFY(readAll(path).endsWith(" before the crash\r\n"));
}

void TestLogHelper::unopenableLogDropsLines()
{
    LogHelper log(m_dir.filePath("no/such/folder/VexaBrowser.log"));
    QVERIFY(!log.isOpen());
    log.write("dropped"); // must not crash or create anything
    // The missing parent folders are not created, and the write is dropped without effect.
    QVERIFY(!QFileInfo::exists(m_dir.filePath("no")));
}

void TestLogHelper::linesFromThreadsNeverInterleave()
{
    const QString path = m_dir.filePath("threads.log");
    constexpr int threads = 6;
    constexpr int perThread = 3000;
    // Long messages make a torn line likely when writes are not serialised.
    const QString padding(200, QLatin1Char('#'));
    {
        LogHelper log(path);
        std::vector<std::unique_ptr<QThread>> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back(QThread::create([&log, t, &padding] {
                for (int i = 0; i < perThread; ++i)
                    log.write(QString("thread %1 line %2 %3").arg(t).arg(i).arg(padding));
            }));
            workers.back()->start();
        }
        for (auto &w : workers)
            QVERIFY(w->wait());
    }
    const QList<QByteArray> lines = readAll(path).split('\n');
    // 6 threads times 3000 lines give 18000 lines, plus the empty piece after the final line feed.
    QCOMPARE(lines.size(), threads * perThread + 1);
    QVERIFY(lines.last().isEmpty());
    const QRegularExpression shape(
        "^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} thread (\\d) line (\\d+) #{200}\\r$");
    // Holds, per thread, the line number expected next; lines of different threads may mix.
    QVector<int> next(threads, 0);
    for (int i = 0; i < lines.size() - 1; ++i) {
        const auto m = shape.match(QString::fromUtf8(lines.at(i)));
        QVERIFY2(m.hasMatch(), lines.at(i).constData());
        const int t = m.captured(1).toInt();
        QCOMPARE(m.captured(2).toInt(), next[t]); // each thread's lines keep their order
        ++next[t];
    }
}

void TestLogHelper::qtMessagesGoToTheLogAndWarningsToTheConsole()
{
    const QString path = m_dir.filePath("messages.log");
    LogHelper log(path);
    FILE *console = std::tmpfile();
    QVERIFY(console);
    // Qt's message output now goes to the log and, for warnings and criticals, to this stream;
    // releaseQtMessages is called before the stream is read and closed.
    log.captureQtMessages(console);
    qDebug("waveFile : %d", 2048);
    qInfo("opened");
    qWarning("Tactis link lost");
    qCritical("store damaged");
    LogHelper::releaseQtMessages();

    // Debug and info lines carry bare text after the stamp, while warnings and criticals get a
    // Warning: or Critical: prefix.
    const QStringList lines = QString::fromUtf8(readAll(path)).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    const QStringList expected{"waveFile : 2048", "opened", "Warning: Tactis link lost",
                               "Critical: store damaged"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(lines.at(i).mid(20), expected.at(i));

    std::rewind(console);
    QByteArray echoed(4096, '\0');
    echoed.resize(int(std::fread(echoed.data(), 1, size_t(echoed.size()), console)));
    std::fclose(console);
    // Only warnings and criticals reach the console stream, each ending in a line feed.
    QVERIFY2(!echoed.contains("waveFile") && !echoed.contains("opened"), echoed.constData());
    QVERIFY2(echoed.contains("Tactis link lost\n"), echoed.constData());
    QVERIFY2(echoed.contains("store damaged\n"), echoed.constData());
}

QTEST_GUILESS_MAIN(TestLogHelper)
#include "tst_LogHelper.moc"
