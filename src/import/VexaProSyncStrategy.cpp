/*
 * Imports a monitor that has users. It reads and stores the plain and extended user files first,
 * then each list type that the model code supports, followed by the Holter recording. Device-wide
 * lists are stored directly, while each per-person list is paired with the CheckUser built from
 * its file user. Every record passes through storable(), so a start time is stored once across all
 * lists. A final scan counts the per-person list files whose index no user file names and blames
 * the user file for them.
 */
#include "import/VexaProSyncStrategy.h"

#include "base/LogHelper.h"
#include "records/CheckType.h"
#include "records/CheckUser.h"
#include "records/DevFilter.h"
#include "records/HolterHeader.h"
#include "records/RecordReader.h"
#include "store/DbOperator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <climits>

namespace {

QString perUserList(int index, const char *baseName)
{
    // Index 2 with "ped.dat" gives "2ped.dat".
    return QStringLiteral("%1%2").arg(index).arg(QLatin1String(baseName));
}

// A pointer to one of DbOperator's per-user insert methods, called as (store->*insert)(sn, userid,
// records).
template <typename Record>
using PerUserInsert = bool (DbOperator::*)(const QString &, const QString &,
                                           const QVector<Record> &);

// One list per person: index + baseName, stored under that person's user id. fileUsers and
// checkUsers are the same people in the same order.
template <typename Record, typename FileUser>
void importPerUser(SyncStrategy &strategy, const QString &directory,
                   const QVector<FileUser> &fileUsers, const QVector<CheckUser> &checkUsers,
                   const char *baseName, PerUserInsert<Record> insert)
{
    DbOperator *store = DbOperator::instance();
    // Position i pairs fileUsers with checkUsers, so both must be built in the same order: the
    // list name comes from the file user's index and the user id from the check user.
    for (int i = 0; i < fileUsers.size(); ++i) {
        const QString list = perUserList(fileUsers.at(i).index, baseName);
        (store->*insert)(strategy.serialNumber(), checkUsers.at(i).userid(),
                         strategy.storable(strategy.readList<Record>(directory, list), list));
    }
}

// One list of the device, every record kept that can be stored.
template <typename Record>
QVector<Record> storableList(SyncStrategy &strategy, const QString &directory, const char *list)
{
    // The same text serves as the file name read and as the name blamed in the log.
    return strategy.storable(strategy.readList<Record>(directory, QLatin1String(list)),
                             QLatin1String(list));
}

// Indices of the people of a user file.
template <typename FileUser> QSet<int> indicesOf(const QVector<FileUser> &users)
{
    // Duplicate indices collapse into one, since the set is only asked for membership.
    QSet<int> indices;
    for (const FileUser &user : users)
        indices.insert(user.index);
    return indices;
}

} // namespace

void VexaProSyncStrategy::sync(const QString &directory)
{
    DbOperator *store = DbOperator::instance();
    const QString &sn = m_serialNumber;

    // A person cut off at the end of a user file counts as a record that could not be read:
    // the download fetches no lists for that person.
    const auto users = readList<UserFileRecord>(directory, QStringLiteral("usr.dat"));
    const auto extUsers = readList<ExtUserFileRecord>(directory, QStringLiteral("xusr.dat"));
    QVector<CheckUser> checkUsers;
    // Built in the order of users, which importPerUser relies on to pair each user with its lists.
    for (const UserFileRecord &user : users)
        checkUsers.append(CheckUser::fromUserFile(user, sn));
    store->insertUsers(sn, checkUsers);
    QVector<CheckUser> checkExtUsers;
    for (const ExtUserFileRecord &user : extUsers)
        checkExtUsers.append(CheckUser::fromExtUserFile(user, sn));
    store->insertUsers(sn, checkExtUsers);

    // Captures this so that each check uses the model code set before sync().
    const auto supports = [this](int checkType) {
        return DevFilter::isSupport(m_modelCode, unsigned(checkType));
    };
    if (supports(CheckType::Ecg))
        store->insertEcg(sn, storableList<EcgRecord>(*this, directory, "ecg.dat"));
    if (supports(CheckType::Oxi))
        store->insertOxi(sn, storableList<OxiRecord>(*this, directory, "oxi.dat"));
    if (supports(CheckType::Temperature))
        store->insertTemperature(sn, storableList<TempRecord>(*this, directory, "tmp.dat"));
    if (supports(CheckType::Slm))
        store->insertSlm(sn, storableList<SlmRecord>(*this, directory, "slm.dat"));
    if (supports(CheckType::Pedo))
        importPerUser<PedoRecord>(*this, directory, users, checkUsers, "ped.dat",
                                  &DbOperator::insertPedo);
    if (supports(CheckType::Nibp))
        importPerUser<NibpRecord>(*this, directory, users, checkUsers, "nibp.dat",
                                  &DbOperator::insertNibp);
    if (supports(CheckType::Daily))
        importPerUser<DailyRecord>(*this, directory, users, checkUsers, "dlc.dat",
                                   &DbOperator::insertDaily);
    // Spot lists belong to the people of "xusr.dat", so they pair with the extended users; the
    // other per-person types pair with the people of "usr.dat".
    if (supports(CheckType::Spot))
        importPerUser<SpotRecord>(*this, directory, extUsers, checkExtUsers, "spc.dat",
                                  &DbOperator::insertSpot);
    // The Holter header's user index is looked up among the plain users only.
    if (supports(CheckType::Holter))
        syncHolter(directory, users);

    // A person's list that no person of the user file names is lost with its records when
    // the user file is damaged, cut short or empty: count them, blaming the user file.
    const QSet<int> plain = indicesOf(users);
    const QSet<int> extended = indicesOf(extUsers);
    struct PersonList
    {
        int type;
        const char *baseName;
        int recordSize;
        bool extended;
    };
    const PersonList lists[] = {
        {CheckType::Pedo, "ped.dat", int(sizeof(PedoRecord)), false},
        {CheckType::Nibp, "nibp.dat", int(sizeof(NibpRecord)), false},
        {CheckType::Daily, "dlc.dat", int(sizeof(DailyRecord)), false},
        {CheckType::Spot, "spc.dat", int(sizeof(SpotRecord)), true},
    };
    const QDir folder(directory);
    for (const PersonList &list : lists) {
        if (!supports(list.type))
            continue;
        const QString baseName = QLatin1String(list.baseName);
        // For "ped.dat" the pattern is \A([0-9]+)ped\.dat\z: escaping makes the dot literal, and
        // the anchors reject names such as "1xped.dat" that the wildcard below still lists.
        const QRegularExpression pattern(QStringLiteral("\\A([0-9]+)") +
                                         QRegularExpression::escape(baseName) +
                                         QStringLiteral("\\z"));
        for (const QFileInfo &file :
             folder.entryInfoList({QLatin1Char('*') + baseName}, QDir::Files, QDir::Name)) {
            const QRegularExpressionMatch match = pattern.match(file.fileName());
            bool number = false;
            // A name outside the pattern gives index -1 with number false, and a digit run too
            // long for an int also fails toInt; both are skipped.
            const int index = match.hasMatch() ? match.captured(1).toInt(&number) : -1;
            // A file whose index the matching user file names was imported above and is not
            // counted.
            if (!number || (list.extended ? extended : plain).contains(index))
                continue;
            const QString userFile =
                list.extended ? QStringLiteral("xusr.dat") : QStringLiteral("usr.dat");
            // Rounds up so that a cut-off record counts: 25 bytes of 10-byte records give
            // (25+9)/10 = 3, and an empty file gives 0, which countUnread ignores.
            const qint64 records = (file.size() + list.recordSize - 1) / list.recordSize;
            // Clamped because countUnread takes an int while the file size is 64-bit.
            countUnread(int(qMin<qint64>(records, INT_MAX)), userFile,
                        QStringLiteral("%1 holds them, but %2 names no person %3")
                            .arg(file.fileName(), userFile)
                            .arg(index));
        }
    }
}

void VexaProSyncStrategy::syncHolter(const QString &directory, const QVector<UserFileRecord> &users)
{
    const QString wavePath = directory + QStringLiteral("waveFile");
    HolterHeader header;
    // A missing waveFile means there is no recording and is not counted; only an existing file
    // whose header cannot be read is.
    if (!header.readFile(wavePath)) {
        if (QFile::exists(wavePath))
            countUnread(1, QStringLiteral("waveFile"),
                        QStringLiteral("the Holter recording was not stored, it is shorter than "
                                       "its 62-byte header"));
        return;
    }
    CheckUser user;
    // Takes the first user whose index, read as a signed byte, equals the header's user index;
    // with no match the row gets a default-constructed CheckUser.
    for (const UserFileRecord &record : users) {
        if (qint8(record.index) == header.userIndex) {
            user = CheckUser::fromUserFile(record, m_serialNumber);
            break;
        }
    }
    // A header without a valid start, or with the "none" duration, cannot name a record.
    if (!header.start.isValid() || header.duration == 0xFFFFFFFFu) {
        countUnread(1, QStringLiteral("waveFile"),
                    QStringLiteral("the Holter recording was not stored, its header is damaged "
                                   "(start %1, duration %2)")
                        .arg(header.checktime(), QString::number(header.duration)));
        return;
    }
    // The Holter start time shares the key set with every list, so a record of the same second
    // claimed earlier wins.
    if (!claimKey(header.start, QStringLiteral("waveFile")))
        return;
    const QString checktime = header.checktime();
    const QString target = directory + checktime;
    // QFile::rename does not overwrite an existing file, so a file already named like the
    // checktime is removed first.
    if (QFile::exists(target))
        QFile::remove(target);
    // The row names the file: without the file under its checktime there is no row.
    if (!QFile::rename(wavePath, target))
        return;
    DbOperator::instance()->insertHolter(m_serialNumber, user, checktime, qint32(header.duration));
}
