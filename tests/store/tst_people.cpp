// The program's people in the record store, on both engines: a person per new monitor
// person, offers by name and birth date, links, assignments, re-imports and the upgrade of a
// store of the version before people.
#include "StoreEngineUnderTest.h"
#include "base/ConfigHelper.h"
#include "base/Resources.h"
#include "store/DbOperator.h"
#include "store/People.h"
#include "store/StoreCopy.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Only the model byte and the serial are set; every other field keeps the block's default.
DeviceFileBlock device(const QByteArray &sn)
{
    DeviceFileBlock block;
    block.hwMajor = 3;
    block.setSerialNumber(sn);
    return block;
}

// The user id is the serial followed by the name, so Anna of DEMO1 is "DEMO1Anna"; personOf and
// the link and unlink items build ids the same way.
CheckUser user(const QString &sn, const QString &name, const QDate &birthday)
{
    CheckUser u;
    u.setUserid(sn + name);
    u.setName(name);
    u.setSex(1);
    u.setBirthday(birthday);
    u.setIsEmpty(false);
    return u;
}

// Value-initialized, so every field except the record time is zero.
template <class T> T at(const QString &checktime)
{
    T r{};
    r.recordTime = RecordTime::fromText(checktime);
    return r;
}

// Both Annas share this birth date, which together with the name makes them offers for each other.
const QDate kAnnaBorn(1961, 4, 2);

} // namespace

class TestPeople : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void newMonitorPersonIsAPersonOfTheirOwn();
    void linkJoinsMonitorsAndRemovesTheEmptyPerson();
    void assignDeviceBoundRecords();
    void refusals_data();
    void refusals();
    void unlinkGivesAPersonOfTheirOwnNotOfferedAgain();
    void reimportKeepsLinksAndAssignments();
    void upgradeOfTheVersionBeforePeople();
    void copyToAServerKeepsPeople();

private:
    // Two monitors of one family: Anna and Ben on DEMO1 (blood pressure of both, an ECG and
    // an oximeter reading of the monitor), Anna on DEMO2 (blood pressure, a sleep record).
    void family();
    QString scalar(const QString &sql);
    qint64 personOf(const QString &sn, const QString &name);

    QTemporaryDir m_dir;
    // The store's single instance, shared by all tests and not owned here.
    DbOperator *m_db = nullptr;
};

void TestPeople::initTestCase()
{
    vexa::initCoreResources();
    QVERIFY(m_dir.isValid());
    // Set before the engine is chosen and the store is opened, so an embedded store's file lands
    // in m_dir.
    ConfigHelper::instance()->setDataDirOverride(m_dir.path());
    QString error;
    // Picks the engine this run tests; on failure the error text is printed.
    QVERIFY2(StoreEngineUnderTest::use(&error), qPrintable(error));
    m_db = DbOperator::instance();
    QVERIFY2(m_db->openDatabase(), qPrintable(m_db->openStatus().text()));
}

void TestPeople::init()
{
    // Empties every tb_ table so each test starts with no rows; tables of other names, such as the
    // one holding the server's schema version, keep theirs.
    QSqlQuery query(m_db->connection());
    for (const QString &table : m_db->connection().tables()) {
        if (table.startsWith("tb_"))
            QVERIFY2(query.exec("delete from " + table), qPrintable(query.lastError().text()));
    }
}

// Joins rows with '|' and columns with ',', e.g. "3,3" for one row of two counts. A failing
// statement returns its error text, so the comparison shows it.
QString TestPeople::scalar(const QString &sql)
{
    QSqlQuery query(m_db->connection());
    if (!query.exec(sql))
        return query.lastError().text();
    QStringList rows;
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values << query.value(i).toString();
        rows << values.join(',');
    }
    return rows.join('|');
}

// Gives 0 when the monitor person has no link, because the empty result converts to 0.
qint64 TestPeople::personOf(const QString &sn, const QString &name)
{
    return scalar("select personid from tb_personlink where sn = '" + sn + "' and userid = '" + sn +
                  name + "'")
        .toLongLong();
}

void TestPeople::family()
{
    QVERIFY(m_db->insertDevice(device("DEMO1")));
    // Anna and Ben of DEMO1 come in one list; each becomes a monitor person with a person of their
    // own.
    QVERIFY(m_db->insertUsers(
        "DEMO1", {user("DEMO1", "Anna", kAnnaBorn), user("DEMO1", "Ben", QDate(1958, 11, 30))}));
    QVERIFY(m_db->insertNibp("DEMO1", "DEMO1Anna",
                             {at<NibpRecord>("20260301080000"), at<NibpRecord>("20260302080000")}));
    QVERIFY(m_db->insertNibp("DEMO1", "DEMO1Ben", {at<NibpRecord>("20260301081000")}));
    // The ECG and oximeter records take no user id: they are bound to the monitor, not to a
    // person.
    QVERIFY(m_db->insertEcg("DEMO1", {at<EcgRecord>("20260303090000")}));
    QVERIFY(m_db->insertOxi("DEMO1", {at<OxiRecord>("20260303091000")}));
    QVERIFY(m_db->insertDevice(device("DEMO2")));
    QVERIFY(m_db->insertUsers("DEMO2", {user("DEMO2", "Anna", kAnnaBorn)}));
    QVERIFY(m_db->insertNibp("DEMO2", "DEMO2Anna", {at<NibpRecord>("20260304070000")}));
    QVERIFY(m_db->insertSlm("DEMO2", {at<SlmRecord>("20260304230000")}));
}

void TestPeople::newMonitorPersonIsAPersonOfTheirOwn()
{
    family();
    // Three monitor persons, three people, nothing linked in silence.
    QCOMPARE(scalar("select count(*), count(distinct personid) from tb_personlink"),
             QString("3,3"));
    // Birthdays are stored as 8-digit yyyyMMdd text; each new monitor person's person copies that
    // person's name, birthday and sex.
    QCOMPARE(scalar("select name, birthday, sex from tb_person order by personid"),
             QString("Anna,19610402,1|Ben,19581130,1|Anna,19610402,1"));

    People people;
    // The list follows person id, which is the order the monitor persons were inserted: Anna of
    // DEMO1, Ben, Anna of DEMO2.
    const QVector<Person> all = people.list();
    QCOMPARE(all.size(), 3);
    QCOMPARE(all.at(0).name, QString("Anna"));
    QCOMPARE(all.at(0).birthday, kAnnaBorn);
    QCOMPARE(all.at(0).links.size(), 1);
    QCOMPARE(all.at(0).links.first().sn, QString("DEMO1"));
    QCOMPARE(all.at(0).recordCount, 2); // her blood pressure on DEMO1
    // Ben and the second Anna have one blood pressure each. The ECG, oximeter and sleep records
    // count for nobody, since they are bound to a monitor rather than a person.
    QCOMPARE(all.at(1).recordCount, 1);
    QCOMPARE(all.at(2).recordCount, 1);

    // Anna of DEMO2 is offered to Anna of DEMO1 and the other way round; Ben to nobody.
    const QVector<Person> offers = people.offers(all.at(0).id);
    // An offer matches name and birth date, so each Anna is offered the other, and Ben, who has no
    // namesake, is offered nothing.
    QCOMPARE(offers.size(), 1);
    QCOMPARE(offers.first().id, all.at(2).id);
    QCOMPARE(people.offers(all.at(2).id).size(), 1);
    QVERIFY(people.offers(all.at(1).id).isEmpty());
}

void TestPeople::linkJoinsMonitorsAndRemovesTheEmptyPerson()
{
    family();
    const qint64 anna = personOf("DEMO1", "Anna");
    const qint64 other = personOf("DEMO2", "Anna");
    People people;
    // link takes user ids of monitor persons and moves their links to the given person.
    QCOMPARE(people.link(anna, {"DEMO2Anna"}), People::Done);
    QCOMPARE(personOf("DEMO2", "Anna"), anna);
    // After the move the second Anna's person had nothing left and was deleted.
    QCOMPARE(scalar(QString("select count(*) from tb_person where personid = %1").arg(other)),
             QString("0"));
    const Person joined = people.person(anna);
    QCOMPARE(joined.links.size(), 2);
    // Two blood pressures from DEMO1 plus one from DEMO2.
    QCOMPARE(joined.recordCount, 3);
    // A person already linked to her namesake is not offered that namesake again.
    QVERIFY(people.offers(anna).isEmpty());

    // Her records oldest first, across both monitors.
    QStringList keys;
    // A record's key is its 14-digit time followed by the serial, and the list runs oldest first
    // across both monitors.
    for (const PersonRecord &r : people.records(anna))
        keys << r.flowid;
    QCOMPARE(keys,
             QStringList({"20260301080000DEMO1", "20260302080000DEMO1", "20260304070000DEMO2"}));
    // By number or exact name.
    QCOMPARE(people.find(QString::number(anna)).id, anna);
    // find takes the decimal id or the exact name; the match is case-sensitive, so "anna" finds
    // nobody.
    QCOMPARE(people.find("Anna").id, anna);
    QVERIFY(!people.find("anna").isValid());
}

void TestPeople::assignDeviceBoundRecords()
{
    family();
    const qint64 anna = personOf("DEMO1", "Anna");
    People people;
    // assign takes the keys of monitor-bound records, here the ECG of DEMO1 and the sleep record
    // of DEMO2, and writes one tb_personrecord row for each.
    QCOMPARE(people.assign(anna, {"20260303090000DEMO1", "20260304230000DEMO2"}), People::Done);
    QCOMPARE(scalar("select flowid, personid from tb_personrecord order by flowid"),
             QString("20260303090000DEMO1,%1|20260304230000DEMO2,%1").arg(anna));
    // Her two blood pressures plus the two assigned records.
    QCOMPARE(people.person(anna).recordCount, 4);
    const QVector<PersonRecord> records = people.records(anna);
    // Still oldest first, so the assigned ECG and sleep record follow her two blood pressures at
    // positions 2 and 3.
    QCOMPARE(records.size(), 4);
    QCOMPARE(records.at(2).flowid, QString("20260303090000DEMO1"));
    QCOMPARE(records.at(2).checkType, 1);
    // assigned marks records that reached her through assign rather than through a link.
    QVERIFY(records.at(2).assigned);
    QCOMPARE(records.at(3).sn, QString("DEMO2"));
    QCOMPARE(records.at(3).checktime, QString("20260304230000"));

    // Assigned again to Ben: moves.
    const qint64 ben = personOf("DEMO1", "Ben");
    // A record has one owner: assigning it to Ben moves its row rather than adding a second one.
    QCOMPARE(people.assign(ben, {"20260303090000DEMO1"}), People::Done);
    // Four, less the ECG that moved to Ben.
    QCOMPARE(people.person(anna).recordCount, 3);
    // unassign takes record keys alone and needs no person.
    QCOMPARE(people.unassign({"20260303090000DEMO1", "20260304230000DEMO2"}), People::Done);
    // Both assignments are gone, including the one that had moved to Ben.
    QCOMPARE(scalar("select count(*) from tb_personrecord"), QString("0"));
}

void TestPeople::refusals_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("words");
    // Each row gives an action, its items, the result code and the exact error text. Where two
    // items are given the first is valid, so the check below sees a refused second item undo the
    // first as well. "%1" stands for Anna's person id.
    QTest::newRow("link unknown user")
        << "link" << QStringList{"DEMO2Anna", "DEMO9Zoe"} << int(People::UnknownUser)
        << "No monitor person has the user id DEMO9Zoe.";
    QTest::newRow("assign unknown record")
        << "assign" << QStringList{"20260303090000DEMO1", "20990101000000DEMO1"}
        << int(People::UnknownRecord) << "There is no record 20990101000000DEMO1.";
    QTest::newRow("assign a monitor person's record")
        << "assign" << QStringList{"20260301081000DEMO1"} << int(People::PersonalRecord)
        << "Record 20260301081000DEMO1 belongs to a monitor person; link that person instead.";
    QTest::newRow("unassign a record of nobody")
        << "unassign" << QStringList{"20260303091000DEMO1"} << int(People::NotAssigned)
        << "Record 20260303091000DEMO1 is not assigned to anyone.";
    QTest::newRow("unlink another's monitor person")
        << "unlink" << QStringList{"DEMO1Ben"} << int(People::NotLinked)
        << "The user id DEMO1Ben is not linked to person %1.";
    QTest::newRow("unlink the only one")
        << "unlink" << QStringList{"DEMO1Anna"} << int(People::LastLink)
        << "Person %1 has no other monitor person or record to keep.";
    // Person 999 is not among the three people that family() makes.
    QTest::newRow("unknown person") << "link-unknown" << QStringList{"DEMO2Anna"}
                                    << int(People::UnknownPerson) << "There is no person 999.";
}

void TestPeople::refusals()
{
    QFETCH(QString, action);
    QFETCH(QStringList, items);
    QFETCH(int, result);
    QFETCH(QString, words);
    family();
    const qint64 anna = personOf("DEMO1", "Anna");
    // The three people tables as text before the action, for the comparison after it.
    const QString before = scalar("select * from tb_personlink order by sn, userid") + "/" +
                           scalar("select * from tb_personrecord") + "/" +
                           scalar("select * from tb_person order by personid");
    People people;
    // Any action name not matched below runs unassign.
    People::Result got = People::Done;
    if (action == "link")
        got = people.link(anna, items);
    else if (action == "link-unknown")
        got = people.link(999, items);
    else if (action == "unlink")
        got = people.unlink(anna, items);
    else if (action == "assign")
        got = people.assign(anna, items);
    else
        got = people.unassign(items);
    QCOMPARE(int(got), result);
    // The error text must match word for word, with Anna's id put in for %1.
    QCOMPARE(people.error(), words.contains("%1") ? words.arg(anna) : words);
    // Whole or nothing: the first item's change is not kept either.
    QCOMPARE(scalar("select * from tb_personlink order by sn, userid") + "/" +
                 scalar("select * from tb_personrecord") + "/" +
                 scalar("select * from tb_person order by personid"),
             before);
}

void TestPeople::unlinkGivesAPersonOfTheirOwnNotOfferedAgain()
{
    family();
    const qint64 anna = personOf("DEMO1", "Anna");
    People people;
    QCOMPARE(people.link(anna, {"DEMO2Anna"}), People::Done);
    // Unlinking gives the DEMO2 monitor person a new person of their own.
    QCOMPARE(people.unlink(anna, {"DEMO2Anna"}), People::Done);
    const qint64 own = personOf("DEMO2", "Anna");
    QVERIFY(own != anna);
    // The new person takes the monitor person's name and birthday.
    QCOMPARE(scalar(QString("select name, birthday from tb_person where personid = %1").arg(own)),
             QString("Anna,19610402"));
    // Her one blood pressure on DEMO2 goes with her.
    QCOMPARE(people.person(own).recordCount, 1);
    // Said to be someone else: not offered again.
    QVERIFY(people.offers(anna).isEmpty());
    QVERIFY(people.offers(own).isEmpty());
}

void TestPeople::reimportKeepsLinksAndAssignments()
{
    family();
    const qint64 anna = personOf("DEMO1", "Anna");
    People people;
    QCOMPARE(people.link(anna, {"DEMO2Anna"}), People::Done);
    QCOMPARE(people.assign(anna, {"20260304230000DEMO2"}), People::Done);
    const QString links = scalar("select * from tb_personlink order by sn, userid");
    // The same download again, and a new person on DEMO2.
    QVERIFY(m_db->insertUsers(
        "DEMO2", {user("DEMO2", "Anna", kAnnaBorn), user("DEMO2", "Carl", QDate(1990, 1, 1))}));
    // The same rows imported again, as a repeated download brings them.
    QVERIFY(m_db->insertNibp("DEMO2", "DEMO2Anna", {at<NibpRecord>("20260304070000")}));
    QVERIFY(m_db->insertSlm("DEMO2", {at<SlmRecord>("20260304230000")}));
    // Carl's new link is left out; every link that was there, including the joined Anna's, is
    // unchanged.
    QCOMPARE(scalar("select * from tb_personlink where userid <> 'DEMO2Carl' order by sn, userid"),
             links);
    // The assignment of the sleep record survives the record's re-import.
    QCOMPARE(scalar("select personid from tb_personrecord"), QString::number(anna));
    // Two blood pressures from DEMO1, one from DEMO2 and the assigned sleep record.
    QCOMPARE(people.person(anna).recordCount, 4);
    const qint64 carl = personOf("DEMO2", "Carl");
    // Carl gets a person of his own rather than joining Anna's.
    QVERIFY(carl > 0 && carl != anna);
    // Anna, Ben and the new Carl; the re-import made no new person for the already linked Anna.
    QCOMPARE(scalar("select count(*) from tb_person"), QString("3"));
}

void TestPeople::upgradeOfTheVersionBeforePeople()
{
    // A store of version 2: the same tables without the people's, rows present.
    family();
    QSqlQuery query(m_db->connection());
    // All four people tables are dropped, while the rows of the other tables stay.
    for (const char *table : {"tb_person", "tb_personlink", "tb_personrecord", "tb_persondistinct"})
        QVERIFY2(query.exec(QString("drop table ") + table), qPrintable(query.lastError().text()));
    QVERIFY(query.exec(StoreEngineUnderTest::postgres() ? "update vexa_schema set version = 2"
                                                        : "pragma user_version = 2"));
    // Releases the query's statement before the connection is closed.
    query.finish();
    m_db->closeDatabase();
    // Opening the store again runs the upgrade from version 2.
    QVERIFY2(m_db->openDatabase(), qPrintable(m_db->openStatus().text()));

    QCOMPARE(scalar(StoreEngineUnderTest::postgres() ? "select version from vexa_schema"
                                                     : "pragma user_version"),
             QString("4"));
    QCOMPARE(scalar("select L.sn, L.userid, P.name from tb_personlink as L join tb_person as P "
                    "on P.personid = L.personid order by L.sn, L.userid"),
             QString("DEMO1,DEMO1Anna,Anna|DEMO1,DEMO1Ben,Ben|DEMO2,DEMO2Anna,Anna"));
    // The upgrade gave each of the three monitor persons a person of their own.
    QCOMPARE(scalar("select count(distinct personid) from tb_personlink"), QString("3"));
    // New people after the upgrade take new numbers on either engine.
    QVERIFY(m_db->insertUsers("DEMO2", {user("DEMO2", "Carl", QDate(1990, 1, 1))}));
    // Carl's new person takes a number that none of the upgraded people had.
    QCOMPARE(scalar("select count(distinct personid) from tb_personlink"), QString("4"));
}

void TestPeople::copyToAServerKeepsPeople()
{
    if (StoreEngineUnderTest::postgres())
        QSKIP("the copy goes from the local file to a server");
    family();
    const qint64 anna = personOf("DEMO1", "Anna");
    People people;
    QCOMPARE(people.link(anna, {"DEMO2Anna"}), People::Done);
    QCOMPARE(people.assign(anna, {"20260303090000DEMO1"}), People::Done);
    // || concatenation works on both SQLite and PostgreSQL, so the same statement runs against the
    // local store and the server.
    const QString linkSql =
        "select sn || ' ' || userid || ' ' || personid from tb_personlink order by sn, userid";
    const QString local = scalar(linkSql);

    QString error;
    // An empty URI means the database could not be made, and error says why.
    const QString uri = StoreEngineUnderTest::createDatabase("vexa_people_copy", &error);
    QVERIFY2(!uri.isEmpty(), qPrintable(error));
    // Copies the local store, people tables included, into the server database.
    StoreCopy copy(uri);
    QVERIFY2(copy.run(), qPrintable(copy.error()));
    PgCluster &server = StoreEngineUnderTest::cluster();
    QString rows;
    QVERIFY(server.psql(linkSql, "vexa_people_copy", &rows));
    // psql prints one row per line; joined with '|', the lines match scalar's form.
    QCOMPARE(rows.trimmed().split('\n').join('|'), local);
    QVERIFY(server.psql("select flowid || ' ' || personid from tb_personrecord", "vexa_people_copy",
                        &rows));
    // The assignment travels with the copy under the same person id.
    QCOMPARE(rows.trimmed(), QString("20260303090000DEMO1 %1").arg(anna));
    // A person made on the server afterwards takes a number no copied person has.
    QVERIFY(server.psql("insert into tb_person (name) values ('New') returning personid",
                        "vexa_people_copy", &rows));
    // Only the first output line, the returned id, is taken. It must exceed every copied person
    // id, so the copy moved the server's counter past them.
    QVERIFY2(rows.trimmed().section('\n', 0, 0).toLongLong() >
                 scalar("select max(personid) from tb_person").toLongLong(),
             qPrintable(rows));
}

QTEST_GUILESS_MAIN(TestPeople)
#include "tst_people.moc"
