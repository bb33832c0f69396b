#include "records/VexaProSyncStrategy.h"

#include "device/DevFilter.h"
#include "records/CheckType.h"
#include "records/CheckUser.h"
#include "records/HolterHeader.h"
#include "records/RecordReader.h"
#include "store/DbOperator.h"

#include <QFile>

namespace {

QString perUserList(int index, const char *baseName)
{
    return QStringLiteral("%1%2").arg(index).arg(QLatin1String(baseName));
}

template <typename Record>
using PerUserInsert = bool (DbOperator::*)(const QString &, const QString &,
                                           const QVector<Record> &);

// One list per person: index + baseName, stored under that person's user id. fileUsers and
// checkUsers are the same people in the same order.
template <typename Record, typename FileUser>
void importPerUser(const QString &directory, const QString &sn, const QVector<FileUser> &fileUsers,
                   const QVector<CheckUser> &checkUsers, const char *baseName,
                   PerUserInsert<Record> insert)
{
    DbOperator *store = DbOperator::instance();
    for (int i = 0; i < fileUsers.size(); ++i) {
        const QString path = directory + perUserList(fileUsers.at(i).index, baseName);
        (store->*insert)(sn, checkUsers.at(i).userid(), RecordReader::readFile<Record>(path));
    }
}

} // namespace

void VexaProSyncStrategy::sync(const QString &directory)
{
    DbOperator *store = DbOperator::instance();
    const QString &sn = m_serialNumber;

    const auto users = RecordReader::readFile<UserFileRecord>(directory + "usr.dat");
    const auto extUsers = RecordReader::readFile<ExtUserFileRecord>(directory + "xusr.dat");
    QVector<CheckUser> checkUsers;
    for (const UserFileRecord &user : users)
        checkUsers.append(CheckUser::fromUserFile(user, sn));
    store->insertUsers(sn, checkUsers);
    QVector<CheckUser> checkExtUsers;
    for (const ExtUserFileRecord &user : extUsers)
        checkExtUsers.append(CheckUser::fromExtUserFile(user, sn));
    store->insertUsers(sn, checkExtUsers);

    const auto supports = [this](int checkType) {
        return DevFilter::isSupport(m_modelCode, unsigned(checkType));
    };
    if (supports(CheckType::Ecg))
        store->insertEcg(sn, RecordReader::readFile<EcgRecord>(directory + "ecg.dat"));
    if (supports(CheckType::Oxi))
        store->insertOxi(sn, RecordReader::readFile<OxiRecord>(directory + "oxi.dat"));
    if (supports(CheckType::Temperature))
        store->insertTemperature(sn, RecordReader::readFile<TempRecord>(directory + "tmp.dat"));
    if (supports(CheckType::Slm))
        store->insertSlm(sn, RecordReader::readFile<SlmRecord>(directory + "slm.dat"));
    if (supports(CheckType::Pedo))
        importPerUser<PedoRecord>(directory, sn, users, checkUsers, "ped.dat",
                                  &DbOperator::insertPedo);
    if (supports(CheckType::Nibp))
        importPerUser<NibpRecord>(directory, sn, users, checkUsers, "nibp.dat",
                                  &DbOperator::insertNibp);
    if (supports(CheckType::Daily))
        importPerUser<DailyRecord>(directory, sn, users, checkUsers, "dlc.dat",
                                   &DbOperator::insertDaily);
    if (supports(CheckType::Spot))
        importPerUser<SpotRecord>(directory, sn, extUsers, checkExtUsers, "spc.dat",
                                  &DbOperator::insertSpot);
    if (supports(CheckType::Holter))
        syncHolter(directory, users);
}

void VexaProSyncStrategy::syncHolter(const QString &directory, const QVector<UserFileRecord> &users)
{
    const QString wavePath = directory + QStringLiteral("waveFile");
    HolterHeader header;
    if (!header.readFile(wavePath))
        return;
    CheckUser user;
    for (const UserFileRecord &record : users) {
        if (qint8(record.index) == header.userIndex) {
            user = CheckUser::fromUserFile(record, m_serialNumber);
            break;
        }
    }
    const QString checktime = header.checktime();
    const QString target = directory + checktime;
    if (QFile::exists(target))
        QFile::remove(target);
    // The row names the file: without the file under its checktime there is no row.
    if (!QFile::rename(wavePath, target))
        return;
    DbOperator::instance()->insertHolter(m_serialNumber, user, checktime, qint32(header.duration));
}
