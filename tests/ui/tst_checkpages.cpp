/*
 * Checks that CheckPageQuery, read page by page, yields the same entries as
 * DbOperator::queryChecks, in the same order, for each check type, user filter and page size, and
 * that an unknown type or device yields nothing. initTestCase fills one store in a temporary data
 * directory, then adds a second device, extra daily records and Holter entries. All data rows read
 * that shared store. Entries are compared by time, user, type and record bytes, so the pager must
 * rebuild each record's content, not just the count.
 */
#include "BrowserFixture.h"

#include "base/Resources.h"
#include "store/CheckPageQuery.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <variant>

using namespace fixture;

namespace {

// The bytes of an entry's record (a Holter entry as its text and duration).
QByteArray recordBytes(const CheckEntry &entry)
{
    // std::visit picks the held alternative. An empty monostate gives no bytes, so two empty
    // entries compare equal. A Holter entry "20160603100000" with 3600 gives "201606031000003600".
    // Any other alternative is taken as its sizeof(T) object bytes.
    return std::visit(
        [](const auto &r) -> QByteArray {
            using T = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return QByteArray();
            else if constexpr (std::is_same_v<T, HolterEntry>)
                return r.checktime.toLatin1() + QByteArray::number(r.duration);
            else
                return QByteArray(reinterpret_cast<const char *>(&r), sizeof(T));
        },
        entry.record());
}

} // namespace

// The paged reader of the record list returns what DbOperator::queryChecks returns, in the
// same order, whatever the page size.
class TestCheckPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void samePagesAsQuery_data();
    void samePagesAsQuery();
    void unknownTypeAndUnknownDeviceAreEmpty();

private:
    QTemporaryDir m_dir;
};

void TestCheckPages::initTestCase()
{
    vexa::initCoreResources();
    QVERIFY(m_dir.isValid());
    ConfigHelper::instance()->setDataDirOverride(m_dir.path());
    QVERIFY(DbOperator::instance()->openDatabase());
    clearStore();
    fillStore();
    // A second device with records of the same times: pages must not mix devices.
    DbOperator *db = DbOperator::instance();
    // The second device gets two ECG records, which the "ecg of the other device" row expects. A
    // pager that mixed devices would return more.
    db->insertDevice(device(QStringLiteral("VX0000"), 3));
    db->insertEcg(QStringLiteral("VX0000"), {recordAt<EcgRecord>(1), recordAt<EcgRecord>(5)});
    QVector<DailyRecord> many;
    // Makes 25 daily records at times 200, 197, … down to 128, all for the user snVexa plus "Bob".
    // HR runs 60 to 84 and SpO2 cycles 90 to 99, so their bytes differ. That is why the rows
    // expect 32 for everyone (7 from fillStore plus 25) and 27 for Bob (2 plus 25).
    for (int i = 0; i < 25; ++i) {
        DailyRecord r = recordAt<DailyRecord>(200 - i * 3);
        r.HR = quint16(60 + i);
        r.SpO2 = qint8(90 + i % 10);
        many.append(r);
    }
    db->insertDaily(snVexa, snVexa + QStringLiteral("Bob"), many);
    const CheckUser ann = person(snVexa, QStringLiteral("Ann"));
    // Ann's two Holter entries, of 3600 and 7200, are the two the "holter" row expects.
    db->insertHolter(snVexa, ann, QStringLiteral("20160603100000"), 3600);
    db->insertHolter(snVexa, ann, QStringLiteral("20160604100000"), 7200);
}

void TestCheckPages::samePagesAsQuery_data()
{
    QTest::addColumn<QString>("sn");
    QTest::addColumn<int>("checkType");
    QTest::addColumn<QString>("userid");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("expected");

    const QString bob = snVexa + QStringLiteral("Bob");
    // Check types here are single bits from 1 to 512. The last column is the count queryChecks
    // must return.
    QTest::newRow("ecg, pages of 1") << snVexa << 1 << QString() << 1 << 3;
    QTest::newRow("ecg of the other device")
        << QStringLiteral("VX0000") << 1 << QString() << 2 << 2;
    QTest::newRow("oxi") << snVexa << 2 << QString() << 1 << 2;
    QTest::newRow("temperature") << snVexa << 4 << QString() << 5 << 1;
    QTest::newRow("pedometer") << snVexa << 8 << QString() << 1 << 1;
    // 32 entries in pages of 4 take eight full pages. 27 in pages of 7 give three pages of 7 and
    // one of 6. Pages of 1000 give one short page.
    QTest::newRow("daily, everyone, pages of 4") << snVexa << 16 << QString() << 4 << 32;
    QTest::newRow("daily, bob, pages of 7") << snVexa << 16 << bob << 7 << 27;
    QTest::newRow("daily, one page") << snVexa << 16 << QString() << 1000 << 32;
    QTest::newRow("spot") << snVexa << 32 << QString() << 1 << 1;
    QTest::newRow("nibp") << snVexa << 128 << snVexa + QStringLiteral("Ann") << 1 << 1;
    QTest::newRow("heartcheck") << snCardilo << 256 << QString() << 1 << 2;
    QTest::newRow("sleep: none") << snVexa << 64 << QString() << 3 << 0;
    QTest::newRow("holter") << snVexa << 512 << QString() << 1 << 2;
}

void TestCheckPages::samePagesAsQuery()
{
    QFETCH(QString, sn);
    QFETCH(int, checkType);
    QFETCH(QString, userid);
    QFETCH(int, pageSize);
    QFETCH(int, expected);

    const QVector<CheckEntry> all = DbOperator::instance()->queryChecks(sn, checkType, userid);
    QCOMPARE(all.size(), expected);

    CheckPageQuery pages(sn, checkType, userid);
    QVector<CheckEntry> read;
    // The guard stops after 1000 pages, so a pager that never reaches atEnd fails instead of
    // hanging.
    for (int guard = 0; !pages.atEnd() && guard < 1000; ++guard) {
        const QVector<CheckEntry> page = pages.next(pageSize);
        QVERIFY(page.size() <= pageSize);
        read += page;
    }
    QVERIFY(pages.atEnd());
    // Once at the end, further reads must stay empty.
    QVERIFY(pages.next(pageSize).isEmpty());
    QCOMPARE(read.size(), all.size());
    for (int i = 0; i < all.size(); ++i) {
        QCOMPARE(read.at(i).checktime(), all.at(i).checktime());
        QCOMPARE(read.at(i).userid(), all.at(i).userid());
        QCOMPARE(read.at(i).checkType(), all.at(i).checkType());
        QCOMPARE(recordBytes(read.at(i)), recordBytes(all.at(i)));
    }
}

void TestCheckPages::unknownTypeAndUnknownDeviceAreEmpty()
{
    // Type 3 is none of the types used above. After one empty read the pager must report its end.
    CheckPageQuery unknownType(snVexa, 3, QString());
    QVERIFY(unknownType.next(10).isEmpty());
    QVERIFY(unknownType.atEnd());
    CheckPageQuery unknownDevice(QStringLiteral("NOPE"), 1, QString());
    QVERIFY(unknownDevice.next(10).isEmpty());
    QVERIFY(unknownDevice.atEnd());
    // Outside text is bound, never part of the statement.
    CheckPageQuery quoted(QStringLiteral("x' or '1'='1"), 1, QStringLiteral("y' or 1=1 --"));
    QVERIFY(quoted.next(10).isEmpty());
}

QTEST_GUILESS_MAIN(TestCheckPages)
#include "tst_checkpages.moc"
