#include "ui/common/UiResources.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtTest>

// Every image the windows, list items and report painters open by resource path must load,
// both as a raster image (labels, painters) and as an icon (buttons, tree nodes).
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loads_data();
    void loads();

private:
    static QStringList aliases();
};

// Artwork is drawn, not blank: some pixel must be opaque.
static bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 200)
                return true;
    return false;
}

QStringList TestResources::aliases()
{
    return {"logo",         "lettle_morvel_logo",
            "xdumper",      "deviceLogo",
            "vexa",         "nodata",
            "time",         "happy",
            "sad",          "user",
            "treeOnline",   "treeOffline",
            "treeEcg",      "treeOxi",
            "treeTemp",     "treePedo",
            "treeDaily",    "treeSlm",
            "treeNibp",     "remove1",
            "review1",      "voice1",
            "remove",       "review",
            "printer",      "saveAsPdf",
            "res/PDF2.ico", "lead1",
            "lead2",        "lead3",
            "lead4",        "leadQuenby",
            "timeDiff",     "ecgDiff",
            "rollerBlue",   "rollerGreen",
            "viewEcg",      "edit",
            "save",         "report",
            "holterruler",  "prev",
            "next",         "ArrowHor",
            "ArrowVer"};
}

void TestResources::initTestCase()
{
    vexa::initUiResources();
}

void TestResources::loads_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &alias : aliases())
        QTest::newRow(qPrintable(alias)) << QStringLiteral(":/") + alias;
    // The Holter report viewer names its PDF button icon with a doubled slash.
    QTest::newRow("//res/PDF2.ico") << QStringLiteral("://res/PDF2.ico");
}

void TestResources::loads()
{
    QFETCH(QString, path);

    QVERIFY2(QFile::exists(path), qPrintable(path));

    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QVERIFY(image.width() >= 16 && image.height() >= 16);
    QVERIFY2(hasInk(image), qPrintable(path));

    QVERIFY(!QPixmap(path).isNull());

    const QIcon icon(path);
    QVERIFY(!icon.isNull());
    for (int size : {16, 24, 32}) {
        const QPixmap pixmap = icon.pixmap(size, size);
        QVERIFY(!pixmap.isNull());
        QVERIFY2(hasInk(pixmap.toImage()),
                 qPrintable(QStringLiteral("%1 at %2").arg(path).arg(size)));
    }
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
