/*
 * Tests the layering check three ways: against the real source tree, for mutual permission in the
 * project table, and on small generated trees. The data-driven case writes three headers and one
 * file under test into a temporary directory. It then uses a three-folder table and compares the
 * exact list that violations() returns.
 */
#include "LayerRules.h"

#include <QTemporaryDir>
#include <QtTest>

// The folders of src/ are layers: a file includes its own folder and the folders below it.
class TestLayers : public QObject
{
    Q_OBJECT

private slots:
    void everyIncludePointsDown();
    void tableIsWithoutCycles();
    void upwardIncludeIsNamed_data();
    void upwardIncludeIsNamed();
};

void TestLayers::everyIncludePointsDown()
{
    // VEXA_SOURCE_DIR is a string literal joined at compile time with "/src"; on failure the
    // message shows every violation, one per line.
    const QStringList found =
        LayerRules::project().violations(QStringLiteral(VEXA_SOURCE_DIR "/src"));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// A folder that may include one that may include it back makes a cycle.
void TestLayers::tableIsWithoutCycles()
{
    const LayerRules rules = LayerRules::project();
    const QStringList folders = rules.folders();
    for (const QString &a : folders) {
        for (const QString &b : folders) {
            // Each ordered pair of distinct folders is checked for permission in both directions.
            if (a != b && rules.allows(a, b) && rules.allows(b, a))
                QFAIL(qPrintable(QStringLiteral("%1 and %2 may include each other").arg(a, b)));
        }
    }
}

void TestLayers::upwardIncludeIsNamed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("expected");
    // store lists records, so this include is allowed and nothing is reported.
    QTest::newRow("down") << "store/Db.cpp" << QByteArray("#include \"records/Rec.h\"\n")
                          << QStringList();
    QTest::newRow("own folder") << "store/Db.cpp" << QByteArray("#include \"store/Db.h\"\n")
                                << QStringList();
    QTest::newRow("up, third line")
        << "records/Rec.cpp"
        << QByteArray("#include \"records/Rec.h\"\n\n#include \"store/Db.h\"\n")
        << QStringList{"records/Rec.cpp:3: records -> store (store/Db.h)"};
    // device is not among store's folders, and the leading spaces test the pattern's tolerance of
    // whitespace.
    QTest::newRow("sideways") << "store/Db.cpp" << QByteArray("  #  include \"device/Hid.h\"\n")
                              << QStringList{"store/Db.cpp:1: store -> device (device/Hid.h)"};
    // ui_Db.h does not exist in the tree, so the include is skipped rather than reported.
    QTest::newRow("generated header")
        << "store/Db.cpp" << QByteArray("#include \"ui_Db.h\"\n") << QStringList();
    // Even an empty file makes its folder known to the walk, and misc is reported once.
    QTest::newRow("folder not in the table")
        << "misc/Odd.cpp" << QByteArray("") << QStringList{"misc: not in the table of layers"};
}

// A small tree with one file under test beside the headers it names.
void TestLayers::upwardIncludeIsNamed()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, text);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        // Creates the header's folder first, for example "records" for "records/Rec.h", since
        // QFile does not create directories.
        QVERIFY(QDir(dir.path()).mkpath(QFileInfo(name).path()));
        QFile out(dir.filePath(name));
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(bytes), qint64(bytes.size()));
    };
    // The headers must exist in the tree, or their includes would be skipped as unresolvable.
    for (const char *header : {"records/Rec.h", "store/Db.h", "device/Hid.h"})
        write(header, "#pragma once\n");
    write(file, text);
    // records may include nothing else, while store and device may each include records only.
    const LayerRules rules({{"records", {}}, {"store", {"records"}}, {"device", {"records"}}});
    QCOMPARE(rules.violations(dir.path()), expected);
}

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
