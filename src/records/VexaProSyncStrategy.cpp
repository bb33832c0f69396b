/*
 * Imports a download from the models served by VexaProSyncStrategy. It reads the plain and
 * extended user files first and stores their people, then imports each list type the model code
 * supports. Shared lists come first, then the per-user lists that are paired with the users by
 * position, and the Holter wave file comes last. Every record goes through claimKey, so when two
 * records share a second, the one from a list imported earlier wins.
 */
#include "records/VexaProSyncStrategy.h"

#include "app/LogHelper.h"
#include "device/DevFilter.h"
#include "records/CheckType.h"
#include "records/CheckUser.h"
#include "records/HolterHeader.h"
#include "records/RecordReader.h"
#include "store/DbOperator.h"

#include <QFile>

namespace {

// Joins the device's user index and the base name, e.g. index 2 with "nibp.dat" gives "2nibp.dat".
QString perUserList(int index, const char *baseName)
{
    return QStringLiteral("%1%2").arg(index).arg(QLatin1String(baseName));
}

// A DbOperator insert that takes the serial number, the user id and the records.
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
    // Position i pairs a file user with the CheckUser built from it. sync builds checkUsers from
    // the same vector in the same order, so the two sizes match.
    for (int i = 0; i < fileUsers.size(); ++i) {
        // The file is named by the index stored in the user record, not by the loop position.
        const QString list = perUserList(fileUsers.at(i).index, baseName);
        (store->*insert)(strategy.serialNumber(), checkUsers.at(i).userid(),
                         strategy.storable(RecordReader::readFile<Record>(directory + list), list));
    }
}

// One list of the device, every record kept that can be stored.
template <typename Record>
QVector<Record> readList(SyncStrategy &strategy, const QString &directory, const char *list)
{
    // The list name is both the file name and the label used in skip messages.
    return strategy.storable(RecordReader::readFile<Record>(directory + QLatin1String(list)),
                             QLatin1String(list));
}

} // namespace

void VexaProSyncStrategy::sync(const QString &directory)
{
    DbOperator *store = DbOperator::instance();
    const QString &sn = m_serialNumber;

    // Both user files are read before any list, because the per-user lists and the Holter owner
    // are found through them.
    const auto users = RecordReader::readFile<UserFileRecord>(directory + "usr.dat");
    const auto extUsers = RecordReader::readFile<ExtUserFileRecord>(directory + "xusr.dat");
    QVector<CheckUser> checkUsers;
    for (const UserFileRecord &user : users)
        checkUsers.append(CheckUser::fromUserFile(user, sn));
    // People are stored before their records, with plain and extended users in separate calls.
    store->insertUsers(sn, checkUsers);
    QVector<CheckUser> checkExtUsers;
    for (const ExtUserFileRecord &user : extUsers)
        checkExtUsers.append(CheckUser::fromExtUserFile(user, sn));
    store->insertUsers(sn, checkExtUsers);

    // Whether the model stores this check type. Lists the model does not support are never read.
    const auto supports = [this](int checkType) {
        return DevFilter::isSupport(m_modelCode, unsigned(checkType));
    };
    // The order of these blocks is the order of claimKey, so ECG takes a shared second before the
    // later lists do.
    if (supports(CheckType::Ecg))
        store->insertEcg(sn, readList<EcgRecord>(*this, directory, "ecg.dat"));
    if (supports(CheckType::Oxi))
        store->insertOxi(sn, readList<OxiRecord>(*this, directory, "oxi.dat"));
    if (supports(CheckType::Temperature))
        store->insertTemperature(sn, readList<TempRecord>(*this, directory, "tmp.dat"));
    if (supports(CheckType::Slm))
        store->insertSlm(sn, readList<SlmRecord>(*this, directory, "slm.dat"));
    if (supports(CheckType::Pedo))
        importPerUser<PedoRecord>(*this, directory, users, checkUsers, "ped.dat",
                                  &DbOperator::insertPedo);
    if (supports(CheckType::Nibp))
        importPerUser<NibpRecord>(*this, directory, users, checkUsers, "nibp.dat",
                                  &DbOperator::insertNibp);
    if (supports(CheckType::Daily))
        importPerUser<DailyRecord>(*this, directory, users, checkUsers, "dlc.dat",
                                   &DbOperator::insertDaily);
    // Spot Check lists belong to the extended users from xusr.dat, not to the plain users.
    if (supports(CheckType::Spot))
        importPerUser<SpotRecord>(*this, directory, extUsers, checkExtUsers, "spc.dat",
                                  &DbOperator::insertSpot);
    // Holter runs last, so its start time clashes with any list record taken earlier and is then
    // logged and skipped.
    if (supports(CheckType::Holter))
        syncHolter(directory, users);
}

// Renames the Holter wave file to its checktime and stores one row that names that file.
void VexaProSyncStrategy::syncHolter(const QString &directory, const QVector<UserFileRecord> &users)
{
    const QString wavePath = directory + QStringLiteral("waveFile");
    HolterHeader header;
    // When there is no readable header, there is no recording and nothing is logged.
    if (!header.readFile(wavePath))
        return;
    CheckUser user;
    // The owner is the plain user whose index matches the header. With no match, the row gets a
    // default CheckUser.
    for (const UserFileRecord &record : users) {
        // The index is cast to qint8 so that it compares with the header's userIndex type.
        if (qint8(record.index) == header.userIndex) {
            user = CheckUser::fromUserFile(record, m_serialNumber);
            break;
        }
    }
    // A header without a valid start, or with the "none" duration, cannot name a record.
    if (!header.start.isValid() || header.duration == 0xFFFFFFFFu) {
        // The start and duration are put in the message so that the damaged values can be seen.
        log(QStringLiteral("waveFile of %1: the Holter recording was not stored, its header is "
                           "damaged (start %2, duration %3)")
                .arg(m_serialNumber, header.checktime(), QString::number(header.duration)));
        return;
    }
    // A time already taken by a list record stops the Holter import before the file is moved.
    if (!claimKey(header.start, QStringLiteral("waveFile")))
        return;
    const QString checktime = header.checktime();
    const QString target = directory + checktime;
    // QFile::rename does not replace an existing file, so a leftover file with the same checktime
    // is removed first.
    if (QFile::exists(target))
        QFile::remove(target);
    // The row names the file: without the file under its checktime there is no row.
    if (!QFile::rename(wavePath, target))
        return;
    // The row is written only after the file sits under its checktime.
    DbOperator::instance()->insertHolter(m_serialNumber, user, checktime, qint32(header.duration));
}
